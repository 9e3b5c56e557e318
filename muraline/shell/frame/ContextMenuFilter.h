#pragma once

#include <vector>

// Which items the right-click menus of the outlook pages offer, for the page, the item the menu
// refers to and the device model. The frame turns the entries into a menu.
namespace ContextMenuFilter {

// User-mode menu.
inline constexpr int ID_INVOKE_MODE = 32996;
inline constexpr int ID_RENAME_MODE = 32952;
// Source menu.
inline constexpr int ID_WORK_MODE_AUTO_DP = 32959;
inline constexpr int ID_WORK_MODE_AUTO_HDMI = 32960;
inline constexpr int ID_WORK_MODE_MANUAL_DP = 32961;
inline constexpr int ID_WORK_MODE_MANUAL_HDMI = 32962;
inline constexpr int ID_CHARACTER_OVERLAY = 32954;
inline constexpr int ID_RENAME_SOURCE = 32953;
inline constexpr int ID_VGA_CORRECTION = 32795;
inline constexpr int ID_RSLK_PROPERTY = 32803;
inline constexpr int ID_BRIGHTNESS_CONTRAST = 32999;
inline constexpr int ID_COLOUR_SPACE = 33000;
inline constexpr int ID_EDID_SETTING = 33002;
inline constexpr int ID_EDID_READING = 32920;
inline constexpr int ID_REFRESH_PROGRAMS = 33003;
inline constexpr int ID_Q_HDR = 33004;
inline constexpr int ID_EQ_VALUE = 32950;
inline constexpr int ID_HOT_BACKUP = 32921;
// OSD menu.
inline constexpr int ID_INVOKE_OSD = 33240;
inline constexpr int ID_RENAME_OSD = 33239;
inline constexpr int ID_INSERT_IMAGE = 33241;
inline constexpr int ID_MULTICOLOUR_SUBTITLES = 33242;
inline constexpr int ID_INSERT_TEXT = 33243;

// The "DPHDMI Work Mode" sub-menu, which has no command of its own.
inline constexpr int kWorkModeMenu = -1;
inline constexpr int kSeparator = 0;

struct Entry
{
    int command; // kSeparator, kWorkModeMenu or a command id
    int caption; // caption slot of the text; 0 for a fixed text or a separator
    const char* fixedText;
    std::vector<Entry> children; // the sub-menu's items
};

// What the menu knows of the item it refers to.
struct Item
{
    int data = 0;
    int image = 0;
    bool hasParent = false;
    bool hasChild = false;
};

// The menu of an outlook page, in menu order; empty when the page has no menu.
std::vector<Entry> MenuFor(int page, const Item& item, int modelCode);

} // namespace ContextMenuFilter
