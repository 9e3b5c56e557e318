#pragma once

#include "link/transport/SerialSettings.h"
#include "link/transport/UdpLocalPort.h"

#include <QString>

#include <variant>

// The serial link's settings: the port (a device path, or a name below /dev) and its baud index
// (SerialSettings). The console always opens it with 8 data bits, no parity and 1 stop bit.
struct SerialLinkSettings
{
    QString portName;
    int baudIndex = SerialSettings::kDefaultBaudIndex;
};

// The UDP link's settings: the device's address and port texts (UdpAddress), the local address to
// bind to (empty: any) and the local port (0: the system's choice).
struct UdpLinkSettings
{
    QString deviceAddress;
    QString port;
    QString localAddress;
    int localPort = UdpLocalPort::kDefault;
};

// What a device link opens with: a plain value that the link reads once, as it opens, so that a
// change takes effect at the next connection.
using LinkSettings = std::variant<SerialLinkSettings, UdpLinkSettings>;
