#include "RowBands.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace meshbend {

namespace {

// Each worker's share comes in several pieces, so that a worker the scheduler starts late leaves
// its pieces to the others instead of holding the pass up.
constexpr int kPiecesPerWorker = 3;

std::atomic<int> g_chosenWorkers{0};

// The cores this process may run on, not the machine's: a process pinned to one core gains
// nothing from helpers that can only take turns with it there.
int MachineWorkers()
{
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    const int cores = sched_getaffinity(0, sizeof allowed, &allowed) == 0
                          ? CPU_COUNT(&allowed)
                          : int(std::thread::hardware_concurrency());
    return std::clamp(cores, 1, kMostRowWorkers);
}

// Threads that wait for passes, so that a pass costs no thread start. The caller of a pass works
// on its pieces too and waits only for pieces a helper has taken, so on a busy machine a pass
// takes about as long as one thread alone would.
class RowPool
{
public:
    static RowPool& Instance()
    {
        static RowPool pool;
        return pool;
    }

    // One pass at a time: a second caller waits for the first pass to end.
    void Run(int rows, int workers, const std::function<void(int first, int last)>& band)
    {
        const std::lock_guard one(m_runMutex);
        std::unique_lock lock(m_mutex);
        Start(workers - 1);
        m_band = &band;
        m_rows = rows;
        m_pieces = std::min(rows, workers * kPiecesPerWorker);
        m_allowed = workers - 1;
        m_next = 0;
        m_done = 0;
        ++m_pass;
        lock.unlock();
        m_wake.notify_all();
        WorkOn(m_pass);
        lock.lock();
        m_finished.wait(lock, [this] { return m_done == m_pieces; });
        m_band = nullptr;
    }

    RowPool(const RowPool&) = delete;
    RowPool& operator=(const RowPool&) = delete;

private:
    RowPool() = default;
    ~RowPool()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_wake.notify_all();
        for (std::thread& thread : m_threads) {
            thread.join();
        }
    }

    // Starts helpers up to count; a helper that cannot be started leaves its share to the others.
    void Start(int count)
    {
        while (int(m_threads.size()) < count) {
            const int index = int(m_threads.size());
            try {
                m_threads.emplace_back([this, index] { Serve(index); });
            } catch (const std::system_error&) {
                return;
            }
        }
    }

    void Serve(int index)
    {
        std::uint64_t seen = 0;
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [&] { return m_stopping || m_pass != seen; });
            if (m_stopping) {
                return;
            }
            seen = m_pass;
            if (index >= m_allowed) {
                continue;
            }
            lock.unlock();
            WorkOn(seen);
            lock.lock();
        }
    }

    // Takes and runs pieces of the given pass until none is left.
    void WorkOn(std::uint64_t pass)
    {
        for (;;) {
            int piece = 0;
            const std::function<void(int, int)>* band = nullptr;
            int rows = 0;
            int pieces = 0;
            {
                const std::lock_guard lock(m_mutex);
                if (m_pass != pass || m_next >= m_pieces) {
                    return;
                }
                piece = m_next++;
                band = m_band;
                rows = m_rows;
                pieces = m_pieces;
            }
            (*band)(1 + rows * piece / pieces, rows * (piece + 1) / pieces);
            bool last = false;
            {
                const std::lock_guard lock(m_mutex);
                last = ++m_done == m_pieces;
            }
            if (last) {
                m_finished.notify_all();
            }
        }
    }

    std::mutex m_runMutex;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_finished;
    std::vector<std::thread> m_threads;
    const std::function<void(int, int)>* m_band = nullptr;
    int m_rows = 0;
    int m_pieces = 0;
    int m_allowed = 0;
    int m_next = 0;
    int m_done = 0;
    std::uint64_t m_pass = 0;
    bool m_stopping = false;
};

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
    if (rows <= 0) {
        return;
    }
    const int workers = std::min(RowWorkers(), rows);
    if (workers == 1) {
        band(1, rows);
        return;
    }
    RowPool::Instance().Run(rows, workers, band);
}

} // namespace meshbend
