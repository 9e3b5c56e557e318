/*
 * Prepares one large document in memory, on disk and as a parsed tree, then times loading and
 * dumping it through two JSON libraries. The benchmarks are registered in pairs named
 * operation/library and all work on the shared g_workload, which has to be filled before they run
 * and is released after them. The reporter collects the aggregate times while the runs go on and
 * matches the pairs by name at the end to print their ratios.
 */
#include "BenchDocument.h"
#include "ZR_JSON.h"

#include <benchmark/benchmark.h>
#include <jansson.h>
#include <malloc.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

// Load and dump of a 50 MiB document through libZR_JSON's C interface against the same calls to
// jansson, in one run. Repetitions are interleaved at random so that both sides meet the same
// machine; the closing lines give each pair's ratios of the fastest and the median times.

namespace {

constexpr std::size_t kDocumentBytes = 50u << 20;

struct Workload
{
    std::string folder;
    std::string text;
    std::string path;
    // Owned here and released in RemoveWorkload. The dump benchmarks of both libraries write this
    // same tree.
    json_t* document = nullptr;
};

Workload g_workload;

// Times one call per iteration; what the call returns is released outside the timing.
template <class Call, class Release>
void Measure(benchmark::State& state, Call call, Release release)
{
    for (auto _ : state) {
        auto result = call();
        state.PauseTiming();
        // The release function also judges the result, so it has to cope with a failed call's null
        // pointer or error code.
        if (!release(result)) {
            state.SkipWithError("the call failed");
        }
        state.ResumeTiming();
    }
    // The rate counts the bytes of the source text, for the dumps as well, so it is comparable
    // between the two sides of a pair.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(g_workload.text.size()));
}

bool ReleaseValue(json_t* value)
{
    // json_decref ignores null, so a failed load can be passed in too.
    json_decref(value);
    return value != nullptr;
}

bool ReleaseText(char* text)
{
    std::free(text);
    return text != nullptr;
}

bool ReleaseLibraryText(char* text)
{
    // Text allocated by the library goes back through the library's own function, while jansson's
    // goes to free.
    ZR_JSON_Free(text);
    return text != nullptr;
}

bool Succeeded(int result)
{
    return result == 0;
}

std::string OutputPath(const char* name)
{
    return g_workload.folder + "/" + name;
}

// Other work on the machine only ever slows a run down, so the fastest of the repetitions is the
// steadiest figure to compare.
double Fastest(const std::vector<double>& times)
{
    return *std::min_element(times.begin(), times.end());
}

// Finalize finds the pairs by these names: both sides need the same operation before the slash,
// and the suffixes must stay "/ZR_JSON" and "/jansson".
void RegisterPairs()
{
    const std::vector<std::pair<std::string, std::function<void(benchmark::State&)>>> cases = {
        {"LoadString/ZR_JSON",
         [](benchmark::State& s) {
             Measure(
                 s, [] { return ZR_JSON_LoadString(g_workload.text.c_str()); }, ReleaseValue);
         }},
        {"LoadString/jansson",
         [](benchmark::State& s) {
             Measure(
                 s, [] { return json_loads(g_workload.text.c_str(), 0, nullptr); }, ReleaseValue);
         }},
        {"LoadFile/ZR_JSON",
         [](benchmark::State& s) {
             Measure(
                 s, [] { return ZR_JSON_LoadFileName(g_workload.path.c_str()); }, ReleaseValue);
         }},
        {"LoadFile/jansson",
         [](benchmark::State& s) {
             Measure(
                 s, [] { return json_load_file(g_workload.path.c_str(), 0, nullptr); },
                 ReleaseValue);
         }},
        {"DumpString/ZR_JSON",
         [](benchmark::State& s) {
             Measure(
                 s, [] { return ZR_JSON_DumpString(g_workload.document); }, ReleaseLibraryText);
         }},
        {"DumpString/jansson",
         [](benchmark::State& s) {
             Measure(
                 s, [] { return json_dumps(g_workload.document, 0x284); }, ReleaseText);
         }},
        {"DumpFile/ZR_JSON",
         [](benchmark::State& s) {
             // Being static, the path can be used by the inner lambda without a capture. It is
             // built when the benchmark first runs, by which time the folder is known.
             static const std::string path = OutputPath("zr.json");
             Measure(
                 s, [] { return ZR_JSON_DumpFileName(g_workload.document, path.c_str()); },
                 Succeeded);
         }},
        {"DumpFile/jansson",
         [](benchmark::State& s) {
             static const std::string path = OutputPath("jansson.json");
             Measure(
                 s, [] { return json_dump_file(g_workload.document, path.c_str(), 0x284); },
                 Succeeded);
         }},
    };
    for (const auto& [name, body] : cases) {
        // Each repetition is a single call, and nine of them give the minimum and the median. Only
        // the aggregates reach the reporter.
        benchmark::RegisterBenchmark(name.c_str(), body)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1)
            ->Repetitions(9)
            ->ComputeStatistics("min", Fastest)
            ->ReportAggregatesOnly(true)
            ->UseRealTime();
    }
}

