/*
 * Does its IPv4 arithmetic on 32-bit numbers in host order, with the first octet in the top byte.
 * Text is split at the dots, folded into such a number, moved on by next() and formatted back.
 * parse() refuses whatever is not a proper address, while nextAddress() and endAddress() check
 * only the number of parts, so a half-typed octet still gives a result. fitsSubnet() walks the
 * same steps as endAddress(), so both speak of the same devices.
 */
#include "edits/AddressRange.h"

#include <QList>

namespace AddressRange {

namespace {

// The octets of the first four parts, each read as a number (0 when it is none, its low eight
// bits when it is larger).
std::uint32_t Lenient(const QStringList& parts)
{
    std::uint32_t address = 0;
    for (int i = 0; i < 4; ++i) {
        // The index is unchecked, so callers make sure of four parts first. "300" becomes 44 here.
        address = (address << 8) | (parts[i].toUInt() & 0xFFu);
    }
    return address;
}

} // namespace

std::optional<std::uint32_t> parse(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 4) {
        return std::nullopt;
    }
    std::uint32_t address = 0;
    for (const QString& part : parts) {
        bool ok = false;
        const uint octet = part.toUInt(&ok);
        // The length test refuses padded octets such as "0001", which toUInt() alone would read as
        // 1.
        if (!ok || octet > 255 || part.size() > 3) {
            return std::nullopt;
        }
        address = (address << 8) | octet;
    }
    return address;
}

QString format(std::uint32_t address)
{
    return QStringLiteral("%1.%2.%3.%4")
        .arg(address >> 24)
        .arg((address >> 16) & 0xFFu)
        .arg((address >> 8) & 0xFFu)
        .arg(address & 0xFFu);
}

std::uint32_t next(std::uint32_t address)
{
    std::uint32_t following = address + 1;
    while ((following & 0xFFu) == 0 || (following & 0xFFu) == 255) {
        ++following;
    }
    return following;
}

QString nextAddress(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() < 4) {
        return {};
    }
    return format(next(Lenient(parts)));
}

QString endAddress(const QString& start, int devices)
{
    const QStringList parts = start.split(QLatin1Char('.'));
    if (parts.size() != 4) {
        return {};
    }
    std::uint32_t address = Lenient(parts);
    for (int i = 0; i < devices; ++i) {
        address = next(address);
    }
    return format(address);
}

bool fitsSubnet(std::uint32_t start, int devices, std::uint32_t mask)
{
    const std::uint32_t network = start & mask;
    const std::uint32_t hostBits = ~mask;
    std::uint32_t address = start;
    for (int i = 0; i < devices; ++i) {
        const std::uint32_t host = address & hostBits;
        if ((address & mask) != network || (hostBits > 1 && (host == 0 || host == hostBits))) {
            return false;
        }
        address = next(address);
    }
    return true;
}

} // namespace AddressRange
