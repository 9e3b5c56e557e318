/*
 * Turns the number at the front of a text into an int in one left-to-right pass that reports no
 * failure.
 */
#include "DecimalText.h"

#include <algorithm>
#include <climits>

namespace DecimalText {

int Leading(QStringView text)
{
    qsizetype at = 0;
    while (at < text.size() && text[at].isSpace()) {
        ++at;
    }
    bool negative = false;
    if (at < text.size() && (text[at] == QLatin1Char('-') || text[at] == QLatin1Char('+'))) {
        negative = text[at] == QLatin1Char('-');
        ++at;
    }
    // One past the largest magnitude, so that INT_MIN still reads whole.
    constexpr long long kCeiling = INT_MAX + 1LL;
    long long value = 0;
    for (; at < text.size() && text[at] >= QLatin1Char('0') && text[at] <= QLatin1Char('9'); ++at) {
        // Capping at each digit keeps value at most 2147483648, so the next multiplication by ten
        // fits in long long however many digits follow.
        value = std::min(value * 10 + (text[at].unicode() - u'0'), kCeiling);
    }
    return int(std::clamp(negative ? -value : value, (long long)INT_MIN, (long long)INT_MAX));
}

} // namespace DecimalText
