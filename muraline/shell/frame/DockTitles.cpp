/*
 * Looks up a docked bar's title in a fixed table, the bar choosing the row and the language the
 * column.
 */
#include "shell/frame/DockTitles.h"

#include "shell/language/LanguageText.h"

namespace DockTitles {
namespace {

struct Titles
{
    const char* english;
    const char* simplified;
    const char* traditional;
};

// The rows stand in the order of the Bar values, which index this table without a range check.
constexpr Titles kTitles[] = {
    {"Shortcuts", "快捷栏", "快捷列"},
    {"view", "视图", "檢視"},
};

} // namespace

QString Title(Bar bar, int language)
{
    const Titles& titles = kTitles[static_cast<int>(bar)];
    switch (language) {
    case LanguageText::kSimplifiedChinese:
        return QString::fromUtf8(titles.simplified);
    case LanguageText::kTraditionalChinese:
        return QString::fromUtf8(titles.traditional);
    default:
        return QString::fromUtf8(titles.english);
    }
}

} // namespace DockTitles
