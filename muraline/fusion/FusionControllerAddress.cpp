/*
 * Turns operator text into a controller address or port by passing every number through one
 * bounded decimal reader, so signs, spaces and empty parts are refused.
 */
#include "fusion/FusionControllerAddress.h"

#include <QStringList>

namespace FusionControllerAddress {

namespace {

// Digits only, at most maxDigits of them, and at most maxValue; none otherwise.
std::optional<int> Number(const QString& text, int maxDigits, int maxValue)
{
    // Capping the length first keeps the sum below from overflowing: callers allow at most five
    // digits.
    if (text.isEmpty() || text.size() > maxDigits) {
        return std::nullopt;
    }
    int value = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9') {
            return std::nullopt;
        }
        value = value * 10 + (c.unicode() - u'0');
    }
    return value <= maxValue ? std::optional(value) : std::nullopt;
}

} // namespace

std::optional<QString> Address(const QString& text)
{
    // The split keeps empty parts, so "1..2.3" still counts four and fails in Number.
    const QStringList parts = text.split(u'.');
    if (parts.size() != 4) {
        return std::nullopt;
    }
    QStringList plain;
    for (const QString& part : parts) {
        const std::optional<int> value = Number(part, 3, 255);
        if (!value) {
            return std::nullopt;
        }
        plain.append(QString::number(*value));
    }
    return plain.join(u'.');
}

std::optional<int> Port(const QString& text)
{
    const std::optional<int> port = Number(text, 5, 65535);
    // "0" passes Number and is refused here; "00080" gives 80.
    return port && *port >= 1 ? port : std::nullopt;
}

} // namespace FusionControllerAddress