// The console report, then each ZR_JSON benchmark's fastest and median times against its jansson
// twin's.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    // Colours are used only when the output goes to a terminal, so that redirected output has no
    // escape codes.
    RatioReporter() : ConsoleReporter(isatty(STDOUT_FILENO) != 0 ? OO_Defaults : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate) {
                // function_name leaves out the suffixes for iterations and repetitions, so a key
                // reads m_times["min"]["LoadFile/ZR_JSON"].
                m_times[run.aggregate_name][run.run_name.function_name] = run.GetAdjustedRealTime();
            }
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\nZR_JSON time / jansson time (target: at most 1.05)\n");
        std::printf("  %-12s %8s %8s\n", "", "fastest", "median");
        for (const auto& [name, fastest] : m_times["min"]) {
            // For "LoadFile/ZR_JSON" the suffix is found at 8, which gives the operation
            // "LoadFile" and the twin "LoadFile/jansson"; 525 ms against 500 ms prints 1.050. The
            // jansson entries lack the suffix and are passed over.
            const std::size_t suffix = name.rfind("/ZR_JSON");
            if (suffix == std::string::npos) {
                continue;
            }
            const std::string operation = name.substr(0, suffix);
            const std::string twin = operation + "/jansson";
            std::printf("  %-12s %8.3f %8.3f\n", operation.c_str(), fastest / m_times["min"][twin],
                        m_times["median"][name] / m_times["median"][twin]);
        }
    }

private:
    std::map<std::string, std::map<std::string, double>> m_times;
};

bool PrepareWorkload()
{
    std::string pattern =
        (std::filesystem::temp_directory_path() / "zr-json-bench-XXXXXX").string();
    // mkdtemp replaces the X's in place, so pattern then holds the name of the folder created.
    if (mkdtemp(pattern.data()) == nullptr) {
        return false;
    }
    // Set first, because OutputPath builds on it and RemoveWorkload needs it to clean up if a
    // later step fails.
    g_workload.folder = pattern;
    g_workload.text = MakeBenchDocument(kDocumentBytes);
    g_workload.path = OutputPath("document.json");
    std::FILE* file = std::fopen(g_workload.path.c_str(), "wb");
    if (file == nullptr) {
        return false;
    }
    const bool written = std::fwrite(g_workload.text.data(), 1, g_workload.text.size(), file) ==
                         g_workload.text.size();
    // fclose writes out what is still buffered, so a full disk may show only here.
    const bool closed = std::fclose(file) == 0;
    g_workload.document = json_loads(g_workload.text.c_str(), 0, nullptr);
    return written && closed && g_workload.document != nullptr;
}

// Also works after a preparation that stopped halfway: a null document and an empty folder name
// are both passed over.
void RemoveWorkload()
{
    json_decref(g_workload.document);
    std::error_code error;
    if (!g_workload.folder.empty()) {
        std::filesystem::remove_all(g_workload.folder, error);
    }
}

} // namespace

int main(int argc, char** argv)
{
    // Freed memory stays with the process, so that no run pays for the page faults of a heap that
    // the run before it gave back; else the order of the interleaved runs shows in the times.
    mallopt(M_TRIM_THRESHOLD, INT_MAX);
    std::vector<char*> arguments(argv, argv + argc);
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    // Placed right after the program name and before the caller's flags, so that a setting given
    // on the command line comes later and wins.
    arguments.insert(arguments.begin() + 1, interleave.data());
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    // Initialize has taken out the flags it knows and lowered count, so whatever remains besides
    // the program name is an error.
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) {
        return 1;
    }
    const bool prepared = PrepareWorkload();
    if (prepared) {
        std::printf("document: %zu bytes\n", g_workload.text.size());
        RegisterPairs();
        RatioReporter reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);
    } else {
        std::fprintf(stderr, "cannot prepare the benchmark document\n");
    }
    // Runs whether or not the preparation succeeded, and takes the files written by the dump
    // benchmarks along with the folder.
    RemoveWorkload();
    benchmark::Shutdown();
    return prepared ? 0 : 1;
}
