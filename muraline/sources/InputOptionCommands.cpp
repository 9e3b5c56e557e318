/*
 * Handles three processor-wide input options. The constructor ties each command id to a handler,
 * and each handler opens its dialog through a seam, keeps the answer and then sends a frame. Frame
 * rate and colour space live in members here and share SendShort, while frame sync reads and
 * writes the source-tree records and builds its own frame from them.
 */
#include "sources/InputOptionCommands.h"

#include "core/ControllerContext.h"
#include "core/FrameSender.h"
#include "link/frames/InputRecordFrames.h"
#include "link/protocol/HexText.h"
#include "link/protocol/ShortFrame.h"
#include "profile/DeviceProfile.h"
#include "shell/language/LanguageText.h"
#include "wall/session/ViewFrameServices.h"
#include "wall/sources/SourceTreeIds.h"
#include "wall/sources/SourceTreeRecords.h"
#include "wall/sources/SourceTreeTexts.h"

#include <QDebug>

#include <array>

namespace {

// Indexed by list entry. 60 stands at entries 0 and 3, so the way back is not one to one: after
// entry 3 is chosen, the dialog next opens on entry 0.
constexpr std::array kFrameRates = {60, 50, 30, 60};

} // namespace

InputOptionCommands::InputOptionCommands(const ControllerContext& context,
                                         const SourcesParts& parts, InputOptionDialogs dialogs)
    : m_sender(context.sender), m_texts(context.texts), m_profile(parts.profile),
      m_records(parts.records), m_frameServices(parts.frameServices), m_language(parts.language),
      m_dialogs(std::move(dialogs)), m_commands(context.commands)
{
    const std::array<std::pair<int, void (InputOptionCommands::*)()>, 3> commands = {{
        {ID_FRAME_SYNC, &InputOptionCommands::OnFrameSync},
        {ID_FRAME_RATE, &InputOptionCommands::OnFramerate},
        {ID_INPUT_COLOUR_SPACE, &InputOptionCommands::OnInputColorSpace},
    }};
    for (const auto& [command, handler] : commands) {
        // The member pointer is copied into the lambda because the table it comes from ends with
        // the constructor. The lambda also holds this, so the object must stay at its address
        // while the command is registered.
        m_commands.Add(command, [this, handler = handler](int) { (this->*handler)(); });
    }
}

int InputOptionCommands::FrameRateEntry(int rate)
{
    if (rate == 30) {
        return 2;
    }
    return rate == 50 ? 1 : 0;
}

std::optional<int> InputOptionCommands::FrameRateOfEntry(int entry)
{
    // The range is checked while the entry is still signed; cast to size_t first, -1 would become
    // a huge index.
    if (entry < 0 || entry >= static_cast<int>(kFrameRates.size())) {
        return std::nullopt;
    }
    return kFrameRates[std::size_t(entry)];
}

void InputOptionCommands::SendShort(const char* command, int b3, int b4) const
{
    // Only the low byte of each value goes into the frame; a rate of 60, for example, goes in as
    // 0x3C.
    m_sender.SendFrameTextQuiet(BuildShortFrame(
        m_profile.Kind(), m_profile.Model(), QLatin1String(command), QStringLiteral("01"),
        IntToHex(unsigned(b3) & 0xFFU, 1), IntToHex(unsigned(b4) & 0xFFU, 1)));
}

void InputOptionCommands::OnFrameSync()
{
    // Without view services or a tree for this kind and model there are no rows to show, so the
    // command ends before the dialog opens.
    const FrameTree* tree = m_frameServices != nullptr
                                ? m_frameServices->FindTree(SourceTreeIds::GetSourceTreeId(
                                      m_profile.Kind(), m_profile.Model()))
                                : nullptr;
    if (tree == nullptr || !m_dialogs.frameSync) {
        return;
    }
    FrameSyncOpening opening;
    opening.language = m_language();
    opening.texts = &m_texts;
    opening.enabled = m_records.m_frameSyncEnabled;
    opening.rows = FrameSyncRows::OfTree(*tree, m_records.m_sourceItems);
    const std::optional<FrameSyncAnswer> answer = m_dialogs.frameSync(opening);
    if (!answer) {
        return;
    }
    // The checks carry no input ids and are matched by position, so they must meet the same rows
    // the dialog opened on.
    const std::optional<std::vector<FrameSyncRow>> rows =
        FrameSyncRows::Chosen(opening.rows, answer->checks, answer->referenceEntry);
    if (!rows) {
        qWarning("Frame sync not set: no reference input was chosen");
        return;
    }
    // The records are written first because the frame is built from m_sourceItems. A refused frame
    // therefore leaves the new settings in the records.
    m_records.m_frameSyncEnabled = answer->enabled;
    FrameSyncRows::Store(*rows, m_records.m_sourceItems);
    SourceTreeTexts(m_profile.Kind(), m_profile.Model(), m_frameServices)
        .RefreshSourceIcons(m_records);
    const BuiltFrame frame = BuildFrameSyncFrame(tree->RootCount(), int(rows->size()),
                                                 m_records.m_sourceItems, answer->enabled);
    if (frame.IsRefused()) {
        qWarning() << "Frame sync not sent:" << frame.refusalKey;
        return;
    }
    m_sender.SendFrameTextQuiet(frame.text);
}

void InputOptionCommands::OnFramerate()
{
    if (!m_dialogs.frameRate) {
        return;
    }
    const std::optional<int> entry =
        m_dialogs.frameRate(m_language(), FrameRateEntry(m_outputFrameRate));
    if (!entry) {
        return;
    }
    // An entry outside the list keeps the rate, and the frame still goes out with it. Entry 2
    // gives 30, sent as 0x1E twice.
    m_outputFrameRate = FrameRateOfEntry(*entry).value_or(m_outputFrameRate);
    SendShort("66", m_outputFrameRate, m_outputFrameRate);
}

void InputOptionCommands::OnInputColorSpace()
{
    if (!m_dialogs.inputColourSpace) {
        return;
    }
    const std::optional<int> option = m_dialogs.inputColourSpace(m_language(), m_inputColorSpace);
    if (!option) {
        return;
    }
    // Any answer other than 1 is kept as 0, so the byte sent is one of those two.
    m_inputColorSpace = *option == 1 ? 1 : 0;
    SendShort("61", m_inputColorSpace, 0);
}
