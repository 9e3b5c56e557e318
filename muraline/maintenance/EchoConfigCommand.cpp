#include "maintenance/EchoConfigCommand.h"

#include "core/ControllerContext.h"
#include "core/DialogSeams.h"
#include "core/FrameSender.h"
#include "core/ReplyRoutes.h"
#include "link/frames/FixedCommandFrames.h"
#include "shell/language/LanguageText.h"

namespace {

// "Echo Config", the command's caption.
constexpr int kEchoConfigCaption = 24;

} // namespace

std::vector<const char*> EchoConfigDialogs::MissingSeams() const
{
    return UnsetSeams({{"echo.address", bool(address)}});
}

EchoConfigCommand::EchoConfigCommand(const ControllerContext& context, EchoConfigDialogs dialogs)
    : m_routes(context.routes), m_sender(context.sender), m_texts(context.texts),
      m_dialogs(std::move(dialogs)), m_commands(context.commands)
{
    m_commands.Add(
        ID_ECHO_CONFIG, [this](int) { Run(); },
        [this](int) {
            const QString caption = m_texts.Caption(kEchoConfigCaption);
            return CommandState{true, false,
                                caption.isEmpty() ? std::nullopt : std::optional(caption)};
        });
}

void EchoConfigCommand::Run()
{
    // The query's answer fills the open dialog; it is noted only for a query that went out, and
    // replies are dispatched on this thread, so none comes before the note.
    if (m_sender.SendFrameTextQuiet(BuildEchoFrame(0, 0, 0, 0)) > 0) {
        m_routes.Pending().Expect(ReplyHandlerId::EchoCardReply);
    }
    const std::optional<std::array<std::uint8_t, 4>> address =
        m_dialogs.address ? m_dialogs.address(m_texts.Language()) : std::nullopt;
    // An answer that comes after the dialog closed has no dialog to fill.
    m_routes.Pending().Take(ReplyHandlerId::EchoCardReply);
    if (address) {
        const std::array<std::uint8_t, 4>& a = *address;
        m_sender.SendFrameText(BuildEchoFrame(a[0], a[1], a[2], a[3]));
    }
}
