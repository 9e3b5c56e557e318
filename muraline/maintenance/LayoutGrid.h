#pragma once

#include <optional>
#include <span>

// The grid a monitor card's layout type shows as, and which cell lies where in it.
struct LayoutShape
{
    int rows = 0;
    int columns = 0;
};

// The shape of layout types 1 (1 x 1), 2 (2 x 1), 3 (1 x 2), 4 (2 x 2), 9 (3 x 3) and 16 (4 x 4);
// none for any other type, which shows as an empty grid.
std::optional<LayoutShape> ShapeOfLayout(int layoutType);

// The cell number (from 1, row by row) at row and column (from 0); none outside the shape.
std::optional<int> CellAt(LayoutShape shape, int row, int column);

// The row height and column width of a grid window of the given size: (size - 4) / count, never
// below 0.
int LayoutRowHeight(LayoutShape shape, int gridHeight);
int LayoutColumnWidth(LayoutShape shape, int gridWidth);

// The index (from 0) of the row or column that holds offset (from the grid's top or left) when
// the rows or columns have the given sizes in order; none on the border past the last one or
// before the first.
std::optional<int> IndexAtOffset(std::span<const int> sizes, int offset);
