/*
 * Finds which grid cell holds a model pixel and prepares the perspective transform that takes the
 * pixel back to the cell's reference rectangle. BuildCellIndex turns each cell into edge lines, a
 * bounding box and an inverse transform, then sorts the cells into square tiles by their boxes.
 * FindCell tries the neighbour's cell and then the pixel's tile, and CellRunEnd tells how far
 * along the row the found cell reaches. All three lookups rest on CellContains, and cell numbers
 * are valid only for the build they came from.
 */
#include "CellIndex.h"

#include "ModelSpace.h"
#include "Perspective.h"

#include <algorithm>
#include <cmath>

namespace meshbend {

namespace {

constexpr double kBorderReach = 3.0;
// Both model dimensions have to be multiples of this, or the pixels of the remainder would fall
// outside the tile table.
constexpr int kTileSize = 20;
constexpr int kTileColumns = kModelWidth / kTileSize;
constexpr int kTileRows = kModelHeight / kTileSize;

PlanePoint Current(const WarpPoint& point)
{
    return {point.curX, point.curY};
}

// A line through a and b as start + slope * t, where t is the coordinate given by along (y for a
// side edge, x for a top or bottom edge); false when the edge gives no such line.
bool EdgeLine(PlanePoint a, PlanePoint b, bool alongY, double& start, double& slope)
{
    const double da = alongY ? b.y - a.y : b.x - a.x;
    const double dv = alongY ? b.x - a.x : b.y - a.y;
    if (da == 0.0) {
        return false;
    }
    // For a side edge from (10, 20) to (14, 60) the slope is 4 / 40 = 0.1 and the start is 10 -
    // 0.1 * 20 = 8.
    slope = dv / da;
    start = (alongY ? a.x : a.y) - slope * (alongY ? a.y : a.x);
    // Rejects overflow from a nearly zero extent as well as NaN coordinates.
    return std::isfinite(slope) && std::isfinite(start);
}

// Where a side edge (x = sideStart + sideSlope y) meets a top or bottom edge (y = start + slope x).
bool Meet(double sideStart, double sideSlope, double start, double slope, PlanePoint& point)
{
    // Putting the second line into the first gives x (1 - sideSlope * slope) = sideStart +
    // sideSlope * start. The factor is zero when the two lines are parallel.
    const double denominator = 1.0 - sideSlope * slope;
    if (denominator == 0.0) {
        return false;
    }
    point.x = (sideStart + sideSlope * start) / denominator;
    point.y = start + slope * point.x;
    return std::isfinite(point.x) && std::isfinite(point.y);
}

// Widens the bounding box to the corners of the region the four edge lines enclose, which the
// pushed border edges carry beyond the grid points.
void IncludeEdgeCorners(MapCell& cell)
{
    const double sides[2][2] = {{cell.leftStart, cell.leftSlope},
                                {cell.rightStart, cell.rightSlope}};
    const double ends[2][2] = {{cell.topStart, cell.topSlope},
                               {cell.bottomStart, cell.bottomSlope}};
    for (const auto& side : sides) {
        for (const auto& end : ends) {
            PlanePoint corner{};
            if (Meet(side[0], side[1], end[0], end[1], corner)) {
                cell.minX = std::min(cell.minX, corner.x);
                cell.maxX = std::max(cell.maxX, corner.x);
                cell.minY = std::min(cell.minY, corner.y);
                cell.maxY = std::max(cell.maxY, corner.y);
            }
        }
    }
}

// A cell that contains nothing and reaches no tile, because its minimum lies above its maximum. It
// still takes its place in the list, so cell numbers keep following the grid order.
MapCell UnmappableCell()
{
    MapCell cell{};
    cell.minX = 1.0;
    cell.maxX = 0.0;
    cell.minY = 1.0;
    cell.maxY = 0.0;
    return cell;
}

// Builds the edge lines and box from the current corners, and the transform by inverting the one
// from the reference rectangle to the current quadrilateral. The four flags mark cells on the grid
// border, whose outer edges are pushed out.
MapCell MakeCell(const WarpSnapshot& live, int row, int column, bool firstRow, bool lastRow,
                 bool firstColumn, bool lastColumn)
{
    const WarpPoint& topLeft = live.grid[row][column];
    const WarpPoint& topRight = live.grid[row][column + 1];
    const WarpPoint& bottomLeft = live.grid[row + 1][column];
    const WarpPoint& bottomRight = live.grid[row + 1][column + 1];
    MapCell cell{};
    const bool lines =
        EdgeLine(Current(topLeft), Current(bottomLeft), true, cell.leftStart, cell.leftSlope) &&
        EdgeLine(Current(topRight), Current(bottomRight), true, cell.rightStart, cell.rightSlope) &&
        EdgeLine(Current(topLeft), Current(topRight), false, cell.topStart, cell.topSlope) &&
        EdgeLine(Current(bottomLeft), Current(bottomRight), false, cell.bottomStart,
                 cell.bottomSlope);
    // The corners are taken relative to the current top-left one, so h applies to offsets from
    // currentX and currentY, not to absolute positions.
    const PlanePoint origin = Current(topLeft);
    const PlanePoint relative[4] = {
        {0.0, 0.0},
        {topRight.curX - origin.x, topRight.curY - origin.y},
        {bottomLeft.curX - origin.x, bottomLeft.curY - origin.y},
        {bottomRight.curX - origin.x, bottomRight.curY - origin.y},
    };
    const double width = double(topRight.refX) - double(topLeft.refX);
    const double height = double(bottomLeft.refY) - double(topLeft.refY);
    const auto forward = RectangleToQuad(width, height, relative);
    const auto back = forward ? Invert(*forward) : std::nullopt;
    // Any failed edge, a transform without an inverse or an empty or reversed reference rectangle
    // drops the whole cell.
    if (!lines || !back || width <= 0.0 || height <= 0.0) {
        return UnmappableCell();
    }
    std::copy(std::begin(back->m), std::end(back->m), cell.h);
    cell.currentX = origin.x;
    cell.currentY = origin.y;
    cell.referenceX = topLeft.refX;
    cell.referenceY = topLeft.refY;

    cell.minX = std::min({topLeft.curX, topRight.curX, bottomLeft.curX, bottomRight.curX});
    cell.maxX = std::max({topLeft.curX, topRight.curX, bottomLeft.curX, bottomRight.curX});
    cell.minY = std::min({topLeft.curY, topRight.curY, bottomLeft.curY, bottomRight.curY});
    cell.maxY = std::max({topLeft.curY, topRight.curY, bottomLeft.curY, bottomRight.curY});
    // The line and the box have to move together, because CellContains tests both and the tighter
    // one would win.
    if (firstColumn) {
        cell.leftStart -= kBorderReach;
        cell.minX -= kBorderReach;
    }
    if (lastColumn) {
        cell.rightStart += kBorderReach;
        cell.maxX += kBorderReach;
    }
    if (firstRow) {
        cell.topStart -= kBorderReach;
        cell.minY -= kBorderReach;
    }
    if (lastRow) {
        cell.bottomStart += kBorderReach;
        cell.maxY += kBorderReach;
    }
    // An inner cell's four lines meet at its own corners, which the box already covers, so only
    // border cells need this.
    if (firstRow || lastRow || firstColumn || lastColumn) {
        IncludeEdgeCorners(cell);
    }
    return cell;
}

// The tiles a cell's bounding box reaches, clamped to the model space; false when it reaches none.
bool TileSpan(const MapCell& cell, int& firstX, int& lastX, int& firstY, int& lastY)
{
    // The negated comparison also turns away a NaN box. Model pixels count from 1, so a box that
    // ends below 1 reaches none.
    if (!(cell.minX <= cell.maxX) || cell.maxX < 1.0 || cell.minX > kModelWidth ||
        cell.maxY < 1.0 || cell.minY > kModelHeight) {
        return false;
    }
    auto tile = [](double coordinate, int count) {
        // Coordinates 1 to 20 fall in tile 0 and 21 starts tile 1. Clamping first keeps boxes that
        // stick out of the model space on the outermost tiles.
        const double clamped = std::clamp(coordinate, 1.0, double(count * kTileSize));
        return std::min(int(clamped - 1.0) / kTileSize, count - 1);
    };
    firstX = tile(cell.minX, kTileColumns);
    lastX = tile(cell.maxX, kTileColumns);
    firstY = tile(cell.minY, kTileRows);
    lastY = tile(cell.maxY, kTileRows);
    return true;
}

// Visits the tile numbers, row by row, that the cell's box reaches. The counting and the filling
// pass both go through here, so they see exactly the same tiles.
template <typename Visit>
void ForEachTile(const MapCell& cell, Visit visit)
{
    int firstX = 0;
    int lastX = 0;
    int firstY = 0;
    int lastY = 0;
    if (!TileSpan(cell, firstX, lastX, firstY, lastY)) {
        return;
    }
    for (int ty = firstY; ty <= lastY; ++ty) {
        for (int tx = firstX; tx <= lastX; ++tx) {
            visit(ty * kTileColumns + tx);
        }
    }
}

} // namespace

void BuildCellIndex(const WarpSnapshot& live, int gridRows, int gridColumns, CellIndex& index)
{
    // N grid rows enclose N - 1 cells, and fewer than two rows or columns give no cells. The upper
    // bound keeps row + 1 and column + 1 within the grid's slots.
    const int cellRows = std::clamp(gridRows - 1, 0, kGridRowSlots - 1);
    const int cellColumns = std::clamp(gridColumns - 1, 0, kGridColumnSlots - 1);
    index.cells.clear();
    for (int row = 0; row < cellRows; ++row) {
        for (int column = 0; column < cellColumns; ++column) {
            index.cells.push_back(MakeCell(live, row, column, row == 0, row == cellRows - 1,
                                           column == 0, column == cellColumns - 1));
        }
    }

    // Counting sort of the cells into their tiles, in grid order within each tile.
    index.tileFirst.assign(kTileColumns * kTileRows + 1, 0);
    for (const MapCell& cell : index.cells) {
        // Counts one place further on, so that the running sum below leaves each tile's first
        // entry at its own index: counts of 2, 0 and 3 become 0, 2, 2, 5.
        ForEachTile(cell, [&](int tile) { ++index.tileFirst[std::size_t(tile) + 1]; });
    }
    for (std::size_t tile = 1; tile < index.tileFirst.size(); ++tile) {
        index.tileFirst[tile] += index.tileFirst[tile - 1];
    }
    index.tileCells.resize(std::size_t(index.tileFirst.back()));
    // The filling advances a copy, since tileFirst has to keep the starts for FindCell.
    std::vector<int>& next = index.tileCursor;
    next.assign(index.tileFirst.begin(), index.tileFirst.end() - 1);
    for (std::size_t i = 0; i < index.cells.size(); ++i) {
        ForEachTile(index.cells[i], [&](int tile) {
            index.tileCells[std::size_t(next[std::size_t(tile)]++)] = int(i);
        });
    }
}

bool CellContains(const MapCell& cell, double x, double y)
{
    // All bounds are inclusive, so a pixel on a shared edge is held by both cells, and the one
    // tested first gets it. The box test is what rules out unmappable cells, whose edge lines are
    // all zero.
    return x >= cell.minX && x <= cell.maxX && y >= cell.minY && y <= cell.maxY &&
           x >= cell.leftStart + cell.leftSlope * y && x <= cell.rightStart + cell.rightSlope * y &&
           y >= cell.topStart + cell.topSlope * x && y <= cell.bottomStart + cell.bottomSlope * x;
}

int CellRunEnd(const MapCell& cell, int x, int y)
{
    const double py = y;
    double limit = std::min(cell.maxX, cell.rightStart + cell.rightSlope * py);
    // The top edge bounds x from above where it rises to the right, the bottom edge where it falls.
    if (cell.topSlope > 0.0) {
        // With topStart 10 and topSlope 0.5, row 60 allows x up to 100.
        limit = std::min(limit, (py - cell.topStart) / cell.topSlope);
    }
    if (cell.bottomSlope < 0.0) {
        limit = std::min(limit, (py - cell.bottomStart) / cell.bottomSlope);
    }
    // Needs x to be at most kModelWidth, as a clamp with crossed bounds is undefined. The result
    // is never before x.
    int end = int(std::clamp(std::floor(limit), double(x), double(kModelWidth)));
    // The division can round the limit past the edge it stands for.
    while (end > x && !CellContains(cell, end, py)) {
        --end;
    }
    return end;
}

// Expects x and y from 1 to the model's width and height, since the tile number is not checked.
// The hint has to be kNoCell or a cell of this same index.
int FindCell(const CellIndex& index, int hint, int x, int y)
{
    const double px = x;
    const double py = y;
    if (hint != kNoCell && CellContains(index.cells[std::size_t(hint)], px, py)) {
        return hint;
    }
    // Pixel (21, 1) gives tile 1, and (1, 21) gives the first tile of the second row.
    const int tile = ((y - 1) / kTileSize) * kTileColumns + (x - 1) / kTileSize;
    const int end = index.tileFirst[std::size_t(tile) + 1];
    for (int entry = index.tileFirst[std::size_t(tile)]; entry < end; ++entry) {
        const int cell = index.tileCells[std::size_t(entry)];
        if (CellContains(index.cells[std::size_t(cell)], px, py)) {
            return cell;
        }
    }
    return kNoCell;
}

} // namespace meshbend
