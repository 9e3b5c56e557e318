// The short replies that the dispatcher handles itself: they set values of the mirror, show a
// box, or answer the device. Each has passed the dispatcher's form check (0x0D 0x0A at byte 6, or
// at byte 8 for the input size), so bytes 0 to 7 are there to read.
#include "MessageBoxSeam.h"
#include "ProfileIni.h"
#include "device/DeviceStateMirror.h"
#include "device/DeviceViewServices.h"
#include "link/protocol/HexText.h"
#include "link/protocol/ShortFrame.h"
#include "link/replies/ReplyDispatcher.h"
#include "link/replies/ReplyLink.h"
#include "models/DeviceModel.h"
#include "shell/language/LanguageText.h"

namespace {

constexpr std::uint8_t kDone = 0xFF;
constexpr std::uint8_t kFailed = 0xEE;
// The unit byte of a save result that asks whether to overwrite a mode holding data.
constexpr std::uint8_t kModeHoldsData = 0x02;

} // namespace

// Passes bytes 3 and 4 to the handler currently set; without one the reply has no effect.
void ReplyDispatcher::OnInputTypeReply(const ByteReader& frame)
{
    if (m_inputTypeHandler) {
        // The call runs on a copy, so the handler may replace or clear m_inputTypeHandler while it
        // runs.
        const InputTypeHandler handler = m_inputTypeHandler;
        handler(*frame.U8(3), *frame.U8(4));
    }
}

void ReplyDispatcher::OnInputSizeReply(const ByteReader& frame)
{
    // Byte 2 is the command, so the width is split around it: 07 in byte 1 and 80 in byte 3 give
    // 0x0780, which is 1920.
    if (m_state.m_deviceKind == DeviceKind::EdgeBlending) {
        // The short form: width in bytes 1 and 3, height in bytes 4 and 5.
        const int width = *frame.U8(1) << 8 | *frame.U8(3);
        const int height = *frame.U16(4);
        m_state.m_fusionInputWidth = width;
        m_state.m_fusionInputHeight = height;
        m_view.SetWarpInputSize(width, height);
        return;
    }
    // The ten-byte form: input number, width and height, sum, 0x0D 0x0A.
    if (!frame.HasLineEnd(8)) {
        // The dispatcher also lets this command through with the line end at byte 6, but here
        // bytes 5 and 6 belong to the height, so only the longer form will do.
        return;
    }
    const std::optional<std::size_t> position = InputSizePosition(*frame.U8(1));
    if (position) {
        m_state.m_inputWidths[*position] = *frame.U16(3);
        m_state.m_inputHeights[*position] = *frame.U16(5);
    }
}

// Turns the device's input number into an index of the size tables by the rule of the device kind.
// An empty result makes OnInputSizeReply leave both tables as they are.
std::optional<std::size_t> ReplyDispatcher::InputSizePosition(int inputNumber) const
{
    switch (m_state.m_deviceKind) {
    case DeviceKind::Processor: {
        const std::optional<int> input = m_view.SourceCodeToInput(inputNumber);
        return input ? TableIndex(*input, kInputTableSize) : std::nullopt;
    }
    case DeviceKind::Separation: {
        // The n-th input among the tree's items: every card item before it moves it on by one.
        int position = inputNumber;
        const int itemCount =
            static_cast<int>(ClampCount(m_view.GetSourceTreeItemCount(), kInputTableSize));
        // With the items card, sub, sub, card, sub and number 2, the first card moves the position
        // to 3 and the second to 4, and the walk stops at the fifth item. The card must be counted
        // before the comparison below, or the fourth item, itself a card, would match 3.
        for (int item = 1; item <= itemCount; ++item) {
            if (!m_view.IsSourceSubItem(item)) {
                ++position;
            }
            if (item - 1 == position) {
                break;
            }
        }
        return TableIndex(position, kInputTableSize);
    }
    case DeviceKind::VideoWall:
    case DeviceKind::EdgeBlending:
        break;
    }
    return TableIndex(inputNumber, kInputTableSize);
}

// Both bytes must agree: FF FF reports success and EE EE failure, and a mixed pair shows nothing.
void ReplyDispatcher::OnSettingResult(const ByteReader& frame)
{
    const std::uint8_t b3 = *frame.U8(3);
    const std::uint8_t b4 = *frame.U8(4);
    if (b3 == kDone && b4 == kDone) {
        ShowInformation("DSettingSuccessText");
    } else if (b3 == kFailed && b4 == kFailed) {
        ShowInformation("DSettingFailText");
    }
}

