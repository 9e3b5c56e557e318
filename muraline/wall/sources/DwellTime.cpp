/*
 * Converts a tour step's dwell time between a fractional number of days, the four-field DwellTime
 * and its text. FromDays and ToDays are one pair of conversions, Format and Parse the other. Parse
 * checks no ranges, so an hour part of 30 stays 30.
 */
#include "wall/sources/DwellTime.h"

#include "DecimalText.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace DwellText {
namespace {

constexpr double kHalfSecondInDays = 0.5 / 86400.0;

} // namespace

DwellTime FromDays(double days)
{
    // Written as a negation so that NaN, which fails the comparison, also gives zero.
    if (!(days >= 0.0)) {
        return {};
    }
    // Rounding once before the split carries into every field: 59.6 s becomes 60.1 s, read as 1
    // minute 0 seconds.
    const double rounded = days + kHalfSecondInDays;
    DwellTime time;
    time.seconds = static_cast<int>(std::fmod(std::floor(rounded * 86400.0), 60.0));
    time.minutes = static_cast<int>(std::fmod(std::floor(rounded * 1440.0), 60.0));
    time.hours = static_cast<int>(std::fmod(std::floor(rounded * 24.0), 24.0));
    time.days = static_cast<int>(std::min(std::floor(rounded), double(INT_MAX)));
    return time;
}

double ToDays(const DwellTime& time)
{
    return time.days + (time.hours * 3600.0 + time.minutes * 60.0 + time.seconds) / 86400.0;
}

QString Format(const DwellTime& time)
{
    const auto two = [](int value) {
        return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
    };
    return QStringLiteral("%1,%2:%3:%4")
        .arg(QString::number(time.days), two(time.hours), two(time.minutes), two(time.seconds));
}

DwellTime Parse(const QString& text)
{
    QStringView rest(text);
    // Without its separator a part takes all that is left: "5" gives 5 days and zeros after.
    const auto take = [&rest](QChar separator) {
        const qsizetype at = rest.indexOf(separator);
        const QStringView part = at < 0 ? rest : rest.left(at);
        rest = at < 0 ? QStringView() : rest.mid(at + 1);
        return DecimalText::Leading(part);
    };
    DwellTime time;
    time.days = take(QLatin1Char(','));
    time.hours = take(QLatin1Char(':'));
    time.minutes = take(QLatin1Char(':'));
    time.seconds = DecimalText::Leading(rest);
    return time;
}

} // namespace DwellText
