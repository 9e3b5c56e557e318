/*
 * Feeds mouse and key input on the warp grid to the warp library for the edited channel, redraws
 * the preview, and pushes what changed while the link is up. A push can carry the grid's map, the
 * channel's record or both, depending on the event. Option commands travel inside the record: two
 * of its bytes are filled, the record is sent, and the bytes are cleared again.
 */
#include "fusion/FusionController.h"
#include "fusion/frames/FusionDatagrams.h"
#include "fusion/warp/WarpEngine.h"

namespace {

// Virtual-key codes the grid's pushes depend on.
constexpr unsigned kBackspace = 0x08;
constexpr unsigned kEscape = 0x1B;
// The arrow keys have consecutive codes, 0x25 to 0x28, so a range test from left to down also
// takes in up and right.
constexpr unsigned kLeft = 0x25;
constexpr unsigned kDown = 0x28;
constexpr unsigned kF1 = 0x70;
constexpr unsigned kF8 = 0x77;
// Esc and F1 to F8 tell the controller of channel 0 with option commands 200 to 208.
constexpr int kKeyOptionBase = 200;
constexpr int kOptionCodeByte = 18;
constexpr int kOptionValueByte = 20;

WarpEngine::Mouse EngineEvent(FusionGridInput::Mouse event)
{
    switch (event) {
    case FusionGridInput::Mouse::Press:
        return WarpEngine::Mouse::Press;
    case FusionGridInput::Mouse::Move:
        return WarpEngine::Mouse::Move;
    case FusionGridInput::Mouse::Release:
        break;
    }
    return WarpEngine::Mouse::Release;
}

} // namespace

void FusionController::GridMouse(Mouse event, QPoint viewPoint, bool ctrl, bool shift)
{
    const std::optional<int> channel = EditedChannel();
    if (!channel) {
        return;
    }
    // A closed link stops a press here, but moves and releases still reach the library.
    const bool linkOpen = TargetOpen(true);
    // Grid editing is for the controller: a press takes effect only with the link open.
    if (event == Mouse::Press && !linkOpen) {
        return;
    }
    WarpEngine warp;
    const QPoint point = viewPoint - GridOrigin();
    const WarpEngine::MouseResult result =
        warp.MouseEvent(EngineEvent(event), point.x(), point.y(), ctrl, shift, *channel);
    // The preview shows every step of the library's.
    Repaint();
    if (event == Mouse::Press && result != WarpEngine::MouseResult::Nothing && LinkUp()) {
        PushChannel(*channel, result == WarpEngine::MouseResult::MapEncoded, true);
    } else if (event == Mouse::Release && (ctrl || shift) && linkOpen && LinkUp()) {
        // A release with Ctrl or Shift moved the grid: its new map goes.
        PushChannel(*channel, true, false);
    }
}

void FusionController::GridKey(unsigned code, bool ctrl, bool shift)
{
    const std::optional<int> channel = EditedChannel();
    if (!channel) {
        return;
    }
    WarpEngine().Key(code, *channel, ctrl, shift);
    Repaint();
    // Shift with an arrow sends the map alone, a plain arrow sends map and record, and anything
    // with Ctrl sends nothing.
    const bool withMap = !ctrl && ((code >= kLeft && code <= kDown) || code == kBackspace);
    const bool withRecord = !ctrl && !shift;
    if ((!withMap && !withRecord) || !LinkUp()) {
        return;
    }
    PushChannel(*channel, withMap, withRecord);
    if (code == kEscape) {
        SendOptionCommand(0, kKeyOptionBase, 0);
    } else if (code >= kF1 && code <= kF8) {
        // F3 is 0x72, so it sends 200 + 1 + 2 = 203.
        SendOptionCommand(0, kKeyOptionBase + 1 + int(code - kF1), 0);
    }
}

bool FusionController::SendOptionCommand(int index, int code, int value)
{
    const std::optional<int> channel = FusionDatagrams::ChannelOfIndex(index);
    WarpEngine warp;
    if (!channel || !LinkUp() || !warp.SetRecordByte(*channel, kOptionCodeByte, char(code))) {
        return false;
    }
    warp.SetRecordByte(*channel, kOptionValueByte, char(value));
    // The option bytes must be in place when the record is sent, and are zeroed afterwards so that
    // a later record does not repeat the command.
    const bool sent = SendFusionConfig(index);
    warp.SetRecordByte(*channel, kOptionCodeByte, 0);
    warp.SetRecordByte(*channel, kOptionValueByte, 0);
    if (index != *channel) {
        warp.SetRecordByte(*channel, FusionDatagrams::kIndexByte, char(*channel));
    }
    return sent;
}
