#pragma once

#include "link/transport/LinkPath.h"

#include <QObject>

class LinkState;
struct ConnectionSettings;

// Whether one channel reaches its device, for those who only look: which link is in use and open,
// whether the network link sends, and whether the device answered. linkUp and linkDown come once
// per connection each, in that order, whoever reported it (the session's connection, or the owner
// of a channel that points its own network link). UI thread only.
class LinkStatus : public QObject
{
    Q_OBJECT

public:
    // Both belong to the channel and outlive the status.
    LinkStatus(const ConnectionSettings& settings, const LinkState& links);

    // The device answered on this channel ("Connect_State").
    bool IsConnected() const;
    // The path of the link in use ("Connect_Mode"), and whether that link is open.
    LinkPath PathInUse() const;
    bool IsLinkOpen() const;
    // Whether the link of path is open, whichever is in use.
    bool IsOpen(LinkPath path) const;
    // Whether the network link's sends are on (Net Control).
    bool NetLinked() const;

signals:
    void linkUp();
    void linkDown();

private:
    friend class DeviceChannel;
    // The connection came up or went down; a report that changes nothing emits nothing.
    void Report(bool connected);

    const ConnectionSettings& m_settings;
    const LinkState& m_links;
    bool m_up = false;
};
