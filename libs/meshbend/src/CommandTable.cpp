/*
 * Turns one code into work on a channel and a set of follow-up bits. Two tables map ranges of
 * codes to handlers: RunCommand searches the key table, then offers the code to the selected point
 * as a nudge, then searches the numeric table. A handler gets the code's offset within its range
 * and the entry's argument. It leaves curves, rebuild, window and encoding to the caller, who
 * receives the entry's bits joined with those the handler returns. A new command needs a handler
 * and a table row, and where ranges overlap the earlier row wins.
 */
#include "CommandTable.h"

#include "ArrowKeys.h"
#include "BandSide.h"
#include "BenchExport.h"
#include "ChannelReset.h"
#include "ChannelTable.h"
#include "CommandSequences.h"
#include "MoveOperation.h"
#include "SnapshotFile.h"
#include "UndoHistory.h"
#include "meshbend.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace meshbend {

namespace {

// What a handler gets to work with. It holds a reference to the state, so it is built for one call
// and not kept.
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
// Code 80180 stands for angle 0; the range 80000 to 80499 therefore covers -180 to 319.
constexpr unsigned kRotationZero = 180;
constexpr unsigned kBrightnessZero = 128;
constexpr std::int32_t kSmallestCrop = 64;
constexpr int kGridColourKeyBase = MESHBEND_KEY_F9 - 1;
// Each step is three times the one before it.
constexpr float kArrowSteps[] = {0.2f, 0.6f, 1.8f};
constexpr unsigned kRebuildAndSend = kFollowRebuild | kFollowEncode;
constexpr unsigned kWindowed = kFollowRebuild | kFollowWindow | kFollowEncode;

// The table entry asks for a rebuild and an encode whatever UndoLatestGrab finds, so the published
// map follows the restored state.
unsigned UndoGrab(const Command& command)
{
    UndoLatestGrab(command.state);
    return 0;
}

// ResetChannel already puts the lattice back; the entry's kFollowResetRebuild then brings the map
// and the preview into line, and the encode publishes the result.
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

unsigned WriteBench(const Command& command)
{
    WriteBenchFiles(command.channel, command.state);
    return 0;
}

// A selection index steps by one and wraps at the count; stepping back from the first line leaves
// no line selected, and stepping on from none selects the first.
int StepSelection(int index, int step, int count)
{
    // The remainder keeps the sign of the dividend. With 5 lines, 4 + 1 wraps to 0, while 0 - 1
    // gives -1 and so no selection. The test on count keeps an empty grid from dividing by zero.
    const int stepped = count > 0 ? (index + step) % count : kNoSelection;
    return stepped < 0 ? kNoSelection : stepped;
}

unsigned StepColumn(const Command& command)
{
    WarpChannelState& state = command.state;
    state.selectedColumn = StepSelection(state.selectedColumn, command.argument, state.gridColumns);
    return 0;
}

unsigned StepRow(const Command& command)
{
    WarpChannelState& state = command.state;
    state.selectedRow = StepSelection(state.selectedRow, command.argument, state.gridRows);
    return 0;
}

unsigned ToggleVideo(const Command& command)
{
    command.state.videoFlag = command.state.videoFlag != 0 ? 0 : 1;
    return 0;
}

// F9 has value 0 and gives colour 1, which is also the colour a reset sets.
unsigned SetGridColour(const Command& command)
{
    command.state.Live().gridColour = std::int32_t(command.value) + 1;
    return 0;
}

unsigned SaveSnapshot(const Command& command)
{
    SaveSnapshotFile(command.channel, command.state.Live());
    return 0;
}

unsigned LoadSnapshot(const Command& command)
{
    // A missing file is the one result that resets the channel, and the grid must then be rebuilt
    // from the lattice. After any other result the rebuild works on what the live snapshot holds
    // and keeps its warp. The table entry adds the encode in both cases.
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

// Visits the whole channel table, including entries whose buffers were never created, so set may
// touch plain fields but must not rely on buffers. FindChannel cannot return null here because the
// index stays below kChannelCount.
template <typename Set>
void ForEveryChannel(Set set)
{
    for (int channel = 0; channel < kChannelCount; ++channel) {
        set(*FindChannel(channel));
    }
}

unsigned SetVideoAll(const Command& command)
{
    ForEveryChannel([&](WarpChannelState& state) { state.videoFlag = int(command.value); });
    return 0;
}

unsigned SetAutoFormatAll(const Command& command)
{
    ForEveryChannel([&](WarpChannelState& state) { state.autoFormat = command.value != 0; });
    return 0;
}

// Acts on the addressed channel alone, unlike the video and auto-format codes next to it in the
// table, which set every channel.
unsigned SetCropAdjust(const Command& command)
{
    command.state.cropAdjust = command.value != 0;
    return 0;
}

unsigned SetInputFormatAll(const Command& command)
{
    // The offset runs from 0 to 499 and is folded into one signed byte: 100 stays 100, 200 becomes
    // -56 and 300 becomes 44.
    const auto code = static_cast<signed char>(command.value % 256);
    ForEveryChannel([&](WarpChannelState& state) { state.inputFormatCode = code; });
    return 0;
}

unsigned SetBrightBandParameter(const Command& command)
{
    command.state.Live().brightBandParameter = std::int32_t(command.value);
    return 0;
}

unsigned SetArrowStep(const Command& command)
{
    // Codes 81500 to 81502 pick a step; the rest of the range up to 81999 leaves the current step
    // as it is.
    if (command.value < std::size(kArrowSteps)) {
        command.state.arrowStep = kArrowSteps[command.value];
    }
    return 0;
}

// Indexed by the argument of the table entries: 0 is x, 1 is y, 2 is the width and 3 the height.
// Reordering the fields means changing those arguments too.
constexpr int WarpChannelState::*kWindowFields[] = {
    &WarpChannelState::windowX, &WarpChannelState::windowY, &WarpChannelState::windowWidth,
    &WarpChannelState::windowHeight};

// Stores the value and no more. Of the four window entries, only the height's asks for follow-ups,
// so x, y and width wait in the state until a height, rotation or zoom command has the window
// stretched. A sender that changes several of them sends the height last.
unsigned SetWindowField(const Command& command)
{
    command.state.*kWindowFields[command.argument] = int(command.value);
    return 0;
}

// Crop x, y, width, height; the sizes are never below the smallest crop.
constexpr std::int32_t WarpSnapshot::*kCropFields[] = {&WarpSnapshot::cropX, &WarpSnapshot::cropY,
                                                       &WarpSnapshot::cropWidth,
                                                       &WarpSnapshot::cropHeight};
constexpr int kFirstCropSize = 2;

// Positions are stored as sent, while sizes are raised to the minimum: code 117010 asks for a
// width of 10 and stores 64.
unsigned SetCropField(const Command& command)
{
    std::int32_t value = std::int32_t(command.value);
    if (command.argument >= kFirstCropSize) {
        value = std::max(value, kSmallestCrop);
    }
    command.state.Live().*kCropFields[command.argument] = value;
    return 0;
}

// The code carries tenths: 30125 has the value 125, which gives a shift of 12.5 and a fraction of
// 0.5. The fraction is derived here, so whoever sets the shift elsewhere must set both.
unsigned SetHorizontalShift(const Command& command)
{
    WarpSnapshot& live = command.state.Live();
    live.horizontalShift = float(command.value) / 10.0f;
    live.shiftFraction = live.horizontalShift - std::trunc(live.horizontalShift);
    return 0;
}

unsigned SetContrast(const Command& command)
{
    command.state.Live().contrast[command.argument] = std::int32_t(command.value);
    return 0;
}

// Both operands are made signed before subtracting, so that values below 128 come out negative:
// code 24100 gives red a brightness of -28. The stored range is -128 to 127.
unsigned SetBrightness(const Command& command)
{
    command.state.Live().brightness[command.argument] =
        std::int32_t(command.value) - std::int32_t(kBrightnessZero);
    return 0;
}

unsigned SetBrightBandPosition(const Command& command)
{
    command.state.Live().brightBandPosition[command.argument] = std::int32_t(command.value);
    return 0;
}

unsigned SetBrightBandLevel(const Command& command)
{
    command.state.Live().brightBandLevel[command.argument] = std::int32_t(command.value);
    return 0;
}

unsigned CurveSequence(const Command& command)
{
    ContinueCurveSequence(command.state, command.value);
    return 0;
}

unsigned RampSequence(const Command& command)
{
    ContinueRampSequence(command.state, command.value);
    return 0;
}

// The rebuild depends on the outcome, so it comes from the handler; the two arrow entries in the
// table have no follow-ups of their own.
unsigned AdjustWidths(const Command& command)
{
    return AdjustBandWidths(command.state, command.argument) ? unsigned(kFollowRebuild) : 0u;
}

// The position a rotation or zoom hands to the move operation: that of the selected point, so
// that a selected keystone corner stays where it is while the keystone turns or shrinks.
void SelectedPosition(const WarpChannelState& state, float& x, float& y)
{
    const WarpSnapshot& live = state.Live();
    x = 0.0f;
    y = 0.0f;
    // A selected grid point goes before a selected guide point. The indices are checked against
    // the current grid size, and a selection outside it counts as none; with neither selected the
    // position is (0, 0).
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
    // A repeated code ends here as a success without calling ApplyMove. The exact comparison with
    // 0 works because angles and zooms come from whole-number codes, whose differences floats hold
    // exactly.
    if (rotation == 0.0f && zoom == 0.0f) {
        return true;
    }
    float x = 0.0f;
    float y = 0.0f;
    SelectedPosition(state, x, y);
    return ApplyMove(state, x, y, rotation, zoom);
}

// Moves the keystone by the difference between the new angle and the stored one. With 10 stored,
// code 80195 means 15 and turns it by 5. If the move is refused, the angle and the rotated flag
// both stay as they were, so they keep matching the corners.
unsigned SetRotation(const Command& command)
{
    WarpChannelState& state = command.state;
    // Converting to float before subtracting lets codes below 80180 give negative angles; an
    // unsigned subtraction would wrap to a huge number.
    const float angle = float(command.value) - float(kRotationZero);
    if (MoveKeystoneBy(state, angle - state.rotationAngle, 0.0f)) {
        state.rotationAngle = angle;
        state.rotated = angle != 0.0f;
    }
    return 0;
}

// Works like SetRotation but has no offset: the value, 0 to 499, is the zoom itself, and 0 means
// not zoomed.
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

// The range allows up to 999, so the width is cut to the side's own maximum. The on flag is
// separate and is not changed here.
unsigned SetBandWidth(const Command& command)
{
    const BandSide& side = kBandSides[command.argument];
    command.state.Live().*side.width = std::min(float(command.value), side.maxWidth);
    return 0;
}

unsigned SetGamma(const Command& command)
{
    // The value is made signed first so that the lowest ten codes give negative settings, which
    // the next line can recognise. For the left side, code 2168 gives setting 8 and code 2155
    // gives -5, which is stored as kMaxGamma.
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

// Used for gamma and black removal of the left and right sides. The same settings of the top and
// bottom regenerate the curves without a rebuild.
constexpr unsigned kCurvesOnPreview = kFollowCurves | kFollowRebuild;

// Key codes, looked up first.
constexpr CommandEntry kKeyCommands[] = {
    {MESHBEND_KEY_BACKSPACE, MESHBEND_KEY_BACKSPACE, UndoGrab, 0, kRebuildAndSend},
    {MESHBEND_KEY_ENTER, MESHBEND_KEY_ENTER, WriteBench, 0, 0},
    {MESHBEND_KEY_SPACE, MESHBEND_KEY_SPACE, ResetGrid, 0, kFollowResetRebuild | kFollowEncode},
    {MESHBEND_KEY_0, MESHBEND_KEY_9, SetEditMode, 0, kFollowRebuild},
    {MESHBEND_KEY_A, MESHBEND_KEY_A, StepColumn, -1, kFollowRebuild},
    {MESHBEND_KEY_D, MESHBEND_KEY_D, StepColumn, 1, kFollowRebuild},
    {MESHBEND_KEY_W, MESHBEND_KEY_W, StepRow, -1, kFollowRebuild},
    {MESHBEND_KEY_S, MESHBEND_KEY_S, StepRow, 1, kFollowRebuild},
    {MESHBEND_KEY_B, MESHBEND_KEY_B, SaveSnapshot, 0, 0},
    {MESHBEND_KEY_H, MESHBEND_KEY_H, LoadSnapshot, 0, kFollowEncode},
    {MESHBEND_KEY_E, MESHBEND_KEY_E, ArmEqualise, 0, 0},
    {MESHBEND_KEY_G, MESHBEND_KEY_G, ToggleKeystoneCorners, 0, kRebuildAndSend},
    {MESHBEND_KEY_V, MESHBEND_KEY_V, ToggleVideo, 0, 0},
    {MESHBEND_KEY_F9, MESHBEND_KEY_F15, SetGridColour, 0, kFollowRebuild},
};

// Numeric commands: a base plus a value, tested in this order; the key-like codes first. Values
// past the end of a range belong to the next range, or to none.
constexpr CommandEntry kNumericCommands[] = {
    {20000, 20001, SetVideoAll, 0, 0},
    {20010, 20011, SetAutoFormatAll, 0, 0},
    {20020, 20021, SetCropAdjust, 0, 0},
    {80000, 80499, SetRotation, 0, kWindowed},
    {80500, 80999, SetBrightBandParameter, 0, 0},
    {81000, 81499, SetZoom, 0, kWindowed},
    {81500, 81999, SetArrowStep, 0, 0},
    {85000, 85999, SetWindowField, 0, 0},
    {84000, 84999, SetWindowField, 1, 0},
    {83000, 83999, SetWindowField, 2, 0},
    {82000, 82999, SetWindowField, 3, kWindowed},
    {21000, 21001, SetBandOn, kSideLeft, 0},
    {21500, 21501, SetBandOn, kSideRight, 0},
    {22000, 22001, SetBandOn, kSideTop, 0},
    {22500, 22501, SetBandOn, kSideBottom, 0},
    {MESHBEND_KEY_LEFT, MESHBEND_KEY_LEFT, AdjustWidths, 1, 0},
    {MESHBEND_KEY_RIGHT, MESHBEND_KEY_RIGHT, AdjustWidths, -1, 0},
    {30000, 79999, SetHorizontalShift, 0, kFollowRebuild},
    {117000, 126999, SetCropField, 2, 0},
    {112000, 116999, SetCropField, 3, 0},
    {7000, 9999, SetCropField, 1, 0},
    {10000, 19999, SetCropField, 0, 0},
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
    {23500, 23999, SetInputFormatAll, 0, 0},
    {26500, 26755, SetContrast, 2, 0},
    {24500, 24755, SetContrast, 0, 0},
    {25500, 25755, SetContrast, 1, 0},
    {26000, 26255, SetBrightness, 2, 0},
    {24000, 24255, SetBrightness, 0, 0},
    {25000, 25255, SetBrightness, 1, 0},
    {108000, 111999, SetBrightBandPosition, 0, 0},
    {104000, 107999, SetBrightBandPosition, 1, 0},
    {100000, 103999, SetBrightBandPosition, 2, 0},
    {96000, 99999, SetBrightBandPosition, 3, 0},
    {91000, 91255, SetBrightBandLevel, 0, 0},
    {90500, 90755, SetBrightBandLevel, 1, 0},
    {90000, 90255, SetBrightBandLevel, 2, 0},
    {kCurveSequenceFirst, kCurveSequenceLast, CurveSequence, 0, 0},
    {kRampSequenceFirst, kRampSequenceLast, RampSequence, 0, 0},
};

// Returns the first entry whose range holds the code, both ends included, or null. A match
// guarantees code >= first, so the offset RunCommand computes cannot wrap below zero.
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

unsigned RunCommand(int channel, WarpChannelState& state, unsigned code, bool ctrl)
{
    // This has to come before the lookups and their early returns, so that a key, a nudge or an
    // unknown code also ends a half-sent sequence.
    EndInterruptedSequences(code);
    const CommandEntry* entry = FindEntry(kKeyCommands, code);
    // The nudge is tried before the numeric table because that table also holds the left and right
    // arrows, as width commands. When ctrl is held or NudgeSelectedPoint returns false, the code
    // falls through to them. A nudge has no table entry, so its follow-ups are given here.
    if (entry == nullptr && !ctrl && NudgeSelectedPoint(state, code)) {
        return kRebuildAndSend;
    }
    if (entry == nullptr) {
        entry = FindEntry(kNumericCommands, code);
    }
    if (entry == nullptr) {
        return 0;
    }
    // Code 4120 matches the entry from 4000 and reaches SetBandWidth as value 120 with kSideLeft
    // as the argument.
    const Command command{channel, state, code - entry->first, entry->argument};
    // For the load key the entry brings the encode and the handler adds the kind of rebuild, so
    // the caller gets both bits.
    return entry->followUps | entry->run(command);
}

} // namespace meshbend
