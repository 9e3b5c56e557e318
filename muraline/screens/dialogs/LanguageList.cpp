/*
 * Reads a numbered list in two steps, first its count and then one text per number from 1 up; a
 * count of zero or less gives an empty list.
 */
#include "screens/dialogs/LanguageList.h"

#include "shell/language/LanguageText.h"

#include <algorithm>

namespace {

constexpr int kMostLanguageEntries = 64;

} // namespace

QStringList LanguageListEntries(const LanguageText& texts, const QString& section, int list)
{
    QStringList entries;
    const int count = std::clamp(texts.GetLangInt(list, section), 0, kMostLanguageEntries);
    for (int entry = 1; entry <= count; ++entry) {
        entries.append(
            texts.GetLangString(section, QStringLiteral("Param%1_%2").arg(list).arg(entry)));
    }
    return entries;
}
