/*
 * Checks a snapshot field by field and reports the first fault as a fixed message, or null when
 * there is none. FindSnapshotFault runs the checks in order: geometry, shifts, lattice, bow bias,
 * blend bands, then picture settings. The order matters, because the lattice is built from the
 * stored shift, which must have passed its own range check first. GeometryWithinLimits also stands
 * alone as a plain yes or no. Nothing here changes the snapshot.
 */
#include "SnapshotValidation.h"

#include "BandSide.h"
#include "Lattice.h"

#include <cmath>
#include <cstdint>

namespace meshbend {

namespace {

// Shifts are set in tenths of a pixel from 0 to 4999.9.
constexpr float kMaxHorizontalShift = 5000.0f;
// The bias has no command; a stored one only needs to stay small enough for the record.
constexpr float kMaxBowBias = 32767.0f;

bool Within(float value, float low, float high)
{
    // Both ends are allowed. A NaN fails both comparisons, so it is refused without a separate
    // test.
    return value >= low && value <= high;
}

bool Within(std::int32_t value, std::int32_t low, std::int32_t high)
{
    return value >= low && value <= high;
}

bool CoordinateWithin(float value, float limit)
{
    return std::isfinite(value) && std::fabs(value) <= limit;
}

bool PointWithin(const WarpPoint& point)
{
    return CoordinateWithin(point.refX, kCoordinateLimit) &&
           CoordinateWithin(point.refY, kCoordinateLimit) &&
           CoordinateWithin(point.curX, kCoordinateLimit) &&
           CoordinateWithin(point.curY, kCoordinateLimit);
}

// T is deduced from the array and from both bounds, so the bounds must have exactly the element
// type or the call does not compile.
template <typename T, std::size_t N>
bool AllWithin(const T (&values)[N], T low, T high)
{
    for (const T& value : values) {
        if (!Within(value, low, high)) {
            return false;
        }
    }
    return true;
}

// Compares only the reference positions, and only for the rows and columns the lattice has at this
// shift. The current positions may lie anywhere within the coordinate limit.
bool GridOnLattice(const WarpSnapshot& snapshot)
{
    const LatticeLines lines = BuildLattice(snapshot.horizontalShift);
    for (int row = 0; row < lines.rowCount; ++row) {
        for (int column = 0; column < lines.columnCount; ++column) {
            const WarpPoint& point = snapshot.grid[row][column];
            // Lattice positions are whole numbers, which a float holds exactly.
            if (point.refX != lines.columnX[column] || point.refY != lines.rowY[row]) {
                return false;
            }
        }
    }
    return true;
}

const char* FindBandFault(const WarpSnapshot& snapshot)
{
    // Each BandSide names its snapshot fields through member pointers, so one loop serves every
    // side in the table and each side brings its own greatest width.
    for (const BandSide& side : kBandSides) {
        if (!Within(snapshot.*side.on, 0, 1)) {
            return "a band switch is neither 0 nor 1";
        }
        if (!Within(snapshot.*side.width, 0.0f, side.maxWidth)) {
            return "a band width is out of range";
        }
        if (!Within(snapshot.*side.blackRemoval, 0.0f, kMaxBlackRemoval)) {
            return "a black-band removal is out of range";
        }
        if (!Within(snapshot.*side.gamma, 0.0f, kMaxGamma)) {
            return "a gamma setting is out of range";
        }
    }
    return nullptr;
}

const char* FindPictureFault(const WarpSnapshot& snapshot)
{
    // The colour is three bits, one per component; 0 would draw the grid lines black inside the
    // bands.
    if (!Within(snapshot.gridColour, 1, 7)) {
        return "the grid colour is out of range";
    }
    if (!Within(snapshot.cropX, 0, 9999) || !Within(snapshot.cropY, 0, 2999) ||
        !Within(snapshot.cropWidth, 64, 10063) || !Within(snapshot.cropHeight, 64, 5063)) {
        return "the crop is out of range";
    }
    if (!AllWithin(snapshot.contrast, 0, 255) || !AllWithin(snapshot.brightness, -128, 127)) {
        return "a contrast or brightness is out of range";
    }
    if (!AllWithin(snapshot.brightBandPosition, 0, 3999) ||
        !AllWithin(snapshot.brightBandLevel, 0, 255) ||
        !Within(snapshot.brightBandParameter, 0, 499)) {
        return "a bright-band setting is out of range";
    }
    for (const auto& side : snapshot.blendCurves) {
        for (const auto& row : side) {
            if (!AllWithin(row, 0, 1024)) {
                return "a blend-curve point is out of range";
            }
        }
    }
    for (const auto& ramp : snapshot.colourRamps) {
        if (!AllWithin(ramp, 0, 255)) {
            return "a colour-ramp level is out of range";
        }
    }
    return nullptr;
}

} // namespace

// Walks the whole grid array, including cells that the lattice of the current shift does not use,
// so a bad number cannot wait there for a later shift.
bool GeometryWithinLimits(const WarpSnapshot& snapshot)
{
    for (const auto& row : snapshot.grid) {
        for (const WarpPoint& point : row) {
            if (!PointWithin(point)) {
                return false;
            }
        }
    }
    for (const WarpPoint& guide : snapshot.guides) {
        if (!PointWithin(guide)) {
            return false;
        }
    }
    // Offsets may reach twice the limit, which is how far apart two coordinates within it can lie.
    for (int i = 0; i < 8; ++i) {
        if (!CoordinateWithin(snapshot.keystoneCorners[i], kCoordinateLimit) ||
            !CoordinateWithin(snapshot.keystoneCornerOffsets[i], 2.0f * kCoordinateLimit)) {
            return false;
        }
    }
    // Matrix elements have no range of their own; they only have to be finite.
    for (float value : snapshot.keystoneMatrix) {
        if (!std::isfinite(value)) {
            return false;
        }
    }
    return CoordinateWithin(snapshot.keystoneOrigin[0], kCoordinateLimit) &&
           CoordinateWithin(snapshot.keystoneOrigin[1], kCoordinateLimit);
}

// The returned text is a string literal, so the caller may keep the pointer and must not free it.
const char* FindSnapshotFault(const WarpSnapshot& snapshot)
{
    if (!GeometryWithinLimits(snapshot)) {
        return "a point or the keystone is not finite or out of range";
    }
    if (!Within(snapshot.horizontalShift, 0.0f, kMaxHorizontalShift) ||
        !Within(snapshot.previousHorizontalShift, 0.0f, kMaxHorizontalShift) ||
        !Within(snapshot.shiftFraction, 0.0f, 1.0f)) {
        return "the horizontal shift is out of range";
    }
    // The comparison is exact, so a grid saved for one shift and paired with a shift that gives
    // another lattice is refused.
    if (!GridOnLattice(snapshot)) {
        return "the grid does not sit on its lattice";
    }
    if (!Within(snapshot.bowBias, -kMaxBowBias, kMaxBowBias)) {
        return "the bow bias is out of range";
    }
    if (const char* fault = FindBandFault(snapshot)) {
        return fault;
    }
    return FindPictureFault(snapshot);
}

} // namespace meshbend
