// gzip compression of a 64 MiB log file: ZR_FileZip (level 6, filtered) against "gzip -6" on the
// same file, in the same run. Each side runs three times, interleaved; the best time counts.
#include "BenchFolder.h"
#include "ZR_Common.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

// 64u << 20 is 67,108,864 bytes. WriteLogFile stops after the first line that reaches this, so the
// file ends up larger by less than one line.
constexpr size_t kLogSize = 64u << 20;
constexpr int kRounds = 3;

// Log lines as the libraries write them, from a fixed pseudo-random sequence.
void WriteLogFile(const std::string& path)
{
    static const char* const kModules[] = {"ZR_Player", "ZR_Common", "link", "wall"};
    static const char* const kLevels[] = {"Error",  "Critical",    "Warning",
                                          "Notice", "Information", "Debug"};
    // The start value is fixed, so a given build writes the same log on every run.
    uint64_t state = 0x9E3779B97F4A7C15ull;
    const auto next = [&state](uint64_t range) {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        // The low bits of such a generator repeat after short periods, so the low 33 are dropped
        // before the remainder is taken. The range must not be zero.
        return (state >> 33) % range;
    };
    std::ofstream out(path, std::ios::binary);
    size_t written = 0;
    double seconds = 0;
    char line[200];
    for (uint64_t n = 0; written < kLogSize; ++n) {
        // Each step adds 0 to 9999 microseconds, so the time stamps never run backwards.
        seconds += static_cast<double>(next(10000)) / 1e6;
        // The whole seconds and the fraction are printed as two integers: 12.5 gives "[
        // 12.500000]".
        const int length = std::snprintf(
            line, sizeof line,
            "[%6lld.%06lld] %s.%s: frame %llu from 192.168.%llu.%llu took %llu us, queue %llu\r\n",
            static_cast<long long>(seconds),
            static_cast<long long>((seconds - static_cast<long long>(seconds)) * 1e6),
            kModules[next(4)], kLevels[next(6)], static_cast<unsigned long long>(n),
            static_cast<unsigned long long>(next(256)), static_cast<unsigned long long>(next(256)),
            static_cast<unsigned long long>(10 + next(90000)),
            static_cast<unsigned long long>(next(65)));
        out.write(line, length);
        written += static_cast<size_t>(length);
    }
}

double Seconds(std::chrono::steady_clock::duration duration)
{
    return std::chrono::duration<double>(duration).count();
}

// gzip -6 -c input > output, started from an argument vector.
bool RunGzip(const std::string& input, const std::string& output)
{
    // The child opens the output as its own stdout, so the compressed bytes never pass through
    // this process. O_TRUNC discards the result of the round before.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // The argument vector takes pointers to writable characters, which literals cannot give; these
    // strings own the text and must outlive the spawn call.
    std::string program = "gzip";
    std::string level = "-6";
    std::string toStdout = "-c";
    std::string file = input;
    char* argv[] = {program.data(), level.data(), toStdout.data(), file.data(), nullptr};
    pid_t pid = -1;
    const int spawned = posix_spawnp(&pid, "gzip", &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    // The order matters: pid is waited for only once the spawn has succeeded. A gzip ended by a
    // signal counts as a failure, as does a nonzero exit status.
    return spawned == 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

long long FileSize(const std::string& path)
{
    struct stat status = {};
    return stat(path.c_str(), &status) == 0 ? static_cast<long long>(status.st_size) : -1;
}

} // namespace

int main()
{
    BenchFolder folder;
    if (!folder.Valid()) {
        std::fprintf(stderr, "no temporary folder\n");
        return 1;
    }
    const std::string log = folder.File("bench.log");
    const std::string ours = folder.File("bench.log.zip");
    const std::string theirs = folder.File("bench.log.gz");
    // The stream is closed when WriteLogFile returns, so both sides read a finished file.
    WriteLogFile(log);

    std::vector<double> zipTimes;
    std::vector<double> gzipTimes;
    for (int round = 0; round < kRounds; ++round) {
        auto start = std::chrono::steady_clock::now();
        if (ZR_FileZip(log.c_str(), ours.c_str(), 0) != 0) {
            std::fprintf(stderr, "ZR_FileZip failed\n");
            return 1;
        }
        zipTimes.push_back(Seconds(std::chrono::steady_clock::now() - start));
        // This side's time also covers starting the gzip process and waiting for its exit.
        start = std::chrono::steady_clock::now();
        if (!RunGzip(log, theirs)) {
            std::fprintf(stderr, "gzip -6 failed\n");
            return 1;
        }
        gzipTimes.push_back(Seconds(std::chrono::steady_clock::now() - start));
    }
    const double megabytes = static_cast<double>(FileSize(log)) / (1 << 20);
    const double zip = *std::min_element(zipTimes.begin(), zipTimes.end());
    const double gzip = *std::min_element(gzipTimes.begin(), gzipTimes.end());
    std::printf("input            %.1f MiB of log lines\n", megabytes);
    std::printf("ZR_FileZip       %.3f s  %6.1f MiB/s  %lld bytes\n", zip, megabytes / zip,
                FileSize(ours));
    std::printf("gzip -6          %.3f s  %6.1f MiB/s  %lld bytes\n", gzip, megabytes / gzip,
                FileSize(theirs));
    // Below 1 means that ZR_FileZip was faster: 0.9 s against 1.2 s prints 0.75.
    std::printf("time ZR/gzip     %.2f (target <= 1.00)\n", zip / gzip);
    return 0;
}
