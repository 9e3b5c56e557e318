/*
 * Renames ribbon buttons and menu items in place when the language changes. Mark stores the
 * caption number, the trailing number and the English name as dynamic properties of the element;
 * Rename walks the panels and the tab row, reads them back and sets the text that Text works out.
 * Elements without the caption property are passed over.
 */
#include "shell/frame/RibbonCaptions.h"

#include "ribbon/Ribbon.h"
#include "ribbon/RibbonCategory.h"
#include "ribbon/RibbonPanel.h"
#include "shell/language/LanguageText.h"

#include <QAction>
#include <QMenu>
#include <QVariant>

namespace RibbonCaptions {
namespace {

constexpr const char* kCaption = "muralineCaption";
constexpr const char* kNumber = "muralineCaptionNumber";
constexpr const char* kEnglish = "muralineEnglishCaption";

// The element's text in the language, or nothing for an element without a mark.
std::optional<QString> MarkedText(const QObject& element, const LanguageText& texts, int language)
{
    const QVariant caption = element.property(kCaption);
    if (!caption.isValid()) {
        return std::nullopt;
    }
    return Text(texts, language, caption.toInt(), element.property(kNumber).toInt(),
                element.property(kEnglish).toString());
}

// Serves buttons and menu actions alike. An empty result keeps the old text, and an equal one
// counts as no change.
template <typename Element>
bool RenameOne(Element& element, const LanguageText& texts, int language)
{
    const std::optional<QString> text = MarkedText(element, texts, language);
    if (!text || text->isEmpty() || element.text() == *text) {
        return false;
    }
    element.setText(*text);
    return true;
}

bool RenameButton(QWidget& widget, const LanguageText& texts, int language)
{
    // Check boxes, combo boxes and separators fail the cast and are left as they are.
    auto* button = qobject_cast<RibbonButton*>(&widget);
    if (button == nullptr) {
        return false;
    }
    bool changed = RenameOne(*button, texts, language);
    if (button->Menu() != nullptr) {
        for (QAction* item : button->Menu()->actions()) {
            // The result is dropped on purpose: a menu item's text doesn't affect the ribbon's own
            // layout.
            RenameOne(*item, texts, language);
        }
    }
    return changed;
}

} // namespace

QString Text(const LanguageText& texts, int language, int caption, int number,
             const QString& english)
{
    if (language == LanguageText::kEnglish && !english.isEmpty()) {
        return english;
    }
    const QString& text = texts.Caption(caption);
    // A caption the tables leave empty keeps the English name rather than none.
    if (text.isEmpty()) {
        return english;
    }
    // Caption 380 with number 12 gives its text with 12 appended.
    return number != 0 ? text + QString::number(number) : text;
}

void Mark(QObject& element, int caption, int number, const QString& english)
{
    element.setProperty(kCaption, caption);
    element.setProperty(kNumber, number);
    element.setProperty(kEnglish, english);
}

bool Rename(Ribbon& ribbon, const LanguageText& texts, int language)
{
    bool changed = false;
    for (int c = 0; c < ribbon.CategoryCount(); ++c) {
        const RibbonCategory& category = *ribbon.Category(c);
        for (int p = 0; p < category.PanelCount(); ++p) {
            for (const RibbonPanel::Element& element : category.Panel(p)->Elements()) {
                // The call stands left of || so that it runs even after an earlier change; the
                // other way round, the remaining buttons would keep their old texts.
                changed = RenameButton(*element.widget, texts, language) || changed;
            }
        }
    }
    for (RibbonButton* button : ribbon.TabRowButtons()) {
        changed = RenameButton(*button, texts, language) || changed;
    }
    return changed;
}

} // namespace RibbonCaptions
