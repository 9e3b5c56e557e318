/*
 * Opens the blend, curve, bright-band and gamut dialogs and carries out the changes they hand
 * back. A dialog counts channels from 1 and the methods behind it from 0, so each call made for a
 * channel subtracts one. A change is held within its span, stored in m_fusionChannels, given to
 * the warp library as key commands, and then pushed as datagrams built from the library's record.
 * Storing and the library commands do not depend on the link; the block and patched-record pushes
 * give up when it is down.
 */
#include "fusion/FusionController.h"
#include "fusion/FusionPushContents.h"
#include "fusion/frames/FusionBlocks.h"
#include "fusion/warp/WarpEngine.h"
#include "shell/language/LanguageText.h"

#include <algorithm>
#include <cstddef>

namespace {

using FusionValueSpans::BlendField;
namespace Spans = FusionValueSpans;

// The test picture the projectors show while the gamut is edited with the test pattern.
constexpr int kGamutTestPicture = 1;
constexpr unsigned kTestPictureBase = 49;
// Record bytes the controller reads while the gamut is edited without the test pattern.
constexpr int kGamutModeByte = 6;
constexpr char kGamutMode = 8;
constexpr int kGamutLevelByte = 30;
constexpr int kGamutClearedBytes[] = {22, 24};

// A colour other than 0 or 1 gives blue, so callers keep colour within 0 to 2 themselves.
FusionChannel::Ramp& RampOf(FusionChannel& channel, int colour)
{
    return colour == 0 ? channel.rampRed : colour == 1 ? channel.rampGreen : channel.rampBlue;
}

// Bright-band value k: positions 1 to 4, then levels 1 to 3.
Spans::Span BrightBandSpan(int k)
{
    // Value 5, for example, is past the four positions and takes level span 5 - 4 = 1, the second
    // level.
    return k < Spans::kBrightBandPositions
               ? Spans::BrightBandPositionSpan(k)
               : Spans::BrightBandLevelSpan(k - Spans::kBrightBandPositions);
}

} // namespace

// The record call looks the channel up afresh each time, so a dialog sees changes it has just
// made. It captures this, so the run must not outlive the controller.
FusionPictureRun FusionController::PictureRun() const
{
    return {m_texts.Language(), CurrentChannel(), m_fusion.channelCount, [this](int channel) {
                return Channel(channel - 1);
            }};
}

// Hands a command to the warp library, not to the projectors' link; a push has to follow for the
// change to go out.
void FusionController::Send(int channel, unsigned code)
{
    WarpEngine().Key(code, channel, false, false);
}

void FusionController::OnFusionBlendDialog()
{
    if (!m_dialogs.blendDialog) {
        return;
    }
    // The bands and their curves shade the preview: it is drawn again after each change.
    FusionBlendRun run;
    // Assigning through the base reference fills the shared part of the run and leaves its own
    // calls to be set below.
    static_cast<FusionPictureRun&>(run) = PictureRun();
    run.toggle = [this](int channel, int side, int width) {
        BlendToggle(channel - 1, side, width);
        Repaint();
    };
    run.change = [this](int channel, int side, BlendField field, int value) {
        BlendChange(channel - 1, side, field, value);
        Repaint();
    };
    m_dialogs.blendDialog(run);
}

void FusionController::OnFusionCurveDialog()
{
    if (!m_dialogs.curveDialog) {
        return;
    }
    FusionCurveRun run;
    static_cast<FusionPictureRun&>(run) = PictureRun();
    run.apply = [this](int channel, int side, int colour, const FusionChannel::Curve& points) {
        CurveApply(channel - 1, side, colour, points);
        Repaint();
    };
    m_dialogs.curveDialog(run);
}

void FusionController::OnFusionBrightBandDialog()
{
    if (!m_dialogs.brightBandDialog) {
        return;
    }
    FusionBrightBandRun run;
    static_cast<FusionPictureRun&>(run) = PictureRun();
    run.apply = [this](int channel, const std::array<int, FusionChannel::kBrightBandValues>& band,
                       int threshold) {
        // Unlike the blend and curve calls, the bright-band and gamut calls do not redraw the
        // preview.
        BrightBandApply(channel - 1, band, threshold);
    };
    m_dialogs.brightBandDialog(run);
}

void FusionController::OnFusionGamutDialog()
{
    if (!m_dialogs.gamutDialog) {
        return;
    }
    FusionGamutRun run;
    static_cast<FusionPictureRun&>(run) = PictureRun();
    run.setRamp = [this](int channel, int level, int colour, int value) {
        GamutSetRamp(channel - 1, level, colour, value);
    };
    run.apply = [this](int channel) {
        GamutApply(channel - 1);
    };
    run.setGradation = [this](int level) {
        GamutSetGradation(level);
    };
    run.setUseTestPattern = [this](bool on) {
        GamutSetUseTestPattern(on);
    };
    m_dialogs.gamutDialog(run);
}

