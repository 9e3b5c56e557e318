/*
 * Checks addresses and ports while they are still text, so that the conversion to a number meets
 * only short runs of digits and cannot fail or overflow. The address and port checks share one
 * digit test, while the network comparison works on the raw texts and parses neither.
 */
#include "setup/NetAddressRules.h"

#include <QStringList>

namespace NetAddressRules {
namespace {

constexpr int kMostPartDigits = 3;
constexpr uint kMostPort = 65535;

bool AllDigits(const QString& text)
{
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            return false;
        }
    }
    // QString::split keeps empty parts, so refusing empty text here is also what rejects "1..2.3".
    return !text.isEmpty();
}

} // namespace

std::optional<std::uint32_t> ParseIpv4(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 4) {
        return std::nullopt;
    }
    std::uint32_t address = 0;
    for (const QString& part : parts) {
        if (!AllDigits(part) || part.size() > kMostPartDigits) {
            return std::nullopt;
        }
        const uint value = part.toUInt();
        if (value > 255) {
            return std::nullopt;
        }
        address = (address << 8) | value;
    }
    return address;
}

bool IsValidIpText(const QString& text)
{
    return ParseIpv4(text).has_value();
}

bool SameNetwork(const QString& deviceIp, const QString& gateway)
{
    // Without a "." lastIndexOf gives -1 and left(-1) keeps the whole text, so such a text is
    // compared whole.
    const QString deviceNet = deviceIp.left(deviceIp.lastIndexOf(QLatin1Char('.')));
    const QString gatewayNet = gateway.left(gateway.lastIndexOf(QLatin1Char('.')));
    return deviceNet.compare(gatewayNet, Qt::CaseInsensitive) == 0;
}

bool IsValidPortText(const QString& text)
{
    if (!AllDigits(text) || text.size() > 5) {
        return false;
    }
    const uint port = text.toUInt();
    return port >= 1 && port <= kMostPort;
}

} // namespace NetAddressRules
