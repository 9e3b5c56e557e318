#pragma once

#include <QString>

// The three languages of netscout, in the order of the language list.
namespace Languages {

struct Entry
{
    const char* name; // translatable, context "Dialog"
    const char* code;
};

extern const Entry kEntries[3];
constexpr int kEnglishEntry = 2;

// The language code netscout uses for a stored code or a locale name: "zh_CN" and "zh_TW" as they
// are, Chinese in traditional script (Taiwan, Hong Kong, Macao) "zh_TW", other Chinese "zh_CN",
// everything else "en".
QString supportedCode(const QString& codeOrLocale);

// The list entry of a supported code.
int entryOf(const QString& supportedCode);

// The translation file of a code in a folder, without its ".qm".
QString translationFile(const QString& folder, const QString& code);

} // namespace Languages