// Writes a block of values into the channel's record and pushes the record with it. False means
// the channel is not in use, the link is down or the block could not be written; what the caller
// has already stored and sent to the library stays.
bool FusionController::PushBlock(int channel, int code,
                                 const std::function<bool(QByteArray&)>& write)
{
    if (!InUse(channel) || !LinkUp() || !WriteBlock(channel, write)) {
        return false;
    }
    // The datagrams are built while the code byte still names the block. Clearing it afterwards
    // keeps the next plain record from announcing a block it is not meant to carry.
    std::vector<FusionDatagram> datagrams = RecordDatagrams(channel);
    WarpEngine().SetRecordByte(channel, FusionBlocks::kCodeByte, 0);
    return Push(channel, std::move(datagrams),
                FusionPushContents::kRecord | FusionPushContents::Block(code));
}

// Takes the side's white row (row 0) from the library rather than from the stored record, so it
// must run after the commands that shape the curve. With no curve from the library nothing is
// pushed.
bool FusionController::PushSideCurve(int channel, int side)
{
    const std::optional<FusionBlocks::Curve> points = WarpEngine().BlendCurve(side, 0);
    return points && PushBlock(channel, FusionBlocks::CurveCode(side, 0), [&](QByteArray& record) {
               return FusionBlocks::WriteCurve(record, side, 0, *points);
           });
}

void FusionController::BlendToggle(int channel, int side, int width)
{
    if (!InUse(channel) || side < 0 || side >= FusionChannel::kSides) {
        return;
    }
    FusionChannel& record = m_fusionChannels[std::size_t(channel)];
    // A reference into the stored record, so flipping it changes the channel itself.
    bool& on = BandOn(record, side);
    on = !on;
    Send(channel, Spans::BandSwitchCommand(side, on));
    // The width is stored and sent when the band goes off as well as when it goes on.
    const Spans::Span span = Spans::BlendSpan(side, BlendField::Width);
    BlendValue(record, side, BlendField::Width) = span.Held(width);
    Send(channel, span.Command(width));
    PushSideCurve(channel, side);
}

void FusionController::BlendChange(int channel, int side, BlendField field, int value)
{
    if (!InUse(channel) || side < 0 || side >= FusionChannel::kSides) {
        return;
    }
    FusionChannel& record = m_fusionChannels[std::size_t(channel)];
    const Spans::Span span = Spans::BlendSpan(side, field);
    BlendValue(record, side, field) = span.Held(value);
    if (field == BlendField::Gamma) {
        // A new gamma replaces a curve drawn by hand, so the side no longer counts as defined.
        record.curveDefined[std::size_t(side)] = false;
    }
    Send(channel, span.Command(value));
    if (field == BlendField::Gamma) {
        // The library has just made the side's curves afresh from the new gamma.
        WarpEngine warp;
        // All rows are copied back so that the stored curves match the library's. A row the
        // library does not return keeps its stored points.
        for (int row = 0; row < FusionChannel::kCurveRows; ++row) {
            if (const std::optional<FusionBlocks::Curve> points = warp.BlendCurve(side, row)) {
                record.blendCurves[std::size_t(side)][std::size_t(row)] = *points;
            }
        }
    }
    PushSideCurve(channel, side);
}

void FusionController::CurveApply(int channel, int side, int colour,
                                  const FusionChannel::Curve& points)
{
    if (!InUse(channel)) {
        return;
    }
    WarpEngine warp;
    // Cleared first because the record may go out below without a curve, and must then name no
    // block.
    warp.SetRecordByte(channel, FusionBlocks::kCodeByte, 0);
    if (side < 0 || side >= FusionChannel::kSides) {
        PushRecord(channel);
        return;
    }
    // A colour out of range is pulled to the nearest row, whereas a side out of range has already
    // ended in a plain record push.
    colour = std::clamp(colour, 0, FusionChannel::kCurveRows - 1);
    FusionChannel& record = m_fusionChannels[std::size_t(channel)];
    FusionChannel::Curve held{};
    std::transform(points.begin(), points.end(), held.begin(),
                   [](int point) { return Spans::kCurvePoint.Held(point); });
    const int code = FusionBlocks::CurveCode(side, colour);
    // The selector goes before the points: a point command carries a value but no side, colour or
    // position, so the points must follow it in order.
    Send(channel, Spans::kCurveSelector.Command(code));
    auto& rows = record.blendCurves[std::size_t(side)];
    for (std::size_t point = 0; point < held.size(); ++point) {
        // White overwrites the red, green and blue rows too; another colour changes its own row
        // and leaves the rest.
        if (colour == 0) {
            for (FusionChannel::Curve& row : rows) {
                row[point] = held[point];
            }
        } else {
            rows[std::size_t(colour)][point] = held[point];
        }
        Send(channel, Spans::kCurvePoint.Command(held[point]));
    }
    // The side is stored counting from 1, so top, side 2, is kept as 3, while the two arrays
    // beside it are indexed from 0.
    record.curveSide = side + 1;
    record.curveDefined[std::size_t(side)] = true;
    record.curveColour[std::size_t(side)] = colour;
    PushBlock(channel, code, [&](QByteArray& bytes) {
        return FusionBlocks::WriteCurve(bytes, side, colour, held);
    });
}

