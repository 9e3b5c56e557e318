#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

// The decoder layer under the player: one decoder port with the calls and results the player relies
// on. The FFmpeg implementation decodes on a thread of its own and draws into a widget; tests put
// a recording fake in its place.
namespace zr::player {

// Window messages that a port posts to the receiver attached with its window, delivered on the
// window's thread.
inline constexpr unsigned kMessagePictureFormat = 0x8001;
inline constexpr unsigned kMessageFileEnd = 0x8002;

class WindowMessageReceiver
{
public:
    virtual void HandleWindowMessage(unsigned message) = 0;

protected:
    ~WindowMessageReceiver() = default;
};

// Picture settings of the decoder, each 0-128 with 64 the neutral middle.
struct PictureColor
{
    int brightness = 64;
    int contrast = 64;
    int saturation = 64;
    int hue = 64;
};

// The part of the picture shown in the window, in picture pixels.
struct DisplayRegion
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// Picture enhancement modules and their 72-byte parameter record (32-bit little-endian words).
// A module's level 0-9 is kept as level x 255 / 9 in the record's word at the level offset.
inline constexpr int kModuleSharpen = 16;
inline constexpr int kModuleSmooth = 8;
inline constexpr std::size_t kSharpenLevelOffset = 48;
inline constexpr std::size_t kSmoothLevelOffset = 44;
inline constexpr int kMaxEnhancementLevel = 9;
inline constexpr std::uint32_t kEnhancementFull = 255;
using EnhancementRecord = std::array<std::uint8_t, 72>;

inline std::uint32_t RecordWord(const EnhancementRecord& record, std::size_t offset)
{
    return static_cast<std::uint32_t>(record[offset]) | (record[offset + 1] << 8) |
           (record[offset + 2] << 16) | (static_cast<std::uint32_t>(record[offset + 3]) << 24);
}

inline void SetRecordWord(EnhancementRecord& record, std::size_t offset, std::uint32_t value)
{
    for (std::size_t i = 0; i < 4; ++i) {
        record[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

class PlayDecoder
{
public:
    virtual ~PlayDecoder() = default;

    // Attaches the output window (a QWidget*), whose thread then receives the port's messages
    // through receiver while it lives; false for a window that cannot be used. Detach stops all
    // further delivery.
    virtual bool AttachWindow(void* window, std::weak_ptr<WindowMessageReceiver> receiver) = 0;
    virtual void DetachWindow() = 0;

    // 0 stream, 1 file.
    virtual bool SetStreamOpenMode(int mode) = 0;
    // header is the 40-byte media header; bufferBytes the room for data not yet decoded.
    virtual bool OpenStream(const std::uint8_t* header, std::size_t size,
                            std::size_t bufferBytes) = 0;
    virtual bool OpenFile(const std::string& path) = 0;
    virtual void CloseStream() = 0;
    virtual void CloseFile() = 0;
    // The message posted at the end of a file, and when the picture format is known or changes.
    virtual bool SetFileEndMsg(unsigned message) = 0;
    virtual bool SetEncChangeMsg(unsigned message) = 0;
    virtual bool SetDisplayBuf(int count) = 0;
    virtual int GetDisplayBuf() = 0;
    virtual bool ResetSourceBuffer() = 0;
    virtual bool SkipErrorData(bool skip) = 0;

    // Starts playing; while playing, returns to normal speed.
    virtual bool Play() = 0;
    virtual bool Pause(bool pause) = 0;
    virtual void Stop() = 0;
    // Stream mode: false when the data is not accepted (no room, not open).
    virtual bool InputData(const std::uint8_t* bytes, std::size_t count) = 0;
    // One step of doubling / halving the speed.
    virtual bool Fast() = 0;
    virtual bool Slow() = 0;
    // One picture forward while paused.
    virtual bool OneByOne() = 0;

    virtual bool PlaySound() = 0;
    virtual bool StopSound() = 0;
    virtual bool PlaySoundShare() = 0;
    virtual bool StopSoundShare() = 0;
    // 0-65535.
    virtual bool SetVolume(std::uint16_t volume) = 0;
    virtual std::uint16_t GetVolume() = 0;

    virtual bool GetPictureSize(int& width, int& height) = 0;
    // File length in seconds; played time in milliseconds.
    virtual std::uint32_t GetFileTime() = 0;
    virtual std::uint32_t GetPlayedTimeEx() = 0;
    virtual bool SetPlayedTimeEx(std::uint32_t milliseconds) = 0;
    virtual bool SetDisplayRegion(const DisplayRegion& region) = 0;
    virtual bool GetColor(PictureColor& color) = 0;
    virtual bool SetColor(const PictureColor& color) = 0;
    virtual bool SetModuleConfig(int module, bool enable) = 0;
    virtual bool SetParameterConfig(const EnhancementRecord& record) = 0;
    // record holds the module word at byte 0 on entry.
    virtual bool GetParameterConfig(EnhancementRecord& record) = 0;
    // The current picture encoded into buffer (size bytes at most); its length on success.
    virtual bool GetJPEG(std::uint8_t* buffer, std::size_t size, std::size_t& length) = 0;
    virtual bool GetBMP(std::uint8_t* buffer, std::size_t size, std::size_t& length) = 0;
};

// Hands out decoder ports; nullptr when none is free.
class DecoderPorts
{
public:
    virtual ~DecoderPorts() = default;
    virtual std::unique_ptr<PlayDecoder> GetPort() = 0;
};

} // namespace zr::player
