/*
 * Turns language codes into list entries and file names, and any locale name into one of the codes
 * in the table. supportedCode() comes first; entryOf() works on its result.
 */
#include "settings/Languages.h"

#include <QCoreApplication>
#include <QLocale>

#include <iterator>

namespace Languages {

// The order is fixed: supportedCode() takes entries 0 and 1 by number, and kEnglishEntry is 2.
const Entry kEntries[3] = {
    {QT_TRANSLATE_NOOP("Dialog", "Chinese(simplified)"), "zh_CN"},
    {QT_TRANSLATE_NOOP("Dialog", "Chinese(traditional)"), "zh_TW"},
    {QT_TRANSLATE_NOOP("Dialog", "English"), "en"},
};

QString supportedCode(const QString& codeOrLocale)
{
    for (const Entry& entry : kEntries) {
        if (codeOrLocale == QLatin1String(entry.code)) {
            return codeOrLocale;
        }
    }
    // A name QLocale does not know becomes the C locale, which is not Chinese, and so ends as
    // English. "zh_HK" has traditional script and becomes "zh_TW".
    const QLocale locale(codeOrLocale);
    if (locale.language() != QLocale::Chinese) {
        return QLatin1String(kEntries[kEnglishEntry].code);
    }
    return QLatin1String(locale.script() == QLocale::TraditionalChineseScript ? kEntries[1].code
                                                                              : kEntries[0].code);
}

int entryOf(const QString& supportedCode)
{
    for (int entry = 0; entry < static_cast<int>(std::size(kEntries)); ++entry) {
        if (supportedCode == QLatin1String(kEntries[entry].code)) {
            return entry;
        }
    }
    return kEnglishEntry;
}

QString translationFile(const QString& folder, const QString& code)
{
    return folder + QStringLiteral("/netscout_") + code;
}

} // namespace Languages
