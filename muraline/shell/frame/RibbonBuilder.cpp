/*
 * Turns the layout tables into live ribbon widgets. Build walks the categories, their panels and
 * their elements through a short-lived Builder, adds the tab row buttons, and then sets which
 * categories show. Table buttons and the buttons of a model's set-up meet in AddButton, which
 * picks the picture, creates the button and hangs the menu on it. AddButton and SetMenu mark what
 * has a caption number, which is how RibbonCaptions finds it at a language switch.
 */
#include "shell/frame/RibbonBuilder.h"

#include "models/ModelUiPlan.h"
#include "ribbon/Ribbon.h"
#include "ribbon/RibbonCategory.h"
#include "ribbon/RibbonPanel.h"
#include "shell/frame/RibbonCaptions.h"
#include "shell/frame/RibbonImages.h"
#include "shell/frame/RibbonLayout.h"
#include "shell/frame/SvgIcon.h"
#include "shell/language/AppConfig.h"
#include "shell/language/LanguageText.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHash>

namespace RibbonBuilder {
namespace {

using namespace RibbonLayout;

// Listed in the order of the combo box, whose first entry, 1024x768, is selected at the start.
constexpr const char* kResolutions[] = {
    "1024x768",  "1280x720",  "1280x768",  "1366x768",  "1280x1024",
    "1920x1080", "1920x1200", "1600x1200", "1280x800",  "1360x768",
    "1440x900",  "1680x1050", "800x600",   "1400x1050", "3840x2160",
};

// Gives the button the menu with that resource number, its items named and marked for a
// language switch.
void SetMenu(RibbonButton& button, int id, bool defaultCommand, bool rightAligned,
             const LanguageText& captions, int language)
{
    const MenuSpec* menu = FindMenu(id);
    // An id with no table still leads to a SetMenu call, with an empty list, so both flags reach
    // the button.
    if (menu == nullptr) {
        button.SetMenu({}, defaultCommand, rightAligned);
        return;
    }
    std::vector<RibbonMenuItem> items;
    for (const MenuItemSpec& item : menu->items) {
        // Caption 380 with number 5 becomes the text of that caption followed by 5; an item with
        // caption 0 shows its own text, such as "Processor".
        items.push_back(
            {item.command, item.caption != 0
                               ? RibbonCaptions::Text(captions, language, item.caption, item.number)
                               : QString::fromUtf8(item.text)});
    }
    button.SetMenu(items, defaultCommand, rightAligned);
    const QList<QAction*> actions = button.Menu()->actions();
    // Actions and items are paired by position, so the menu must keep the order of the list; the
    // double bound stops at the shorter of the two.
    for (qsizetype i = 0; i < actions.size() && i < qsizetype(menu->items.size()); ++i) {
        const MenuItemSpec& item = menu->items[std::size_t(i)];
        if (item.caption != 0) {
            RibbonCaptions::Mark(*actions.at(i), item.caption, item.number);
        }
    }
}

// A button with the text `text`, the picture `small` or, when `large` is not -1, the large picture
// `large` of the category's strip, and its menu. A button that caption `caption` names (0: none)
// is marked for a language switch; `english` is its own English name, if it has one.
struct ButtonSpec
{
    int command;
    QString text;
    int caption;
    QString english;
    int small;
    int large;
    int menu;
    bool menuDefaultCommand;
    bool menuRightAligned;
};

// The icon loader is a parameter because the table build passes a caching one, while model
// elements load straight through SvgIcon.
template <class IconLoader>
void AddButton(RibbonPanel& panel, ImageList images, const ButtonSpec& spec,
               const LanguageText& captions, int language, IconLoader&& icon)
{
    const bool large = spec.large >= 0;
    RibbonButton* button = panel.AddButton(
        spec.command, spec.text,
        icon(RibbonImages::ButtonPath(spec.command, images, large ? spec.large : spec.small)),
        large ? RibbonButton::Size::Large : RibbonButton::Size::Small);
    // Without a mark, a language switch leaves the text alone, which is what fixed names such as
    // "S1" need.
    if (spec.caption != 0) {
        RibbonCaptions::Mark(*button, spec.caption, 0, spec.english);
    }
    if (spec.menu != 0) {
        SetMenu(*button, spec.menu, spec.menuDefaultCommand, spec.menuRightAligned, captions,
                language);
    }
}

// Keeps a reference to the captions, so it must not outlive them; Build makes one on its stack for
// a single run, and the icon cache ends with it.
class Builder
{
public:
    Builder(const LanguageText& captions, int language) : m_captions(captions), m_language(language)
    {}

    void AddCategory(Ribbon& ribbon, const CategorySpec& spec)
    {
        RibbonCategory* category = ribbon.AddCategory(Text(spec.caption, spec.name));
        for (const PanelSpec& panelSpec : spec.panels) {
            RibbonPanel* panel = category->AddPanel(Text(panelSpec.caption, panelSpec.name),
                                                    Icon(RibbonImages::PanelPath(panelSpec.icon)));
            for (const ElementSpec& element : PanelElements(panelSpec)) {
                AddElement(*panel, spec.images, element);
            }
        }
    }

