#pragma once

#include <QString>

#include <initializer_list>
#include <utility>

class IdDialog;

// The fusion dialogs carry their texts themselves, in English, simplified and traditional
// Chinese, instead of reading the language files. Language 1 takes the simplified texts, language
// 2 the traditional ones; every other language the English ones, which are also the texts the
// dialogs are made with.
namespace FusionDialogTexts {

struct Text
{
    const char* english;
    const char* chinese;
    const char* traditional;
};

QString Pick(int language, const Text& text);
// The dialog's caption and the texts of its controls, by identifier.
void Apply(IdDialog& dialog, int language, const Text& caption,
           std::initializer_list<std::pair<int, Text>> controls);

} // namespace FusionDialogTexts
