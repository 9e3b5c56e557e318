/*
 * Moves the window count, sources and rectangles from the pages into the record and picks the page
 * that follows. Both Next functions test their input first and write afterwards, so a refused
 * entry leaves the record unchanged. Sources reads back the source words that NextFromManual
 * fills.
 */
#include "setup/WindowPages.h"

#include "models/WizardRecord.h"
#include "setup/WizardFlow.h"

#include <algorithm>

namespace WindowPages {

Outcome NextFromCount(WizardSettings& record, int checkedCount)
{
    if (checkedCount < 1 || checkedCount > WizardRecord::kMaxWindows)
        return {};
    int& count = record.words[WizardRecord::kWindowCount];
    // An unchanged count leaves the change flags as they are, neither setting nor clearing them.
    if (checkedCount != count) {
        WizardRecord::SetByte(record, WizardRecord::kFlagsWord, WizardRecord::kWidthChangedByte, 1);
        WizardRecord::SetByte(record, WizardRecord::kFlagsWord, WizardRecord::kHeightChangedByte,
                              1);
        count = checkedCount;
    }
    return {checkedCount == 1 ? WizardFlow::kSource1 : WizardFlow::kWindowLayout, nullptr};
}

Outcome NextFromManual(WizardSettings& record, int windows,
                       const std::array<PlacedWindow, 3>& placed)
{
    if (windows < 1 || windows > WizardRecord::kMaxWindows)
        return {};
    for (int window = 0; window < windows; ++window) {
        const PlacedWindow& entry = placed[static_cast<std::size_t>(window)];
        // Stored as position + 1, no selection would become source 0, which names no input.
        if (entry.listPosition < 0)
            return {-1, kNoSourceText};
        for (const int value : {entry.left, entry.top, entry.width, entry.height}) {
            // With both terms at most 65535 either way, left + width below stays within 131070
            // either way, well inside an int.
            if (value < -kMaxEntry || value > kMaxEntry)
                return {
                    -1, kEntryLimitText, {QString::number(kMaxEntry), QString::number(kMaxEntry)}};
        }
        if (entry.width == 0 || entry.height == 0)
            return {-1, kZeroSizeText};
    }
    // A second pass, so that the refusal of a later window cannot leave the earlier ones already
    // stored.
    for (int window = 0; window < windows; ++window) {
        const PlacedWindow& entry = placed[static_cast<std::size_t>(window)];
        record.words[static_cast<std::size_t>(WizardRecord::kFirstWindowSource + window)] =
            entry.listPosition + 1;
        // Stored as edges, not sizes: left 100 and width 800 give a right edge of 900.
        WizardRecord::SetWindowRect(record, window, entry.left, entry.top, entry.left + entry.width,
                                    entry.top + entry.height);
    }
    return {WizardFlow::kSave, nullptr};
}

std::vector<int> Sources(const WizardSettings& record, int windows)
{
    std::vector<int> sources;
    // Zero or a negative count gives an empty list.
    for (int window = 0; window < std::min(windows, WizardRecord::kMaxWindows); ++window)
        sources.push_back(
            record.words[static_cast<std::size_t>(WizardRecord::kFirstWindowSource + window)]);
    return sources;
}

} // namespace WindowPages
