#include "settings/InputCardCommand.h"

#include "commands/CommandRegistry.h"
#include "wall/session/ViewSession.h"

InputCardCommand::InputCardCommand(ViewSession& session, PanelOpener panel)
    : m_session(session), m_panel(std::move(panel)), m_commands(session.Commands())
{
    if (!m_panel) {
        return;
    }
    m_commands.Add(
        ID_INPUT_CARD, [this](int) { m_panel(m_session.Language()); },
        [this](int) { return CaptionedState(m_session.Texts().Caption(kInputCardCaption)); });
    m_commands.NotifyStateChanged();
}
