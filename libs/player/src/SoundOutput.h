#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

// Where a decoder port's sound is heard: one stream per port, opened for the sound's rate and
// channels. The system's device plays it; tests put a recording device in its place.
namespace zr::player {

class SoundStream
{
public:
    virtual ~SoundStream() = default;
    // Interleaved signed 16-bit samples, frames times channels of them. May block while the
    // device's buffer is full; false when the device failed.
    virtual bool Write(const std::int16_t* samples, std::size_t frames) = 0;
    // Waits until what was written has been heard; an ended stream drops what is still queued.
    virtual void Drain() {}
};

class SoundDevice
{
public:
    virtual ~SoundDevice() = default;
    // Whether a stream could be opened now.
    virtual bool Available() = 0;
    // nullptr when there is nothing to play on.
    virtual std::unique_ptr<SoundStream> Open(int rate, int channels) = 0;
};

// The desktop's sound server (PulseAudio or PipeWire's PulseAudio service).
std::shared_ptr<SoundDevice> SystemSoundDevice();

} // namespace zr::player
