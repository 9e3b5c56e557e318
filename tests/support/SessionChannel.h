#pragma once

#include "profile/DeviceSession.h"

// The device session's channel, for a test that does what only the session's connection does:
// opens or closes the network link, picks the link in use, says the device answered, switches
// Net Control or sets the adapter address. The one place tests outside the link layer and the
// profile reach the channel; what the session itself offers is asked of the session.
inline DeviceChannel& SessionChannel(DeviceSession& session)
{
    return session.Link();
}
