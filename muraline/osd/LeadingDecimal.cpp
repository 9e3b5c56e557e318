/*
 * Parses the leading number in 64 bits and limits it while reading, so no length of input can
 * overflow.
 */
#include "osd/LeadingDecimal.h"

#include <algorithm>
#include <cstdint>
#include <limits>

int LeadingDecimal(QStringView text)
{
    qsizetype at = 0;
    while (at < text.size() && text[at].isSpace()) {
        ++at;
    }
    bool negative = false;
    if (at < text.size() && (text[at] == u'-' || text[at] == u'+')) {
        negative = text[at] == u'-';
        ++at;
    }
    // This is 2147483648: negated it is exactly the lowest int, and without a sign the last line
    // lowers it to 2147483647.
    constexpr std::int64_t kBeyond = std::int64_t(std::numeric_limits<int>::max()) + 1;
    std::int64_t value = 0;
    for (; at < text.size() && text[at] >= u'0' && text[at] <= u'9'; ++at) {
        value = std::min<std::int64_t>(value * 10 + (text[at].unicode() - u'0'), kBeyond);
    }
    if (negative) {
        return static_cast<int>(-value);
    }
    return static_cast<int>(std::min<std::int64_t>(value, std::numeric_limits<int>::max()));
}
