#pragma once

// The one FFmpeg RTSP reading of the program: open with an interrupt
// callback and time-outs, find the video stream, decode, convert to B,G,R (bicubic) into the
// caller's buffer. Used by streamtap and by the main program's StreamDecoder. Debian 12's libvlc
// has no RTSP access module (vlc-plugin-base is built without live555), so streamtap does not
// use libvlc.

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

namespace rtsp {

struct ReaderOptions
{
    std::string url;
    // Opening (connection, DESCRIBE, SETUP, PLAY and the stream information) must end within it.
    int openTimeoutMs = 5000;
    // A read that brings no packet within it ends the reading (a stalled stream).
    int readTimeoutMs = 5000;
    // The size of the B,G,R pictures handed out; 0 x 0: the stream's own size.
    int width = 0;
    int height = 0;
};

// Where one picture's time went, in milliseconds.
struct StageTimes
{
    double receive = 0; // reading the packets of the picture
    double decode = 0;
    double convert = 0; // to B,G,R, and the scaling
};

enum class Result
{
    Stopped,         // the stop flag was raised
    OpenFailed,      // "Couldn't open input stream."
    NoStreamInfo,    // "Couldn't find stream information."
    NoVideo,         // "Didn't find a video stream."
    NoCodec,         // "Codec not found."
    CodecOpenFailed, // "Could not open codec."
    DecodeError,     // "Decode Error."
    Ended,           // the stream ended or stalled past the read time-out
};

// The logged text of a result (with its line end), or an empty text for Stopped and Ended.
const char* ResultText(Result result);

class RtspReader
{
public:
    // Gives the buffer for a picture of width x height (rows of width x 3 bytes), or null to skip
    // the picture.
    using Target = std::function<std::uint8_t*(int width, int height)>;
    // The picture is in the buffer Target gave.
    using Picture = std::function<void(int width, int height, const StageTimes& times)>;

    // Reads until stop is raised, the stream ends or fails. Blocking; stop may be raised from any
    // thread and ends a blocked open or read at once.
    static Result Run(const ReaderOptions& options, const Target& target, const Picture& picture,
                      const std::atomic<bool>& stop);
};

} // namespace rtsp
