/*
 * Reads one video stream with FFmpeg and hands out its pictures as packed B,G,R. Run opens the
 * input, picks the first video stream and sets up its decoder, then loops: read a packet, send it
 * to the decoder, and let drain fetch the finished pictures, which deliver scales into the buffer
 * Target gives before calling Picture. The whole run stays on the calling thread's stack. The stop
 * flag and a deadline, both checked by FFmpeg's interrupt callback, end blocked calls; Run moves
 * the deadline forward before each read.
 */
#include "RtspReader.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <chrono>
#include <memory>
#include <mutex>

namespace rtsp {

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// What OnInterrupt looks at. Run keeps it on its stack, declared before the format context, so it
// is still there while that context is being closed.
struct Interrupt
{
    const std::atomic<bool>* stop = nullptr;
    Clock::time_point deadline;
};

// FFmpeg calls this during blocking input; a nonzero return makes the blocked call fail.
int OnInterrupt(void* opaque)
{
    const auto* interrupt = static_cast<const Interrupt*>(opaque);
    return (interrupt->stop->load() || Clock::now() > interrupt->deadline) ? 1 : 0;
}

// Swallows FFmpeg's log lines. The callback is set for the whole process, so other FFmpeg use in
// it falls silent too.
void Quiet(void*, int, const char*, va_list)
{}

// The deleters get the pointer by value: FFmpeg's free functions null the variable whose address
// they are given, here just the parameter.
struct FormatCloser
{
    void operator()(AVFormatContext* context) const { avformat_close_input(&context); }
};
struct CodecCloser
{
    void operator()(AVCodecContext* context) const { avcodec_free_context(&context); }
};
struct FrameCloser
{
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};
struct PacketCloser
{
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};
struct ScaleCloser
{
    void operator()(SwsContext* context) const { sws_freeContext(context); }
};

} // namespace

// Never returns null, so a caller may test the first character for an empty text.
const char* ResultText(Result result)
{
    switch (result) {
    case Result::OpenFailed:
        return "Couldn't open input stream.\n";
    case Result::NoStreamInfo:
        return "Couldn't find stream information.\n";
    case Result::NoVideo:
        return "Didn't find a video stream.\n";
    case Result::NoCodec:
        return "Codec not found.\n";
    case Result::CodecOpenFailed:
        return "Could not open codec.\n";
    case Result::DecodeError:
        return "Decode Error.\n";
    case Result::Stopped:
    case Result::Ended:
        break;
    }
    return "";
}

