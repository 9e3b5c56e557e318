#pragma once

#include "models/WizardSettings.h"
#include "setup/PageOutcome.h"

#include <array>
#include <vector>

// The window-count pages' and the manual window pages' logic: how many windows the wall starts
// with, and the source and place of each window the operator places by hand.
namespace WindowPages {

inline constexpr const char* kZeroSizeText = "NavWindowParamText";
inline constexpr const char* kNoSourceText = "NavWindowSourceText";
inline constexpr const char* kNotANumberText = "NavIntegerText";
// Names kMaxEntry, the bound either way.
inline constexpr const char* kEntryLimitText = "NavWindowEntryMaxText";

// The largest position or size a manual page takes, either sign: a rectangle's edges stay far
// from overflow and within every field the frames carry.
inline constexpr int kMaxEntry = 65535;

using Outcome = PageOutcome;

// Next on a count page (296 or 297) with the count of its checked button, 0 when none is
// checked: that stays, so that the page never leaves without a count. A count that differs
// from the record's is stored with both change flags set; one window leads to the source page,
// two or three to the layout page.
Outcome NextFromCount(WizardSettings& record, int checkedCount);

// What a manual window page holds for one window.
struct PlacedWindow
{
    int listPosition = -1; // 0-based position in the source list, -1 without a selection
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// Next on the manual page of `windows` windows (2 or 3). A window without a source stays with
// kNoSourceText, one of zero width or height with kZeroSizeText, an entry beyond kMaxEntry with
// kEntryLimitText and that bound; nothing is stored then.
// Otherwise every window's source (its 1-based list position) and rectangle are stored as
// entered, and the save page follows.
Outcome NextFromManual(WizardSettings& record, int windows,
                       const std::array<PlacedWindow, 3>& placed);

// The sources the record gives the first `windows` windows (at most three), window 1 first.
std::vector<int> Sources(const WizardSettings& record, int windows);

} // namespace WindowPages
