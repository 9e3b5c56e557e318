#pragma once

#include "core/FrameSender.h"
#include "fusion/api/FusionControllerLink.h"

class DeviceSession;
class QObject;

// The fusion controller's links over the device session: the session's network link as the
// fusion sends take it (held while Net Control has its sends off), and the maker of one device
// channel per controller endpoint, bound to the configured local port, whose answers to the
// input-size request are read as the device's are. UI thread only.
class FusionSessionLinks
{
public:
    // session and window (which the controllers' links deliver on) must outlive these links and
    // every link they make.
    FusionSessionLinks(DeviceSession& session, QObject* window);

    FusionLinks Links();

private:
    DeviceSession& m_session;
    QObject* m_window;
    FrameSender m_deviceNetwork;
};
