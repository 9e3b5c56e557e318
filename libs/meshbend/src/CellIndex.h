#pragma once

#include "WarpSnapshot.h"

#include <vector>

namespace meshbend {

// One grid cell as the per-pixel mapping sees it: where its current quadrilateral lies and the
// perspective transform that carries a point of it back to the cell's reference rectangle.
struct MapCell
{
    // The bounding box of the quadrilateral; empty (min above max) for a cell too degenerate to
    // map.
    double minX;
    double maxX;
    double minY;
    double maxY;
    // The edges as lines: x of the left and right edges at height y, y of the top and bottom edges
    // at position x, each as start + slope * coordinate.
    double leftStart;
    double leftSlope;
    double rightStart;
    double rightSlope;
    double topStart;
    double topSlope;
    double bottomStart;
    double bottomSlope;
    // Source = reference top-left + H applied to (point - current top-left).
    double currentX;
    double currentY;
    double referenceX;
    double referenceY;
    double h[9];
};

inline constexpr int kNoCell = -1;

// The cells of a grid, row by row, with an index of the 20 x 20 pixel tiles of the model space that
// lists, per tile, the cells whose bounding box reaches into it, so that a pixel that is not in the
// cell of its neighbour finds its cell among a handful instead of among all of them.
struct CellIndex
{
    std::vector<MapCell> cells;
    std::vector<int> tileFirst; // per tile, the first entry of tileCells; one more at the end
    std::vector<int> tileCells;
    std::vector<int> tileCursor; // scratch of the build, kept for its storage
};

// Computes the cells of the live grid (its first gridRows rows and gridColumns columns); cells in
// the outer rows and columns reach three pixels beyond the grid border, so that pixels just
// outside it still map. Reuses the index's storage.
void BuildCellIndex(const WarpSnapshot& live, int gridRows, int gridColumns, CellIndex& index);

bool CellContains(const MapCell& cell, double x, double y);

// The last pixel of row y, from x on, that the cell holds, given that it holds (x, y): for one row
// the cell's edges bound an interval of x.
int CellRunEnd(const MapCell& cell, int x, int y);

// The cell that holds the model pixel (x, y): the hint first (the cell of a neighbouring pixel),
// then the cells listed for the pixel's tile, in grid order. kNoCell when none holds it.
int FindCell(const CellIndex& index, int hint, int x, int y);

} // namespace meshbend
