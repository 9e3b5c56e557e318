#include "BenchDocument.h"
#include "ZR_JSON.h"

#include <benchmark/benchmark.h>

#include <jansson.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

// Load and dump of a 50 MiB document through libZR_JSON's C interface against the same calls to
// jansson, in one run. Repetitions are interleaved at random so that both sides meet the same
// machine; the closing lines give each pair's ratio of median times.

namespace {

constexpr std::size_t kDocumentBytes = 50u << 20;

struct Workload
{
    std::string folder;
    std::string text;
    std::string path;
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
        if (!release(result)) {
            state.SkipWithError("the call failed");
        }
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(g_workload.text.size()));
}

bool ReleaseValue(json_t* value)
{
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

void RegisterPairs()
{
    const std::vector<std::pair<std::string, std::function<void(benchmark::State&)>>> cases = {
        {"LoadString/ZR_JSON",
         [](benchmark::State& s) {
             Measure(s, [] { return ZR_JSON_LoadString(g_workload.text.c_str()); }, ReleaseValue);
         }},
        {"LoadString/jansson",
         [](benchmark::State& s) {
             Measure(s, [] { return json_loads(g_workload.text.c_str(), 0, nullptr); },
                     ReleaseValue);
         }},
        {"LoadFile/ZR_JSON",
         [](benchmark::State& s) {
             Measure(s, [] { return ZR_JSON_LoadFileName(g_workload.path.c_str()); },
                     ReleaseValue);
         }},
        {"LoadFile/jansson",
         [](benchmark::State& s) {
             Measure(s, [] { return json_load_file(g_workload.path.c_str(), 0, nullptr); },
                     ReleaseValue);
         }},
        {"DumpString/ZR_JSON",
         [](benchmark::State& s) {
             Measure(s, [] { return ZR_JSON_DumpString(g_workload.document); },
                     ReleaseLibraryText);
         }},
        {"DumpString/jansson",
         [](benchmark::State& s) {
             Measure(s, [] { return json_dumps(g_workload.document, 0x284); }, ReleaseText);
         }},
        {"DumpFile/ZR_JSON",
         [](benchmark::State& s) {
             static const std::string path = OutputPath("zr.json");
             Measure(s, [] { return ZR_JSON_DumpFileName(g_workload.document, path.c_str()); },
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
        benchmark::RegisterBenchmark(name.c_str(), body)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1)
            ->Repetitions(9)
            ->ReportAggregatesOnly(true)
            ->UseRealTime();
    }
}

// The console report, then each ZR_JSON benchmark's median against its jansson twin.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                m_medians[run.run_name.function_name] = run.GetAdjustedRealTime();
            }
        }
    }

    void Finalize() override
    {
        std::printf("\nmedian time of ZR_JSON against jansson (target: at most 1.05)\n");
        for (const auto& [name, time] : m_medians) {
            const std::size_t slash = name.rfind("/ZR_JSON");
            if (slash == std::string::npos) {
                continue;
            }
            const auto twin = m_medians.find(name.substr(0, slash) + "/jansson");
            if (twin != m_medians.end() && twin->second > 0) {
                std::printf("  %-12s %.3f\n", name.substr(0, slash).c_str(),
                            time / twin->second);
            }
        }
        ConsoleReporter::Finalize();
    }

private:
    std::map<std::string, double> m_medians;
};

bool PrepareWorkload()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "zr-json-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        return false;
    }
    g_workload.folder = pattern;
    g_workload.text = MakeBenchDocument(kDocumentBytes);
    g_workload.path = OutputPath("document.json");
    std::FILE* file = std::fopen(g_workload.path.c_str(), "wb");
    if (file == nullptr) {
        return false;
    }
    const bool written = std::fwrite(g_workload.text.data(), 1, g_workload.text.size(), file) ==
                         g_workload.text.size();
    const bool closed = std::fclose(file) == 0;
    g_workload.document = json_loads(g_workload.text.c_str(), 0, nullptr);
    return written && closed && g_workload.document != nullptr;
}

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
    std::vector<char*> arguments(argv, argv + argc);
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    arguments.insert(arguments.begin() + 1, interleave.data());
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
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
    RemoveWorkload();
    benchmark::Shutdown();
    return prepared ? 0 : 1;
}
