/*
 * Turns the list selections of a source page into the record's window sources and, where the
 * layout is handled here, its window rectangles. Next checks the selections before it writes,
 * stores the sources, then reads the total size and the layout from the record, so both have to be
 * set before this step. The placement helpers try a box of full height first and one of full width
 * second, and write no rectangle when neither fits.
 */
#include "setup/PresetSources.h"

#include "models/WizardPlacement.h"
#include "models/WizardRecord.h"
#include "setup/WizardFlow.h"

namespace PresetSources {
namespace {

using WizardRecord::SetWindowRect;

// The box of the layout: a lying (width from the height) and an upright (height from the width).
struct Box
{
    int lying;
    int upright;
};

// Integer division rounds down. For 1920 by 1080, layout 3 gives 1440 and 2560, any other value
// 1920 and 3413.
Box BoxOf(int layout, int width, int height)
{
    if (layout == 3)
        return {(4 * height) / 3, (4 * width) / 3};
    return {(16 * height) / 9, (16 * width) / 9};
}

bool PlaceTwo(WizardSettings& record, const Box& box, int w, int h)
{
    if (w >= box.lying) {
        // Window 0 fills the screen and window 1 is centred within it: a 1440 box on a width of
        // 1920 runs from 240 to 1680.
        const int x = (w - box.lying) / 2 > 0 ? (w - box.lying) / 2 : 0;
        SetWindowRect(record, 0, 0, 0, w, h);
        SetWindowRect(record, 1, x, 0, x + box.lying, h);
        return true;
    }
    if (h >= box.upright) {
        const int y = (h - box.upright) / 2 > 0 ? (h - box.upright) / 2 : 0;
        SetWindowRect(record, 0, 0, 0, w, h);
        SetWindowRect(record, 1, 0, y, w, y + box.upright);
        return true;
    }
    return false;
}

bool PlaceThree(WizardSettings& record, const Box& box, int w, int h)
{
    if (w >= box.lying) {
        SetWindowRect(record, 0, 0, 0, box.lying, h);
        // The other two windows share the strip beside the box. Both use h / 2 as their common
        // edge, so an odd height leaves no gap: 1081 splits at 540.
        SetWindowRect(record, 1, box.lying, 0, w, h / 2);
        SetWindowRect(record, 2, box.lying, h / 2, w, h);
        return true;
    }
    if (h >= box.upright) {
        SetWindowRect(record, 0, 0, 0, w, box.upright);
        SetWindowRect(record, 1, 0, box.upright, w / 2, h);
        SetWindowRect(record, 2, w / 2, box.upright, w, h);
        return true;
    }
    return false;
}

} // namespace

Outcome Next(WizardSettings& record, int windows, const std::array<int, 3>& selected,
             int sourceCount)
{
    if (windows < 1 || windows > WizardRecord::kMaxWindows)
        return {};
    for (int window = 0; window < windows; ++window) {
        const int position = selected[static_cast<std::size_t>(window)];
        if (position < 0 || position >= sourceCount)
            return {};
    }
    for (int window = 0; window < windows; ++window)
        record.words[static_cast<std::size_t>(WizardRecord::kFirstWindowSource + window)] =
            selected[static_cast<std::size_t>(window)] + 1;

    const int w = record.words[WizardPlacement::kTotalWidth];
    const int h = record.words[WizardPlacement::kTotalHeight];
    if (windows == 1) {
        record.words[WizardRecord::kWindowCount] = 1;
        SetWindowRect(record, 0, 0, 0, w, h);
        return {WizardFlow::kSave, nullptr};
    }
    const int layout = record.words[WizardRecord::kWindowLayout];
    // Other layouts keep the rectangles already in the record; only the sources change.
    if (layout != 3 && layout != 4)
        return {WizardFlow::kSave, nullptr};
    const Box box = BoxOf(layout, w, h);
    const bool placed = windows == 2 ? PlaceTwo(record, box, w, h) : PlaceThree(record, box, w, h);
    if (!placed)
        return {-1, kBoxDoesNotFitText};
    return {WizardFlow::kSave, nullptr};
}

} // namespace PresetSources
