#pragma once

#include <QString>

#include <initializer_list>
#include <utility>

class IdDialog;

// The fusion dialogs carry their texts themselves, in English and in simplified Chinese, instead
// of reading the language files. Language 1 takes the Chinese texts; every other language the
// English ones, which are also the texts the dialogs are made with.
namespace FusionDialogTexts {

struct Text
{
    const char* english;
    const char* chinese;
};

QString Pick(int language, const Text& text);
// The dialog's caption and the texts of its controls, by identifier.
void Apply(IdDialog& dialog, int language, const Text& caption,
           std::initializer_list<std::pair<int, Text>> controls);

} // namespace FusionDialogTexts
