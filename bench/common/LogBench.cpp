// Log lines per second to a file, one thread: ZR_Log with rotation on against spdlog's basic file
// logger, in the same run and with lines of the same length. Rates are by wall-clock time, so
// that the archive thread's work counts. Run the release build:
//   common_log_bench --benchmark_min_time=2
#include "BenchFolder.h"
#include "ZR_Common.h"

#include <benchmark/benchmark.h>
#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/spdlog.h>

namespace {

// Arguments: auto-archive (0/1), rotate size in MiB.
void ZrLogToRotatingFile(benchmark::State& state)
{
    BenchFolder folder;
    if (!folder.Valid() || ZR_LogSetOutputFile(folder.File("zr.log").c_str()) != 0) {
        state.SkipWithError("cannot open the log file");
        return;
    }
    ZR_LogSetTimeFormat(5);
    ZR_LogSetEOL("\n");
    ZR_LogSetAutoRotate(1);
    ZR_LogSetAutoArchive(static_cast<int>(state.range(0)));
    ZR_LogSetRotateSize(static_cast<int>(state.range(1)) << 20);
    ZR_LogSetMaxArchives(16);
    int n = 0;
    for (auto _ : state) {
        ZR_Log("bench", ZR_LOG_WARNING, "frame %d from device %d took %d us", ++n, 7, 1234);
    }
    state.SetItemsProcessed(state.iterations());
    // Waits for the archives still being made, outside the timed loop.
    libZR_Common_Fini();
    ZR_LogSetOutputFile("stderr");
}
BENCHMARK(ZrLogToRotatingFile)
    ->ArgNames({"archive", "rotateMiB"})
    ->Args({0, 1})
    ->Args({0, 16})
    ->Args({1, 16})
    ->Args({1, 64})
    ->UseRealTime();

void SpdlogBasicFile(benchmark::State& state)
{
    BenchFolder folder;
    if (!folder.Valid()) {
        state.SkipWithError("no folder");
        return;
    }
    auto logger = spdlog::basic_logger_mt("bench", folder.File("spdlog.log"), true);
    // The same prefix as ZR_Log's time format 5 and header, so that both write equal lines.
    logger->set_pattern("[%Y-%m-%d %H:%M:%S] %n.%l: %v");
    int n = 0;
    for (auto _ : state) {
        logger->warn("frame {} from device {} took {} us", ++n, 7, 1234);
    }
    state.SetItemsProcessed(state.iterations());
    logger->flush();
    spdlog::drop("bench");
}
BENCHMARK(SpdlogBasicFile)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
