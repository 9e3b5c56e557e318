// CPU time per second of playing a 1920 x 1080, 25 frames/s H.264 clip with 48 kHz stereo sound
// through the FFmpeg decoder port (decoding, filters, conversion to RGB; no widget paints), with
// no picture filter, with sharpening, with smoothing and with both at level 5. The sound goes to
// a device that counts the samples, so the rate at which they arrive is measured against the rate
// ffprobe reports of the clip. Prints the figures; not run by ctest.
// Usage: player_playback_bench [seconds of clip (10)]

#include "FfmpegDecoder.h"
#include "SoundOutput.h"

#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
using zr::player::EnhancementRecord;

// Counts the sample frames written to its streams.
class CountingSound final : public zr::player::SoundDevice
{
public:
    bool Available() override { return true; }
    // The channel count is ignored, and the rate is only kept for the printout. Each stream adds
    // to the device's own counter by reference, so the device must outlive the streams it opened.
    std::unique_ptr<zr::player::SoundStream> Open(int rate, int) override
    {
        m_rate = rate;
        return std::make_unique<Stream>(m_frames);
    }
    long long Frames() const { return m_frames.load(); }
    int Rate() const { return m_rate.load(); }

private:
    class Stream final : public zr::player::SoundStream
    {
    public:
        explicit Stream(std::atomic<long long>& frames) : m_frames(frames) {}
        // Drops the samples and returns at once, so nothing here slows the writer down: the
        // measured rate is the pace at which the port itself delivers sound.
        bool Write(const std::int16_t*, std::size_t frames) override
        {
            m_frames += static_cast<long long>(frames);
            return true;
        }

    private:
        std::atomic<long long>& m_frames;
    };

    // Atomic, so that main can read the totals even if a stream is written on another thread.
    std::atomic<long long> m_frames{0};
    std::atomic<int> m_rate{0};
};

// Counts the CPU time of all threads of the process, so the port's own threads are included and
// the figure per second can exceed 1. Time spent asleep adds nothing.
double ProcessCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// Returns what the command wrote to stdout, or an empty string if it could not be started or
// exited with an error. A command that succeeds without printing therefore looks like a failed
// one.
std::string Run(const std::string& command)
{
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
            output += buffer;
        }
        if (pclose(pipe) != 0) {
            output.clear();
        }
    }
    return output;
}

// Level 0 switches the module off and still writes a zero strength. The product is formed before
// the division, since dividing first would cut the fraction off; kMaxEnhancementLevel gives
// exactly kEnhancementFull.
void SetLevel(zr::player::FfmpegDecoder& port, int module, std::size_t offset, int level)
{
    EnhancementRecord record{};
    zr::player::SetRecordWord(record, 0, static_cast<std::uint32_t>(module));
    zr::player::SetRecordWord(record, offset,
                              static_cast<std::uint32_t>(level) * zr::player::kEnhancementFull /
                                  zr::player::kMaxEnhancementLevel);
    port.SetModuleConfig(module, level > 0);
    port.SetParameterConfig(record);
}

struct Case
{
    const char* name;
    int sharpen;
    int smooth;
};

} // namespace

int main(int argc, char** argv)
{
    // atoi gives 0 for text that is no number, so such an argument, like a negative one, becomes 1
    // second.
    const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    QTemporaryDir folder;
    const std::string clip = folder.path().toStdString() + "/clip.mkv";
    const std::string secondsText = std::to_string(seconds);
    // With -v error a good ffmpeg run leaves stdout empty, so the echo after && supplies the
    // output by which Run's caller tells success from failure.
    const std::string make =
        "ffmpeg -nostdin -v error -y -f lavfi -i testsrc2=size=1920x1080:rate=25:duration=" +
        secondsText + " -f lavfi -i sine=frequency=440:sample_rate=48000:duration=" + secondsText +
        " -ac 2 -c:v libx264 -preset ultrafast -pix_fmt yuv420p -c:a pcm_s16le '" + clip +
        "' && echo made";
    if (Run(make).empty()) {
        std::fprintf(stderr, "ffmpeg could not make the clip\n");
        return 1;
    }
    const std::string probed = Run("ffprobe -v error -select_streams a:0 -show_entries "
                                   "stream=sample_rate,channels -of default=nw=1 '" +
                                   clip + "'");
    std::printf("clip: %d s of 1920x1080 at 25 frames/s, sound as ffprobe reports it:\n%s", seconds,
                probed.c_str());

    const Case cases[] = {{"no filter", 0, 0},
                          {"sharpen 5", 5, 0},
                          {"smooth 5", 0, 5},
                          {"sharpen 5 + smooth 5", 5, 5}};
    std::printf("%-22s %12s %10s %14s %12s\n", "case", "CPU s / s", "wall s", "sound frames/s",
                "device rate");
    for (const Case& test : cases) {
        // A new device and port for each case, so the sound count starts at 0 and no filter
        // setting carries over.
        auto sound = std::make_shared<CountingSound>();
        zr::player::FfmpegDecoder port(sound);
        port.SetStreamOpenMode(1);
        if (!port.OpenFile(clip)) {
            std::fprintf(stderr, "the port could not open the clip\n");
            return 1;
        }
        SetLevel(port, zr::player::kModuleSharpen, zr::player::kSharpenLevelOffset, test.sharpen);
        SetLevel(port, zr::player::kModuleSmooth, zr::player::kSmoothLevelOffset, test.smooth);
        port.PlaySoundShare();
        // One frame at 25 frames/s lasts 40 ms, so this is where the last frame starts: 9960 ms
        // for a 10 s clip.
        const std::uint32_t last = static_cast<std::uint32_t>(seconds * 1000 - 40);
        const double cpuStart = ProcessCpuSeconds();
        const auto wallStart = Clock::now();
        port.Play();
        // Ends the wait if playback never reaches the last frame: after 30 s for a 10 s clip.
        const auto deadline = wallStart + std::chrono::seconds(2 * seconds + 10);
        while (port.GetPlayedTimeEx() < last && Clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        // Both clocks are read before Stop, which keeps the cost of shutting down out of the
        // figures.
        const double wall = std::chrono::duration<double>(Clock::now() - wallStart).count();
        const double cpu = ProcessCpuSeconds() - cpuStart;
        port.Stop();
        std::printf("%-22s %12.3f %10.2f %14.0f %12d\n", test.name, cpu / wall, wall,
                    static_cast<double>(sound->Frames()) / wall, sound->Rate());
    }
    return 0;
}
