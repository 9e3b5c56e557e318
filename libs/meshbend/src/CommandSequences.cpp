/*
 * Writes blend-curve points and colour-ramp entries into the live snapshot from codes that arrive
 * one at a time. Each of the two kinds has its own counter, which holds the selector while the
 * points after it are counted. EndInterruptedSequences has to see a code before it is passed on,
 * or an old count could survive.
 */
#include "CommandSequences.h"

#include "BlendCurves.h"

#include <algorithm>

namespace meshbend {

namespace {

constexpr int kRampLevelMax = 255;

struct Sequence
{
    int position = 0; // 0 waits for the selector
    unsigned selector = 0;

    // Takes one code; returns the point index it carries, or -1 for the selector.
    int Take(unsigned value, int points)
    {
        if (position == 0) {
            selector = value;
            position = 1;
            return -1;
        }
        // With 16 points, position 1 gives point 0 and position 16 gives point 15, after which
        // position 0 waits for the next selector.
        const int point = position - 1;
        position = position == points ? 0 : position + 1;
        return point;
    }
};

Sequence g_curveSequence;
Sequence g_rampSequence;

} // namespace

void EndInterruptedSequences(unsigned code)
{
    if (code < kCurveSequenceFirst || code > kCurveSequenceLast) {
        g_curveSequence = {};
    }
    if (code < kRampSequenceFirst || code > kRampSequenceLast) {
        g_rampSequence = {};
    }
}

void ContinueCurveSequence(WarpChannelState& state, unsigned value)
{
    const int point = g_curveSequence.Take(value, kCurvePoints);
    const unsigned selector = g_curveSequence.selector;
    // The code was counted before this test, so the points that follow an unknown selector are
    // swallowed instead of being read as selectors.
    if (point < 0 || selector < 1 || selector > unsigned(kSideCount * kCurveRows)) {
        return;
    }
    // Selector 7 gives side 1, row 2: 6 / 4 = 1 and 6 % 4 = 2.
    const int side = int(selector - 1) / kCurveRows;
    const int row = int(selector - 1) % kCurveRows;
    // Points are levels of 0 to 1024, as the controller and the snapshot file take them.
    const std::int32_t level = std::min(std::int32_t(value), kCurveFull);
    auto& curves = state.Live().blendCurves[side];
    if (row == 0) {
        for (auto& curveRow : curves) {
            curveRow[point] = level;
        }
    } else {
        curves[row][point] = level;
    }
}

void ContinueRampSequence(WarpChannelState& state, unsigned value)
{
    const int entry = g_rampSequence.Take(value, kRampEntries);
    const unsigned selector = g_rampSequence.selector;
    if (entry < 0 || selector < 1 || selector > unsigned(kColourCount)) {
        return;
    }
    state.Live().colourRamps[selector - 1][entry] =
        std::min(std::int32_t(value), std::int32_t(kRampLevelMax));
}

} // namespace meshbend
