/*
 * Turns decoded audio frames into interleaved 16-bit samples and writes them to a device stream.
 * Play asks Prepare for a stream and converter that fit the frame's rate, channels and format,
 * then converts, scales and writes. Close returns the object to its empty state, from which the
 * next frame builds both anew.
 */
#include "SoundPath.h"

#include "PlayerLog.h"

extern "C" {
#include <libavutil/channel_layout.h>
#include <libavutil/frame.h>
#include <libswresample/swresample.h>
}

namespace zr::player {

SoundPath::SoundPath(std::shared_ptr<SoundDevice> device) : m_device(std::move(device))
{}

SoundPath::~SoundPath()
{
    Close();
}

void SoundPath::Close()
{
    m_stream.reset();
    swr_free(&m_converter);
    m_rate = 0;
    m_channels = 0;
    // With the rate at 0 and the format at -1, the next playable frame cannot match and Prepare
    // opens again. m_logged is left as it is, so the warning is not repeated.
    m_format = -1;
    m_unavailable = false;
}

void SoundPath::Drain()
{
    if (m_stream) {
        m_stream->Drain();
    }
}

bool SoundPath::Prepare(const AVFrame* frame)
{
    const int channels = frame->ch_layout.nb_channels;
    if (frame->sample_rate == m_rate && channels == m_channels && frame->format == m_format) {
        return !m_unavailable;
    }
    Close();
    m_rate = frame->sample_rate;
    m_channels = channels;
    m_format = frame->format;
    // Assumed to fail until the stream is open: after an early return below, further frames of the
    // same format are dropped at once instead of trying the device each time. A new format or
    // Close gives another try.
    m_unavailable = true;
    if (m_rate <= 0 || channels <= 0 || !m_device) {
        return false;
    }
    AVChannelLayout layout{};
    if (frame->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC) {
        av_channel_layout_default(&layout, channels);
    } else if (av_channel_layout_copy(&layout, &frame->ch_layout) < 0) {
        return false;
    }
    const bool converting =
        swr_alloc_set_opts2(&m_converter, &layout, AV_SAMPLE_FMT_S16, m_rate, &layout,
                            static_cast<AVSampleFormat>(m_format), m_rate, 0, nullptr) == 0 &&
        swr_init(m_converter) == 0;
    av_channel_layout_uninit(&layout);
    if (!converting) {
        swr_free(&m_converter);
        return false;
    }
    m_stream = m_device->Open(m_rate, channels);
    if (!m_stream) {
        if (!m_logged) {
            m_logged = true;
            LogPlayer(ZR_LOG_WARNING, "No sound output is available: the player plays no sound.");
        }
        return false;
    }
    m_unavailable = false;
    return true;
}

void SoundPath::Play(const AVFrame* frame, std::uint16_t volume)
{
    if (frame == nullptr || frame->nb_samples <= 0 || !Prepare(frame)) {
        return;
    }
    m_samples.resize(static_cast<std::size_t>(frame->nb_samples) *
                     static_cast<std::size_t>(m_channels));
    auto* out = reinterpret_cast<std::uint8_t*>(m_samples.data());
    // The rate is the same on both sides, so room for nb_samples is enough for the output.
    const int converted =
        swr_convert(m_converter, &out, frame->nb_samples,
                    const_cast<const std::uint8_t**>(frame->extended_data), frame->nb_samples);
    if (converted <= 0) {
        return;
    }
    const std::size_t count =
        static_cast<std::size_t>(converted) * static_cast<std::size_t>(m_channels);
    if (volume != UINT16_MAX) {
        for (std::size_t i = 0; i < count; ++i) {
            // The product fits 32 bits, since volume is at most 65534 here. A sample of 1000 at
            // volume 32768 becomes 500.
            m_samples[i] = static_cast<std::int16_t>(static_cast<std::int32_t>(m_samples[i]) *
                                                     volume / UINT16_MAX);
        }
    }
    if (!m_stream->Write(m_samples.data(), static_cast<std::size_t>(converted))) {
        // The device went away; the next frame tries to open it again.
        Close();
    }
}

} // namespace zr::player