Result RtspReader::Run(const ReaderOptions& options, const Target& target, const Picture& picture,
                       const std::atomic<bool>& stop)
{
    static std::once_flag once;
    // Log callback and network setup are global to the process; call_once keeps readers on several
    // threads from repeating them.
    std::call_once(once, [] {
        av_log_set_callback(Quiet);
        avformat_network_init();
    });
    // One deadline covers the opening and the stream information together: if connecting takes 3
    // of 5 seconds, 2 are left for the rest.
    Interrupt interrupt{&stop, Clock::now() + std::chrono::milliseconds(options.openTimeoutMs)};
    // Allocated by hand because the interrupt callback must be in place before the open starts to
    // block.
    AVFormatContext* raw = avformat_alloc_context();
    if (raw == nullptr) {
        return Result::OpenFailed;
    }
    raw->interrupt_callback.callback = OnInterrupt;
    raw->interrupt_callback.opaque = &interrupt;
    // Not AVFMT_FLAG_NOBUFFER: it drops the packets the stream information was read from, the
    // first key frame among them.
    AVDictionary* settings = nullptr;
    av_dict_set(&settings, "buffer_size", "1024000", 0);
    av_dict_set(&settings, "max_delay", "1000000", 0);
    av_dict_set(&settings, "reordering_queue_size", "2000", 0);
    // The socket's own I/O time-out, in microseconds, beside the interrupt's deadline.
    av_dict_set_int(&settings, "timeout", std::int64_t(options.readTimeoutMs) * 1000, 0);
    const int opened = avformat_open_input(&raw, options.url.c_str(), nullptr, &settings);
    // The open leaves the options it did not use in the dictionary, so it is freed on success and
    // failure alike.
    av_dict_free(&settings);
    if (opened < 0) {
        // avformat_open_input frees the context on failure.
        return stop ? Result::Stopped : Result::OpenFailed;
    }
    std::unique_ptr<AVFormatContext, FormatCloser> format(raw);
    if (avformat_find_stream_info(format.get(), nullptr) < 0) {
        return stop ? Result::Stopped : Result::NoStreamInfo;
    }
    int videoIndex = -1;
    for (unsigned i = 0; i < format->nb_streams; ++i) {
        if (format->streams[i]->codecpar->codec_type == AVMEDIA_TYPE_VIDEO) {
            videoIndex = int(i);
            break;
        }
    }
    if (videoIndex < 0) {
        return Result::NoVideo;
    }
    const AVCodecParameters* parameters = format->streams[videoIndex]->codecpar;
    const AVCodec* codec = avcodec_find_decoder(parameters->codec_id);
    if (codec == nullptr) {
        return Result::NoCodec;
    }
    std::unique_ptr<AVCodecContext, CodecCloser> decoder(avcodec_alloc_context3(codec));
    if (!decoder || avcodec_parameters_to_context(decoder.get(), parameters) < 0) {
        return Result::CodecOpenFailed;
    }
    // Slices, not frames, in parallel: frame threads hold pictures back.
    decoder->thread_type = FF_THREAD_SLICE;
    decoder->flags |= AV_CODEC_FLAG_LOW_DELAY;
    if (avcodec_open2(decoder.get(), codec, nullptr) < 0) {
        return Result::CodecOpenFailed;
    }
    std::unique_ptr<AVFrame, FrameCloser> frame(av_frame_alloc());
    std::unique_ptr<AVPacket, PacketCloser> packet(av_packet_alloc());
    std::unique_ptr<SwsContext, ScaleCloser> scale;
    int scaleFromWidth = 0;
    int scaleFromHeight = 0;
    int scaleFromFormat = -1;

    StageTimes times;
    // Damaged packets in a row before the reading ends with "Decode Error.".
    constexpr int kDamagedPacketsInARow = 25;
    int damagedRun = 0;
    // Converts the current frame and hands it out. The scaler is kept between pictures and made
    // anew when the stream's size or pixel format changes, or when the last attempt gave none.
    const auto deliver = [&]() -> bool {
        // Each side falls back by itself: 1920 x 0 gives a width of 1920 and the stream's own
        // height.
        const int width = options.width > 0 ? options.width : frame->width;
        const int height = options.height > 0 ? options.height : frame->height;
        if (frame->width != scaleFromWidth || frame->height != scaleFromHeight ||
            frame->format != scaleFromFormat || !scale) {
            scale.reset(sws_getContext(frame->width, frame->height, AVPixelFormat(frame->format),
                                       width, height, AV_PIX_FMT_BGR24, SWS_BICUBIC, nullptr,
                                       nullptr, nullptr));
            scaleFromWidth = frame->width;
            scaleFromHeight = frame->height;
            scaleFromFormat = frame->format;
        }
        if (!scale) {
            return false;
        }
        std::uint8_t* out = target ? target(width, height) : nullptr;
        // A skipped picture leaves its receive and decode times standing, so they count towards
        // the next one handed out.
        if (out == nullptr) {
            return true;
        }
        const Clock::time_point converting = Clock::now();
        std::uint8_t* planes[4] = {out, nullptr, nullptr, nullptr};
        // Rows are packed without padding: 1920 pixels take 5760 bytes.
        int pitches[4] = {width * 3, 0, 0, 0};
        sws_scale(scale.get(), frame->data, frame->linesize, 0, frame->height, planes, pitches);
        times.convert = Ms(converting, Clock::now());
        if (picture) {
            picture(width, height, times);
        }
        times = {};
        return true;
    };
    // Fetches pictures until the decoder has no more to give. Ended means here that it wants
    // another packet or is flushed, not that the stream is over.
    const auto drain = [&]() -> Result {
        for (;;) {
            const Clock::time_point decoding = Clock::now();
            const int got = avcodec_receive_frame(decoder.get(), frame.get());
            if (got == AVERROR(EAGAIN) || got == AVERROR_EOF) {
                return Result::Ended;
            }
            if (got < 0) {
                return Result::DecodeError;
            }
            times.decode += Ms(decoding, Clock::now());
            deliver();
            av_frame_unref(frame.get());
            if (stop) {
                return Result::Stopped;
            }
        }
    };

    for (;;) {
        if (stop) {
            return Result::Stopped;
        }
        // Renewed for each read, so the time-out measures a gap between packets and not the whole
        // run. Packets of other streams renew it too.
        interrupt.deadline = Clock::now() + std::chrono::milliseconds(options.readTimeoutMs);
        const Clock::time_point reading = Clock::now();
        // End of stream, time-out, read error and stop all leave the loop here; the stop flag is
        // looked at afterwards.
        if (av_read_frame(format.get(), packet.get()) < 0) {
            break;
        }
        if (packet->stream_index == videoIndex) {
            times.receive += Ms(reading, Clock::now());
            const Clock::time_point decoding = Clock::now();
            int sent = avcodec_send_packet(decoder.get(), packet.get());
            if (sent == AVERROR(EAGAIN)) {
                // The decoder's pictures first, then the packet again.
                drain();
                sent = avcodec_send_packet(decoder.get(), packet.get());
            }
            times.decode += Ms(decoding, Clock::now());
            // A packet damaged by a loss on the way (RTP over UDP) costs that picture, not the
            // stream; only a run of them ends the reading as a decoding error.
            bool damaged = sent == AVERROR_INVALIDDATA;
            if (sent < 0 && !damaged) {
                av_packet_unref(packet.get());
                return Result::DecodeError;
            }
            // A stop noticed by drain does not count as damage; the top of the loop returns it.
            if (sent >= 0 && drain() == Result::DecodeError) {
                damaged = true;
            }
            damagedRun = damaged ? damagedRun + 1 : 0;
            // 25 damaged packets in a row are let through and the 26th ends the reading; one good
            // packet sets the count back to 0.
            if (damagedRun > kDamagedPacketsInARow) {
                av_packet_unref(packet.get());
                return Result::DecodeError;
            }
        }
        // av_read_frame does not release the packet's old data, so it must be unreferenced before
        // the next read.
        av_packet_unref(packet.get());
    }
    if (stop) {
        return Result::Stopped;
    }
    // The decoder's last pictures.
    avcodec_send_packet(decoder.get(), nullptr);
    drain();
    return stop ? Result::Stopped : Result::Ended;
}

} // namespace rtsp
