#pragma once

#include "device/ModelCode.h"
#include "screens/rules/ScreenSizeForm.h"

#include <QString>

#include <array>
#include <optional>

// The screens of a wall of at most 16 as the screen parameter dialog holds them: the grid's
// rows and columns, and each screen's visible width and height as decimal texts, numbered row
// by row from 0.
struct ScreenWall
{
    static constexpr int kScreens = 16;

    int rows = 1;
    int columns = 1;
    std::array<QString, kScreens> widths;
    std::array<QString, kScreens> heights;

    // The sum of the widths of data row 0 and of the heights of data column 0; a text that is no
    // number counts 0.
    long long TotalWidth() const;
    long long TotalHeight() const;
};

// How a model limits the total size of its wall.
enum class ScreenBudgetKind
{
    None,
    Points, // width x height of the whole wall
    Span    // the total width and the total height each (713P)
};

// The pixel budget of the models that open the screen parameter dialog.
namespace ScreenBudget {

inline constexpr int kSpanWidth = 2560;
inline constexpr int kSpanHeight = 1536;

ScreenBudgetKind KindOf(ModelCode modelCode);
// The most pixels of the model's wall; 0 for the models without a point budget.
long long PointLimit(ModelCode modelCode);

// What the automatic reduction did after a new output size.
enum class Reduction
{
    Unchanged, // within budget, or a layout the model does not reduce
    Reduced,
    Refused // only screens of width or height 0 or less would fit: the wall is left as it was
};

// Shrinks the second half of the screens of a 4 x 1, 2 x 2, 1 x 4 (719, 717P), 2 x 1 or 1 x 2
// (715E) wall, or the second screen of a 713P wall, so that a wall of screens all of the output
// size w x h fits the model's budget. Other shapes over budget are left for the OK check.
Reduction Reduce(ModelCode modelCode, int w, int h, ScreenWall& wall);

// The message that a wall over its model's budget gets at OK (and at a refused reduction).
std::optional<ScreenMessage> CheckOk(ModelCode modelCode, const ScreenWall& wall);

} // namespace ScreenBudget
