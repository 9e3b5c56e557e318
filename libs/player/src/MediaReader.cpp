#include "MediaReader.h"

#include "ByteQueue.h"
#include "ZR_StreamBlock.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/avutil.h>
}

#include <algorithm>

namespace zr::player {

namespace {

constexpr int kIoBufferBytes = 32768;
// A live stream's type is probed from this many bytes at most, so that its first pictures are
// not held back for long.
constexpr const char* kStreamProbeBytes = "4096";
constexpr std::int64_t kFallbackFrameMs = 40;

} // namespace

MediaReader::MediaReader() : m_packet(av_packet_alloc()), m_parsed(av_packet_alloc())
{}

MediaReader::~MediaReader()
{
    Release();
    av_packet_free(&m_packet);
    av_packet_free(&m_parsed);
}

void MediaReader::Release()
{
    av_parser_close(m_parser);
    m_parser = nullptr;
    avcodec_free_context(&m_decoder);
    avformat_close_input(&m_format);
    if (m_io != nullptr) {
        av_freep(&m_io->buffer);
        avio_context_free(&m_io);
    }
    m_stream = -1;
    m_draining = false;
    m_pictures = 0;
}

bool MediaReader::OpenFile(const std::string& path)
{
    Release();
    m_queue = nullptr;
    m_stop = nullptr;
    m_path = path;
    if (avformat_open_input(&m_format, path.c_str(), nullptr, nullptr) != 0) {
        return false;
    }
    if (avformat_find_stream_info(m_format, nullptr) < 0) {
        Release();
        return false;
    }
    const int stream = av_find_best_stream(m_format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (stream < 0 || !OpenDecoder(stream)) {
        Release();
        return false;
    }
    return true;
}

bool MediaReader::OpenStream(ByteQueue& queue, const std::atomic<bool>& stop,
                             std::uint32_t expected)
{
    Release();
    m_queue = &queue;
    m_stop = &stop;
    m_expected = expected;
    auto* buffer = static_cast<std::uint8_t*>(av_malloc(kIoBufferBytes));
    m_io = avio_alloc_context(buffer, kIoBufferBytes, 0, this, &MediaReader::ReadQueue, nullptr,
                              nullptr);
    m_format = avformat_alloc_context();
    if (buffer == nullptr || m_io == nullptr || m_format == nullptr) {
        if (m_io == nullptr) {
            av_free(buffer);
        }
        Release();
        return false;
    }
    m_format->pb = m_io;
    m_format->flags |= AVFMT_FLAG_CUSTOM_IO;
    m_format->interrupt_callback = {&MediaReader::Interrupted, this};
    AVDictionary* options = nullptr;
    av_dict_set(&options, "probesize", kStreamProbeBytes, 0);
    // avformat_open_input frees the context on failure.
    const int opened =
        avformat_open_input(&m_format, nullptr, av_find_input_format("mpeg"), &options);
    av_dict_free(&options);
    if (opened != 0) {
        Release();
        return false;
    }
    return true;
}

bool MediaReader::OpenDecoder(int stream)
{
    const AVCodecParameters* parameters = m_format->streams[stream]->codecpar;
    AVCodecID id = parameters->codec_id;
    const bool unknown = id == AV_CODEC_ID_NONE;
    if (unknown) {
        id = m_expected == ZR_CODEC_JPEG   ? AV_CODEC_ID_MJPEG
             : m_expected == ZR_CODEC_H264 ? AV_CODEC_ID_H264
                                           : AV_CODEC_ID_NONE;
    }
    const AVCodec* codec = avcodec_find_decoder(id);
    if (codec == nullptr) {
        return false;
    }
    m_decoder = avcodec_alloc_context3(codec);
    if (m_decoder == nullptr ||
        (!unknown && avcodec_parameters_to_context(m_decoder, parameters) < 0) ||
        avcodec_open2(m_decoder, codec, nullptr) < 0) {
        avcodec_free_context(&m_decoder);
        return false;
    }
    if (unknown) {
        m_parser = av_parser_init(id);
    }
    m_stream = stream;
    return true;
}

void MediaReader::SendPacket(AVPacket* packet)
{
    if (m_parser == nullptr) {
        // A packet the decoder refuses is damaged data, skipped.
        avcodec_send_packet(m_decoder, packet);
        return;
    }
    const std::uint8_t* data = packet->data;
    int left = packet->size;
    while (left > 0) {
        std::uint8_t* picture = nullptr;
        int size = 0;
        const int used = av_parser_parse2(m_parser, m_decoder, &picture, &size, data, left,
                                          packet->pts, packet->dts, packet->pos);
        if (used < 0) {
            break;
        }
        data += used;
        left -= used;
        // A picture may come out of a call that takes no bytes.
        if (size > 0) {
            m_parsed->data = picture;
            m_parsed->size = size;
            m_parsed->pts = m_parser->pts;
            m_parsed->dts = m_parser->dts;
            avcodec_send_packet(m_decoder, m_parsed);
        } else if (used == 0) {
            break;
        }
    }
}

bool MediaReader::Next(AVFrame* frame)
{
    while (m_format != nullptr) {
        if (m_decoder != nullptr) {
            const int received = avcodec_receive_frame(m_decoder, frame);
            if (received == 0) {
                ++m_pictures;
                return true;
            }
            if (received == AVERROR_EOF) {
                return false;
            }
            if (m_draining) {
                return false;
            }
        }
        const int read = av_read_frame(m_format, m_packet);
        if (read < 0) {
            if (m_decoder == nullptr) {
                return false;
            }
            m_draining = true;
            avcodec_send_packet(m_decoder, nullptr);
            continue;
        }
        if (m_decoder == nullptr && m_packet->stream_index >= 0 &&
            static_cast<unsigned>(m_packet->stream_index) < m_format->nb_streams &&
            m_format->streams[m_packet->stream_index]->codecpar->codec_type == AVMEDIA_TYPE_VIDEO) {
            OpenDecoder(m_packet->stream_index);
        }
        if (m_decoder != nullptr && m_packet->stream_index == m_stream) {
            SendPacket(m_packet);
        }
        av_packet_unref(m_packet);
    }
    return false;
}

bool MediaReader::Seek(std::uint32_t milliseconds)
{
    if (m_format == nullptr || m_decoder == nullptr || m_queue != nullptr) {
        return false;
    }
    const AVStream* stream = m_format->streams[m_stream];
    std::int64_t target = av_rescale_q(milliseconds, AVRational{1, 1000}, stream->time_base);
    if (stream->start_time != AV_NOPTS_VALUE) {
        target += stream->start_time;
    }
    if (av_seek_frame(m_format, m_stream, target, AVSEEK_FLAG_BACKWARD) < 0) {
        // A container without an index is read again from its start.
        const std::string path = m_path;
        return OpenFile(path);
    }
    avcodec_flush_buffers(m_decoder);
    m_draining = false;
    return true;
}

std::uint32_t MediaReader::PictureTime(const AVFrame* frame)
{
    if (m_format == nullptr || m_stream < 0) {
        return 0;
    }
    const AVStream* stream = m_format->streams[m_stream];
    std::int64_t stamp = frame->best_effort_timestamp;
    if (stamp == AV_NOPTS_VALUE) {
        return static_cast<std::uint32_t>(std::max<std::int64_t>(m_pictures - 1, 0) *
                                          kFallbackFrameMs);
    }
    if (stream->start_time != AV_NOPTS_VALUE) {
        stamp -= stream->start_time;
    }
    const std::int64_t ms = av_rescale_q(stamp, stream->time_base, AVRational{1, 1000});
    return static_cast<std::uint32_t>(std::clamp<std::int64_t>(ms, 0, UINT32_MAX));
}

std::uint32_t MediaReader::Duration() const
{
    if (m_format == nullptr || m_format->duration == AV_NOPTS_VALUE || m_format->duration < 0) {
        return 0;
    }
    return static_cast<std::uint32_t>(
        std::min<std::int64_t>(m_format->duration / (AV_TIME_BASE / 1000), UINT32_MAX));
}

int MediaReader::Width() const
{
    return m_decoder != nullptr ? m_decoder->width : 0;
}

int MediaReader::Height() const
{
    return m_decoder != nullptr ? m_decoder->height : 0;
}

int MediaReader::FrameRate() const
{
    if (m_format == nullptr || m_stream < 0) {
        return 0;
    }
    const AVRational rate = av_guess_frame_rate(m_format, m_format->streams[m_stream], nullptr);
    return rate.den > 0 ? rate.num / rate.den : 0;
}

int MediaReader::ReadQueue(void* opaque, std::uint8_t* buffer, int size)
{
    auto* reader = static_cast<MediaReader*>(opaque);
    const std::size_t count = reader->m_queue->Read(buffer, static_cast<std::size_t>(size));
    return count > 0 ? static_cast<int>(count) : AVERROR_EOF;
}

int MediaReader::Interrupted(void* opaque)
{
    const auto* reader = static_cast<const MediaReader*>(opaque);
    return reader->m_stop != nullptr && reader->m_stop->load() ? 1 : 0;
}

} // namespace zr::player
