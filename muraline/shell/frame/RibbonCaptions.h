#pragma once

#include <QString>

class LanguageText;
class QObject;
class Ribbon;

// Which caption of the caption tables names a ribbon element, kept on the element itself, so that
// a language switch renames every element the frame made, from its layout tables or from a
// model's set-up, without knowing where it came from.
namespace RibbonCaptions {

// Caption `caption` of texts, followed by `number` when it is not 0; in English, `english`
// instead when it is not empty: an element that keeps a name of its own there.
QString Text(const LanguageText& texts, int language, int caption, int number = 0,
             const QString& english = QString());

// Marks a ribbon button or menu item as named so.
void Mark(QObject& element, int caption, int number = 0, const QString& english = QString());

// Gives every marked button of the ribbon and every marked item of their menus its text in
// `language`, from texts; true when a text changed, so that the ribbon's layout may have.
bool Rename(Ribbon& ribbon, const LanguageText& texts, int language);

} // namespace RibbonCaptions
