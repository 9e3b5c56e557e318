#pragma once

#include <span>
#include <string_view>

// A benchmark and the yardstick it is measured against: a benchmark of the same run whose cost
// stands for what the machine can do at that moment.
struct YardstickPair
{
    std::string_view benchmark;
    std::string_view yardstick;
};

// Runs the benchmarks the command line asks for (google-benchmark flags), then prints each pair
// whose two sides both ran as "ratio <benchmark> / <yardstick> = <r>", by the median real time of
// their repetitions. On a loaded machine absolute times are inflated and the ratio is what holds:
// run with --benchmark_repetitions=N --benchmark_enable_random_interleaving=true so that both
// sides meet the same load. Returns the process exit code.
int RunWithYardsticks(int argc, char** argv, std::span<const YardstickPair> pairs);
