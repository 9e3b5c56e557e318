/*
 * Turns the wall's window list into the hex text frames that carry a layout to the device.
 * BuildLayoutFrame picks the record form by model code; both forms append one fixed-size record
 * per visible window to a FrameFields buffer and end in WholeLayout, which refuses the result or
 * wraps it in a one-byte-length frame. Codes 4 and 5 also get their effects in a long frame from
 * BuildWindowEffectsFrame. Layout and effects both go through VisibleWindows, so the n-th entry of
 * each describes the same window.
 */
#include "wall/frames/WindowLayoutFrame.h"

#include "device/DeviceStateMirror.h"
#include "link/protocol/FrameFields.h"
#include "link/protocol/HexText.h"
#include "link/protocol/LongFrame.h"
#include "link/protocol/OneByteLengthFrame.h"
#include "models/ModelCodes.h"
#include "wall/frames/WindowRecordFields.h"
#include "wall/model/CMURALINEDoc.h"

#include <optional>
#include <vector>

namespace {

// The flag is the bit just above the twelve that the mask keeps, so one word holds both: a left of
// 0x123 goes out as 0x1123.
constexpr int kCropFlag = 0x1000;
constexpr int kCropMask = 0xFFF;
// Both sizes must match what the Append functions write, because WholeLayout sizes its zero record
// by them: 4 bytes + 4 crop words + 4 wall words = 20, and with 9 leading bytes 25.
constexpr int kOlderRecordSize = 20;
constexpr int kNewRecordSize = 25;
// The model that takes the crop origin unmasked until the device asked to be synchronised.
constexpr ModelCode kPlainCropModel = 9;

// Keeps the list order. The pointers are borrowed from the list, so the result must not outlive
// its windows.
std::vector<const CRectangle*> VisibleWindows(const WindowList& windows)
{
    std::vector<const CRectangle*> visible;
    for (const auto& window : windows) {
        if (!window->IsHidden()) {
            visible.push_back(window.get());
        }
    }
    return visible;
}

bool AnyNegativePlacement(const std::vector<const CRectangle*>& windows)
{
    for (const CRectangle* window : windows) {
        if (HasNegativePlacement(*window)) {
            return true;
        }
    }
    return false;
}

// The models whose crop origin carries the crop-defined flag of the window's source.
bool MarksDefinedCrop(ModelCode code)
{
    return code == 1 || code == 4 || code == 5 || code == 7 || code == 8 || code == 11;
}

bool CropDefinedForSource(const CFigure& window)
{
    // Source numbers count from 1, so source 1 reads slot 0. Source 0 gives slot -1 and, like a
    // number past the last slot, counts as having no defined crop.
    const int slot = window.GetSource().sourceNumber - 1;
    const WindowAttributes attributes = window.GetAttributes();
    return slot >= 0 && slot < kWindowInputSlots &&
           attributes.inputCropDefined[static_cast<std::size_t>(slot)] != 0;
}

void AppendCropSize(FrameFields& data, const CFigure& window)
{
    const IntRect crop = window.GetCropRect();
    data.FittingWord(crop.Width()).FittingWord(crop.Height());
}

void AppendWallRect(FrameFields& data, const CFigure& window)
{
    const IntRect wall = window.GetWallRect();
    data.FittingWord(wall.left).FittingWord(wall.top);
    data.FittingWord(wall.Width()).FittingWord(wall.Height());
}

void AppendOlderRecord(FrameFields& data, const CFigure& window, const DeviceType_State* model,
                       ModelCode code, bool stateToSync)
{
    data.Byte(WallByte(window)).Byte(SourceCode(model, window));
    data.Byte(window.GetWindowNumber()).Byte(FrozenByte(window));
    if (!window.IsPart()) {
        // The crop words are filled even when unused, so that the wall rectangle starts at byte 12
        // of each record.
        data.Word(0).Word(0).Word(0).Word(0);
    } else {
        const IntRect crop = window.GetCropRect();
        // Both conditions are needed: a left of 0x123 goes out as 0x0123 here, and as 0x1123 once
        // synchronised or on another model.
        if (code == kPlainCropModel && !stateToSync) {
            data.Word(crop.left).Word(crop.top);
        } else {
            const bool defined = MarksDefinedCrop(code) && CropDefinedForSource(window);
            // In this branch the left word carries the flag for each part window, the top word
            // only for a defined crop: a top of 0x040 becomes 0x1040 or stays 0x0040.
            data.Word(kCropFlag + (crop.left & kCropMask));
            data.Word((crop.top & kCropMask) + (defined ? kCropFlag : 0));
        }
        AppendCropSize(data, window);
    }
    AppendWallRect(data, window);
}

void AppendNewRecord(FrameFields& data, const CFigure& window, const DeviceType_State* model)
{
    const WindowAttributes attributes = window.GetAttributes();
    data.Byte(WallByte(window)).Byte(SourceCode(model, window));
    // The constant fifth byte holds its place; without it the effect bytes would move up and the
    // record would be 24 bytes long.
    data.Byte(window.GetWindowNumber()).Byte(FrozenByte(window)).Byte(0);
    data.Byte(TransparencyByte(attributes)).Byte(EdgeByte(attributes));
    data.Byte(attributes.minMatting).Byte(MattingByte(attributes));
    if (!window.IsPart()) {
        data.Word(0).Word(0).Word(0).Word(0);
    } else {
        const IntRect crop = window.GetCropRect();
        data.Word(kCropFlag + (crop.left & kCropMask)).Word(crop.top & kCropMask);
        AppendCropSize(data, window);
    }
    AppendWallRect(data, window);
}

// The whole-layout frame of either record form; no window gives one record of zeros.
BuiltFrame WholeLayout(const QString& command, const std::vector<const CRectangle*>& visible,
                       int recordSize, const FrameFields& data)
{
    // Tested before the overflow, so a layout with both problems is refused with the
    // negative-placement text.
    if (AnyNegativePlacement(visible)) {
        return BuiltFrame::Refused(kFrameNegativeText);
    }
    // A position or size past its field would reach the device cut to its low bits.
    if (data.IsRefused()) {
        return BuiltFrame::Refused(kFrameOverflowText);
    }
    // Two digits make a byte, so the zero record has 40 digits in the older form and 50 in the
    // newer, while the count passed on stays 0.
    const QString records =
        visible.empty() ? QString(2 * recordSize, QLatin1Char('0')) : data.Text();
    const std::optional<QString> frame =
        BuildOneByteLengthFrame(static_cast<int>(visible.size()), command, records);
    return frame ? BuiltFrame::Frame(*frame) : BuiltFrame::Refused(kFrameOverflowText);
}

} // namespace

