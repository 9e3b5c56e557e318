#pragma once

// Qt's own texts (its file dialog's labels and columns, the standard context menus) in the
// console's language: 1 simplified Chinese, 2 traditional Chinese, English otherwise.
namespace QtTranslations {

// Replaces the translation in force; false when the language's translation is not installed,
// in which case Qt's texts stay English.
bool Apply(int language);

} // namespace QtTranslations
