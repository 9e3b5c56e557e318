/*
 * Opens a file or a queued program stream with FFmpeg and hands out decoded pictures and sound
 * frames one at a time. A file gets its decoders at opening; a stream gets them in Next, when the
 * first packet of each kind arrives, with help from the codecs in the media header. Next takes
 * what both decoders have ready before it reads another packet, then passes that packet to the
 * decoder of its stream. Both ways of opening start with Release, and m_queue tells them apart
 * afterwards: null means a file.
 */
#include "MediaReader.h"

#include "ByteQueue.h"
#include "MediaHeader.h"
#include "ZR_StreamBlock.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/avutil.h>
#include <libavutil/channel_layout.h>
}

#include <algorithm>

namespace zr::player {

namespace {

constexpr int kIoBufferBytes = 32768;
// A live stream's type is probed from this many bytes at most, so that its first pictures are
// not held back for long.
constexpr const char* kStreamProbeBytes = "4096";
constexpr std::int64_t kFallbackFrameMs = 40;
constexpr std::size_t kMediaHeaderBytes = 40;
constexpr int kHeaderRate = 8000;

AVCodecID SoundCodecOf(std::uint32_t codec)
{
    switch (codec) {
    case ZR_CODEC_G711_ALAW:
        return AV_CODEC_ID_PCM_ALAW;
    case ZR_CODEC_G711_ULAW:
        return AV_CODEC_ID_PCM_MULAW;
    case kCodecPcmS16:
        return AV_CODEC_ID_PCM_S16LE;
    default:
        return AV_CODEC_ID_NONE;
    }
}

} // namespace

// The two packets live as long as the reader; Release leaves them alone, so they serve one opening
// after another.
MediaReader::MediaReader() : m_packet(av_packet_alloc()), m_parsed(av_packet_alloc())
{}

MediaReader::~MediaReader()
{
    Release();
    av_packet_free(&m_packet);
    av_packet_free(&m_parsed);
}

// Returns to the closed state. It may be called when nothing or only a part is open, since the
// FFmpeg close functions used here accept null.
void MediaReader::Release()
{
    av_parser_close(m_parser);
    m_parser = nullptr;
    avcodec_free_context(&m_decoder);
    avcodec_free_context(&m_soundDecoder);
    avformat_close_input(&m_format);
    // The I/O context goes after the demuxer that reads through it. avformat_close_input leaves a
    // custom context alone, and the buffer is freed through m_io because FFmpeg may have replaced
    // the one OpenStream allocated.
    if (m_io != nullptr) {
        av_freep(&m_io->buffer);
        avio_context_free(&m_io);
    }
    m_stream = -1;
    m_soundStream = -1;
    m_draining = false;
    m_pictures = 0;
}

bool MediaReader::OpenFile(const std::string& path)
{
    Release();
    // A null queue marks file mode: Seek is then allowed, and the sound decoder takes its settings
    // from the container.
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
    // A file whose sound cannot be decoded still plays its pictures.
    const int sound = av_find_best_stream(m_format, AVMEDIA_TYPE_AUDIO, -1, stream, nullptr, 0);
    if (sound >= 0) {
        OpenSoundDecoder(sound);
    }
    return true;
}

bool MediaReader::OpenStream(ByteQueue& queue, const std::atomic<bool>& stop,
                             const std::vector<std::uint8_t>& header)
{
    Release();
    m_queue = &queue;
    m_stop = &stop;
    // The header is copied, but the queue and the stop flag are only pointed to and must outlive
    // the reading.
    m_prefix = header;
    m_prefixRead = 0;
    m_expected = 0;
    m_expectedSound = 0;
    // A shorter header leaves both expected codecs 0: sound then finds no decoder, and video plays
    // only if the demuxer itself names the codec.
    if (header.size() >= kMediaHeaderBytes) {
        MediaHeader media{};
        std::copy(header.begin(), header.begin() + kMediaHeaderBytes, media.begin());
        m_expected = HeaderVideoCodec(media);
        m_expectedSound = HeaderAudioCodec(media);
        const std::uint32_t rate = static_cast<std::uint32_t>(header[16]) | (header[17] << 8) |
                                   (header[18] << 16) |
                                   (static_cast<std::uint32_t>(header[19]) << 24);
        // A header from the outside with no usable format gives the G.711 one.
        m_expectedRate = rate >= 1000 && rate <= 192000 ? static_cast<int>(rate) : kHeaderRate;
        m_expectedChannels = header[14] >= 1 && header[14] <= 8 ? header[14] : 1;
    }
    auto* buffer = static_cast<std::uint8_t*>(av_malloc(kIoBufferBytes));
    m_io = avio_alloc_context(buffer, kIoBufferBytes, 0, this, &MediaReader::ReadQueue, nullptr,
                              nullptr);
    m_format = avformat_alloc_context();
    if (buffer == nullptr || m_io == nullptr || m_format == nullptr) {
        // Without m_io nothing owns the buffer yet, so it is freed here; otherwise Release frees
        // it through m_io.
        if (m_io == nullptr) {
            av_free(buffer);
        }
        Release();
        return false;
    }
    // These must be set before the opening, since avformat_open_input already reads through m_io
    // and polls the interrupt callback.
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
    // When the demuxer names no codec, the header's codec is used and the container's parameters
    // are not copied. A parser is added below, because such packets need not hold whole pictures.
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

bool MediaReader::OpenSoundDecoder(int stream)
{
    const AVCodecParameters* parameters = m_format->streams[stream]->codecpar;
    AVCodecID id = parameters->codec_id;
    // In a stream the header decides: the demuxer takes any long enough first audio packet of
    // a stream marked as this one is for A-law.
    const bool fromHeader = m_queue != nullptr;
    if (fromHeader) {
        id = SoundCodecOf(m_expectedSound);
    }
    const AVCodec* codec = avcodec_find_decoder(id);
    if (codec == nullptr) {
        return false;
    }
    m_soundDecoder = avcodec_alloc_context3(codec);
    if (m_soundDecoder == nullptr) {
        return false;
    }
    bool configured = true;
    if (fromHeader) {
        // Raw G.711 and PCM samples carry no rate or channel count, so both must be set before
        // avcodec_open2.
        m_soundDecoder->sample_rate = m_expectedRate;
        av_channel_layout_default(&m_soundDecoder->ch_layout, m_expectedChannels);
    } else {
        configured = avcodec_parameters_to_context(m_soundDecoder, parameters) >= 0;
    }
    if (!configured || avcodec_open2(m_soundDecoder, codec, nullptr) < 0) {
        avcodec_free_context(&m_soundDecoder);
        return false;
    }
    m_soundStream = stream;
    return true;
}

void MediaReader::SendPacket(AVPacket* packet)
{
    if (m_parser == nullptr) {
        // A packet the decoder refuses is damaged data, skipped.
        avcodec_send_packet(m_decoder, packet);
        return;
    }
    // The parser gathers bytes until a picture is complete, so one packet may yield no picture,
    // one or several, and a picture may begin in one packet and end in a later one.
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
            // m_parsed only borrows the parser's bytes and holds no buffer reference, so the
            // decoder copies what it needs to keep. The times come from the parser, because the
            // picture may have begun in an earlier packet.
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

MediaReader::Media MediaReader::Next(AVFrame* frame)
{
    while (m_format != nullptr) {
        // Pictures are asked for before sound, and a packet is read only when neither decoder has
        // a frame ready.
        if (m_decoder != nullptr && avcodec_receive_frame(m_decoder, frame) == 0) {
            ++m_pictures;
            return Media::Picture;
        }
        if (m_soundDecoder != nullptr && avcodec_receive_frame(m_soundDecoder, frame) == 0) {
            return Media::Sound;
        }
        if (m_draining) {
            return Media::End;
        }
        const int read = av_read_frame(m_format, m_packet);
        // A read error and the end of the media are treated alike. The null packets tell the
        // decoders to give out the frames they still hold; the loop goes on until both are empty,
        // and m_draining then ends it.
        if (read < 0) {
            if (m_decoder == nullptr) {
                return Media::End;
            }
            m_draining = true;
            avcodec_send_packet(m_decoder, nullptr);
            if (m_soundDecoder != nullptr) {
                avcodec_send_packet(m_soundDecoder, nullptr);
            }
            continue;
        }
        const int index = m_packet->stream_index;
        const AVMediaType type = index >= 0 && static_cast<unsigned>(index) < m_format->nb_streams
                                     ? m_format->streams[index]->codecpar->codec_type
                                     : AVMEDIA_TYPE_UNKNOWN;
        if (m_decoder == nullptr && type == AVMEDIA_TYPE_VIDEO) {
            OpenDecoder(index);
        }
        if (m_queue != nullptr && m_soundDecoder == nullptr && m_soundStream < 0 &&
            type == AVMEDIA_TYPE_AUDIO && !OpenSoundDecoder(index)) {
            // Not tried again for every packet of a sound that cannot be decoded.
            m_soundStream = index;
        }
        if (m_decoder != nullptr && index == m_stream) {
            SendPacket(m_packet);
        } else if (m_soundDecoder != nullptr && index == m_soundStream) {
            // A packet the decoder refuses is damaged data, skipped.
            avcodec_send_packet(m_soundDecoder, m_packet);
        }
        // The packet is used again for the next read, so its data must be let go here, also when
        // no decoder took it.
        av_packet_unref(m_packet);
    }
    return Media::End;
}

bool MediaReader::Seek(std::uint32_t milliseconds)
{
    if (m_format == nullptr || m_decoder == nullptr || m_queue != nullptr) {
        return false;
    }
    const AVStream* stream = m_format->streams[m_stream];
    // With a time base of 1/90000 and a start time of 90000, 2000 ms becomes 180000 + 90000 =
    // 270000. StreamTime takes the same steps backwards.
    std::int64_t target = av_rescale_q(milliseconds, AVRational{1, 1000}, stream->time_base);
    if (stream->start_time != AV_NOPTS_VALUE) {
        target += stream->start_time;
    }
    if (av_seek_frame(m_format, m_stream, target, AVSEEK_FLAG_BACKWARD) < 0) {
        // A container without an index is read again from its start.
        const std::string path = m_path;
        return OpenFile(path);
    }
    // Flushing drops frames from before the jump and lets a drained decoder take packets again.
    // m_draining has to be cleared with it, or Next would return End as soon as the decoders had
    // no frame.
    avcodec_flush_buffers(m_decoder);
    if (m_soundDecoder != nullptr) {
        avcodec_flush_buffers(m_soundDecoder);
    }
    m_draining = false;
    return true;
}

std::uint32_t MediaReader::StreamTime(int stream, std::int64_t stamp) const
{
    const AVStream* media = m_format->streams[stream];
    if (media->start_time != AV_NOPTS_VALUE) {
        stamp -= media->start_time;
    }
    const std::int64_t ms = av_rescale_q(stamp, media->time_base, AVRational{1, 1000});
    // A stamp before the start time gives 0 instead of wrapping round to a huge value.
    return static_cast<std::uint32_t>(std::clamp<std::int64_t>(ms, 0, UINT32_MAX));
}

std::uint32_t MediaReader::PictureTime(const AVFrame* frame)
{
    if (m_format == nullptr || m_stream < 0) {
        return 0;
    }
    const std::int64_t stamp = frame->best_effort_timestamp;
    if (stamp == AV_NOPTS_VALUE) {
        // Next has already counted this picture, hence the minus one: without stamps the first
        // picture is at 0 ms and the third at 80 ms.
        return static_cast<std::uint32_t>(std::max<std::int64_t>(m_pictures - 1, 0) *
                                          kFallbackFrameMs);
    }
    return StreamTime(m_stream, stamp);
}

std::uint32_t MediaReader::SoundTime(const AVFrame* frame) const
{
    if (m_format == nullptr || m_soundStream < 0 || m_soundDecoder == nullptr ||
        frame->best_effort_timestamp == AV_NOPTS_VALUE) {
        return 0;
    }
    return StreamTime(m_soundStream, frame->best_effort_timestamp);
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
    // The fraction is cut off, so 30000/1001 gives 29.
    return rate.den > 0 ? rate.num / rate.den : 0;
}

int MediaReader::ReadQueue(void* opaque, std::uint8_t* buffer, int size)
{
    auto* reader = static_cast<MediaReader*>(opaque);
    // The header bytes are handed out first and alone. FFmpeg accepts fewer bytes than it asked
    // for, so the queue is not touched until the prefix is used up.
    if (reader->m_prefixRead < reader->m_prefix.size()) {
        const std::size_t count = std::min(reader->m_prefix.size() - reader->m_prefixRead,
                                           static_cast<std::size_t>(std::max(size, 0)));
        std::copy_n(reader->m_prefix.begin() + static_cast<std::ptrdiff_t>(reader->m_prefixRead),
                    count, buffer);
        reader->m_prefixRead += count;
        return static_cast<int>(count);
    }
    const std::size_t count = reader->m_queue->Read(buffer, static_cast<std::size_t>(size));
    // FFmpeg expects AVERROR_EOF at the end of the data, not 0.
    return count > 0 ? static_cast<int>(count) : AVERROR_EOF;
}

int MediaReader::Interrupted(void* opaque)
{
    const auto* reader = static_cast<const MediaReader*>(opaque);
    return reader->m_stop != nullptr && reader->m_stop->load() ? 1 : 0;
}

} // namespace zr::player
