#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

struct AVCodecContext;
struct AVCodecParserContext;
struct AVFormatContext;
struct AVFrame;
struct AVIOContext;
struct AVPacket;

namespace zr::player {

class ByteQueue;

// Demuxes and decodes the first video stream of a file, or of an MPEG program stream read from a
// byte queue, one picture at a time, and with it the media's sound. Damaged data is skipped.
class MediaReader
{
public:
    enum class Media
    {
        End,
        Picture,
        Sound
    };

    MediaReader();
    ~MediaReader();
    MediaReader(const MediaReader&) = delete;
    MediaReader& operator=(const MediaReader&) = delete;

    bool OpenFile(const std::string& path);
    // The stream's decoders open with their first packets; reads end when stop is set or the
    // queue is closed. header (the 40-byte media header) is read ahead of the queue: its "IMKH"
    // mark makes the demuxer take the audio packets for PCM, not for MPEG audio that it would cut
    // apart. A video stream whose type the demuxer does not know (the map's JPEG type) is taken to
    // be of the header's codec, cut into pictures by a parser; the audio is decoded as the
    // header's audio codec, rate and channels.
    bool OpenStream(ByteQueue& queue, const std::atomic<bool>& stop,
                    const std::vector<std::uint8_t>& header);

    // The next picture or sound frame into frame; End at the end of the media.
    Media Next(AVFrame* frame);
    // Goes to the key frame at or before the time; pictures before it follow from there.
    bool Seek(std::uint32_t milliseconds);
    // Milliseconds from the start of the media; its length (0 when unknown).
    std::uint32_t PictureTime(const AVFrame* frame);
    std::uint32_t SoundTime(const AVFrame* frame) const;
    std::uint32_t Duration() const;
    // Size and whole frames per second of the video stream as the container gives them.
    int Width() const;
    int Height() const;
    int FrameRate() const;

private:
    bool OpenDecoder(int stream);
    bool OpenSoundDecoder(int stream);
    std::uint32_t StreamTime(int stream, std::int64_t stamp) const;
    void SendPacket(AVPacket* packet);
    void Release();
    static int ReadQueue(void* opaque, std::uint8_t* buffer, int size);
    static int Interrupted(void* opaque);

    std::string m_path;
    AVFormatContext* m_format = nullptr;
    AVIOContext* m_io = nullptr;
    AVCodecContext* m_decoder = nullptr;
    AVPacket* m_packet = nullptr;
    AVPacket* m_parsed = nullptr;
    AVCodecParserContext* m_parser = nullptr;
    std::uint32_t m_expected = 0;
    std::uint32_t m_expectedSound = 0;
    int m_expectedRate = 0;
    int m_expectedChannels = 0;
    std::vector<std::uint8_t> m_prefix;
    std::size_t m_prefixRead = 0;
    AVCodecContext* m_soundDecoder = nullptr;
    int m_soundStream = -1;
    ByteQueue* m_queue = nullptr;
    const std::atomic<bool>* m_stop = nullptr;
    int m_stream = -1;
    bool m_draining = false;
    std::int64_t m_pictures = 0;
};

} // namespace zr::player
