#pragma once

#include "models/ModelCodes.h"
#include "models/ScreenDialogFactory.h"

#include <span>

struct ScreenLayout;

// How a screen dialog treats the output size (cellWidth, cellHeight).
enum class SizeUse
{
    None,
    Compared,        // given, compared and written back
    WrittenUnchecked // given and written back, but not a change by itself
};

// Where the total texts come from after a change.
enum class TotalsUse
{
    Recomputed,         // from the cells, as UpdateLayoutTotals counts them
    FromDialog,         // the dialog's own totals
    FromDialogCompared, // the dialog's own totals, which also count as a change
    ByCurrentWall       // the texts of cell 0 on wall 1, of cell 1 on wall 2
};

// The grid fields of the screen-parameter dialog.
enum class GridUse
{
    None,
    Given,   // cell count, rows, columns and frame rate given; the frame rate edited
    Editable // and rows and columns edited too
};

// Which layout fields a screen dialog gets, which of its values count as a change and what is
// written back. The resolution index always takes part.
struct ScreenEditFields
{
    int cells;          // cell texts given, compared and written: 1, 2, 4 or 16
    bool firstCellOnly; // only cell 0 is compared and written, and cell 1 becomes its copy
    bool giveMode;
    SizeUse size;
    TotalsUse totals;
    bool giveTotals;
    GridUse grid;
    bool resetViewOnAnyChange; // zoom and scroll reset on any change, not only a new index
};

// The screen modes a dialog serves: bit m for mode m (1 to 4), bit 0 for all other modes.
inline constexpr unsigned kOtherModes = 1U;
inline constexpr unsigned kMode1 = 1U << 1;
inline constexpr unsigned kMode2 = 1U << 2;
inline constexpr unsigned kMode3 = 1U << 3;
inline constexpr unsigned kMode4 = 1U << 4;
inline constexpr unsigned kAnyMode = kOtherModes | kMode1 | kMode2 | kMode3 | kMode4;

enum class ModeFlagUse
{
    Clear,
    Set,
    WhenModeOne
};

// The model code a dialog gets when it is the model's own.
inline constexpr ModelCode kOwnModelCode = -2;

// One screen dialog of a model and the modes it serves.
struct ScreenDialogRule
{
    unsigned modes;
    ScreenDialogKind kind;
    const ScreenEditFields* fields;
    ModelCode modelCode; // kOwnModelCode, a code, or kNoModelCode for none
    int widthLimit;      // 0: the dialog's default
    ModeFlagUse modeFlag;
};

namespace ScreenConfigEdit {

// Runs the first rule that serves the layout's mode through the dialog factory. True only when
// the operator confirmed and something changed; the layout is then updated. Otherwise (no dialog
// for the mode, no factory, cancelled, nothing changed) the layout stays as it was.
bool Edit(ScreenDialogFactory* factory, std::span<const ScreenDialogRule> rules, ModelCode ownCode,
          int language, ScreenLayout& layout);

// The dialog's frame-rate choice of a frame rate in hertz, and back.
int FrameRateChoice(int frameRate);
int FrameRateFromChoice(int choice);

} // namespace ScreenConfigEdit
