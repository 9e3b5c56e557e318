#pragma once

#include "device/ConnectionSettings.h"

#include <QString>

// What the communication dialog starts from and, after OK, hands back: the connection settings as
// edited (mode, device address and port, gateway and mask, adapter name and address, serial-port
// index and baud index) and the serial port chosen, a device path or a name below /dev.
struct CommunicationChoice
{
    ConnectionSettings settings;
    QString serialPortName;
};
