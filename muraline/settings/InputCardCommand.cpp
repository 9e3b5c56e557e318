#include "settings/InputCardCommand.h"

#include "commands/CommandRegistry.h"
#include "wall/session/ViewSession.h"

InputCardCommand::InputCardCommand(ViewSession& session, PanelOpener panel)
    : m_session(session), m_panel(std::move(panel))
{
    if (!m_panel) {
        return;
    }
    CommandRegistry& registry = m_session.Commands();
    m_registered = registry.Register(
        ID_INPUT_CARD, [this](int) { m_panel(m_session.Language()); },
        [this](int) { return CaptionedState(m_session.Texts().Caption(kInputCardCaption)); });
    registry.NotifyStateChanged();
}

InputCardCommand::~InputCardCommand()
{
    if (m_registered) {
        m_session.Commands().Unregister(ID_INPUT_CARD);
    }
}
