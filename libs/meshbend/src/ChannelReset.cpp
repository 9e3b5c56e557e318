/*
 * Writes a channel's initial values into its live snapshot and editing fields, then derives the
 * blend curves and the lattice. These two steps come last because they work on the state just
 * written. The map and the preview are not rebuilt here, so a caller that wants them current has
 * to ask for a rebuild.
 */
#include "ChannelReset.h"

#include "BlendCurves.h"
#include "Lattice.h"

#include <algorithm>

namespace meshbend {

namespace {

constexpr float kIdentity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
// Corners as x, y pairs in the order (1, 1), (width, 1), (1, height), (width, height); model
// coordinates start at 1, not 0.
constexpr float kModelCorners[8] = {1,           1,           kModelWidth, 1, 1, kModelHeight,
                                    kModelWidth, kModelHeight};
constexpr float kCentreX = kModelWidth / 2;
constexpr float kCentreY = kModelHeight / 2;
// The two halves of each entry are equal, so a reset guide point has its current position on its
// reference position.
constexpr WarpPoint kGuideHome[kGuidePointCount] = {
    {kCentreX, 1, kCentreX, 1},
    {kCentreX, kCentreY, kCentreX, kCentreY},
    {kCentreX, kModelHeight, kCentreX, kModelHeight},
    {1, kCentreY, 1, kCentreY},
    {kModelWidth, kCentreY, kModelWidth, kCentreY},
};
constexpr std::int32_t kRampHome[kRampEntries] = {255, 224, 192, 160, 128, 96, 64, 32};
constexpr std::int32_t kContrastHome = 128;
constexpr float kSideGammaHome = 8.0f; // left and right; top and bottom start at 0
constexpr std::int32_t kBrightBandParameterHome = 8;

} // namespace

void ResetChannel(WarpChannelState& state)
{
    WarpSnapshot& live = state.Live();
    // The angle and the zoom must return to 0 together with the keystone corners, since later
    // commands move the keystone by the difference from them. With an angle of 30 left here, a
    // command for 30 would find no change and leave the corners home.
    state.rotationAngle = 0.0f;
    state.zoomValue = 0.0f;
    live.horizontalShift = 0.0f;
    live.previousHorizontalShift = 0.0f;
    state.selectedRow = kNoSelection;
    state.selectedColumn = kNoSelection;
    state.selectedGuide = kNoSelection;
    live.keystoneOrigin[0] = 1.0f;
    live.keystoneOrigin[1] = 1.0f;
    std::copy(std::begin(kModelCorners), std::end(kModelCorners), live.keystoneCorners);
    std::fill(std::begin(live.keystoneCornerOffsets), std::end(live.keystoneCornerOffsets), 0.0f);
    std::copy(std::begin(kIdentity), std::end(kIdentity), live.keystoneMatrix);
    state.windowHeight = kModelHeight;
    state.windowWidth = kModelWidth;
    state.windowX = 0;
    state.windowY = 0;
    live.cropHeight = kModelHeight;
    live.cropWidth = kModelWidth;
    state.editMode = 1;
    state.twoPointState = kTwoPointIdle;
    state.pointHeld = 0;
    state.rotated = false;
    state.zoomed = false;
    state.keystoneCornersOn = true;

    live.leftBandOn = live.rightBandOn = live.topBandOn = live.bottomBandOn = 0;
    live.leftBandWidth = live.rightBandWidth = live.topBandWidth = live.bottomBandWidth = 0.0f;
    live.leftBlackRemoval = live.rightBlackRemoval = 0.0f;
    live.topBlackRemoval = live.bottomBlackRemoval = 0.0f;
    live.leftGamma = live.rightGamma = kSideGammaHome;
    live.topGamma = live.bottomGamma = 0.0f;
    // Contrast is stored as sent, 0 to 255, and rests at 128. Brightness is stored with 128
    // already subtracted, so its rest value is 0.
    std::fill(std::begin(live.contrast), std::end(live.contrast), kContrastHome);
    std::fill(std::begin(live.brightness), std::end(live.brightness), 0);
    std::fill(std::begin(live.brightBandPosition), std::end(live.brightBandPosition), 0);
    std::fill(std::begin(live.brightBandLevel), std::end(live.brightBandLevel), 0);
    live.brightBandParameter = kBrightBandParameterHome;
    live.gridColour = 1;
    live.cropX = 0;
    live.cropY = 0;
    live.bowBias = 0.0f;
    live.shiftFraction = 0.0f;
    std::copy(std::begin(kGuideHome), std::end(kGuideHome), live.guides);
    for (auto& ramp : live.colourRamps) {
        std::copy(std::begin(kRampHome), std::end(kRampHome), ramp);
    }

    GenerateBlendCurves(live);
    RebuildLattice(state, true);
}

} // namespace meshbend