void FusionController::BrightBandApply(
    int channel, const std::array<int, FusionChannel::kBrightBandValues>& band, int threshold)
{
    if (!InUse(channel)) {
        return;
    }
    FusionChannel& record = m_fusionChannels[std::size_t(channel)];
    // All values are held and stored before the first command goes, and the commands are then made
    // from the stored values, so record and library agree.
    for (int k = 0; k < FusionChannel::kBrightBandValues; ++k) {
        record.brightBand[std::size_t(k)] = BrightBandSpan(k).Held(band[std::size_t(k)]);
    }
    record.brightBandParam = Spans::kBrightBandThreshold.Held(threshold);
    for (int k = 0; k < FusionChannel::kBrightBandValues; ++k) {
        Send(channel, BrightBandSpan(k).Command(record.brightBand[std::size_t(k)]));
    }
    Send(channel, Spans::kBrightBandThreshold.Command(record.brightBandParam));
    PushRecord(channel);
}

// Patches the gamut bytes straight into the library's record, where they last until the library
// next rebuilds it. Call it after the library commands of the same change and before the push.
void FusionController::SetGamutBytes(int channel, int level)
{
    WarpEngine warp;
    warp.SetRecordByte(channel, kGamutModeByte, kGamutMode);
    warp.SetRecordByte(channel, kGamutLevelByte, char(Spans::GradationOf(level).levelByte));
    for (const int at : kGamutClearedBytes) {
        warp.SetRecordByte(channel, at, 0);
    }
}

void FusionController::GamutSetRamp(int channel, int level, int colour, int value)
{
    if (!InUse(channel) || level < 0 || level >= Spans::kGradationLevels || colour < 0 ||
        colour > 2) {
        return;
    }
    FusionChannel& record = m_fusionChannels[std::size_t(channel)];
    const Spans::Gradation gradation = Spans::GradationOf(level);
    record.gradationIndex = level;
    // The limits belong to the gradation level, so the same value can be clamped differently at
    // another level.
    RampOf(record, colour)[std::size_t(level)] =
        std::clamp(value, gradation.lower, gradation.upper);
    GamutApply(channel);
}

// Sends the three ramps whole, even when a single entry has changed, since the entry commands
// carry no position.
void FusionController::GamutApply(int channel)
{
    if (!InUse(channel)) {
        return;
    }
    FusionChannel& record = m_fusionChannels[std::size_t(channel)];
    for (int colour = 0; colour < 3; ++colour) {
        // Selectors 1, 2 and 3 announce red, green and blue; the entries that follow belong to the
        // ramp last selected.
        Send(channel, Spans::kRampSelector.Command(colour + 1));
        for (const int entry : RampOf(record, colour)) {
            Send(channel, Spans::kRampEntry.Command(entry));
        }
    }
    // Patched after the ramp commands and before the block push, so that the bytes are in the
    // record that goes out. With the test pattern on they are left alone.
    if (!record.useTestPattern) {
        SetGamutBytes(channel, record.gradationIndex);
    }
    PushBlock(channel, FusionBlocks::kRampCode, [&record](QByteArray& bytes) {
        return FusionBlocks::WriteRamps(bytes, record.rampRed, record.rampGreen, record.rampBlue);
    });
}

void FusionController::GamutSetGradation(int level)
{
    if (level < 0 || level >= Spans::kGradationLevels) {
        return;
    }
    WarpEngine warp;
    for (int channel = 0; channel < m_fusion.channelCount; ++channel) {
        // A channel not in use still remembers the level, though nothing is patched or pushed for
        // it.
        m_fusionChannels[std::size_t(channel)].gradationIndex = level;
        if (InUse(channel)) {
            warp.SetRecordByte(channel, kGamutLevelByte, char(Spans::GradationOf(level).levelByte));
            PushPatchedRecord(channel);
        }
    }
}

void FusionController::GamutSetUseTestPattern(bool on)
{
    // Read once before the loop, so every channel in use is patched with the current channel's
    // level.
    const int level = Channel(CurrentChannel() - 1).gradationIndex;
    for (int channel = 0; channel < m_fusion.channelCount; ++channel) {
        FusionChannel& record = m_fusionChannels[std::size_t(channel)];
        record.useTestPattern = on;
        if (!InUse(channel)) {
            continue;
        }
        if (on) {
            record.testPattern = kGamutTestPicture;
            // The command is 49 + 1 = 50, the key "2".
            Send(channel, kTestPictureBase + kGamutTestPicture);
            PushRecord(channel);
        } else {
            SetGamutBytes(channel, level);
            PushPatchedRecord(channel);
        }
    }
}

// Pushes the record with the bytes patched into it, without sending a library command first, and
// marks the push as holding patched bytes. False when the channel is not in use or the link is
// down.
bool FusionController::PushPatchedRecord(int channel)
{
    if (!InUse(channel) || !LinkUp()) {
        return false;
    }
    return Push(channel, RecordDatagrams(channel),
                FusionPushContents::kRecord | FusionPushContents::kPatchedBytes);
}
