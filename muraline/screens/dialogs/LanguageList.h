#pragma once

#include <QString>
#include <QStringList>

class LanguageText;

// The entries of a dialog's list that the language file supplies after the built-in ones: the
// count from key "Number<list>" of section (at most 64, for the count is outside input) and
// entry i from key "Param<list>_<i>".
QStringList LanguageListEntries(const LanguageText& texts, const QString& section, int list);
