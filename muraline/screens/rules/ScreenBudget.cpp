/*
 * Keeps a wall of screens within what its model can drive. KindOf picks the rule: a limit on total
 * pixels, a limit on width and height, or none. Reduce rewrites size texts in the wall to meet
 * that rule, while CheckOk leaves the wall alone and returns the message for one that still
 * exceeds it. Both measure the wall through TotalWidth and TotalHeight, which read the texts anew
 * on each call.
 */
#include "screens/rules/ScreenBudget.h"

#include <algorithm>

namespace {

constexpr ModelCode k719 = 22;
constexpr ModelCode k715E = 24;
constexpr ModelCode k713P = 25;
constexpr ModelCode k717P = 26;

enum class Axis
{
    Width,
    Height
};

// One wall shape that a model reduces: the second half of its screens shrinks along the axis,
// so that the wall holds twice (or, for two screens, once) share pixels.
struct ShapeReduction
{
    ModelCode model;
    int columns;
    int rows;
    Axis axis;
    long long share;
};

// Twice the share equals the model's PointLimit for the four-screen shapes, and the share itself
// equals it for the two-screen ones; a changed limit needs both places changed.
const std::array<ShapeReduction, 8> kShapes = {{
    {k719, 4, 1, Axis::Width, 3150000},
    {k719, 2, 2, Axis::Height, 3150000},
    {k719, 1, 4, Axis::Height, 3150000},
    {k717P, 4, 1, Axis::Width, 2600000},
    {k717P, 2, 2, Axis::Height, 2600000},
    {k717P, 1, 4, Axis::Height, 2600000},
    {k715E, 2, 1, Axis::Width, 4600000},
    {k715E, 1, 2, Axis::Height, 4600000},
}};

// Text that is no whole number counts as 0, so an empty field adds nothing to the totals.
long long Number(const QString& text)
{
    bool ok = false;
    const long long value = text.toLongLong(&ok);
    return ok ? value : 0;
}

QString Text(long long value)
{
    return QString::number(value);
}

bool Is(const ScreenWall& wall, int columns, int rows)
{
    return wall.columns == columns && wall.rows == rows;
}

ScreenBudget::Reduction ReduceShape(ModelCode modelCode, int w, int h, ScreenWall& wall)
{
    using ScreenBudget::Reduction;
    if (wall.TotalWidth() * wall.TotalHeight() <= ScreenBudget::PointLimit(modelCode)) {
        return Reduction::Unchanged;
    }
    // A wall over the limit in a shape the table lacks is left as it is; CheckOk then reports it.
    const auto shape = std::find_if(kShapes.begin(), kShapes.end(), [&](const ShapeReduction& s) {
        return s.model == modelCode && Is(wall, s.columns, s.rows);
    });
    if (shape == kShapes.end() || w <= 0 || h <= 0) {
        return Reduction::Unchanged;
    }
    const long long across = shape->axis == Axis::Width ? h : w;
    // The first half is taken to stand at w x h already. For k719 at 4 x 1 with 1920 x 1080,
    // (3150000 - 2073600) / 1080 gives 996 after rounding down, and the wall holds (3840 + 1992) *
    // 1080 = 6298560 pixels, within 6300000.
    const long long size = (shape->share - static_cast<long long>(w) * h) / across;
    // The first half alone uses up the share, as 2560 x 1600 does with 4096000 against 3150000.
    // The wall is not touched.
    if (size < 1) {
        return Reduction::Refused;
    }
    auto& texts = shape->axis == Axis::Width ? wall.widths : wall.heights;
    const int screens = wall.columns * wall.rows;
    for (int screen = screens / 2; screen < screens; ++screen) {
        texts[static_cast<std::size_t>(screen)] = Text(size);
    }
    return Reduction::Reduced;
}

// The 713P holds its wall to 2560 across and 1536 down: the second screen takes what is left,
// or both screens share the span when one screen alone fills it.
ScreenBudget::Reduction ReduceSpan(int w, int h, ScreenWall& wall)
{
    using ScreenBudget::kSpanHeight;
    using ScreenBudget::kSpanWidth;
    bool reduced = false;
    if (wall.TotalWidth() > kSpanWidth) {
        if (w >= kSpanWidth && Is(wall, 2, 1)) {
            wall.widths[0] = wall.widths[1] = Text(kSpanWidth / 2);
            reduced = true;
        } else if (w >= kSpanWidth && Is(wall, 1, 2)) {
            wall.widths[0] = Text(kSpanWidth);
            reduced = true;
        } else if (w < kSpanWidth && Is(wall, 2, 1)) {
            // With w at 1920 the second screen keeps 2560 - 1920 = 640.
            wall.widths[1] = Text(kSpanWidth - w);
            reduced = true;
        }
    }
    // Height is handled apart from width, so one call can change both.
    if (wall.TotalHeight() > kSpanHeight) {
        if (h >= kSpanHeight && Is(wall, 1, 2)) {
            wall.heights[0] = wall.heights[1] = Text(kSpanHeight / 2);
            reduced = true;
        } else if (h >= kSpanHeight && Is(wall, 2, 1)) {
            wall.heights[0] = Text(kSpanHeight);
            reduced = true;
        } else if (h < kSpanHeight && Is(wall, 1, 2)) {
            wall.heights[1] = Text(kSpanHeight - h);
            reduced = true;
        }
    }
    return reduced ? ScreenBudget::Reduction::Reduced : ScreenBudget::Reduction::Unchanged;
}

} // namespace

