/*
 * Builds the right-click menu of an outlook page as a plain list of entries, without touching a
 * widget. MenuFor picks a builder by page: the user-mode and OSD menus are fixed lists, while the
 * three source pages start from the full SourceMenu and strike out what does not fit the item or
 * the model. Since these builders only remove entries, what survives keeps the order of the full
 * list. Nothing is remembered between calls.
 */
#include "shell/frame/ContextMenuFilter.h"

#include "shell/frame/OutlookPages.h"

#include <algorithm>
#include <initializer_list>

namespace ContextMenuFilter {
namespace {

// Both ends belong to the range: {7, 9} covers 7, 8 and 9.
struct Range
{
    int first;
    int last;
};

bool InRanges(int value, std::initializer_list<Range> ranges)
{
    return std::any_of(ranges.begin(), ranges.end(), [value](const Range& range) {
        return value >= range.first && value <= range.last;
    });
}

bool OneOf(int value, std::initializer_list<int> values)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

Entry Command(int command, int caption)
{
    return Entry{command, caption, nullptr, {}};
}

Entry Separator()
{
    return Entry{kSeparator, 0, nullptr, {}};
}

std::vector<Entry> UserModeMenu(bool withInvoke)
{
    std::vector<Entry> menu;
    if (withInvoke) {
        menu.push_back(Command(ID_INVOKE_MODE, 355));
    }
    menu.push_back(Command(ID_RENAME_MODE, 356));
    return menu;
}

std::vector<Entry> OsdMenu()
{
    return {Command(ID_INVOKE_OSD, 373),
            Command(ID_RENAME_OSD, 374),
            Separator(),
            Command(ID_INSERT_IMAGE, 375),
            Command(ID_MULTICOLOUR_SUBTITLES, 376),
            Command(ID_INSERT_TEXT, 377)};
}

// The whole source menu, every item captioned.
std::vector<Entry> SourceMenu()
{
    return {
        Entry{kWorkModeMenu,
              357,
              nullptr,
              {Command(ID_WORK_MODE_AUTO_DP, 369), Command(ID_WORK_MODE_AUTO_HDMI, 370),
               Command(ID_WORK_MODE_MANUAL_DP, 371), Command(ID_WORK_MODE_MANUAL_HDMI, 372)}},
        Command(ID_CHARACTER_OVERLAY, 358),
        Separator(),
        Command(ID_RENAME_SOURCE, 359),
        Command(ID_VGA_CORRECTION, 360),
        Command(ID_RSLK_PROPERTY, 361),
        Command(ID_BRIGHTNESS_CONTRAST, 362),
        Command(ID_COLOUR_SPACE, 363),
        Command(ID_EDID_SETTING, 364),
        Command(ID_EDID_READING, 365),
        Command(ID_REFRESH_PROGRAMS, 366),
        Entry{ID_Q_HDR, 0, "Q-HDR", {}},
        Command(ID_EQ_VALUE, 367),
        Command(ID_HOT_BACKUP, 368),
    };
}

// Strikes the listed commands from the menu and its sub-menus. Children are filtered before their
// parent, and a parent goes only if its own command is listed, so a sub-menu can lose some items
// and stay. Separators are kept whatever the list holds.
void Remove(std::vector<Entry>& menu, std::initializer_list<int> commands)
{
    for (Entry& entry : menu) {
        Remove(entry.children, commands);
    }
    std::erase_if(menu, [commands](const Entry& entry) {
        return entry.command != kSeparator && OneOf(entry.command, commands);
    });
}

// Rename and brightness/contrast stay for any item, while two more depend on it. With data 21 and
// image 11 the commands are rename, RSLK property, brightness/contrast and colour space, in that
// order.
std::vector<Entry> SourceTreeMenu(const ContextMenuFilter::Item& item)
{
    std::vector<Entry> menu = SourceMenu();
    Remove(menu, {kWorkModeMenu, ID_EDID_SETTING, ID_EDID_READING});
    if (!OneOf(item.data, {11, 21})) {
        Remove(menu, {ID_COLOUR_SPACE});
    }
    if (item.image != 11) {
        Remove(menu, {ID_RSLK_PROPERTY});
    }
    Remove(menu, {ID_CHARACTER_OVERLAY, ID_VGA_CORRECTION, ID_REFRESH_PROGRAMS, ID_Q_HDR,
                  ID_EQ_VALUE, ID_HOT_BACKUP});
    return menu;
}

// Models 33 to 36 can offer one command besides rename: RSLK property for image 11 or refresh
// programs for image 16. For other models rename is the one command left.
std::vector<Entry> CheckTreeMenu(const ContextMenuFilter::Item& item, int modelCode)
{
    std::vector<Entry> menu = SourceMenu();
    if (OneOf(modelCode, {33, 34, 35, 36})) {
        Remove(menu, {kWorkModeMenu});
        if (item.image != 11) {
            Remove(menu, {ID_RSLK_PROPERTY});
        }
        Remove(menu, {ID_CHARACTER_OVERLAY, ID_VGA_CORRECTION, ID_BRIGHTNESS_CONTRAST,
                      ID_COLOUR_SPACE, ID_EDID_SETTING, ID_EDID_READING});
        if (item.image != 16) {
            Remove(menu, {ID_REFRESH_PROGRAMS});
        }
    } else {
        Remove(menu, {kWorkModeMenu, ID_CHARACTER_OVERLAY, ID_VGA_CORRECTION, ID_RSLK_PROPERTY,
                      ID_BRIGHTNESS_CONTRAST, ID_COLOUR_SPACE, ID_EDID_SETTING, ID_EDID_READING,
                      ID_REFRESH_PROGRAMS});
    }
    Remove(menu, {ID_Q_HDR, ID_EQ_VALUE, ID_HOT_BACKUP});
    return menu;
}

// The image numbers decide most items, the model the last few. A childless item with image 47 on
// model 107 keeps the work mode sub-menu, character overlay, rename, EDID setting and reading,
// Q-HDR, EQ value and hot backup.
std::vector<Entry> CardTreeMenu(const ContextMenuFilter::Item& item, int modelCode)
{
    std::vector<Entry> menu = SourceMenu();
    // This reaches into the work mode sub-menu and leaves its manual pair; the sub-menu itself
    // goes in the next step if the image is outside the four ranges.
    Remove(menu, {ID_WORK_MODE_AUTO_DP, ID_WORK_MODE_AUTO_HDMI});
    if (!InRanges(item.image, {{37, 39}, {46, 57}, {94, 96}, {103, 114}})) {
        Remove(menu, {kWorkModeMenu, ID_EDID_SETTING, ID_EDID_READING, ID_EQ_VALUE});
    }
    if (!InRanges(item.image, {{7, 9}, {64, 66}})) {
        Remove(menu, {ID_VGA_CORRECTION});
    }
    if (!InRanges(item.image, {{31, 33}, {88, 90}})) {
        Remove(menu, {ID_RSLK_PROPERTY});
    }
    // An item with both a parent and a child loses the overlay here; one that lacks either keeps
    // it unless the model check below removes it.
    if (item.hasParent && item.hasChild) {
        Remove(menu, {ID_CHARACTER_OVERLAY});
    }
    Remove(menu, {ID_BRIGHTNESS_CONTRAST, ID_COLOUR_SPACE, ID_REFRESH_PROGRAMS});
    if (modelCode != 107) {
        Remove(menu, {ID_Q_HDR});
    }
    if (OneOf(modelCode, {106, 108, 109})) {
        Remove(menu, {ID_CHARACTER_OVERLAY});
    }
    if (!OneOf(modelCode, {106, 107, 108, 109})) {
        Remove(menu, {ID_HOT_BACKUP});
    }
    return menu;
}

} // namespace

std::vector<Entry> MenuFor(int page, const ContextMenuFilter::Item& item, int modelCode)
{
    switch (page) {
    case OutlookPages::kUserModeButtonsPage:
        return UserModeMenu(false);
    case OutlookPages::kUserModePage:
    case OutlookPages::kUserMode32Page:
    case OutlookPages::kPresetPage:
        return UserModeMenu(true);
    case OutlookPages::kOsdPage:
    case OutlookPages::kLiveOsdPage:
        return OsdMenu();
    case OutlookPages::kSourcePage:
        return SourceTreeMenu(item);
    case OutlookPages::kSourceCheckPage:
        return CheckTreeMenu(item, modelCode);
    case OutlookPages::kCardPage:
        return CardTreeMenu(item, modelCode);
    default:
        return {};
    }
}

} // namespace ContextMenuFilter
