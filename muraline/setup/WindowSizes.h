#pragma once

#include "models/WizardSettings.h"
#include "setup/PageOutcome.h"

// The window layout page's and the window size pages' logic: the arrangement of two or three
// windows, and the rectangles of windows side by side (layout 1) or stacked (layout 2). The
// sizes run along the screen's width in layout 1 and along its height in layout 2.
namespace WindowSizes {

inline constexpr const char* kZeroSizeText = "NavPictureParamText";
// Names the length the sizes share.
inline constexpr const char* kTooLargeText = "NavCorPictureParamText";
// The note of a size page when a typed size was cut: the window, its largest size, and the size
// every other window keeps.
inline constexpr const char* kSizeCutText = "NavWindowSizeCutText";

// No window is made smaller than this by the sizes typed for the others.
inline constexpr int kMinWindowSize = 50;

using Outcome = PageOutcome;

// Next on the layout page with the arrangement chosen (0 to 4). A choice that differs from the
// record's is stored with both change flags set; the record's window count picks the page.
Outcome NextFromLayout(WizardSettings& record, int choice);

// The length the sizes share: the screen's width in layout 1, its height in layout 2 (and in
// any other layout the width, though no size page is reached with one).
int Length(const WizardSettings& record);

// The sizes a size page offers each time it is shown: halves (two windows) or thirds (three)
// after the screen or the window count changed, else those of the stored rectangles. `second`
// is 0 with two windows.
struct Sizes
{
    int first = 0;
    int second = 0;
};
Sizes Defaults(const WizardSettings& record, int windows);

// The first size as typed on the two-window page: at most `length` - kMinWindowSize, so that
// the second window keeps its minimum. Never below 0.
int ClampFirstOfTwo(int typed, int length);
// The first size as typed on the three-window page: at most `length` - 2 x kMinWindowSize.
// Never below 0. The second then becomes half of what is left (SecondAfterFirst).
int ClampFirstOfThree(int typed, int length);
int SecondAfterFirst(int first, int length);
// The second size as typed: the third window keeps its minimum. Never below 0.
int ClampSecondOfThree(int first, int typed, int length);

// Next on a size page (two windows: `second` unused). A size of 0 stays with kZeroSizeText,
// sizes that leave nothing for the last window with kTooLargeText and the length; otherwise the
// rectangles
// of layouts 1 and 2 are stored (no other layout stores any), the change flags are cleared and
// the source page follows.
Outcome NextFromSizes(WizardSettings& record, int windows, Sizes sizes);

} // namespace WindowSizes
