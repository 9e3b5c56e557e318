#pragma once

#include <QString>
#include <QStringList>

// The values a serial port is opened with, as the configuration and the dialogs store them.
namespace SerialSettings {

inline constexpr int kBaudRateCount = 8;
inline constexpr int kDefaultBaudIndex = 7; // 115200

// Index 0 to 7 -> 1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200; an index outside the table
// (a damaged configuration) gives the default rate.
int BaudRateOfIndex(int baudIndex);

// "baud=%d parity=%c data=%d stop=%d", the settings a port is opened with.
QString SettingsText(int baudIndex, char parity, int dataBits, int stopBits);

// The number that messages carry for a port: the digits that end its name ("COM3" and
// "/dev/ttyUSB3" give 3); 0 when the name does not end in digits.
int PortNumber(const QString& portName);

// The device file of a port: a path as it stands, a bare name ("ttyUSB0") below /dev.
QString DevicePath(const QString& portName);

// The serial ports of the system as device paths, for the port lists of the dialogs. Pseudo
// terminals are not listed; the dialogs also take a typed path.
QStringList AvailablePorts();

} // namespace SerialSettings
