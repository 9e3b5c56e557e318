/*
 * Sets the limit for the number of screen groups and turns typed text into a count within a given
 * limit.
 */
#include "screens/rules/GroupCount.h"

#include "models/ScreenGroupInfo.h"

#include <algorithm>

namespace GroupCount {

int Most(ModelCode modelCode, int outputCardCount)
{
    if (modelCode >= 106 && modelCode <= 109) {
        return std::clamp(outputCardCount, 0, kScreenGroupCount);
    }
    return kScreenGroupCount;
}

std::optional<int> Accepted(const QString& text, int most)
{
    bool ok = false;
    const int count = text.trimmed().toInt(&ok);
    // With most at 0 even 1 is refused.
    if (!ok || count < 1 || count > most) {
        return std::nullopt;
    }
    return count;
}

} // namespace GroupCount
