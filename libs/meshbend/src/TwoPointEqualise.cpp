#include "TwoPointEqualise.h"

#include "GeometryGuard.h"
#include "LineMoves.h"

#include <algorithm>
#include <utility>

namespace meshbend {

namespace {

// The regular columns of a shifted lattice, which has border columns at x = 1 and x = 640 besides.
constexpr int kFirstRegularColumn = 1;
constexpr int kLastRegularColumn = kGridColumnSlots - 2;

// Which lines an equalise moves, and the coordinate that it evens out along them.
struct LineAxis
{
    bool rows; // rows are moved, measured in y along the middle column; else columns, in x
};

float Coordinate(const WarpPoint& point, LineAxis axis)
{
    return axis.rows ? point.curY : point.curX;
}

WarpPoint& PointOn(WarpChannelState& state, LineAxis axis, int line, int across)
{
    return axis.rows ? state.Live().grid[line][across] : state.Live().grid[across][line];
}

// Where a guide point lies between the lines it sits among, measured along the line across it.
struct GuidePlace
{
    int guide;
    int across; // the line across the moved ones that the guide sits on
    int line;   // the moved-line index below the guide
    float share;
    bool found;
};

GuidePlace PlaceOfGuide(WarpChannelState& state, LineAxis axis, int guide, int across,
                        int lineCount)
{
    const float position = Coordinate(state.Live().guides[guide], axis);
    for (int line = 0; line + 1 < lineCount; ++line) {
        const float from = Coordinate(PointOn(state, axis, line, across), axis);
        const float to = Coordinate(PointOn(state, axis, line + 1, across), axis);
        if (from != to && position >= std::min(from, to) && position <= std::max(from, to)) {
            return {guide, across, line, (position - from) / (to - from), true};
        }
    }
    return {guide, across, 0, 0.0f, false};
}

void RestorePlace(WarpChannelState& state, LineAxis axis, const GuidePlace& place)
{
    if (!place.found) {
        return;
    }
    const float from = Coordinate(PointOn(state, axis, place.line, place.across), axis);
    const float to = Coordinate(PointOn(state, axis, place.line + 1, place.across), axis);
    WarpPoint& guide = state.Live().guides[place.guide];
    (axis.rows ? guide.curY : guide.curX) = from + place.share * (to - from);
}

void EqualiseLines(WarpChannelState& state, LineAxis axis, int first, int second)
{
    const int lineCount = axis.rows ? state.gridRows : state.gridColumns;
    const int acrossCount = axis.rows ? state.gridColumns : state.gridRows;
    const int middle = acrossCount / 2;
    // The side guides sit on the first and last columns, the centre guides on the edge rows.
    const GuidePlace places[2] = {
        axis.rows ? PlaceOfGuide(state, axis, kGuideLeftMiddle, 0, lineCount)
                  : PlaceOfGuide(state, axis, kGuideTopCentre, 0, lineCount),
        axis.rows ? PlaceOfGuide(state, axis, kGuideRightMiddle, acrossCount - 1, lineCount)
                  : PlaceOfGuide(state, axis, kGuideBottomCentre, acrossCount - 1, lineCount),
    };

    const float start = Coordinate(PointOn(state, axis, first, middle), axis);
    const float end = Coordinate(PointOn(state, axis, second, middle), axis);
    for (int line = first + 1; line < second; ++line) {
        const float target = start + (end - start) * float(line - first) / float(second - first);
        const float delta = target - Coordinate(PointOn(state, axis, line, middle), axis);
        const int neighbour = delta > 0.0f ? line + 1 : line - 1;
        const float gap = Coordinate(PointOn(state, axis, neighbour, middle), axis) -
                          Coordinate(PointOn(state, axis, line, middle), axis);
        if (delta == 0.0f || gap == 0.0f) {
            continue;
        }
        if (axis.rows) {
            LeanRow(state, line, neighbour, delta / gap, LeanWeight::Uniform);
        } else {
            LeanColumn(state, line, neighbour, delta / gap, LeanWeight::Uniform);
        }
    }
    for (const GuidePlace& place : places) {
        RestorePlace(state, axis, place);
    }
}

} // namespace

void EqualiseBetween(WarpChannelState& state, int firstRow, int firstColumn, int secondRow,
                     int secondColumn)
{
    if (firstRow > secondRow) {
        std::swap(firstRow, secondRow);
    }
    if (firstColumn > secondColumn) {
        std::swap(firstColumn, secondColumn);
    }
    // With a shifted lattice the border columns are not regular ones and are left out.
    if (state.Live().horizontalShift != 0.0f) {
        firstColumn = std::clamp(firstColumn, kFirstRegularColumn, kLastRegularColumn);
        secondColumn = std::clamp(secondColumn, kFirstRegularColumn, kLastRegularColumn);
    }
    const int lastRow = state.gridRows - 1;
    const int lastColumn = state.gridColumns - 1;
    firstRow = std::clamp(firstRow, 0, lastRow);
    secondRow = std::clamp(secondRow, 0, lastRow);
    firstColumn = std::clamp(firstColumn, 0, lastColumn);
    secondColumn = std::clamp(secondColumn, 0, lastColumn);
    const bool rows = secondColumn - firstColumn <= secondRow - firstRow;
    EditGeometry(state, [&] {
        if (rows) {
            EqualiseLines(state, LineAxis{true}, firstRow, secondRow);
        } else {
            EqualiseLines(state, LineAxis{false}, firstColumn, secondColumn);
        }
        return true;
    });
}

} // namespace meshbend
