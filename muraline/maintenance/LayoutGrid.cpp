/*
 * Maps layout types to grid shapes and does the arithmetic between cells, pixels and offsets. The
 * functions keep no state, and a type, cell or offset outside the grid gives nullopt.
 */
#include "maintenance/LayoutGrid.h"

#include <algorithm>
#include <array>

namespace {

struct LayoutRow
{
    int type;
    LayoutShape shape;
};

constexpr std::array kLayouts = {
    LayoutRow{1, {1, 1}}, LayoutRow{2, {2, 1}}, LayoutRow{3, {1, 2}},
    LayoutRow{4, {2, 2}}, LayoutRow{9, {3, 3}}, LayoutRow{16, {4, 4}},
};

// The grid window keeps 4 pixels for its frame.
constexpr int kGridFrame = 4;

} // namespace

std::optional<LayoutShape> ShapeOfLayout(int layoutType)
{
    for (const LayoutRow& row : kLayouts) {
        if (row.type == layoutType) {
            return row.shape;
        }
    }
    return std::nullopt;
}

std::optional<int> CellAt(LayoutShape shape, int row, int column)
{
    if (row < 0 || column < 0 || row >= shape.rows || column >= shape.columns) {
        return std::nullopt;
    }
    // In a 2 x 2 shape, row 1 and column 0 give 1 * 2 + 0 + 1 = cell 3.
    return row * shape.columns + column + 1;
}

int LayoutRowHeight(LayoutShape shape, int gridHeight)
{
    // Whole pixels only: a height of 204 with 3 rows gives 200 / 3 = 66.
    return shape.rows > 0 ? std::max(0, (gridHeight - kGridFrame) / shape.rows) : 0;
}

int LayoutColumnWidth(LayoutShape shape, int gridWidth)
{
    return shape.columns > 0 ? std::max(0, (gridWidth - kGridFrame) / shape.columns) : 0;
}

std::optional<int> IndexAtOffset(std::span<const int> sizes, int offset)
{
    if (offset < 0) {
        return std::nullopt;
    }
    int end = 0;
    for (std::size_t index = 0; index < sizes.size(); ++index) {
        end += sizes[index];
        // The end is exclusive: with sizes 50 and 50, offset 50 belongs to index 1 and offset 100
        // to none.
        if (offset < end) {
            return static_cast<int>(index);
        }
    }
    return std::nullopt;
}
