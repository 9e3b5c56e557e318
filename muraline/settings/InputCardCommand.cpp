#include "settings/InputCardCommand.h"

#include "commands/CommandRegistry.h"
#include "profile/DeviceSession.h"

InputCardCommand::InputCardCommand(DeviceSession& device, PanelOpener panel)
    : m_device(device), m_panel(std::move(panel)), m_commands(device.Commands())
{
    if (!m_panel) {
        return;
    }
    m_commands.Add(
        ID_INPUT_CARD, [this](int) { m_panel(m_device.Language()); },
        [this](int) { return CaptionedState(m_device.Texts().Caption(kInputCardCaption)); });
    m_commands.NotifyStateChanged();
}
