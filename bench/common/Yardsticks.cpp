#include "Yardsticks.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

// The console output as usual (without colours, for logs), with the real time per iteration of
// every repetition kept, or the median alone where only the aggregates are reported.
class RecordingReporter : public benchmark::ConsoleReporter
{
public:
    RecordingReporter() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& reports) override
    {
        for (const Run& run : reports) {
            if (run.error_occurred) {
                continue;
            }
            if (run.run_type == Run::RT_Iteration && run.iterations > 0) {
                m_seconds[run.run_name.str()].push_back(run.real_accumulated_time /
                                                        double(run.iterations));
            } else if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median" &&
                       run.aggregate_unit == benchmark::kTime && run.iterations > 0) {
                // The median of the repetitions' totals, over the iterations each ran.
                m_medians[run.run_name.str()] = run.real_accumulated_time / double(run.iterations);
            }
        }
        ConsoleReporter::ReportRuns(reports);
    }

    // Median seconds per iteration, or a negative value when the benchmark did not run.
    double Median(std::string_view name) const
    {
        const auto median = m_medians.find(std::string(name));
        if (median != m_medians.end()) {
            return median->second;
        }
        const auto found = m_seconds.find(std::string(name));
        if (found == m_seconds.end() || found->second.empty()) {
            return -1.0;
        }
        std::vector<double> times = found->second;
        std::sort(times.begin(), times.end());
        const std::size_t middle = times.size() / 2;
        return times.size() % 2 != 0 ? times[middle] : (times[middle - 1] + times[middle]) / 2;
    }

private:
    std::map<std::string, std::vector<double>> m_seconds;
    std::map<std::string, double> m_medians;
};

} // namespace

int RunWithYardsticks(int argc, char** argv, std::span<const YardstickPair> pairs)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const YardstickPair& pair : pairs) {
        const double time = reporter.Median(pair.benchmark);
        const double yardstick = reporter.Median(pair.yardstick);
        if (time > 0.0 && yardstick > 0.0) {
            std::printf("ratio %.*s / %.*s = %.3f (%.4g ms against %.4g ms)\n",
                        int(pair.benchmark.size()), pair.benchmark.data(),
                        int(pair.yardstick.size()), pair.yardstick.data(), time / yardstick,
                        time * 1e3, yardstick * 1e3);
        }
    }
    benchmark::Shutdown();
    return 0;
}
