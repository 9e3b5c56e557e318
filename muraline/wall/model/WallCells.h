#pragma once

#include "device/IntRect.h"
#include "models/ScreenGroupInfo.h"
#include "models/ScreenLayout.h"

#include <array>
#include <span>
#include <vector>

// The output cells of the walls as the window-opening rules count them. A wall's grid comes from
// its texts (column and row counts, per-cell widths and heights); the cells of all walls are
// numbered together: wall 1's row by row, then wall 2's, and so on, at most 256 in all. Counts and
// sizes from files or the device are held to the 256 cells the tables have; a cell whose number
// would lie beyond them is not numbered.
namespace WallCells {

inline constexpr int kCellCount = 256;
using Counters = std::array<int, kCellCount>;

// One wall's grid: the cumulative right edges of its columns and bottom edges of its rows.
struct Grid
{
    std::vector<int> columnEdges;
    std::vector<int> rowEdges;

    int Columns() const { return static_cast<int>(columnEdges.size()); }
    int Rows() const { return static_cast<int>(rowEdges.size()); }
};

Grid GridOf(const ScreenGroupInfo& wall);
// The grid of the wall shown, from the layout's rows, columns and cell texts.
Grid GridOf(const ScreenLayout& layout);

// The cells a rectangle covers: columns firstColumn to endColumn - 1, rows firstRow to
// endRow - 1. An edge on a cell boundary does not cover the next cell; an edge beyond the grid
// covers nothing, and neither does a zero rectangle.
struct Span
{
    int firstColumn = 0;
    int endColumn = 0;
    int firstRow = 0;
    int endRow = 0;
};
Span CoveredCells(const Grid& grid, const IntRect& rect);

// Where a wall's cells are numbered: its grid and the number of its first cell (the cells of the
// walls before it). A wall outside the table has no grid.
struct Place
{
    Grid grid;
    int base = 0;

    // The number of the cell at row, column, or -1 beyond the 256.
    int CellNumber(int row, int column) const;
};
Place PlaceOf(std::span<const ScreenGroupInfo> walls, int wall);

// Adds 1 to the counter of every cell of the wall that rect covers and takes 1 from every cell
// that subtract covers.
void MarkOutputUsage(std::span<const ScreenGroupInfo> walls, int wall, const IntRect& rect,
                     const IntRect& subtract, Counters& usage);

// The processing cores a window needs on the wall shown: one core serves two neighbouring
// columns of a row, so ceil(spanned columns / 2) x spanned rows; 0 for an empty rectangle.
int CountWindowCores(const ScreenLayout& layout, const IntRect& wallRect);

} // namespace WallCells
