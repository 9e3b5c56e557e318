/*
 * Maps a path to one of two links owned elsewhere and pairs it with the network send switch. The
 * path in use is read from the settings at each call.
 */
#include "link/session/LinkState.h"

#include "device/ConnectionSettings.h"
#include "link/transport/DeviceLink.h"

LinkState::LinkState(const ConnectionSettings& settings, DeviceLink& serialLink,
                     DeviceLink& networkLink)
    : m_settings(settings), m_serialLink(serialLink), m_networkLink(networkLink)
{}

LinkPath LinkState::PathInUse() const
{
    return m_settings.m_connectMode != 0 ? LinkPath::Serial : LinkPath::Network;
}

DeviceLink& LinkState::Of(LinkPath path) const
{
    return path == LinkPath::Serial ? m_serialLink : m_networkLink;
}

void LinkState::Close(LinkPath path)
{
    Of(path).Close();
    if (path == LinkPath::Network) {
        m_netLinked = false;
    }
}

DeviceLinkRef LinkState::Ref(LinkPath path) const
{
    // Only the network link can be held: with its sends off the reference is held even while the
    // link is open.
    return {&Of(path), path == LinkPath::Network && !m_netLinked};
}

DeviceLinkRef LinkState::Ref() const
{
    return Ref(PathInUse());
}
