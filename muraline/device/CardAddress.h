#pragma once

#include <QString>

#include <array>
#include <optional>

// A monitor card's address as its reply gives it: a program may connect to it only when it is
// one unicast IPv4 host. 0.0.0.0 (and the rest of 0/8), 255.255.255.255, multicast (224/4) and the
// reserved block above it are refused.
inline std::optional<std::array<int, 4>> Ipv4Octets(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 4) {
        return std::nullopt;
    }
    std::array<int, 4> octets{};
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        const QString& part = parts[i];
        const int value = part.toInt(&ok, 10);
        if (!ok || part.isEmpty() || part.size() > 3 || value < 0 || value > 255 ||
            part.startsWith(QLatin1Char('+')) || part.startsWith(QLatin1Char('-'))) {
            return std::nullopt;
        }
        octets[std::size_t(i)] = value;
    }
    return octets;
}

inline bool IsUnicastIpv4(const QString& text)
{
    const std::optional<std::array<int, 4>> octets = Ipv4Octets(text);
    return octets && (*octets)[0] != 0 && (*octets)[0] < 224;
}
