#pragma once

#include "link/transport/LinkError.h"

#include <QObject>

#include <cstdint>
#include <functional>
#include <span>

// What a UDP link reports to, and on which thread: the handlers run on the thread of window.
struct NetLinkOwner
{
    QObject* window = nullptr;
    // One received datagram; the bytes are valid only during the call.
    std::function<void(std::span<const std::uint8_t> datagram)> onDatagram;
    // The link died by itself (a failed receive, or a send the device's host refused), with the
    // call and its errno; at most once per connection, and the link is closed when it runs. Not
    // called when the owner stops the link.
    std::function<void(const LinkError& error)> onLinkDown;
};
