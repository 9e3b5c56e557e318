#pragma once

#include <functional>

namespace meshbend {

// The most threads that share a per-pixel pass; more gain nothing on 360 rows.
inline constexpr int kMostRowWorkers = 8;

// How many threads share a per-pixel pass: the cores the process may run on, up to
// kMostRowWorkers, or what SetRowWorkers set.
int RowWorkers();

// Sets the number of threads of the per-pixel passes, held to 1 .. kMostRowWorkers; 1 runs them on
// the caller alone. 0 returns to the machine's count. For tests and benchmarks.
void SetRowWorkers(int count);

// Runs band(first, last) over rows 1 .. rows cut into pieces of consecutive rows, shared between
// the caller and up to RowWorkers() - 1 waiting helper threads, and returns when all are done.
// Each row is handed out once; where the helpers cannot be started the caller runs every piece.
void ForEachRowBand(int rows, const std::function<void(int first, int last)>& band);

} // namespace meshbend
