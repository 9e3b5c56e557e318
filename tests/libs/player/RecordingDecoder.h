/*
 * Lets player code run in tests without a real decoder. RecordingPorts hands out decoders that all
 * hold the same Shared, and a test that holds it too can set answers beforehand and read the calls
 * after the player has dropped its decoder. An override that acts puts its name, often with its
 * arguments, into one text and passes it to Call, which logs it and decides the answer. Nothing
 * here is locked, so the test and the player must not touch the record at the same time.
 */
#pragma once

#include "PlayDecoder.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace player_test {

// A decoder port that records every call with its arguments and answers as the test sets it:
// each call succeeds unless its name is in refused. Messages reach the attached receiver when the
// test sends them, on the test's thread.
class RecordingDecoder final : public zr::player::PlayDecoder
{
public:
    struct Shared
    {
        // In call order across all ports that share the record; refused calls are in it too.
        std::vector<std::string> calls;
        // An entry is either a bare name, which refuses the call whatever its arguments, or the
        // full logged text, which refuses that one alone: "SetVolume" against "SetVolume 5".
        std::set<std::string> refused;
        int width = 1920;
        int height = 1080;
        // The answer of GetVolume. SetVolume only logs, so a test that wants a new volume read
        // back has to set it here.
        std::uint16_t volume = 0;
        zr::player::PictureColor color;
        // Keyed by word 0 of the record, so a later record with the same word 0 replaces the
        // earlier one.
        std::map<int, zr::player::EnhancementRecord> records;
        std::vector<std::uint8_t> picture = {'P', 'I', 'C'};
        // The size offered to the last GetJPEG or GetBMP, kept even when that call was refused.
        std::size_t captureBuffer = 0;
        // Sum of the counts given to InputData, refused calls included; the bytes themselves are
        // not kept.
        std::size_t inputBytes = 0;
        // The answer of GetPlayedTimeEx; SetPlayedTimeEx does not move it.
        std::uint32_t played = 0;
        std::uint32_t fileSeconds = 0;
        // Weak, so the record does not keep the receiver alive. It locks to null before an attach,
        // after DetachWindow and once its owners are gone.
        std::weak_ptr<zr::player::WindowMessageReceiver> receiver;
    };

    explicit RecordingDecoder(std::shared_ptr<Shared> shared) : m(std::move(shared)) {}

