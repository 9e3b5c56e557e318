/*
 * Reads the number at the start of a text in one forward pass, without failing on odd input.
 */
#include "sources/LeadingDecimal.h"

#include <algorithm>
#include <limits>

int LeadingDecimal(const QString& text)
{
    constexpr long long kLimit = 1LL << 32;
    qsizetype at = 0;
    while (at < text.size() && text[at].isSpace()) {
        ++at;
    }
    bool negative = false;
    if (at < text.size() && (text[at] == QLatin1Char('-') || text[at] == QLatin1Char('+'))) {
        negative = text[at] == QLatin1Char('-');
        ++at;
    }
    long long value = 0;
    for (; at < text.size() && text[at] >= QLatin1Char('0') && text[at] <= QLatin1Char('9'); ++at) {
        // Stopping at 2^32 keeps the next step far inside 64 bits, however many digits follow, yet
        // stays beyond the int range so that the final clamp still takes effect.
        value = std::min(value * 10 + (text[at].unicode() - u'0'), kLimit);
    }
    value = negative ? -value : value;
    return static_cast<int>(std::clamp<long long>(value, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()));
}
