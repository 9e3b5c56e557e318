#pragma once

#include "DeviceSimulator.h"
#include "SessionChannel.h"
#include "SpinUntilDelivered.h"
#include "wall/session/WallSession.h"

#include <QWidget>

// Opens the session's network link on the simulated device's loopback port and lets it send, as a
// connect does without the hello; what arrives is dispatched on the window's thread.
inline bool OpenLoopbackLink(WallSession& session, QWidget& window, const DeviceSimulator& device)
{
    DeviceChannel& link = SessionChannel(session.Device());
    link.SetConnectMode(0);
    return link.OpenNetwork(
        UdpLinkSettings{QStringLiteral("127.0.0.1"), QString::number(device.UdpPort()), {}, 0},
        &window);
}

// Waits until everything the session sent on its network link so far, and what its timers due
// within afterMs send, has reached the device (SpinUntilDelivered).
inline bool Delivered(WallSession& session, DeviceSimulator& device, int afterMs = 0)
{
    return SpinUntilDelivered(*session.Device().LinkOf(LinkPath::Network).link, device, afterMs);
}

// Makes the model of the code current with its default layout, as a model switch does.
inline void UseModelLayout(WallSession& session, ModelCode code)
{
    session.Profile().SelectModel(code);
    WallState& wall = session.Wall();
    session.Profile().DeviceType()->GetDefaultLayout(wall.m_screenLayout);
    wall.ResetScreenGroups(0, 0);
}
