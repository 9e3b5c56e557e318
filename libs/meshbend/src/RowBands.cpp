#include "RowBands.h"

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>
#include <vector>

namespace meshbend {

namespace {

std::atomic<int> g_chosenWorkers{0};

int MachineWorkers()
{
    const int cores = int(std::thread::hardware_concurrency());
    return std::clamp(cores, 1, kMostRowWorkers);
}

} // namespace

int RowWorkers()
{
    const int chosen = g_chosenWorkers.load(std::memory_order_relaxed);
    return chosen > 0 ? chosen : MachineWorkers();
}

void SetRowWorkers(int count)
{
    g_chosenWorkers.store(count <= 0 ? 0 : std::min(count, kMostRowWorkers),
                          std::memory_order_relaxed);
}

void ForEachRowBand(int rows, const std::function<void(int first, int last)>& band)
{
    const int bands = std::clamp(RowWorkers(), 1, std::max(rows, 1));
    // Threads are started per pass: a pass costs milliseconds, a start some tens of microseconds,
    // and no thread outlives the pass that needed it.
    std::vector<std::jthread> threads;
    threads.reserve(std::size_t(bands - 1));
    const auto bandStart = [rows, bands](int index) {
        return 1 + rows * index / bands;
    };
    for (int index = 1; index < bands; ++index) {
        const int first = bandStart(index);
        const int last = bandStart(index + 1) - 1;
        try {
            threads.emplace_back([&band, first, last] { band(first, last); });
        } catch (const std::system_error&) {
            band(first, last);
        }
    }
    band(1, bandStart(1) - 1);
}

} // namespace meshbend
