/*
 * Works out which output cells a window rectangle touches. Cell sizes become running right and
 * bottom edges, a rectangle is compared with these edges to get a span of rows and columns, and
 * the cells of the walls before it are added as a base, so that a row and column become one index
 * into counters shared by all walls. Counting a window's cores needs only the edges of a single
 * layout.
 */
#include "wall/model/WallCells.h"

#include "models/LayoutCells.h"

#include <algorithm>
#include <climits>

namespace WallCells {
namespace {

using CellTexts = std::array<QString, kCellCount>;

// Column c is as wide as cell c and row r as high as cell r x columns; rows whose first cell lies
// beyond the table have no height to read and are left out.
Grid MakeGrid(int columns, int rows, const CellTexts& widths, const CellTexts& heights)
{
    Grid grid;
    columns = std::clamp(columns, 0, kCellCount);
    if (columns == 0) {
        return grid;
    }
    // Rounded up, so that a last row that is only partly in the table still counts: a table of 10
    // cells with 4 columns would give 13 / 4 = 3 rows, the third starting at cell 8.
    rows = std::clamp(rows, 0, (kCellCount + columns - 1) / columns);
    long long edge = 0;
    for (int c = 0; c < columns; ++c) {
        edge += LayoutNumber(widths[static_cast<std::size_t>(c)]);
        // The sum runs in a wider type and is clamped only when stored, so large sizes cannot
        // overflow. Widths 1920 and 1920 give edges 1920 and 3840; the outer edge at 0 is not
        // stored.
        grid.columnEdges.push_back(static_cast<int>(std::clamp<long long>(edge, INT_MIN, INT_MAX)));
    }
    edge = 0;
    for (int r = 0; r < rows; ++r) {
        edge += LayoutNumber(heights[static_cast<std::size_t>(r * columns)]);
        grid.rowEdges.push_back(static_cast<int>(std::clamp<long long>(edge, INT_MIN, INT_MAX)));
    }
    return grid;
}

// The first index whose edge lies beyond start, 0 when none does.
int FirstCovered(const std::vector<int>& edges, int start)
{
    // A start exactly on an edge belongs to the next cell: with edges 1920 and 3840, start 1920
    // gives index 1.
    const auto found =
        std::find_if(edges.begin(), edges.end(), [start](int edge) { return start < edge; });
    return found == edges.end() ? 0 : static_cast<int>(found - edges.begin());
}

// One past the first index whose edge reaches end, 0 when none does or end is not positive.
int EndCovered(const std::vector<int>& edges, int end)
{
    if (end <= 0) {
        return 0;
    }
    // An end exactly on an edge stays in the cell before it: with the same edges, end 1920 gives
    // 1, so the next cell is not covered.
    const auto found =
        std::find_if(edges.begin(), edges.end(), [end](int edge) { return end <= edge; });
    return found == edges.end() ? 0 : static_cast<int>(found - edges.begin()) + 1;
}

// 1 + the number of edges strictly inside (start, end).
int Spanned(const std::vector<int>& edges, int start, int end)
{
    return 1 + static_cast<int>(std::count_if(edges.begin(), edges.end(), [&](int edge) {
               return start < edge && edge < end;
           }));
}

void Mark(const Place& place, const IntRect& rect, int step, Counters& counters)
{
    const Span span = CoveredCells(place.grid, rect);
    // An end of 0 makes the span empty, so a rectangle that reaches past the last edge in either
    // direction marks no cell.
    for (int row = span.firstRow; row < span.endRow; ++row) {
        for (int column = span.firstColumn; column < span.endColumn; ++column) {
            const int cell = place.CellNumber(row, column);
            if (cell >= 0) {
                counters[static_cast<std::size_t>(cell)] += step;
            }
        }
    }
}

} // namespace

Grid GridOf(const ScreenGroupInfo& wall)
{
    return MakeGrid(LayoutNumber(wall.columnCountText), LayoutNumber(wall.rowCountText),
                    wall.cellWidthTexts, wall.cellHeightTexts);
}

Grid GridOf(const ScreenLayout& layout)
{
    return MakeGrid(layout.columns, layout.rows, layout.cellWidthTexts, layout.cellHeightTexts);
}

Span CoveredCells(const Grid& grid, const IntRect& rect)
{
    return {FirstCovered(grid.columnEdges, rect.left), EndCovered(grid.columnEdges, rect.right),
            FirstCovered(grid.rowEdges, rect.top), EndCovered(grid.rowEdges, rect.bottom)};
}

int Place::CellNumber(int row, int column) const
{
    // Computed in a wider type so that the range check below sees the true number, not an
    // overflowed one.
    const long long cell =
        static_cast<long long>(base) + static_cast<long long>(row) * grid.Columns() + column;
    return cell >= 0 && cell < kCellCount ? static_cast<int>(cell) : -1;
}

Place PlaceOf(std::span<const ScreenGroupInfo> walls, int wall)
{
    Place place;
    if (wall < 1 || wall > static_cast<int>(walls.size())) {
        // With this base no row and column from 0 up has a cell number, so an unknown wall marks
        // nothing.
        place.base = kCellCount;
        return place;
    }
    for (int before = 1; before < wall; ++before) {
        const Grid grid = GridOf(walls[static_cast<std::size_t>(before - 1)]);
        // Cells are numbered through all walls in order: after walls of 2 x 2 and 3 x 1 cells, the
        // third starts at 7. The cap keeps the sum within the table.
        place.base = std::min(place.base + grid.Columns() * grid.Rows(), kCellCount);
    }
    place.grid = GridOf(walls[static_cast<std::size_t>(wall - 1)]);
    return place;
}

void MarkOutputUsage(std::span<const ScreenGroupInfo> walls, int wall, const IntRect& rect,
                     const IntRect& subtract, Counters& usage)
{
    const Place place = PlaceOf(walls, wall);
    // Collected apart and then added, so usage keeps what earlier calls counted. A cell under both
    // rectangles changes by 0, one under subtract alone by -1.
    Counters counters = {};
    Mark(place, rect, 1, counters);
    Mark(place, subtract, -1, counters);
    for (std::size_t cell = 0; cell < usage.size(); ++cell) {
        usage[cell] += counters[cell];
    }
}

int CountWindowCores(const ScreenLayout& layout, const IntRect& wallRect)
{
    // Needed because Spanned gives at least 1, even for a rectangle without area.
    if (wallRect.left == wallRect.right || wallRect.top == wallRect.bottom) {
        return 0;
    }
    const Grid grid = GridOf(layout);
    const int columns = Spanned(grid.columnEdges, wallRect.left, wallRect.right);
    const int rows = Spanned(grid.rowEdges, wallRect.top, wallRect.bottom);
    // Two columns share a core, an odd one takes its own, and rows are not paired: 3 columns by 2
    // rows give (3 + 1) / 2 * 2 = 4.
    return (columns + 1) / 2 * rows;
}

} // namespace WallCells
