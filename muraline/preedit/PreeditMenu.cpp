/*
 * Builds the context menu by picking commands out of the wall's own menu rows, from which the
 * captions come as well. BuildPreeditMenu finds what lies at the action point, walks one of two
 * command tables and lets Entry turn each number into a menu entry. It also leaves the window's
 * freeze and part state on the pane.
 */
#include "preedit/PreeditMenu.h"

#include "preedit/PreeditEdit.h"
#include "preedit/PreeditPane.h"
#include "wall/menus/WallMenuTemplate.h"

#include <algorithm>
#include <span>

namespace {

constexpr int kPartCommand = 33228;
constexpr int kPartShownCaption = 330;
constexpr int kEdgeFeatherCommand = 33232;
constexpr int kCloseAllCommand = 33226;
// Marks a separator inside the command tables, so no real command there may be 0.
constexpr int kSeparator = 0;

// The entries the pane keeps of the wall's menus, in their order.
constexpr int kWindowCommands[] = {
    33220, 33221,      33227, kSeparator, kPartCommand, kSeparator, 33231,      33232,
    33233, kSeparator, 33222, 33223,      33224,        33225,      kSeparator, kCloseAllCommand};
constexpr int kPictureCommands[] = {33247, 33245};

// The models without edge feathering.
bool LacksEdgeFeather(int modelCode)
{
    return modelCode >= 33 && modelCode <= 36;
}

// A command without an Item row gets an empty caption, and its entry still appears in the menu.
QString CaptionOf(std::span<const WallMenuRow> rows, int command, const LanguageText& texts)
{
    const auto row = std::find_if(rows.begin(), rows.end(), [command](const WallMenuRow& r) {
        return r.type == WallMenuEntry::Type::Item && r.command == command;
    });
    return row != rows.end() ? texts.Caption(row->caption) : QString();
}

WallMenuEntry Entry(std::span<const WallMenuRow> rows, int command, const LanguageText& texts)
{
    if (command == kSeparator) {
        return {WallMenuEntry::Type::Separator, 0, {}, true, false, {}};
    }
    return {WallMenuEntry::Type::Item, command, CaptionOf(rows, command, texts), true, false, {}};
}

} // namespace

std::vector<WallMenuEntry> BuildPreeditMenu(PreeditPane& pane)
{
    // Has to run before m_pointOnPicture is read below to choose between the tables.
    PreeditEdit::PickPictureAtPress(pane);
    const CRectangle* window = PreeditEdit::SelectedWindowAtPress(pane);
    if (window != nullptr) {
        pane.m_menuFreezeFlag = window->GetAttributes().freeze != 0;
        pane.m_menuPartFlag = window->GetAttributes().part != 0;
    }
    const LanguageText& texts = pane.Texts();
    std::vector<WallMenuEntry> entries;
    if (pane.m_pointOnPicture) {
        for (const int command : kPictureCommands) {
            entries.push_back(Entry(PictureMenuRows(), command, texts));
        }
        return entries;
    }
    for (const int command : kWindowCommands) {
        // The entry is left out and not grayed; its neighbours 33231 and 33233 keep the group
        // between the separators filled.
        if (command == kEdgeFeatherCommand && LacksEdgeFeather(pane.m_modelCode)) {
            continue;
        }
        WallMenuEntry entry = Entry(WindowMenuRows(), command, texts);
        if (command == kPartCommand && pane.m_menuPartFlag) {
            entry.caption = texts.Caption(kPartShownCaption);
        }
        // Close-all needs no window under the point. Separators get the flag too, but carry no
        // command.
        entry.enabled = window != nullptr || command == kCloseAllCommand;
        entries.push_back(std::move(entry));
    }
    return entries;
}
