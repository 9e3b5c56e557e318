#include "CommandTable.h"

#include "BandSide.h"
#include "ChannelReset.h"
#include "MoveOperation.h"
#include "SnapshotFile.h"
#include "UndoHistory.h"
#include "meshbend.h"

#include <algorithm>
#include <cstdio>

namespace meshbend {

namespace {

struct Command
{
    int channel;
    WarpChannelState& state;
    unsigned value; // the code minus the first code of its entry
    int argument;   // the entry's argument, such as a side
};

// One entry serves the codes first to last; its handler returns follow-ups beyond the entry's own.
struct CommandEntry
{
    unsigned first;
    unsigned last;
    unsigned (*run)(const Command&);
    int argument;
    unsigned followUps;
};

// Gamma codes carry the setting ten above their first code; the ten codes below and the codes past
// 30 all mean the steepest setting.
constexpr int kGammaCodeOffset = 10;
constexpr unsigned kRotationZero = 180;

unsigned UndoGrab(const Command& command)
{
    UndoLatestGrab(command.state);
    return 0;
}

unsigned ResetGrid(const Command& command)
{
    std::printf("initial grid\n");
    ResetChannel(command.state);
    return 0;
}

unsigned SetEditMode(const Command& command)
{
    command.state.editMode = int(command.value);
    return 0;
}

unsigned SaveSnapshot(const Command& command)
{
    SaveSnapshotFile(command.channel, command.state.Live());
    return 0;
}

unsigned LoadSnapshot(const Command& command)
{
    if (LoadSnapshotFile(command.channel, command.state.Live()) == SnapshotLoad::Missing) {
        ResetChannel(command.state);
        return kFollowResetRebuild;
    }
    return kFollowRebuild;
}

unsigned ArmEqualise(const Command& command)
{
    command.state.twoPointState = kTwoPointArmed;
    return 0;
}

unsigned ToggleKeystoneCorners(const Command& command)
{
    command.state.keystoneCornersOn = !command.state.keystoneCornersOn;
    return 0;
}

// The position a rotation or zoom hands to the move operation: that of the selected point, so
// that a selected keystone corner stays where it is while the keystone turns or shrinks.
void SelectedPosition(const WarpChannelState& state, float& x, float& y)
{
    const WarpSnapshot& live = state.Live();
    x = 0.0f;
    y = 0.0f;
    if (state.selectedRow >= 0 && state.selectedRow < state.gridRows && state.selectedColumn >= 0 &&
        state.selectedColumn < state.gridColumns) {
        x = live.grid[state.selectedRow][state.selectedColumn].curX;
        y = live.grid[state.selectedRow][state.selectedColumn].curY;
    } else if (state.selectedGuide >= 0 && state.selectedGuide < kGuidePointCount) {
        x = live.guides[state.selectedGuide].curX;
        y = live.guides[state.selectedGuide].curY;
    }
}

// The rotation angle and the zoom value are absolute; the keystone moves by the change. A change
// that the keystone cannot take keeps the previous value, so that the next one starts from the
// keystone as it is.
bool MoveKeystoneBy(WarpChannelState& state, float rotation, float zoom)
{
    if (rotation == 0.0f && zoom == 0.0f) {
        return true;
    }
    float x = 0.0f;
    float y = 0.0f;
    SelectedPosition(state, x, y);
    return ApplyMove(state, x, y, rotation, zoom);
}

unsigned SetRotation(const Command& command)
{
    WarpChannelState& state = command.state;
    const float angle = float(command.value) - float(kRotationZero);
    if (MoveKeystoneBy(state, angle - state.rotationAngle, 0.0f)) {
        state.rotationAngle = angle;
        state.rotated = angle != 0.0f;
    }
    return 0;
}

unsigned SetZoom(const Command& command)
{
    WarpChannelState& state = command.state;
    const float zoom = float(command.value);
    if (MoveKeystoneBy(state, 0.0f, zoom - state.zoomValue)) {
        state.zoomValue = zoom;
        state.zoomed = zoom != 0.0f;
    }
    return 0;
}

unsigned SetBandOn(const Command& command)
{
    command.state.Live().*kBandSides[command.argument].on = std::int32_t(command.value);
    return 0;
}

unsigned SetBandWidth(const Command& command)
{
    const BandSide& side = kBandSides[command.argument];
    command.state.Live().*side.width = std::min(float(command.value), side.maxWidth);
    return 0;
}

unsigned SetGamma(const Command& command)
{
    const int setting = int(command.value) - kGammaCodeOffset;
    const bool regular = setting >= 0 && setting < int(kMaxGamma);
    command.state.Live().*kBandSides[command.argument].gamma = regular ? float(setting) : kMaxGamma;
    return 0;
}

unsigned SetBlackRemoval(const Command& command)
{
    command.state.Live().*kBandSides[command.argument].blackRemoval = float(command.value);
    return 0;
}

constexpr unsigned kCurvesOnPreview = kFollowCurves | kFollowRebuild;

// Key codes, looked up first.
constexpr CommandEntry kKeyCommands[] = {
    {MESHBEND_KEY_BACKSPACE, MESHBEND_KEY_BACKSPACE, UndoGrab, 0, kFollowRebuild | kFollowEncode},
    {MESHBEND_KEY_SPACE, MESHBEND_KEY_SPACE, ResetGrid, 0, kFollowResetRebuild | kFollowEncode},
    {MESHBEND_KEY_0, MESHBEND_KEY_9, SetEditMode, 0, kFollowRebuild},
    {MESHBEND_KEY_B, MESHBEND_KEY_B, SaveSnapshot, 0, 0},
    {MESHBEND_KEY_H, MESHBEND_KEY_H, LoadSnapshot, 0, kFollowEncode},
    {MESHBEND_KEY_E, MESHBEND_KEY_E, ArmEqualise, 0, 0},
    {MESHBEND_KEY_G, MESHBEND_KEY_G, ToggleKeystoneCorners, 0, kFollowRebuild | kFollowEncode},
};

// Numeric commands: a base plus a value, tested in this order.
constexpr CommandEntry kNumericCommands[] = {
    {80000, 80499, SetRotation, 0, kFollowRebuild | kFollowEncode},
    {81000, 81499, SetZoom, 0, kFollowRebuild | kFollowEncode},
    {21000, 21001, SetBandOn, kSideLeft, 0},
    {21500, 21501, SetBandOn, kSideRight, 0},
    {22000, 22001, SetBandOn, kSideTop, 0},
    {22500, 22501, SetBandOn, kSideBottom, 0},
    {4000, 4999, SetBandWidth, kSideLeft, kFollowRebuild},
    {3000, 3999, SetBandWidth, kSideRight, kFollowRebuild},
    {6000, 6999, SetBandWidth, kSideTop, kFollowRebuild},
    {5000, 5999, SetBandWidth, kSideBottom, kFollowRebuild},
    {2150, 2199, SetGamma, kSideLeft, kCurvesOnPreview},
    {2100, 2149, SetGamma, kSideRight, kCurvesOnPreview},
    {2050, 2099, SetGamma, kSideTop, kFollowCurves},
    {2000, 2049, SetGamma, kSideBottom, kFollowCurves},
    {1200, 1399, SetBlackRemoval, kSideLeft, kCurvesOnPreview},
    {1000, 1199, SetBlackRemoval, kSideRight, kCurvesOnPreview},
    {1600, 1799, SetBlackRemoval, kSideTop, kFollowCurves},
    {1400, 1599, SetBlackRemoval, kSideBottom, kFollowCurves},
};

template <std::size_t N>
const CommandEntry* FindEntry(const CommandEntry (&table)[N], unsigned code)
{
    for (const CommandEntry& entry : table) {
        if (code >= entry.first && code <= entry.last) {
            return &entry;
        }
    }
    return nullptr;
}

} // namespace

unsigned RunCommand(int channel, WarpChannelState& state, unsigned code)
{
    const CommandEntry* entry = FindEntry(kKeyCommands, code);
    if (entry == nullptr) {
        entry = FindEntry(kNumericCommands, code);
    }
    if (entry == nullptr) {
        return 0;
    }
    const Command command{channel, state, code - entry->first, entry->argument};
    return entry->followUps | entry->run(command);
}

} // namespace meshbend
