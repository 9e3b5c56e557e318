#pragma once

#include "ModelSpace.h"
#include "WarpPoint.h"

#include <bit>
#include <cstddef>
#include <cstdint>

namespace meshbend {

inline constexpr int kSideCount = 4; // left, right, top, bottom
inline constexpr int kCurveRows = 4; // the common curve, then red, green and blue
inline constexpr int kCurvePoints = 16;
inline constexpr int kColourCount = 3; // red, green, blue
inline constexpr int kRampEntries = 8;
inline constexpr int kBrightBandPositions = 4;
inline constexpr int kBrightBandLevels = 3;

enum GuidePoint
{
    kGuideTopCentre = 0,
    kGuideCentre = 1,
    kGuideBottomCentre = 2,
    kGuideLeftMiddle = 3,
    kGuideRightMiddle = 4,
};

// Keystone corners and their offsets are kept in this order.
enum KeystoneCorner
{
    kCornerTopLeft = 0,
    kCornerTopRight = 1,
    kCornerBottomLeft = 2,
    kCornerBottomRight = 3,
};

// The editable warp and blend settings of one channel. Its bytes are also the channel's snapshot
// file, so the layout is a file format: little-endian, IEEE single floats, 32-bit ints, no padding.
struct WarpSnapshot
{
    WarpPoint grid[kGridRowSlots][kGridColumnSlots];
    WarpPoint guides[kGuidePointCount];
    float horizontalShift;
    float previousHorizontalShift; // the shift before the latest grab
    float keystoneOrigin[2];       // the top-left corner at the last keystone update
    float keystoneMatrix[9];       // row-major; maps the current keystone back to the rectangle
    float keystoneCorners[8];      // (x, y) per KeystoneCorner
    float keystoneCornerOffsets[8];
    std::int32_t leftBandOn;
    std::int32_t rightBandOn;
    float leftBandWidth;
    float rightBandWidth;
    float leftBlackRemoval;
    float rightBlackRemoval;
    float leftGamma;
    float rightGamma;
    std::int32_t topBandOn;
    std::int32_t bottomBandOn;
    float topBandWidth;
    float bottomBandWidth;
    float topBlackRemoval;
    float bottomBlackRemoval;
    float topGamma;
    float bottomGamma;
    float bowBias; // added to the column factors when a bow re-spaces its edge
    float shiftFraction;
    std::int32_t gridColour; // bit 0 red, bit 1 green, bit 2 blue
    std::int32_t cropX;
    std::int32_t cropY;
    std::int32_t cropWidth;
    std::int32_t cropHeight;
    std::int32_t contrast[kColourCount];
    std::int32_t brightness[kColourCount];
    std::int32_t brightBandPosition[kBrightBandPositions];
    std::int32_t brightBandLevel[kBrightBandLevels];
    std::int32_t brightBandParameter;
    std::int32_t blendCurves[kSideCount][kCurveRows][kCurvePoints];
    std::int32_t colourRamps[kColourCount][kRampEntries];
};

inline constexpr std::size_t kSnapshotBytes = 12344;

static_assert(std::endian::native == std::endian::little,
              "snapshot files are raw little-endian bytes");
static_assert(sizeof(float) == 4 && sizeof(WarpPoint) == 16);
static_assert(sizeof(WarpSnapshot) == kSnapshotBytes);
static_assert(offsetof(WarpSnapshot, guides) == 10880);
static_assert(offsetof(WarpSnapshot, horizontalShift) == 10960);
static_assert(offsetof(WarpSnapshot, previousHorizontalShift) == 10964);
static_assert(offsetof(WarpSnapshot, keystoneOrigin) == 10968);
static_assert(offsetof(WarpSnapshot, keystoneMatrix) == 10976);
static_assert(offsetof(WarpSnapshot, keystoneCorners) == 11012);
static_assert(offsetof(WarpSnapshot, keystoneCornerOffsets) == 11044);
static_assert(offsetof(WarpSnapshot, leftBandOn) == 11076);
static_assert(offsetof(WarpSnapshot, rightBandOn) == 11080);
static_assert(offsetof(WarpSnapshot, leftBandWidth) == 11084);
static_assert(offsetof(WarpSnapshot, rightBandWidth) == 11088);
static_assert(offsetof(WarpSnapshot, leftBlackRemoval) == 11092);
static_assert(offsetof(WarpSnapshot, rightBlackRemoval) == 11096);
static_assert(offsetof(WarpSnapshot, leftGamma) == 11100);
static_assert(offsetof(WarpSnapshot, rightGamma) == 11104);
static_assert(offsetof(WarpSnapshot, topBandOn) == 11108);
static_assert(offsetof(WarpSnapshot, bottomBandOn) == 11112);
static_assert(offsetof(WarpSnapshot, topBandWidth) == 11116);
static_assert(offsetof(WarpSnapshot, bottomBandWidth) == 11120);
static_assert(offsetof(WarpSnapshot, topBlackRemoval) == 11124);
static_assert(offsetof(WarpSnapshot, bottomBlackRemoval) == 11128);
static_assert(offsetof(WarpSnapshot, topGamma) == 11132);
static_assert(offsetof(WarpSnapshot, bottomGamma) == 11136);
static_assert(offsetof(WarpSnapshot, bowBias) == 11140);
static_assert(offsetof(WarpSnapshot, shiftFraction) == 11144);
static_assert(offsetof(WarpSnapshot, gridColour) == 11148);
static_assert(offsetof(WarpSnapshot, cropX) == 11152);
static_assert(offsetof(WarpSnapshot, cropY) == 11156);
static_assert(offsetof(WarpSnapshot, cropWidth) == 11160);
static_assert(offsetof(WarpSnapshot, cropHeight) == 11164);
static_assert(offsetof(WarpSnapshot, contrast) == 11168);
static_assert(offsetof(WarpSnapshot, brightness) == 11180);
static_assert(offsetof(WarpSnapshot, brightBandPosition) == 11192);
static_assert(offsetof(WarpSnapshot, brightBandLevel) == 11208);
static_assert(offsetof(WarpSnapshot, brightBandParameter) == 11220);
static_assert(offsetof(WarpSnapshot, blendCurves) == 11224);
static_assert(offsetof(WarpSnapshot, colourRamps) == 12248);

} // namespace meshbend
