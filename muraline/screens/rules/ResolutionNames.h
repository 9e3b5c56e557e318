#pragma once

#include "models/ModelCodes.h"

#include <span>

// The output-resolution name lists of the screen, splice, grid and EDID dialogs. Each list runs
// parallel to its dialog's own size or timing table, so the lists differ in length and order
// and are never sorted. A name is "W*H"; two 4K names add " @" and the refresh rate.
enum class ResolutionList
{
    A,     // 40: sixteen sizes, the same sixteen at double width, the first eight at triple width
    B,     // 7: the 406's portrait-friendly sizes
    C,     // 21: "1280*768" before "1280*720"
    D,     // 15
    E,     // 14
    F,     // 19: the general list, ending in "3840*660"
    G,     // 14: the first 14 of F
    H,     // 14: "1440*900" before "1400*1050"
    I,     // 15: the wide layouts of the 412L
    J,     // 9
    K,     // 18: the first 17 of F, then "1920*2160 @30"
    L,     // 19: K, then "960*2160 @60"
    Vq301, // 11: the 301's own list, spelt "WxH", the output size itself
};

// The dialogs that offer a resolution list.
enum class ResolutionUser
{
    Screen406,        // two-screen and two-port dialogs of the 406
    Screen705,        // two-screen and two-port dialogs of the 705
    Screen707Screens, // the 707's two-screen dialog
    Screen707Ports,   // the 707's two-port dialog
    Screen713Screens, // the 713's two-screen dialog
    Screen713Ports,   // the 713's two-port dialog
    ScreenConfig,     // the four-screen configuration dialog
    ScreenSingle,     // the one-screen dialog
    SplicePages,      // the splice dialog's four pages (a slider over the names, not a list)
    ScreenGrid,       // the screen layout grid dialog
    ScreenGroupPages, // the eight screen-group grid pages
    ScreenParameters, // the screen parameter dialog
    ShapeSplice,      // the three-screen shaped splice
    EdidBurn,         // the EDID burn dialog's three lists, which show the names last first
    ScreenVq301,      // the 301's one-screen dialog
};

namespace ResolutionNames {

// The names of a list, position 0 first.
std::span<const char* const> Names(ResolutionList list);

// The list a dialog offers for the model code it was opened with: the 713's two-screen dialog
// and the screen parameter dialog of the 3500A, 3100 and 3150 offer the short list G; the
// four-screen dialog offers I for the 412L, F for the 727N and H for the others.
ResolutionList ListFor(ResolutionUser user, ModelCode modelCode);

// Names(ListFor(user, modelCode)).
std::span<const char* const> NamesFor(ResolutionUser user, ModelCode modelCode);

} // namespace ResolutionNames
