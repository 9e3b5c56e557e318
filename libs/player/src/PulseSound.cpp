// The system's sound device over PulseAudio's simple API: a blocking write suits the decode
// thread, which has no event loop, and a desktop running PipeWire serves the same protocol.
#include "SoundOutput.h"

#include <pulse/simple.h>

namespace zr::player {

namespace {

// Room on the server for 200 ms: the decode thread writes the sound as the file interleaves it
// with the pictures it paces, so little more is ever waiting.
constexpr std::uint32_t kBufferMs = 200;

pa_simple* OpenPulse(int rate, int channels)
{
    pa_sample_spec spec{};
    spec.format = PA_SAMPLE_S16LE;
    spec.rate = static_cast<std::uint32_t>(rate);
    spec.channels = static_cast<std::uint8_t>(channels);
    if (pa_sample_spec_valid(&spec) == 0) {
        return nullptr;
    }
    pa_buffer_attr buffer{};
    buffer.maxlength = static_cast<std::uint32_t>(-1);
    buffer.tlength = static_cast<std::uint32_t>(pa_usec_to_bytes(kBufferMs * 1000, &spec));
    buffer.prebuf = static_cast<std::uint32_t>(-1);
    buffer.minreq = static_cast<std::uint32_t>(-1);
    buffer.fragsize = static_cast<std::uint32_t>(-1);
    int error = 0;
    return pa_simple_new(nullptr, "MURALINE", PA_STREAM_PLAYBACK, nullptr, "Player", &spec, nullptr,
                         &buffer, &error);
}

class PulseStream final : public SoundStream
{
public:
    explicit PulseStream(pa_simple* stream, int channels) : m_stream(stream), m_channels(channels)
    {}
    ~PulseStream() override
    {
        // Whatever is still queued is dropped: the player stopped or moved on.
        int error = 0;
        pa_simple_flush(m_stream, &error);
        pa_simple_free(m_stream);
    }
    PulseStream(const PulseStream&) = delete;
    PulseStream& operator=(const PulseStream&) = delete;

    bool Write(const std::int16_t* samples, std::size_t frames) override
    {
        int error = 0;
        return pa_simple_write(m_stream, samples,
                               frames * static_cast<std::size_t>(m_channels) * sizeof(std::int16_t),
                               &error) == 0;
    }

    void Drain() override
    {
        int error = 0;
        pa_simple_drain(m_stream, &error);
    }

private:
    pa_simple* m_stream;
    int m_channels;
};

class PulseDevice final : public SoundDevice
{
public:
    bool Available() override
    {
        pa_simple* probe = OpenPulse(8000, 1);
        if (probe == nullptr) {
            return false;
        }
        pa_simple_free(probe);
        return true;
    }

    std::unique_ptr<SoundStream> Open(int rate, int channels) override
    {
        pa_simple* stream = OpenPulse(rate, channels);
        if (stream == nullptr) {
            return nullptr;
        }
        return std::make_unique<PulseStream>(stream, channels);
    }
};

} // namespace

std::shared_ptr<SoundDevice> SystemSoundDevice()
{
    static const std::shared_ptr<SoundDevice> device = std::make_shared<PulseDevice>();
    return device;
}

} // namespace zr::player
