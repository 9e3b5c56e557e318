#pragma once

#include "models/WizardSettings.h"
#include "setup/PageOutcome.h"

#include <array>

// The source pages' logic: the source of each window, and the rectangles of the windows the
// wizard places by itself (one window over the screen, or the centred 4:3 and 16:9 boxes).
namespace PresetSources {

inline constexpr const char* kBoxDoesNotFitText = "NavSendCardLayoutText";

using Outcome = PageOutcome;

// Next on the page of `windows` windows (1 to 3) with the lists' selected positions (0-based).
// The sources are stored first; a box that the screen cannot take stays with kBoxDoesNotFitText
// and keeps the rectangles. The one-window page also makes the record's window count 1, so that
// a count left by an earlier run never builds windows this run did not place. A selection
// outside `sourceCount` stays without storing anything.
Outcome Next(WizardSettings& record, int windows, const std::array<int, 3>& selected,
             int sourceCount);

} // namespace PresetSources
