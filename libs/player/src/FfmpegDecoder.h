#pragma once

#include "ByteQueue.h"
#include "MediaReader.h"
#include "PlayDecoder.h"
#include "SoundOutput.h"
#include "VideoWindow.h"

#include <QImage>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace zr::player {

// A decoder port over FFmpeg: a file is demuxed, decoded and shown at its own pace (scaled by the
// rate), a stream is read as a program stream from a bounded queue and shown as it comes. One
// thread of its own decodes while playing; it is joined by Stop and the close calls. The same
// thread sharpens and smooths the pictures at the enhancement records' levels and plays the sound
// at normal speed into the sound device, scaled by the volume. A port's sound is heard while its
// shared sound is on or while it holds the process's one exclusive sound.
class FfmpegDecoder final : public PlayDecoder
{
public:
    explicit FfmpegDecoder(std::shared_ptr<SoundDevice> sound = SystemSoundDevice());
    ~FfmpegDecoder() override;
    FfmpegDecoder(const FfmpegDecoder&) = delete;
    FfmpegDecoder& operator=(const FfmpegDecoder&) = delete;

    bool AttachWindow(void* window, std::weak_ptr<WindowMessageReceiver> receiver) override;
    void DetachWindow() override;
    bool SetStreamOpenMode(int mode) override;
    bool OpenStream(const std::uint8_t* header, std::size_t size, std::size_t bufferBytes) override;
    bool OpenFile(const std::string& path) override;
    void CloseStream() override;
    void CloseFile() override;
    bool SetFileEndMsg(unsigned message) override;
    bool SetEncChangeMsg(unsigned message) override;
    bool SetDisplayBuf(int count) override;
    int GetDisplayBuf() override;
    bool ResetSourceBuffer() override;
    bool SkipErrorData(bool skip) override;
    bool Play() override;
    bool Pause(bool pause) override;
    void Stop() override;
    bool InputData(const std::uint8_t* bytes, std::size_t count) override;
    bool Fast() override;
    bool Slow() override;
    bool OneByOne() override;
    bool PlaySound() override;
    bool StopSound() override;
    bool PlaySoundShare() override;
    bool StopSoundShare() override;
    bool SetVolume(std::uint16_t volume) override;
    std::uint16_t GetVolume() override;
    bool GetPictureSize(int& width, int& height) override;
    std::uint32_t GetFileTime() override;
    std::uint32_t GetPlayedTimeEx() override;
    bool SetPlayedTimeEx(std::uint32_t milliseconds) override;
    bool SetDisplayRegion(const DisplayRegion& region) override;
    bool GetColor(PictureColor& color) override;
    bool SetColor(const PictureColor& color) override;
    bool SetModuleConfig(int module, bool enable) override;
    bool SetParameterConfig(const EnhancementRecord& record) override;
    bool GetParameterConfig(EnhancementRecord& record) override;
    bool GetJPEG(std::uint8_t* buffer, std::size_t size, std::size_t& length) override;
    bool GetBMP(std::uint8_t* buffer, std::size_t size, std::size_t& length) override;

    // Frames per second of the open file's video stream, as its container gives them.
    int FileFrameRate();

private:
    void Run();
    // Waits until the picture of time ms is due at the current rate; false when woken for a
    // reason that ends the wait (stop, seek, pause, rate change).
    bool WaitUntilDue(std::uint32_t milliseconds);
    void Publish(const QImage& picture, std::uint32_t milliseconds);
    void Post(unsigned message);
    void StopThread();
    bool ChangeRate(double factor);
    // Under m_lock: whether sound is heard now, and an enhancement module's level 0-9.
    bool Heard() const;
    int Level(int module, std::size_t offset) const;
    static bool CopyOut(const std::vector<std::uint8_t>& bytes, std::uint8_t* buffer,
                        std::size_t size, std::size_t& length);

    std::shared_ptr<SoundDevice> m_sound;
    std::shared_ptr<VideoWindow> m_window;
    std::unique_ptr<MediaReader> m_reader;
    std::unique_ptr<ByteQueue> m_queue;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::vector<std::uint8_t> m_streamHeader;

    std::mutex m_lock;
    std::condition_variable m_wake;
    int m_openMode = 1;
    bool m_paused = false;
    int m_steps = 0;
    std::optional<std::uint32_t> m_seek;
    double m_rate = 1.0;
    bool m_clockReset = true;
    std::chrono::steady_clock::time_point m_clockBase;
    std::uint32_t m_clockPicture = 0;
    bool m_formatPosted = false;
    std::uint32_t m_played = 0;
    int m_width = 0;
    int m_height = 0;
    QImage m_picture;
    unsigned m_fileEndMessage = 0;
    unsigned m_formatMessage = 0;
    PictureColor m_color;
    int m_displayBuffers = 1;
    std::uint16_t m_volume = 0xFFFF;
    bool m_sharedSound = false;
    std::map<int, bool> m_modules;
    std::map<int, EnhancementRecord> m_records;
};

// Hands out one FFmpeg decoder per player, all playing into one sound device.
class FfmpegPorts final : public DecoderPorts
{
public:
    explicit FfmpegPorts(std::shared_ptr<SoundDevice> sound = SystemSoundDevice())
        : m_sound(std::move(sound))
    {}
    std::unique_ptr<PlayDecoder> GetPort() override
    {
        return std::make_unique<FfmpegDecoder>(m_sound);
    }

private:
    std::shared_ptr<SoundDevice> m_sound;
};

} // namespace zr::player
