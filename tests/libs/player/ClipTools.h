#pragma once

#include "CommonTestSupport.h"

#include <gtest/gtest.h>

extern "C" {
#include <libavformat/avformat.h>
}

#include <cstdint>
#include <string>
#include <vector>

// Test clips made by the ffmpeg program, and what ffprobe reports of them.
namespace player_test {

struct ClipFormat
{
    const char* name;
    int width;
    int height;
    bool interlaced;
    // "mp4", "h264" (raw Annex B) or "avi" (MJPEG).
    const char* container;
};

// The clips every probe is checked on: both containers of H.264 and MJPEG, small and full HD,
// progressive and interlaced.
inline constexpr ClipFormat kProbeClips[] = {
    {"mp4_320x240_progressive", 320, 240, false, "mp4"},
    {"mp4_1920x1080_interlaced", 1920, 1080, true, "mp4"},
    {"h264_320x240_interlaced", 320, 240, true, "h264"},
    {"h264_1920x1080_progressive", 1920, 1080, false, "h264"},
    {"mjpeg_320x240", 320, 240, false, "avi"},
    {"mjpeg_1920x1080", 1920, 1080, false, "avi"},
};

inline std::string ClipRowName(const testing::TestParamInfo<ClipFormat>& row)
{
    return row.param.name;
}

struct ProbedStream
{
    int width = 0;
    int height = 0;
    // Whole frames per second of r_frame_rate.
    int frameRate = 0;
    int frames = 0;
};

inline bool ClipToolsAvailable()
{
    return common_test::ProgramAvailable("ffmpeg") && common_test::ProgramAvailable("ffprobe");
}

// Runs ffmpeg quietly with the arguments; true when it succeeded.
inline bool Ffmpeg(const std::vector<std::string>& arguments)
{
    std::vector<std::string> command = {"ffmpeg", "-nostdin", "-v", "error", "-y"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return common_test::RunProgram(command) == 0;
}

// A test-pattern clip of frames pictures at 25 per second; "" when ffmpeg failed. Extra encoder
// arguments come before the output (for instance slices).
inline std::string MakeClip(const std::string& folder, const ClipFormat& format, int frames,
                            const std::vector<std::string>& extra = {})
{
    const std::string path = folder + "/" + format.name + "." + format.container;
    const std::string size = std::to_string(format.width) + "x" + std::to_string(format.height);
    std::vector<std::string> arguments = {"-f",        "lavfi",
                                          "-i",        "testsrc2=size=" + size + ":rate=25",
                                          "-frames:v", std::to_string(frames)};
    if (std::string(format.container) == "avi") {
        arguments.insert(arguments.end(), {"-c:v", "mjpeg", "-pix_fmt", "yuvj420p"});
    } else {
        arguments.insert(arguments.end(), {"-c:v", "libx264", "-preset", "ultrafast", "-bf", "0",
                                           "-pix_fmt", "yuv420p"});
        if (format.interlaced) {
            arguments.insert(arguments.end(), {"-x264-params", "interlaced=1:tff=1"});
        }
    }
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    if (std::string(format.container) == "h264") {
        arguments.insert(arguments.end(), {"-f", "h264"});
    }
    arguments.push_back(path);
    return Ffmpeg(arguments) ? path : std::string();
}

// The first video stream as ffprobe reports it (frames counted by decoding them).
inline ProbedStream Probe(const std::string& path, const std::string& format = {})
{
    std::vector<std::string> command = {"ffprobe", "-v", "error"};
    if (!format.empty()) {
        command.insert(command.end(), {"-f", format});
    }
    command.insert(command.end(), {"-select_streams", "v:0", "-count_frames", "-show_entries",
                                   "stream=width,height,r_frame_rate,nb_read_frames", "-of",
                                   "default=nw=1", path});
    std::string output;
    ProbedStream stream;
    if (common_test::RunProgram(command, &output) != 0) {
        return stream;
    }
    std::stringstream lines(output);
    std::string line;
    while (std::getline(lines, line)) {
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos) {
            continue;
        }
        const std::string key = line.substr(0, equals);
        const std::string value = line.substr(equals + 1);
        if (key == "width") {
            stream.width = std::atoi(value.c_str());
        } else if (key == "height") {
            stream.height = std::atoi(value.c_str());
        } else if (key == "nb_read_frames") {
            stream.frames = std::atoi(value.c_str());
        } else if (key == "r_frame_rate") {
            const int numerator = std::atoi(value.c_str());
            const std::size_t slash = value.find('/');
            const int denominator =
                slash != std::string::npos ? std::atoi(value.c_str() + slash + 1) : 1;
            stream.frameRate = denominator > 0 ? numerator / denominator : 0;
        }
    }
    return stream;
}

// What ffprobe prints for the arguments, "" when it failed.
inline std::string ProbeText(const std::vector<std::string>& arguments)
{
    std::vector<std::string> command = {"ffprobe", "-v", "error"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    std::string output;
    return common_test::RunProgram(command, &output) == 0 ? output : std::string();
}

// The MD5 of every decoded picture, in output order, as the framemd5 muxer lists them.
inline std::vector<std::string> PictureHashes(const std::string& path,
                                              const std::string& format = {})
{
    std::vector<std::string> command = {"ffmpeg", "-nostdin", "-v", "error"};
    if (!format.empty()) {
        command.insert(command.end(), {"-f", format});
    }
    command.insert(command.end(), {"-i", path, "-map", "0:v:0", "-fps_mode", "passthrough", "-f",
                                   "framemd5", "-"});
    std::string output;
    std::vector<std::string> hashes;
    if (common_test::RunProgram(command, &output) != 0) {
        return hashes;
    }
    std::stringstream lines(output);
    std::string line;
    while (std::getline(lines, line)) {
        if (!line.empty() && line[0] != '#') {
            hashes.push_back(line.substr(line.rfind(',') + 1));
        }
    }
    return hashes;
}

struct AccessUnit
{
    std::vector<std::uint8_t> bytes;
    bool keyFrame = false;
};

// The packets of a file as its demuxer gives them (access units of a raw H.264 file).
inline std::vector<AccessUnit> ReadAccessUnits(const std::string& path)
{
    std::vector<AccessUnit> units;
    AVFormatContext* input = nullptr;
    if (avformat_open_input(&input, path.c_str(), nullptr, nullptr) != 0) {
        return units;
    }
    AVPacket* packet = av_packet_alloc();
    while (packet != nullptr && av_read_frame(input, packet) == 0) {
        units.push_back({std::vector<std::uint8_t>(packet->data, packet->data + packet->size),
                         (packet->flags & AV_PKT_FLAG_KEY) != 0});
        av_packet_unref(packet);
    }
    av_packet_free(&packet);
    avformat_close_input(&input);
    return units;
}

inline std::vector<std::uint8_t> ReadBytes(const std::string& path)
{
    const std::string text = common_test::ReadWholeFile(path);
    return std::vector<std::uint8_t>(text.begin(), text.end());
}

} // namespace player_test
