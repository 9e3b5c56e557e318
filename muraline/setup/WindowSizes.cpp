/*
 * Turns the chosen arrangement and the typed sizes into window rectangles in the wizard record,
 * and offers sizes to start from. NextFromLayout raises the change flags when the arrangement
 * differs, Defaults reads one of them to choose between equal shares and the stored rectangles,
 * and NextFromSizes writes the rectangles and lowers the flags. The shared axis is read from the
 * record's layout on each call, so the layout has to be stored before a length or default is asked
 * for.
 */
#include "setup/WindowSizes.h"

#include "models/WizardPlacement.h"
#include "models/WizardRecord.h"
#include "setup/WizardFlow.h"

#include <algorithm>

namespace WindowSizes {
namespace {

using WizardRecord::SetWindowRect;

int Word(const WizardSettings& record, int word)
{
    return record.words[static_cast<std::size_t>(word)];
}

bool Stacked(const WizardSettings& record)
{
    return Word(record, WizardRecord::kWindowLayout) == 2;
}

void SetChangeFlags(WizardSettings& record, std::uint8_t value)
{
    WizardRecord::SetByte(record, WizardRecord::kFlagsWord, WizardRecord::kWidthChangedByte, value);
    WizardRecord::SetByte(record, WizardRecord::kFlagsWord, WizardRecord::kHeightChangedByte,
                          value);
}

// Window `index` across the screen from `from` to `to` along the shared length.
void SetBand(WizardSettings& record, int index, int from, int to)
{
    // A band fills the other axis completely. On a 1920 x 1080 screen, 0 to 600 gives (0, 0, 1920,
    // 600) when stacked and (0, 0, 600, 1080) otherwise.
    const int w = Word(record, WizardPlacement::kTotalWidth);
    const int h = Word(record, WizardPlacement::kTotalHeight);
    if (Stacked(record))
        SetWindowRect(record, index, 0, from, w, to);
    else
        SetWindowRect(record, index, from, 0, to, h);
}

// The far edge of window `index` along the shared length, and its size along it.
int FarEdge(const WizardSettings& record, int index)
{
    // Each rectangle takes four words in the order left, top, right, bottom, so window 1 starts
    // four words after the first.
    const int rect = WizardRecord::kFirstWindowRect + 4 * index;
    return Word(record, rect + (Stacked(record) ? 3 : 2));
}

int Extent(const WizardSettings& record, int index)
{
    const int rect = WizardRecord::kFirstWindowRect + 4 * index;
    return FarEdge(record, index) - Word(record, rect + (Stacked(record) ? 1 : 0));
}

} // namespace

Outcome NextFromLayout(WizardSettings& record, int choice)
{
    if (choice < 0 || choice > 4)
        return {};
    const int windows = Word(record, WizardRecord::kWindowCount);
    if (windows != 2 && windows != 3)
        return {};
    int& stored = record.words[WizardRecord::kWindowLayout];
    // Choosing the stored arrangement again leaves the flags alone, so sizes entered earlier are
    // still offered.
    if (choice != stored) {
        SetChangeFlags(record, 1);
        stored = choice;
    }
    // The model and card count are fillers: from this page the flow looks only at the window count
    // and the layout.
    return {WizardFlow::Next(WizardFlow::kWindowLayout, {0, 1, windows, choice}), nullptr};
}

int Length(const WizardSettings& record)
{
    return Word(record,
                Stacked(record) ? WizardPlacement::kTotalHeight : WizardPlacement::kTotalWidth);
}

Sizes Defaults(const WizardSettings& record, int windows)
{
    // Only the flag of the axis being shared counts here; the other one does not affect the sizes
    // offered.
    const int flagByte =
        Stacked(record) ? WizardRecord::kHeightChangedByte : WizardRecord::kWidthChangedByte;
    const bool changed = WizardRecord::Byte(record, WizardRecord::kFlagsWord, flagByte) != 0;
    const int length = Length(record);
    if (windows == 2)
        return {changed ? length / 2 : FarEdge(record, 0), 0};
    if (changed)
        return {length / 3, length / 3};
    // Window 0 starts at the screen's edge, so its far edge is its size; window 1 needs the
    // difference. Bands 0 to 600 and 600 to 1000 give 600 and 400.
    return {FarEdge(record, 0), Extent(record, 1)};
}

int ClampFirstOfTwo(int typed, int length)
{
    // The lower bound is applied last, so a length under the minimum gives 0: with length 40 the
    // inner result is -10. With 1920, a typed 1900 becomes 1870.
    return std::max(0, std::min(typed, length - kMinWindowSize));
}

int ClampFirstOfThree(int typed, int length)
{
    return std::max(0, std::min(typed, length - 2 * kMinWindowSize));
}

int SecondAfterFirst(int first, int length)
{
    // Whole division leaves an odd pixel to the third window: 1000 with a first size of 333 gives
    // 333 here and 334 there.
    return std::max(0, (length - first) / 2);
}

int ClampSecondOfThree(int first, int typed, int length)
{
    // With length 1000 and a first size of 600, a typed 380 would end at 980, past 950, and is cut
    // to 350.
    if (first + typed > length - kMinWindowSize)
        return std::max(0, length - first - kMinWindowSize);
    return typed;
}

Outcome NextFromSizes(WizardSettings& record, int windows, Sizes sizes)
{
    if (windows != 2 && windows != 3)
        return {};
    const bool three = windows == 3;
    if (sizes.first <= 0 || (three && sizes.second <= 0))
        return {-1, kZeroSizeText};
    const int layout = Word(record, WizardRecord::kWindowLayout);
    if (layout == 1 || layout == 2) {
        const int length = Length(record);
        const int taken = sizes.first + (three ? sizes.second : 0);
        // Equality is refused too, since the last window would then have no extent. This comes
        // before the first SetBand, so a refusal leaves the rectangles as they were.
        if (taken >= length)
            return {-1, kTooLargeText, {QString::number(length)}};
        SetBand(record, 0, 0, sizes.first);
        if (three) {
            SetBand(record, 1, sizes.first, taken);
            SetBand(record, 2, taken, length);
        } else {
            SetBand(record, 1, sizes.first, length);
        }
    }
    // With the flags down, the next Defaults call reads back the rectangles just stored instead of
    // equal shares.
    SetChangeFlags(record, 0);
    return {three ? WizardFlow::kSource3 : WizardFlow::kSource2, nullptr};
}

} // namespace WindowSizes
