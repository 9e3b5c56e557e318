#include "profile/SessionConnectionView.h"

#include "commands/CommandRegistry.h"
#include "core/DeviceEvents.h"
#include "link/channel/DeviceChannel.h"

bool SessionConnectionView::ShowCommunicationDialog(CommunicationChoice& choice)
{
    return !m_parts.dialog || m_parts.dialog(m_parts.language, m_parts.channel.SerialPort(), choice,
                                             m_parts.window.widget);
}

void SessionConnectionView::ShowLinkStatus(bool connected)
{
    if (m_parts.showLinkStatus) {
        m_parts.showLinkStatus(connected);
    }
    // The link came up or went down without a command of the operator's (the hello answer, a
    // lost link, the reminder): Connect and Disconnect change state.
    m_parts.commands.NotifyStateChanged();
    m_parts.channel.SetConnected(connected);
    if (connected) {
        m_parts.events.NotifyConnected();
    } else {
        m_parts.events.NotifyDisconnected();
    }
}

void SessionConnectionView::ShowStatusNotice(const QString& text)
{
    if (m_parts.showStatusNotice) {
        m_parts.showStatusNotice(text);
    }
}

void SessionConnectionView::ResetReception()
{
    m_parts.channel.ResetReception();
}
