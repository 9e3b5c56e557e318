/*
 * Turns stored serial settings into usable values: an index into a baud rate, a port name into its
 * number or device path. The functions keep no state between calls.
 */
#include "link/transport/SerialSettings.h"

#include <QSerialPortInfo>

#include <algorithm>
#include <array>

namespace SerialSettings {

namespace {

constexpr std::array<int, kBaudRateCount> kBaudRates = {1200,  2400,  4800,  9600,
                                                        19200, 38400, 57600, 115200};

} // namespace

int BaudRateOfIndex(int baudIndex)
{
    if (baudIndex < 0 || baudIndex >= kBaudRateCount) {
        baudIndex = kDefaultBaudIndex;
    }
    return kBaudRates[static_cast<std::size_t>(baudIndex)];
}

// Shows the rate that the table yields, so an index of 99 prints as baud=115200.
QString SettingsText(int baudIndex, char parity, int dataBits, int stopBits)
{
    return QStringLiteral("baud=%1 parity=%2 data=%3 stop=%4")
        .arg(BaudRateOfIndex(baudIndex))
        .arg(QLatin1Char(parity))
        .arg(dataBits)
        .arg(stopBits);
}

// Walks back from the end over the digits: for "ttyUSB12" start stops at 6 and the result is 12.
// With ten digits, as in "tty1234567890", only the last nine count, giving 234567890. For names
// shorter than nine characters the limit is negative and std::max ignores it.
int PortNumber(const QString& portName)
{
    qsizetype start = portName.size();
    const auto isAsciiDigit = [](QChar c) {
        return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    };
    while (start > 0 && isAsciiDigit(portName.at(start - 1))) {
        --start;
    }
    // Nine digits at most, so that the number fits an int.
    start = std::max(start, portName.size() - 9);
    return start < portName.size() ? portName.mid(start).toInt() : 0;
}

QString DevicePath(const QString& portName)
{
    if (portName.startsWith(QLatin1Char('/'))) {
        return portName;
    }
    return QStringLiteral("/dev/") + portName;
}

QStringList AvailablePorts()
{
    QStringList ports;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        ports.append(info.systemLocation());
    }
    return ports;
}

} // namespace SerialSettings