    bool AttachWindow(void*, std::weak_ptr<zr::player::WindowMessageReceiver> receiver) override
    {
        // Stored before Call decides, so a refused attach still leaves the receiver set.
        m->receiver = std::move(receiver);
        return Call("AttachWindow");
    }
    void DetachWindow() override
    {
        m->receiver.reset();
        Call("DetachWindow");
    }
    bool SetStreamOpenMode(int mode) override
    {
        return Call("SetStreamOpenMode " + std::to_string(mode));
    }
    bool OpenStream(const std::uint8_t* header, std::size_t size, std::size_t buffer) override
    {
        std::string text = "OpenStream";
        // Each header byte becomes two lower-case digits, with one space before the first: bytes
        // 49 4d and a buffer of 1024 log "OpenStream 494d 1024", an empty header logs "OpenStream
        // 1024".
        for (std::size_t i = 0; i < size; ++i) {
            static const char* digits = "0123456789abcdef";
            text += i == 0 ? " " : "";
            text += digits[header[i] >> 4];
            text += digits[header[i] & 15];
        }
        return Call(text + " " + std::to_string(buffer));
    }
    bool OpenFile(const std::string& path) override { return Call("OpenFile " + path); }
    void CloseStream() override { Call("CloseStream"); }
    void CloseFile() override { Call("CloseFile"); }
    bool SetFileEndMsg(unsigned message) override
    {
        return Call("SetFileEndMsg " + std::to_string(message));
    }
    bool SetEncChangeMsg(unsigned message) override
    {
        return Call("SetEncChangeMsg " + std::to_string(message));
    }
    bool SetDisplayBuf(int count) override
    {
        return Call("SetDisplayBuf " + std::to_string(count));
    }
    // Logs nothing, like GetVolume, GetFileTime and GetPlayedTimeEx, so polling these does not add
    // to the calls a test compares.
    int GetDisplayBuf() override { return 3; }
    bool ResetSourceBuffer() override { return Call("ResetSourceBuffer"); }
    // The flag is left out of the text, so a test cannot tell the two settings apart.
    bool SkipErrorData(bool) override { return Call("SkipErrorData"); }
    bool Play() override { return Call("Play"); }
    bool Pause(bool pause) override { return Call(pause ? "Pause 1" : "Pause 0"); }
    void Stop() override { Call("Stop"); }
    bool InputData(const std::uint8_t*, std::size_t count) override
    {
        m->inputBytes += count;
        return Call("InputData");
    }
    bool Fast() override { return Call("Fast"); }
    bool Slow() override { return Call("Slow"); }
    bool OneByOne() override { return Call("OneByOne"); }
    bool PlaySound() override { return Call("PlaySound"); }
    bool StopSound() override { return Call("StopSound"); }
    bool PlaySoundShare() override { return Call("PlaySoundShare"); }
    bool StopSoundShare() override { return Call("StopSoundShare"); }
    bool SetVolume(std::uint16_t volume) override
    {
        return Call("SetVolume " + std::to_string(volume));
    }
    std::uint16_t GetVolume() override { return m->volume; }
    bool GetPictureSize(int& width, int& height) override
    {
        width = m->width;
        height = m->height;
        return Call("GetPictureSize");
    }
    std::uint32_t GetFileTime() override { return m->fileSeconds; }
    std::uint32_t GetPlayedTimeEx() override { return m->played; }
    bool SetPlayedTimeEx(std::uint32_t ms) override
    {
        return Call("SetPlayedTimeEx " + std::to_string(ms));
    }
    bool SetDisplayRegion(const zr::player::DisplayRegion& r) override
    {
        return Call("SetDisplayRegion " + std::to_string(r.left) + "," + std::to_string(r.top) +
                    "," + std::to_string(r.right) + "," + std::to_string(r.bottom));
    }
    bool GetColor(zr::player::PictureColor& color) override
    {
        color = m->color;
        return Call("GetColor");
    }
    bool SetColor(const zr::player::PictureColor& c) override
    {
        // Takes effect even when the call is refused, and a later GetColor reads it back.
        m->color = c;
        return Call("SetColor " + std::to_string(c.brightness) + "," + std::to_string(c.contrast) +
                    "," + std::to_string(c.saturation) + "," + std::to_string(c.hue));
    }
    bool SetModuleConfig(int module, bool enable) override
    {
        return Call("SetModuleConfig " + std::to_string(module) + (enable ? " 1" : " 0"));
    }
    bool SetParameterConfig(const zr::player::EnhancementRecord& record) override
    {
        m->records[static_cast<int>(zr::player::RecordWord(record, 0))] = record;
        return Call("SetParameterConfig");
    }
    bool GetParameterConfig(zr::player::EnhancementRecord& record) override
    {
        // The caller names the wanted record by word 0 of the one it passes in. If none is stored,
        // that record stays as it was and the answer still comes from Call.
        const auto stored = m->records.find(static_cast<int>(zr::player::RecordWord(record, 0)));
        if (stored != m->records.end()) {
            record = stored->second;
        }
        return Call("GetParameterConfig");
    }
    bool GetJPEG(std::uint8_t* buffer, std::size_t size, std::size_t& length) override
    {
        return Capture("GetJPEG", buffer, size, length);
    }
    bool GetBMP(std::uint8_t* buffer, std::size_t size, std::size_t& length) override
    {
        return Capture("GetBMP", buffer, size, length);
    }

private:
    bool Call(const std::string& text)
    {
        m->calls.push_back(text);
        // The name is the text up to the first space; without a space, find gives npos and substr
        // takes the whole text.
        return m->refused.count(text.substr(0, text.find(' '))) == 0 && m->refused.count(text) == 0;
    }
    bool Capture(const std::string& name, std::uint8_t* buffer, std::size_t size,
                 std::size_t& length)
    {
        m->captureBuffer = size;
        // A refused capture leaves the caller's buffer and length untouched.
        if (!Call(name)) {
            return false;
        }
        std::copy(m->picture.begin(), m->picture.end(), buffer);
        length = m->picture.size();
        return true;
    }

    std::shared_ptr<Shared> m;
};

// Ports that all share one record of calls; none when refuse is set.
class RecordingPorts final : public zr::player::DecoderPorts
{
public:
    std::unique_ptr<zr::player::PlayDecoder> GetPort() override
    {
        // A refused port leaves no trace in the calls.
        if (refuse) {
            return nullptr;
        }
        return std::make_unique<RecordingDecoder>(shared);
    }

    // Exists from the start, so answers can be set before the first GetPort. Colour and records
    // carry over from one port to the next.
    std::shared_ptr<RecordingDecoder::Shared> shared = std::make_shared<RecordingDecoder::Shared>();
    bool refuse = false;
};

} // namespace player_test
