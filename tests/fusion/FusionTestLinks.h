#pragma once

#include "core/FrameSender.h"
#include "fusion/FusionControllerChannel.h"
#include "fusion/api/FusionControllerLink.h"
#include "profile/DeviceSession.h"

#include <memory>

// The fusion controller's links in a test: the session's network link as the fusion sends take
// it, and one device channel per controller endpoint on a local port the system chooses,
// delivering to window; it counts the links it made. The session and window must outlive it.
class FusionTestLinks
{
public:
    FusionTestLinks(DeviceSession& session, QObject* window)
        : device([&session] { return session.LinkOf(LinkPath::Network); }, session.Texts()),
          m_session(session), m_window(window)
    {}

    FusionLinks Links()
    {
        return {device, [this](const FusionEndpoint& endpoint) {
                    ++made;
                    return std::make_unique<FusionControllerChannel>(
                        m_session.Texts(), m_session.Current(), endpoint, 0, m_window);
                }};
    }

    FrameSender device;
    int made = 0;

private:
    const DeviceSession& m_session;
    QObject* m_window;
};