long long ScreenWall::TotalWidth() const
{
    long long total = 0;
    // The first row alone gives the width; the clamp keeps the index inside the table.
    for (int column = 0; column < std::clamp(columns, 0, kScreens); ++column) {
        total += Number(widths[static_cast<std::size_t>(column)]);
    }
    return total;
}

long long ScreenWall::TotalHeight() const
{
    long long total = 0;
    // Stepping by the column count visits the first screen of each row: on a 2 x 2 wall, heights 0
    // and 2.
    const int step = std::max(columns, 1);
    for (int screen = 0; screen < std::min(rows * step, kScreens); screen += step) {
        total += Number(heights[static_cast<std::size_t>(screen)]);
    }
    return total;
}

namespace ScreenBudget {

ScreenBudgetKind KindOf(ModelCode modelCode)
{
    // This model must be caught first: PointLimit gives 0 for it, which would read as no budget.
    if (modelCode == k713P) {
        return ScreenBudgetKind::Span;
    }
    return PointLimit(modelCode) > 0 ? ScreenBudgetKind::Points : ScreenBudgetKind::None;
}

long long PointLimit(ModelCode modelCode)
{
    switch (modelCode) {
    case k719:
        return 6300000;
    case k715E:
        return 4600000;
    case k717P:
        return 5200000;
    default:
        return 0;
    }
}

Reduction Reduce(ModelCode modelCode, int w, int h, ScreenWall& wall)
{
    switch (KindOf(modelCode)) {
    case ScreenBudgetKind::Points:
        return ReduceShape(modelCode, w, h, wall);
    case ScreenBudgetKind::Span:
        return ReduceSpan(w, h, wall);
    case ScreenBudgetKind::None:
        break;
    }
    return Reduction::Unchanged;
}

std::optional<ScreenMessage> CheckOk(ModelCode modelCode, const ScreenWall& wall)
{
    switch (KindOf(modelCode)) {
    case ScreenBudgetKind::Points: {
        const long long limit = PointLimit(modelCode);
        // A wall exactly at the limit passes, matching the test in ReduceShape.
        if (wall.TotalWidth() * wall.TotalHeight() > limit) {
            return ScreenMessage{QStringLiteral("ScreenPointsLimitText"), Text(limit)};
        }
        break;
    }
    case ScreenBudgetKind::Span:
        // A single screen is exempt from the span limits.
        if (Is(wall, 1, 1)) {
            break;
        }
        if (wall.TotalWidth() > kSpanWidth) {
            return ScreenMessage{QStringLiteral("ScreenHPointsLimitText"), Text(kSpanWidth)};
        }
        if (wall.TotalHeight() > kSpanHeight) {
            return ScreenMessage{QStringLiteral("ScreenVPointsLimitText"), Text(kSpanHeight)};
        }
        break;
    case ScreenBudgetKind::None:
        break;
    }
    return std::nullopt;
}

} // namespace ScreenBudget