// The arrival alone is the message: the count goes back to zero whatever the frame carries.
void ReplyDispatcher::OnFusionPacingReset(const ByteReader& /*frame*/)
{
    m_state.m_fusionMapSendCount = 0;
}

// Handles two replies under one command. A unit byte of 02 asks whether to overwrite the mode and
// is answered to the device; with any other unit byte, byte 4 is the result of the save.
void ReplyDispatcher::OnUserModeSaveResult(const ByteReader& frame)
{
    const int mode = *frame.U8(3);
    const QString modeText = QString::number(mode);
    if (frame.U8(1) == kModeHoldsData) {
        const int answer = m_view.ViewTexts().LangMessageBox(
            MessageBoxSeam::MB_OKCANCEL | MessageBoxSeam::MB_ICONINFORMATION,
            QStringLiteral("UseModeCoverText"), modeText);
        const QString choice =
            answer == MessageBoxSeam::IDOK ? QStringLiteral("01") : QStringLiteral("02");
        // The mode returns in byte 3 and the choice in byte 4: mode 5 confirmed is E9 02 10 05 01,
        // then checksum and line end. Any answer but OK sends 02. Since the command is not the
        // hello, BuildShortFrame keeps the mode in byte 3 for processors too.
        m_link.SendOnLinkInUse(BuildShortFrame(m_state.m_deviceKind, m_state.m_modelCode,
                                               QStringLiteral("10"), QStringLiteral("02"),
                                               IntToHex(static_cast<unsigned>(mode), 1), choice));
        return;
    }
    const std::uint8_t result = *frame.U8(4);
    if (result != kDone && result != kFailed) {
        return;
    }
    // Edge blending ends here, so neither the table of saved modes nor the mode names are touched
    // for it.
    if (m_state.m_deviceKind == DeviceKind::EdgeBlending) {
        m_view.CloseFusionProgress();
        if (result == kDone) {
            ShowInformation("CurrentLoadSText");
        } else {
            ShowInformation("CurrentLoadFText", modeText);
        }
        return;
    }
    // A mode outside the table skips only the table entry; the names are still saved and the box
    // still shown.
    const std::optional<std::size_t> entry = TableIndex(mode, kUserModeTableSize);
    if (entry) {
        // A failed save clears the entry, even if the mode was marked as saved before.
        UserModeSavedTable(m_state)[*entry] = result == kDone ? 1 : 0;
    }
    m_view.SaveUseModeNames(1);
    ShowInformation(result == kDone ? "UseModeSaveSText" : "UseModeSaveFText", modeText);
}

// Only a success moves the current mode; a failure names the refused mode in a box, and another
// result byte changes nothing in the mirror.
void ReplyDispatcher::OnUserModeCallResult(const ByteReader& frame)
{
    const int mode = *frame.U8(3);
    const std::uint8_t result = *frame.U8(4);
    if (result == kDone) {
        m_state.m_currentUserMode = mode;
    } else if (result == kFailed) {
        ShowInformation("UseModeNDataText", QString::number(mode));
    }
    // This runs after every result, so a failed call writes the unchanged current mode again. Both
    // the path and the section must be set.
    if (!m_state.m_kindIniPath.isEmpty() && !m_state.m_kindIniSection.isEmpty()) {
        ProfileIni::WriteString(m_state.m_kindIniPath, m_state.m_kindIniSection,
                                QStringLiteral("UserMode"),
                                QString::number(m_state.m_currentUserMode));
    }
}

void ReplyDispatcher::OnScreenGapsReply(const ByteReader& frame)
{
    m_state.m_gapHorizontal = *frame.U8(3);
    m_state.m_gapVertical = *frame.U8(4);
}

// Byte 3 is a source code, not a table index, so the view maps it first; a code without an input
// leaves the flags alone.
void ReplyDispatcher::OnInputFlagReply(const ByteReader& frame)
{
    const std::optional<int> input = m_view.SourceCodeToInput(*frame.U8(3));
    const std::optional<std::size_t> index =
        input ? TableIndex(*input, kInputTableSize) : std::nullopt;
    if (index) {
        // Stored as 0 or 1 only: a byte of 80 becomes 1.
        m_state.m_inputFlags[*index] = *frame.U8(4) != 0 ? 1 : 0;
    }
}

void ReplyDispatcher::OnSyncProbeAnswer(const ByteReader& /*frame*/)
{
    m_state.m_stateToSync = true;
    m_state.m_deviceAnsweredF8 = true;
}
