#include "shell/frame/RibbonBuilder.h"

#include "models/ModelUiPlan.h"
#include "ribbon/Ribbon.h"
#include "ribbon/RibbonCategory.h"
#include "ribbon/RibbonPanel.h"
#include "shell/frame/RibbonImages.h"
#include "shell/frame/RibbonLayout.h"
#include "shell/frame/SvgIcon.h"
#include "shell/language/AppConfig.h"
#include "shell/language/LanguageText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHash>

namespace RibbonBuilder {
namespace {

using namespace RibbonLayout;

constexpr const char* kResolutions[] = {
    "1024x768",  "1280x720",  "1280x768",  "1366x768",  "1280x1024",
    "1920x1080", "1920x1200", "1600x1200", "1280x800",  "1360x768",
    "1440x900",  "1680x1050", "800x600",   "1400x1050", "3840x2160",
};

std::vector<RibbonMenuItem> MenuItems(const LanguageText& captions, int id)
{
    std::vector<RibbonMenuItem> items;
    if (const MenuSpec* menu = FindMenu(id)) {
        for (const MenuItemSpec& item : menu->items) {
            QString text =
                item.caption != 0 ? captions.Caption(item.caption) : QString::fromUtf8(item.text);
            if (item.number != 0) {
                text += QString::number(item.number);
            }
            items.push_back({item.command, text});
        }
    }
    return items;
}

// A button with the picture `small` or, when `large` is not -1, the large picture `large` of the
// category's strip, and its menu.
struct ButtonSpec
{
    int command;
    QString text;
    int small;
    int large;
    int menu;
    bool menuDefaultCommand;
    bool menuRightAligned;
};

template <class IconLoader>
void AddButton(RibbonPanel& panel, ImageList images, const ButtonSpec& spec,
               const LanguageText& captions, IconLoader&& icon)
{
    const bool large = spec.large >= 0;
    RibbonButton* button = panel.AddButton(
        spec.command, spec.text, icon(RibbonImages::Path(images, large ? spec.large : spec.small)),
        large ? RibbonButton::Size::Large : RibbonButton::Size::Small);
    if (spec.menu != 0) {
        button->SetMenu(MenuItems(captions, spec.menu), spec.menuDefaultCommand,
                        spec.menuRightAligned);
    }
}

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
            ribbon.AddTabRowButton(ID_UI_STYLE, m_captions.Caption(kUiStyleCaption), QIcon());
        style->SetMenu(MenuItems(m_captions, kUiStyleMenu), false, true);
        ribbon.AddTabRowButton(ID_APP_ABOUT, QString(),
                               Icon(RibbonImages::PanelPath(kAboutPanelImage)));
    }

private:
    QString Text(int caption, const char* fixed) const
    {
        return caption != 0 ? m_captions.Caption(caption) : QString::fromUtf8(fixed);
    }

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
                      {element.command, Text(element.caption, element.text), element.smallImage,
                       element.largeImage, element.menu, element.menuDefaultCommand,
                       element.menuRightAligned},
                      m_captions, [this](const QString& path) { return Icon(path); });
            break;
        case ElementKind::CheckBox:
            panel.AddCheckBox(element.command, QString::fromUtf8(element.text));
            break;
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
    for (int index = 1; index <= kCategoryCount; ++index) {
        ribbon.ShowCategory(index, IsVisibleAtCreation(index, userType));
    }
    ribbon.SetActiveCategory(1);
}

void AddElement(RibbonPanel& panel, ImageList images, const ModelRibbonElement& element,
                const LanguageText& captions)
{
    switch (element.kind) {
    case ModelRibbonElement::Kind::Button:
        AddButton(panel, images,
                  {element.command, element.caption, element.smallImage, element.largeImage,
                   element.menu, element.menuDefaultCommand, element.menuRightAligned},
                  captions, SvgIcon::Load);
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
