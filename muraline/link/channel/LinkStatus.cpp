/*
 * Each query asks the settings or the links at the time of the call; the only state kept here is
 * m_up, the last reported connection, which decides whether Report emits.
 */
#include "link/channel/LinkStatus.h"

#include "device/ConnectionSettings.h"
#include "link/session/LinkState.h"
#include "link/transport/DeviceLink.h"

LinkStatus::LinkStatus(const ConnectionSettings& settings, const LinkState& links)
    : m_settings(settings), m_links(links)
{}

bool LinkStatus::IsConnected() const
{
    return m_settings.m_connected != 0;
}

LinkPath LinkStatus::PathInUse() const
{
    return m_links.PathInUse();
}

bool LinkStatus::IsLinkOpen() const
{
    return m_links.InUse().IsOpen();
}

bool LinkStatus::IsOpen(LinkPath path) const
{
    return m_links.Of(path).IsOpen();
}

bool LinkStatus::NetLinked() const
{
    return m_links.NetLinked();
}

void LinkStatus::Report(bool connected)
{
    // m_up starts as false, so a first report of no connection emits nothing.
    if (connected == m_up) {
        return;
    }
    // Stored before the emit, so that a directly connected slot that asks for the same report
    // again causes no second signal.
    m_up = connected;
    if (connected) {
        emit linkUp();
    } else {
        emit linkDown();
    }
}
