/*
 * Supplies the fixed choices of the per-input dialogs as texts, and turns values into list entries
 * or labels.
 */
#include "sources/SourceSettingLists.h"

#include <algorithm>
#include <array>

namespace SourceSettingLists {

namespace {

// The position in this array is the entry the list shows and EqCodeEntry returns, so reordering it
// changes both together.
constexpr std::array kEqCodes = {0x9F, 0x7F, 0x7E, 0x3F, 0x3E, 0x1F, 0x1E, 0x0F,
                                 0x0E, 0x07, 0x06, 0x03, 0x02, 0x01, 0x00};
constexpr int kMostSdrLevel = 30;

} // namespace

QStringList ColourSpaceNames()
{
    return {QStringLiteral("RGB"),   QStringLiteral("YCbCr"), QStringLiteral("YCrCb"),
            QStringLiteral("CbYCr"), QStringLiteral("CbCrY"), QStringLiteral("CrYCb"),
            QStringLiteral("CrCbY")};
}

std::span<const int> EqCodes()
{
    return kEqCodes;
}

QStringList EqCodeTexts()
{
    QStringList texts;
    for (const int code : kEqCodes) {
        // The prefix is joined after toUpper so that its x stays small: 15 becomes "f", "F", "0F"
        // and then "0x0F".
        texts << QStringLiteral("0x") +
                     QString::number(code, 16).toUpper().rightJustified(2, QLatin1Char('0'));
    }
    return texts;
}

int EqCodeEntry(int value)
{
    const auto* found = std::find(kEqCodes.begin(), kEqCodes.end(), value);
    // 0x7E gives entry 2, and a value not in the array, such as 0x10, gives 0.
    return found == kEqCodes.end() ? 0 : static_cast<int>(found - kEqCodes.begin());
}

QStringList SdrLevels()
{
    QStringList levels;
    for (int level = 0; level <= kMostSdrLevel; ++level) {
        levels << QString::number(level);
    }
    return levels;
}

QString InputLabel(int port, int subIndex)
{
    // Port 2 with sub-index 1 reads "3_1"; with sub-index 0 or below it reads "3".
    return subIndex >= 1 ? QStringLiteral("%1_%2").arg(port + 1).arg(subIndex)
                         : QString::number(port + 1);
}

} // namespace SourceSettingLists
