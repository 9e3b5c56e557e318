#pragma once

#include "WarpChannelState.h"

namespace meshbend {

// How much of a lean each point along a line takes: all of it, or a share that falls linearly
// from 1 at the line's first point to 0 at its last, or the other way round.
enum class LeanWeight
{
    Uniform,
    FullAtFirst,
    FullAtLast,
};

// Moves every point of the column by (weight x t) times its offset to the point of column toward
// in the same row.
void LeanColumn(WarpChannelState& state, int column, int toward, float t, LeanWeight weight);

// Moves every point of the row by (weight x t) times its offset to the point of row toward in the
// same column.
void LeanRow(WarpChannelState& state, int row, int toward, float t, LeanWeight weight);

// Scales the column about its point in anchorRow, which stays.
void ScaleColumn(WarpChannelState& state, int column, int anchorRow, float factor);

// Scales the row about its point in anchorColumn, which stays.
void ScaleRow(WarpChannelState& state, int row, int anchorColumn, float factor);

// Moves the selected grid point toward (x, y): alone while the line-drag flag is clear, else with
// its whole grid line (or lines); then refreshes the keystone corner offsets.
void MoveGridPoint(WarpChannelState& state, float x, float y);

} // namespace meshbend
