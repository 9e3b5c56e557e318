#pragma once

#include "models/ScreenLayout.h"
#include "models/WizardSettings.h"

#include <optional>

class DeviceType_State;

// How a model places the set-up wizard's outputs (DeviceType_State::ComputeWindowPlacement).
enum class WizardBody
{
    Copy,            // the request as it is
    TotalListOrder,  // the total size in the first fitting entry of the list (301)
    TotalWithCustom, // the same, or the custom entry within its limits (713)
    TotalFirst13,    // the total size in the first 13 entries (3500A)
    Cards408,        // outputs from the sending cards, the first 7 entries (408)
    CardsWithCustom, // outputs from the sending cards, or the custom entry (717, 717D)
    CardsFixed1080,  // outputs from the sending cards at 1920 x 1080 (727 and the 729 branch)
    Cards412L,       // outputs from the sending cards, the 15 entries of the 412L
};

namespace WizardPlacement {

// The words of the wizard's record that the placement reads and writes.
inline constexpr int kTotalWidth = 1;
inline constexpr int kTotalHeight = 2;
inline constexpr int kFirstOutputWidth = 3; // outputs 1 to 4
inline constexpr int kFirstOutputHeight = 7;
inline constexpr int kResolutionIndex = 11;
inline constexpr int kRows = 12;
inline constexpr int kColumns = 13;
inline constexpr int kOutputWidth = 14;
inline constexpr int kOutputHeight = 15;
inline constexpr int kMode = 16;
inline constexpr int kCardCount = 18;
inline constexpr int kArrangement = 19;
inline constexpr int kFirstCardWidth = 20; // sending cards 1 to 4
inline constexpr int kFirstCardHeight = 24;
inline constexpr int kFitWord = 59; // its low byte is the fit flag

// The message the view shows, changing nothing, when a placement does not fit.
inline constexpr const char* kNoFitText = "NSPScreenParamsText";

// A copy of the request with the outputs placed by the body, using the model's resolution list.
// The fit flag says whether this placement fitted: it is cleared first, so that a request that
// still carries the flag of an earlier run is not reported as fitting.
WizardSettings Place(WizardBody body, const DeviceType_State& model, WizardSettings request);

bool Fits(const WizardSettings& record);

// The wall layout that a placement gives: the model's preset of the result's mode with the four
// output sizes, the resolution, the grid and the totals of the result. Nothing when the result
// does not fit; the view then shows kNoFitText and keeps its wall.
std::optional<ScreenLayout> LayoutFor(const DeviceType_State& model, const WizardSettings& result);

} // namespace WizardPlacement