    void AddTabRow(Ribbon& ribbon)
    {
        RibbonButton* style =
            ribbon.AddTabRowButton(ID_UI_STYLE, m_captions.Caption(kUiStyleCaption),
                                   Icon(RibbonImages::CommandPath(ID_UI_STYLE)));
        SetMenu(*style, kUiStyleMenu, false, true, m_captions, m_language);
        // About has no text, and its picture comes from the panel strip rather than from the
        // command table.
        ribbon.AddTabRowButton(ID_APP_ABOUT, QString(),
                               Icon(RibbonImages::PanelPath(kAboutPanelImage)));
    }

private:
    QString Text(int caption, const char* fixed) const
    {
        return caption != 0 ? m_captions.Caption(caption) : QString::fromUtf8(fixed);
    }

    // Loads a path once and shares the icon afterwards, since buttons in several categories show
    // the same picture. An empty path is cached like any other.
    QIcon Icon(const QString& path)
    {
        const auto cached = m_icons.constFind(path);
        if (cached != m_icons.constEnd()) {
            return *cached;
        }
        return *m_icons.insert(path, SvgIcon::Load(path));
    }

    void FillCombo(QComboBox& box, ComboItems items) const
    {
        switch (items) {
        case ComboItems::Resolutions:
            for (const char* resolution : kResolutions) {
                box.addItem(QLatin1String(resolution));
            }
            box.setCurrentIndex(0);
            break;
        case ComboItems::GridColours:
            for (int n = kFirstGridColourCaption; n <= kLastGridColourCaption; ++n) {
                box.addItem(m_captions.Caption(n));
            }
            box.setCurrentIndex(0);
            break;
        case ComboItems::Languages:
            for (int n = LanguageText::kEnglish; n <= LanguageText::kTraditionalChinese; ++n) {
                // Here the language number doubles as the caption number of its name. It is used
                // below as the index too, so the entries must stay in this order.
                box.addItem(m_captions.Caption(n));
            }
            // A language number of no language selects nothing.
            box.setCurrentIndex(m_language >= 0 && m_language < box.count() ? m_language : -1);
            break;
        }
    }

    void AddElement(RibbonPanel& panel, ImageList images, const ElementSpec& element)
    {
        switch (element.kind) {
        case ElementKind::Button:
            AddButton(panel, images,
                      {element.command, Text(element.caption, element.text), element.caption,
                       QString(), element.smallImage, element.largeImage, element.menu,
                       element.menuDefaultCommand, element.menuRightAligned},
                      m_captions, m_language, [this](const QString& path) { return Icon(path); });
            break;
        case ElementKind::CheckBox:
            panel.AddCheckBox(element.command, QString::fromUtf8(element.text));
            break;
        // The text of such an element is a look-up key, not a label. The fallback handed over with
        // it is the default text, or the key itself when there is none.
        case ElementKind::ModelCheckBox: {
            const QString key = QString::fromUtf8(element.text);
            const QString fallback =
                element.defaultText != nullptr ? QString::fromUtf8(element.defaultText) : key;
            panel.AddCheckBox(element.command, AppConfig::DeviceName(key, fallback));
            break;
        }
        case ElementKind::ComboBox:
            FillCombo(*panel.AddComboBox(element.command, element.comboWidth), element.items);
            break;
        case ElementKind::Separator:
            panel.AddSeparator();
            break;
        }
    }

    const LanguageText& m_captions;
    int m_language;
    QHash<QString, QIcon> m_icons;
};

} // namespace

void Build(Ribbon& ribbon, const LanguageText& captions, int language, int userType)
{
    Builder builder(captions, language);
    for (const CategorySpec& category : Categories()) {
        builder.AddCategory(ribbon, category);
    }
    builder.AddTabRow(ribbon);
    // ShowCategory and the visibility rule take numbers from 1, the position in the table plus
    // one. The categories must have been added by now.
    for (int index = 1; index <= kCategoryCount; ++index) {
        ribbon.ShowCategory(index, IsVisibleAtCreation(index, userType));
    }
    // Category 1 is visible for every user type, so the tab made active is not a hidden one.
    ribbon.SetActiveCategory(1);
}

// Icons are loaded anew for each button here, as there is no Builder whose cache could serve.
void AddElement(RibbonPanel& panel, ImageList images, const ModelRibbonElement& element,
                const LanguageText& captions, int language)
{
    switch (element.kind) {
    case ModelRibbonElement::Kind::Button:
        // A set-up names an element with a name of its own in English only, not knowing the
        // language; any other text it made is in the language already.
        AddButton(panel, images,
                  {element.command,
                   element.englishCaption.isEmpty()
                       ? element.caption
                       : RibbonCaptions::Text(captions, language, element.captionSlot, 0,
                                              element.englishCaption),
                   element.captionSlot, element.englishCaption, element.smallImage,
                   element.largeImage, element.menu, element.menuDefaultCommand,
                   element.menuRightAligned},
                  captions, language, SvgIcon::Load);
        break;
    case ModelRibbonElement::Kind::CheckBox:
        panel.AddCheckBox(element.command, element.caption);
        break;
    case ModelRibbonElement::Kind::Separator:
        panel.AddSeparator();
        break;
    }
}

} // namespace RibbonBuilder