LayoutFrames BuildLayoutFrame(const QString& command, const DeviceStateMirror& device,
                              const DeviceType_State* model, const WindowList& windows,
                              const LayoutFrameContext& context)
{
    const ModelCode code = device.m_modelCode;
    // The newer records hold the effects themselves, so the separate effects text stays empty on
    // this path.
    if (IsNewGenerationModelCode(code)) {
        return {QString(), BuildLayoutFrameNew(command, model, windows)};
    }
    const std::vector<const CRectangle*> visible = VisibleWindows(windows);
    FrameFields data;
    for (const CRectangle* window : visible) {
        AppendOlderRecord(data, *window, model, code, context.m_stateToSync);
    }
    LayoutFrames frames{QString(), WholeLayout(command, visible, kOlderRecordSize, data)};
    const bool separateEffects = code == 4 || code == 5;
    // The layout has to be built first, as its refusal suppresses the effects. The last condition
    // looks at the whole list, not the visible part: a list of hidden windows only still gets an
    // effects frame, with one zero entry.
    if (separateEffects && !frames.layout.IsRefused() && context.m_linkUsable &&
        !windows.IsEmpty()) {
        frames.effectsFrame = BuildWindowEffectsFrame(QStringLiteral("45"), windows, context).text;
    }
    return frames;
}

BuiltFrame BuildLayoutFrameNew(const QString& command, const DeviceType_State* model,
                               const WindowList& windows)
{
    const std::vector<const CRectangle*> visible = VisibleWindows(windows);
    FrameFields data;
    for (const CRectangle* window : visible) {
        AppendNewRecord(data, *window, model);
    }
    return WholeLayout(command, visible, kNewRecordSize, data);
}

BuiltFrame BuildWindowEffectsFrame(const QString& command, const WindowList& windows,
                                   const LayoutFrameContext& context)
{
    const std::vector<const CRectangle*> visible = VisibleWindows(windows);
    // The count goes out as one byte, so 255 windows pass and 256 are refused.
    if (visible.size() > 0xFF) {
        return BuiltFrame::Refused(kFrameOverflowText);
    }
    FrameFields data;
    data.Byte(static_cast<long long>(visible.size()));
    for (const CRectangle* window : visible) {
        const WindowAttributes attributes = window->GetAttributes();
        data.Byte(TransparencyByte(attributes)).Byte(EdgeByte(attributes));
        // These two come from the context rather than the window, so each entry repeats the same
        // pair.
        data.Byte(AllotypeByte(context.m_allotype)).Byte(AllotypeInputByte(context.m_allotype));
        data.Byte(MattingByte(attributes));
    }
    if (visible.empty()) {
        data.Byte(0).Byte(0).Byte(0).Byte(0).Byte(0);
    }
    return BuiltFrame::Frame(BuildLongFrame(QStringLiteral("01"), command, data.Text()));
}
