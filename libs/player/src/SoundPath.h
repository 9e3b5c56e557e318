#pragma once

#include "SoundOutput.h"

#include <cstdint>
#include <memory>
#include <vector>

struct AVFrame;
struct SwrContext;

namespace zr::player {

// Carries decoded sound frames to a device stream: converted to interleaved 16-bit samples at the
// frame's own rate and channels, scaled by the volume. The stream opens with the first frame and
// again when the format changes; when the device cannot open one, the frames are dropped and
// this is logged once per path.
class SoundPath
{
public:
    explicit SoundPath(std::shared_ptr<SoundDevice> device);
    ~SoundPath();
    SoundPath(const SoundPath&) = delete;
    SoundPath& operator=(const SoundPath&) = delete;

    // volume 0-65535, 65535 leaving the samples as decoded.
    void Play(const AVFrame* frame, std::uint16_t volume);
    // Waits until the stream has played what it was given.
    void Drain();
    // Ends the stream, dropping what it has not played; the next frame opens another.
    void Close();

private:
    bool Prepare(const AVFrame* frame);

    std::shared_ptr<SoundDevice> m_device;
    std::unique_ptr<SoundStream> m_stream;
    SwrContext* m_converter = nullptr;
    int m_rate = 0;
    int m_channels = 0;
    int m_format = -1;
    bool m_unavailable = false;
    bool m_logged = false;
    std::vector<std::int16_t> m_samples;
};

} // namespace zr::player
