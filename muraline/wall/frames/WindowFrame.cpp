/*
 * Builds the frame that describes one window: its source, number, list position, crop, wall
 * rectangle and display attributes. Negative placement and a too large list position are refused
 * first; then the fields are appended in a fixed order, and values that do not fit are found by
 * one test before framing. In the separation kind the source number is first translated into a
 * group and a position by walking the source tree.
 */
#include "link/protocol/FrameFields.h"
#include "link/protocol/HexText.h"
#include "link/protocol/LongFrame.h"
#include "wall/frames/WindowLayoutFrame.h"
#include "wall/frames/WindowRecordFields.h"
#include "wall/model/CMURALINEDoc.h"

#include <utility>

namespace {

constexpr int kCropFlag = 0x1000;

bool SharesNetPositions(ModelCode code)
{
    // Models 106 to 109 give a NET input a single position like any other.
    return code < 106 || code > 109;
}

// The two source bytes of a separation window: (group, position) of a source-tree item, or the
// packed group and sub-index of a source group.
std::pair<int, int> SeparationSource(const SourceRef& source, ModelCode code,
                                     const LayoutFrameContext& context)
{
    if (source.kind == 1) {
        // Number 3, card 2 and sub-index 1 give 98 and 1. From number 8 on, the bits above the low
        // three also count in the second value: number 9 adds 16 to it.
        return {source.sourceNumber * 32 + source.card,
                source.subIndex + 2 * (source.sourceNumber & 0xF8)};
    }
    int group = 0;
    int position = 0;
    const int items = static_cast<int>(context.m_sourceSubItems.size());
    for (int item = 1; item <= items; ++item) {
        // A top-level item opens a new group and restarts the positions of its children.
        if (!context.m_sourceSubItems[static_cast<std::size_t>(item - 1)]) {
            ++group;
            position = 0;
            continue;
        }
        ++position;
        // Leaving before the NET step means that only earlier NET siblings shift the position.
        // With item 1 at top level, item 2 a NET child and item 3 the source, the result is (0,
        // 2), or (0, 1) for models 106 to 109.
        if (item == source.sourceNumber) {
            break;
        }
        // Type names are matched in any letter case, as the wall's read-back matches them.
        const bool isNet = item - 1 < context.m_inputTypeNames.size() &&
                           context.m_inputTypeNames.at(item - 1).compare(QLatin1String("NET"),
                                                                         Qt::CaseInsensitive) == 0;
        if (isNet && SharesNetPositions(code)) {
            ++position;
        }
    }
    return {group - 1, position - 1};
}

// Visible windows before the first visible one that carries the window's number.
int ListPosition(const CRectangle& window, const WindowList& windows)
{
    int passed = 0;
    for (const auto& other : windows) {
        if (other->IsHidden()) {
            continue;
        }
        // Windows are matched by number, not by address, so the window passed in need not be the
        // list's own object. Without a match the result is the number of visible windows.
        if (other->GetWindowNumber() == window.GetWindowNumber()) {
            break;
        }
        ++passed;
    }
    return passed;
}

} // namespace

BuiltFrame BuildWindowFrame(const CRectangle* window, DeviceKind kind, ModelCode code,
                            const WindowList& windows, const LayoutFrameContext& context)
{
    if (window == nullptr) {
        return {};
    }
    if (HasNegativePlacement(*window)) {
        return BuiltFrame::Refused(kFrameNegativeText);
    }
    const int position = ListPosition(*window, windows);
    if (position > 0xFF) {
        return BuiltFrame::Refused(kFrameOverflowText);
    }
    const SourceRef source = window->GetSource();
    // Other source kinds go out as one plain word, which fills the same two bytes as the group and
    // position.
    const bool separationSource =
        kind == DeviceKind::Separation && (source.kind == 0 || source.kind == 1);
    FrameFields data;
    data.Byte(WallByte(*window) - 1);
    if (separationSource) {
        const auto [high, low] = SeparationSource(source, code, context);
        data.Byte(high).Byte(low);
    } else {
        data.Word(source.sourceNumber);
    }
    data.Word(window->GetWindowNumber() - 1).Byte(position);
    if (window->IsPart()) {
        const IntRect crop = window->GetCropRect();
        // The flag sets a part apart from the zeros of a full window even when its crop starts at
        // 0, 0: the first word is then 0x1000. A left edge of 0x20 gives 0x1020.
        data.Word((crop.left & 0xFFFF) + kCropFlag).Word(crop.top & 0xFFFF);
        data.FittingWord(crop.Width()).FittingWord(crop.Height());
    } else {
        // Four zero words keep the later fields at the same offsets as for a part window.
        data.Word(0).Word(0).Word(0).Word(0);
    }
    const IntRect wall = window->GetWallRect();
    data.FittingTriple(wall.left).FittingTriple(wall.top);
    data.FittingTriple(wall.Width()).FittingTriple(wall.Height());
    const WindowAttributes attributes = window->GetAttributes();
    data.Byte(TransparencyByte(attributes)).Byte(EdgeByte(attributes));
    data.Byte(AllotypeByte(context.m_allotype)).Byte(AllotypeInputByte(context.m_allotype));
    data.Byte(MattingByte(attributes));
    // Tested after the last field, so one check covers all the fitting fields above.
    if (data.IsRefused()) {
        return BuiltFrame::Refused(kFrameOverflowText);
    }
    const QString command = context.m_windowModify ? QStringLiteral("67") : QStringLiteral("66");
    return BuiltFrame::Frame(BuildLongFrame(QStringLiteral("01"), command, data.Text()));
}
