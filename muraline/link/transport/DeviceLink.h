#pragma once

#include "link/transport/LinkError.h"
#include "link/transport/LinkOpenError.h"
#include "link/transport/LinkPath.h"
#include "link/transport/LinkSettings.h"

#include <QByteArrayView>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>

class QObject;

// What a device link reports to, and on which thread: both handlers run on the thread of window.
struct DeviceLinkOwner
{
    QObject* window = nullptr;
    // Received bytes in the order they came, with the path they came by; valid only during the
    // call. The serial link hands them over one byte per call, the UDP link one datagram per call.
    std::function<void(std::span<const std::uint8_t> bytes, LinkPath path)> onReceived;
    // The link died by itself (a failed read or write, a vanished serial device, a datagram the
    // device's host refused), with the call and its errno: once per connection, with the link
    // already closed. Never for a connection that the owner closed.
    std::function<void(const LinkError& error)> onDisconnected;
};

// One connection to the device, whatever carries it; the protocol above never learns which. Open
// and Close belong to the owner's thread; Write and IsOpen may be called from any thread.
class DeviceLink
{
public:
    virtual ~DeviceLink() = default;

    // The path the link's bytes come by, and that answers to them go back on.
    virtual LinkPath Path() const = 0;

    // Closes a connection still open (silently), then opens one with settings that delivers to
    // owner. Nothing when it opened; otherwise why not, with the link closed.
    virtual std::optional<LinkOpenError> Open(const LinkSettings& settings,
                                              DeviceLinkOwner owner) = 0;

    // Ends the connection: nothing is delivered after it returns, and onDisconnected does not
    // run for it. Allowed from inside the owner's handlers; a link must not be destroyed there.
    virtual void Close() = 0;

    virtual bool IsOpen() const = 0;

    // Hands bytes to the link as one piece (one datagram on UDP); from any thread. False, with
    // nothing written, when the link is closed or the block is empty or larger than the link
    // takes. Returns without waiting for the device.
    virtual bool Write(QByteArrayView bytes) = 0;

    // How long byteCount bytes written now may take to leave the console; a Close before then cuts
    // them.
    virtual std::chrono::milliseconds DrainTime(qsizetype byteCount) const = 0;
};
