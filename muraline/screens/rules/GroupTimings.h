#pragma once

#include "models/TimingBlock.h"

#include <optional>

// The output timing that a screen-group page gives each of its fixed resolution entries, at
// 60 Hz (refresh index 0) and 50 Hz (refresh index 1). The values are the device's own and bind
// as they stand: several differ from the published standard timings of the same size, and the
// two tall 4K entries have one timing for both refresh rates.
namespace GroupTimings {

// Entries 0 to 18 of the page's resolution list have a timing; the custom entry and the
// language file's entries keep the timing they have.
inline constexpr int kFixedEntries = 19;

// The timing of a fixed entry at a refresh index (anything but 1 counts as 60 Hz); none for
// another entry.
std::optional<TimingBlock> Of(int entry, int refreshIndex);

} // namespace GroupTimings
