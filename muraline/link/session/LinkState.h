#pragma once

#include "link/session/DeviceLinkRef.h"
#include "link/transport/LinkPath.h"

class DeviceLink;
struct ConnectionSettings;

// The device link's state, in one place: the console's two links, which of them is in use, and
// whether frames go out on it. The link in use is the one of the last Connect's mode
// ("Connect_Mode": the serial link when it is non-zero, the network link otherwise). A network link
// that a serial Connect left open and linked stays open beside it: its datagrams are still
// received and answered on it. Frames go out on an open link, on the network link only while its
// sends are on (m_netLinked). UI thread only; the references it hands out send from any thread.
class LinkState
{
public:
    // All three must outlive the state.
    LinkState(const ConnectionSettings& settings, DeviceLink& serialLink, DeviceLink& networkLink);

    // The path of the link in use, and the link.
    LinkPath PathInUse() const;
    DeviceLink& InUse() const { return Of(PathInUse()); }
    // The link whose bytes come by path, and that answers to them go back on.
    DeviceLink& Of(LinkPath path) const;

    // Whether the network link's sends are on (Net Control, with its check mark). A network
    // Connect sets it, every disconnect clears it, and a network link that closes takes it along.
    bool NetLinked() const { return m_netLinked; }
    void SetNetLinked(bool linked) { m_netLinked = linked; }

    // Closes the link of path; closing the network link switches its sends off.
    void Close(LinkPath path);

    // What a send on the link of path takes now.
    DeviceLinkRef Ref(LinkPath path) const;
    // The same for the link in use.
    DeviceLinkRef Ref() const;

private:
    const ConnectionSettings& m_settings;
    DeviceLink& m_serialLink;
    DeviceLink& m_networkLink;
    bool m_netLinked = false;
};
