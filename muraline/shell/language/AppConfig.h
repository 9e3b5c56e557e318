#pragma once

#include <QString>

// The program's own "Config/Config.ini" and the values of it that the shell reads.
namespace AppConfig {

// "<data folder>/Config/Config.ini".
QString Path();

// [Language] Language: 0 English, 1 simplified and 2 traditional Chinese; default 0.
int LanguageNumber();
// Stores the language as [Language] Language; false when the file cannot be written.
bool SetLanguageNumber(int language);

// [DeviceName] <key>: the name a model check box of the ribbon shows, at most 259 characters;
// defaultText when the file or key is missing.
QString DeviceName(const QString& key, const QString& defaultText);

} // namespace AppConfig
