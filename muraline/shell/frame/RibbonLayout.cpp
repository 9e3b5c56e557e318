/*
 * Holds the whole ribbon as constant tables, built from the bottom up: small constexpr helpers
 * make elements, arrays of elements form groups, groups go into panels, and panels into the
 * category list that Categories hands out. Panels and menus refer to their arrays through views,
 * so several categories can share a group. PanelElements expands a panel into its final elements,
 * applying the panel's variant to a copy. FindMenu turns the menu number kept in an element into
 * its items, and IsVisibleAtCreation decides which categories show at first.
 */
#include "shell/frame/RibbonLayout.h"

#include "models/ModelCheckBoxes.h"
#include "shell/accounts/UserConfig.h"

#include <algorithm>
#include <array>

namespace RibbonLayout {
namespace {

// Names a button by caption number, so its text follows the language. The picture numbers count
// within the strip of the category that shows the button; a large number of -1 makes it a small
// button.
constexpr ElementSpec Button(int command, int caption, int smallImage, int largeImage)
{
    ElementSpec e;
    e.kind = ElementKind::Button;
    e.command = command;
    e.caption = caption;
    e.smallImage = smallImage;
    e.largeImage = largeImage;
    return e;
}

// Caption 0 makes the builder take the text as it stands and leave the button unmarked, so a
// language switch doesn't touch it.
constexpr ElementSpec Fixed(int command, const char* text, int smallImage, int largeImage)
{
    ElementSpec e = Button(command, 0, smallImage, largeImage);
    e.text = text;
    return e;
}

// Works on its own copy of the element and returns it, so it can wrap Button or Fixed inside a
// constant table. The menu number must be one that FindMenu knows, or the button gets an empty
// menu.
constexpr ElementSpec WithMenu(ElementSpec e, int menu, bool defaultCommand, bool rightAligned)
{
    e.menu = menu;
    e.menuDefaultCommand = defaultCommand;
    e.menuRightAligned = rightAligned;
    return e;
}

constexpr ElementSpec Check(int command, const char* text)
{
    ElementSpec e;
    e.kind = ElementKind::CheckBox;
    e.command = command;
    e.text = text;
    return e;
}

// Here text holds the key by which the builder looks up the device name; without a default text
// the key itself is the fallback.
constexpr ElementSpec Model(int command, const char* key, const char* defaultText = nullptr)
{
    ElementSpec e;
    e.kind = ElementKind::ModelCheckBox;
    e.command = command;
    e.text = key;
    e.defaultText = defaultText;
    return e;
}

constexpr ElementSpec Combo(int command, ComboItems items, int width)
{
    ElementSpec e;
    e.kind = ElementKind::ComboBox;
    e.command = command;
    e.items = items;
    e.comboWidth = width;
    return e;
}

// Depends on a default-made ElementSpec being a separator. kDevices relies on the same default, so
// changing it would alter both.
constexpr ElementSpec Separator()
{
    return ElementSpec{};
}

// The panel keeps only a view of its group, which must therefore be a table that lasts. The
// elements of more follow the group and are not touched by the variant.
constexpr PanelSpec Panel(int caption, int icon, std::span<const ElementSpec> group,
                          GroupVariant variant = GroupVariant::AsListed,
                          std::span<const ElementSpec> more = {})
{
    return {caption, "", icon, group, variant, more};
}

constexpr PanelSpec FixedPanel(const char* name, int icon, std::span<const ElementSpec> group)
{
    return {0, name, icon, group, GroupVariant::AsListed, {}};
}

// Menus ------------------------------------------------------------------------------------

// Edge blending has no other way in: its item comes from the kind menu that lists all three.
constexpr MenuItemSpec kDeviceKindMenu[] = {
    {33006, 0, "Processor", 0},
    {33009, 0, "Edge Blending", 0},
    {33008, 0, "Separation", 0},
};

// One caption serves all twelve items, told apart by the number put after it: command 33053 shows
// caption 380 followed by 3.
constexpr MenuItemSpec kUserModeMenu[] = {
    {33051, 380, "", 1}, {33052, 380, "", 2},  {33053, 380, "", 3},  {33054, 380, "", 4},
    {33055, 380, "", 5}, {33056, 380, "", 6},  {33057, 380, "", 7},  {33058, 380, "", 8},
    {33059, 380, "", 9}, {33060, 380, "", 10}, {33061, 380, "", 11}, {33062, 380, "", 12},
};

// Unlike in kUserModeMenu, each item has a caption of its own and no number. Command and caption
// run in step, 32980 apart: 33070 goes with 90.
constexpr MenuItemSpec kSaveModeMenu[] = {
    {33066, 86, "", 0}, {33067, 87, "", 0}, {33068, 88, "", 0}, {33069, 89, "", 0},
    {33070, 90, "", 0}, {33071, 91, "", 0}, {33072, 92, "", 0}, {33073, 93, "", 0},
    {33074, 94, "", 0}, {33075, 95, "", 0}, {33076, 96, "", 0}, {33077, 97, "", 0},
};

constexpr MenuItemSpec kEffectsMenu[] = {
    {33124, 105, "", 0}, {33125, 106, "", 0}, {33126, 107, "", 0}, {33127, 108, "", 0},
    {33128, 109, "", 0}, {33129, 110, "", 0}, {33130, 111, "", 0}, {33131, 112, "", 0},
    {33132, 113, "", 0}, {33133, 114, "", 0}, {33134, 115, "", 0}, {33135, 116, "", 0},
    {33136, 117, "", 0}, {33137, 118, "", 0},
};

constexpr MenuItemSpec kScreenStateMenu[] = {
    {33211, 172, "", 0},
    {33212, 173, "", 0},
    {33213, 174, "", 0},
};

// The menu shows its items in table order, not by command number: 33218 and 33219 come first.
constexpr MenuItemSpec kScheduleMenu[] = {
    {33218, 170, "", 0},
    {33219, 171, "", 0},
    {33216, 168, "", 0},
    {33217, 169, "", 0},
};

// Each projector channel's button menu (451 to 466): the channel's "Close" (35680 on) and its
// controller's "Property" (32965 to 32981, without 32978).
constexpr int kChannelMenuCount = 16;
constexpr int kFirstChannelMenu = 451;
// Channel index 12 gets 35692 and 32977; index 13 gets 35693 and, with the extra 1 that steps over
// 32978, 32979. The last index, 15, ends at 35695 and 32981.
constexpr std::array<std::array<MenuItemSpec, 2>, kChannelMenuCount> kChannelMenuItems = [] {
    std::array<std::array<MenuItemSpec, 2>, kChannelMenuCount> items{};
    for (int channel = 0; channel < kChannelMenuCount; ++channel) {
        items[std::size_t(channel)] = {{{35680 + channel, 191, "", 0},
                                        {32965 + channel + (channel >= 13 ? 1 : 0), 190, "", 0}}};
    }
    return items;
}();
// A second table, because a menu only refers to its items and these need a lasting home. Index 0
// gets number 451 and index 15 gets 466; FindMenu counts on this unbroken run.
constexpr std::array<MenuSpec, kChannelMenuCount> kChannelMenus = [] {
    std::array<MenuSpec, kChannelMenuCount> menus{};
    for (int channel = 0; channel < kChannelMenuCount; ++channel) {
        menus[std::size_t(channel)] = {kFirstChannelMenu + channel,
                                       kChannelMenuItems[std::size_t(channel)]};
    }
    return menus;
}();

constexpr MenuItemSpec kUiStyleMenuItems[] = {
    {33251, 73, "", 0}, {33252, 74, "", 0}, {33253, 75, "", 0},
    {33255, 76, "", 0}, {33254, 77, "", 0},
};

// The channel menus are not listed, as FindMenu reaches them by their number. Any other new menu
// must be added here before an element may name it.
constexpr MenuSpec kMenus[] = {
    {468, kDeviceKindMenu},
    {217, kUserModeMenu},
    {218, kSaveModeMenu},
    {231, kEffectsMenu},
    {252, kScreenStateMenu},
    {256, kScheduleMenu},
    {kUiStyleMenu, kUiStyleMenuItems},
};

// Element groups that several panels show ---------------------------------------------------

constexpr ElementSpec kPreset[] = {
    Button(32773, 8, 6, 6),
    WithMenu(Button(33050, 14, 7, 7), 217, false, false),
    WithMenu(Button(33065, 15, 8, 8), 218, false, false),
    Button(32779, 16, 36, 36),
};

// Shared by the Switching, user and Live Mode categories, so its picture numbers 11, 12 and 13
// must mean the same in the three strips; they are cut, fade and effects in each.
constexpr ElementSpec kSwitching[] = {
    Button(33121, 102, 11, 11),
    Button(33122, 103, 12, 12),
    WithMenu(Button(33120, 101, 13, 13), 231, true, true),
    Separator(),
    Check(33151, "0.2s"),
    Check(33152, "0.4s"),
    Check(33153, "0.6s"),
    Check(33154, "0.8s"),
    Check(33155, "1.0s"),
    Check(33156, "1.5s"),
    Check(33157, "2.0s"),
    Check(33158, "3.0s"),
};

constexpr ElementSpec kSources[] = {
    Fixed(33165, "S1", 4, 4), Fixed(33166, "S2", 4, 4), Fixed(33167, "S3", 4, 4),
    Fixed(33168, "S4", 4, 4), Fixed(33169, "S5", 4, 4), Fixed(33170, "S6", 4, 4),
};

// Reuses commands 33165 to 33170 of kSources under other names, so what such a command stands for
// depends on which group is shown. kSources301 does the same with the first four.
constexpr ElementSpec kSourcesAB[] = {
    Fixed(33165, "A_CV1", 2, 2),
    Fixed(33166, "A_CV2", 2, 2),
    Fixed(33167, "A_VGA", 1, 1),
    Fixed(33168, "A_DVI", 4, 4),
    Separator(),
    Fixed(33169, "B_CV1", 2, 2),
    Fixed(33170, "B_CV2", 2, 2),
    Fixed(33171, "B_VGA", 1, 1),
    Fixed(33172, "B_HDMI", 4, 4),
    Separator(),
    Fixed(33173, "SDI", 2, 2),
    Separator(),
    Fixed(33174, "HDMI", 3, 3),
    Fixed(33175, "S11", 8, 8),
};

// 33101 and 33099 carry the same number 21, but 33099 has a picture of its own in RibbonImages, so
// the two look different.
constexpr ElementSpec kOsd[] = {
    Button(33100, 38, 13, 13),  Separator(), Button(33101, 134, 21, 21),
    Button(33099, 99, 21, 21),  Separator(), Button(33112, 138, 15, 15),
    Button(33113, 139, 16, 16),
};

constexpr ElementSpec kExternal[] = {
    Button(32767, 35, 28, 28),
    Button(32768, 36, 29, 29),
    Button(32769, 37, 30, 30),
};

constexpr ElementSpec kLanguage[] = {Combo(ID_LANGUAGE_COMBO, ComboItems::Languages, 100)};

// One command, two groups: the position lock picture is number 17 in the Switching strip and 31 in
// the Setting strip, where 17 shows the screen gap instead.
constexpr ElementSpec kPositionLock17[] = {Button(32793, 100, 17, 17)};
constexpr ElementSpec kPositionLock31[] = {Button(32793, 100, 31, 31)};
constexpr ElementSpec kUser[] = {Button(32783, 40, 2, 2)};
// Added to kPreset in category 13 through the panel's more, so the shared group needs no second
// copy.
constexpr ElementSpec kScreenConfig[] = {Button(32782, 132, 5, 5)};

// 1 Devices ---------------------------------------------------------------------------------

// Select, Connect, Disconnect, Sync; the model check boxes between two separators (the elements
// left as made); Exit.
constexpr std::size_t kDeviceButtons = 4;
// With three model boxes the array would have 4 + 3 + 3 = 10 elements: buttons at 0 to 3, a
// separator at 4, boxes at 5 to 7, a separator at 8 and Exit at 9. The size follows
// kModelCheckBoxes, so a new box needs no change here.
constexpr auto kDevices = [] {
    std::array<ElementSpec, kDeviceButtons + kModelCheckBoxes.size() + 3> elements{};
    elements[0] = WithMenu(Button(33005, 3, 0, 0), 468, false, true);
    elements[1] = Button(32770, 4, 1, 1);
    elements[2] = Button(32771, 5, 2, 2);
    elements[3] = Button(32772, 17, 3, 3);
    // Skips index 4, which stays a separator.
    std::size_t next = kDeviceButtons + 1;
    for (const ModelCheckBox& box : kModelCheckBoxes) {
        elements[next++] = Model(box.command, box.key, box.defaultText);
    }
    elements.back() = Button(ID_APP_EXIT, 6, 4, 4);
    return elements;
}();

constexpr PanelSpec kCategory1[] = {Panel(217, 11, kDevices)};

// 2 MainFunctions (video wall) --------------------------------------------------------------

constexpr ElementSpec kWallSetting[] = {
    Button(32773, 8, 0, 0),  Button(32774, 7, 1, 1),  Button(32775, 9, 2, 2),
    Button(32776, 10, 3, 3), Button(32777, 11, 4, 4), Button(32778, 13, 5, 5),
};
// Same commands as kPreset, but the MainFunctions strip numbers their pictures 6, 7 and 8 where
// Setting has 7, 8 and 36.
constexpr ElementSpec kWallPreset[] = {
    WithMenu(Button(33050, 14, 6, 6), 217, false, false),
    WithMenu(Button(33065, 15, 7, 7), 218, false, false),
    Button(32779, 16, 8, 8),
};
constexpr ElementSpec kWalls4[] = {
    Button(33080, 25, 11, 11),
    Button(33081, 26, 12, 12),
    Button(33082, 27, 13, 13),
    Button(33083, 28, 14, 14),
};
constexpr ElementSpec kChannelSetting[] = {Button(32769, 37, 19, 19)};

constexpr PanelSpec kCategory2[] = {
    Panel(219, 1, kWallSetting),
    Panel(220, 2, kWallPreset),
    Panel(221, 3, kWalls4),
    Panel(222, 4, kChannelSetting),
};

// 3 to 5 Setting (processors) ---------------------------------------------------------------

constexpr ElementSpec kMonitorCombinations[] = {
    Button(33090, 120, 3, 3),
    Button(33092, 123, 4, 4),
    Button(32782, 132, 5, 5),
};

constexpr PanelSpec kCategory3[] = {
    Panel(224, 1, kMonitorCombinations),
    Panel(225, 2, kPreset),
    Panel(226, 3, kOsd),
};
constexpr PanelSpec kCategory4[] = {
    Panel(228, 1, kMonitorCombinations),
    Panel(229, 2, kPreset),
};
constexpr PanelSpec kCategory5[] = {
    Panel(271, 1, kMonitorCombinations),
    Panel(272, 2, kPreset),
    Panel(274, 4, kExternal),
};

// 6 and 7 Switching -------------------------------------------------------------------------

constexpr ElementSpec kWalls2Switch[] = {Button(33080, 25, 9, 9), Button(33081, 26, 9, 9)};

constexpr PanelSpec kCategory6[] = {
    Panel(231, 1, kSwitching),
    Panel(232, 2, kSources),
    Panel(233, 2, kPositionLock17),
};
constexpr PanelSpec kCategory7[] = {
    Panel(235, 1, kSwitching),
    Panel(236, 3, kWalls2Switch),
    Panel(237, 2, kSourcesAB),
    Panel(238, 2, kPositionLock17),
};

// 8 MainFunctions (edge blending) -----------------------------------------------------------

constexpr ElementSpec kOutputFormat[] = {Combo(ID_RESOLUTION_COMBO, ComboItems::Resolutions, 100)};
constexpr ElementSpec kSystemSettings[] = {Button(35660, 195, 11, 11)};
// Only the first two of the sixteen channels have a button in the table: 35601 has menu 451, whose
// items are 35680 and 32965, and 35602 has menu 452.
constexpr ElementSpec kChannels[] = {
    Button(35599, 176, 2, 2),
    Button(35600, 175, 1, 1),
    WithMenu(Fixed(35601, "1", 0, 0), 451, true, false),
    WithMenu(Fixed(35602, "2", 0, 0), 452, true, false),
};
constexpr ElementSpec kBlendingControl[] = {
    Button(12002, 181, 5, 5), Button(12003, 178, 5, 5),   Button(12004, 179, 4, 4),
    Button(12001, 180, 6, 6), Button(12005, 182, 8, 8),   Button(12000, 177, 7, 7),
    Button(12006, 184, 9, 9), Button(12007, 192, 10, 10),
};
constexpr ElementSpec kPattern[] = {Combo(ID_GRID_COLOUR_COMBO, ComboItems::GridColours, 100)};

constexpr PanelSpec kCategory8[] = {
    Panel(240, 4, kOutputFormat),    Panel(241, 4, kSystemSettings), Panel(242, 3, kChannels),
    Panel(243, 1, kBlendingControl), Panel(244, 4, kPattern),
};

// 9 Tools (processors) ----------------------------------------------------------------------

constexpr ElementSpec kAdvanceMenu[] = {
    Button(32783, 40, 2, 2),
    Button(32784, 144, 1, 1),
    Button(32791, 147, 11, 11),
    Button(32785, 150, 9, 9),
    WithMenu(Button(33215, 152, 7, 7), 256, true, false),
    WithMenu(Button(33210, 153, 10, 10), 252, false, false),
    Button(32780, 19, 0, 0),
};
constexpr ElementSpec kConfigFile[] = {Button(32786, 43, 5, 5), Button(32787, 42, 4, 4)};
constexpr ElementSpec kLanguageDefaultWidth[] = {
    Combo(ID_LANGUAGE_COMBO, ComboItems::Languages, 0)};
constexpr ElementSpec kExpertSystem[] = {
    Button(32703, 49, 23, 23), Button(32702, 48, 13, 13), Button(32600, 51, 13, 13),
    Button(32602, 9, 13, 13),  Button(32794, 56, 24, 24), Button(32605, 60, 13, 13),
    Button(32789, 39, 21, 21), Button(32711, 64, 13, 13), Button(32804, 65, 13, 13),
};

// Icon -1 matches no panel picture, so the last panel gets an empty path.
constexpr PanelSpec kCategory9[] = {
    Panel(246, 7, kAdvanceMenu),
    Panel(247, 6, kConfigFile),
    Panel(248, 0, kLanguageDefaultWidth),
    Panel(249, -1, kExpertSystem),
};

// 10 and 11 MainFunctions (users) -----------------------------------------------------------

constexpr ElementSpec kUserPreset[] = {
    WithMenu(Button(33050, 14, 17, 17), 217, false, false),
    Separator(),
    Combo(ID_LANGUAGE_COMBO, ComboItems::Languages, 100),
};
constexpr ElementSpec kWalls2User[] = {Button(33080, 25, 9, 9), Button(33081, 26, 9, 9)};

// MenuNotDefault clears the default-command flag of the effects button for this panel; the shared
// kSwitching stays as the other categories need it.
constexpr PanelSpec kCategory10[] = {
    Panel(251, 1, kUserPreset),
    Panel(252, 1, kSwitching, GroupVariant::MenuNotDefault),
    Panel(253, 2, kSources),
};
constexpr PanelSpec kCategory11[] = {
    Panel(255, 1, kUserPreset),
    Panel(256, 1, kSwitching, GroupVariant::MenuNotDefault),
    Panel(257, 3, kWalls2User),
    Panel(258, 2, kSourcesAB),
};

// 12 Tools (edge blending) ------------------------------------------------------------------

constexpr ElementSpec kBlendingExpert[] = {
    Button(32600, 51, 13, 13),
    Button(32794, 56, 24, 24),
    Button(32699, 193, 13, 13),
};

constexpr PanelSpec kCategory12[] = {
    Panel(260, 7, kUser),
    Panel(261, 0, kLanguage),
    Panel(262, -1, kBlendingExpert),
};

// 13 and 14 (model 301) ---------------------------------------------------------------------

constexpr ElementSpec kSources301[] = {
    Fixed(33165, "CV1", 25, 25),
    Fixed(33166, "CV2", 25, 25),
    Fixed(33167, "DVI", 27, 27),
    Fixed(33168, "VGA", 24, 24),
};
constexpr ElementSpec kAdvance301[] = {
    Button(32783, 40, 2, 2),
    Button(32785, 150, 9, 9),
    Button(32795, 148, 11, 11),
};
constexpr ElementSpec kExpert301[] = {
    Button(32786, 43, 5, 5),   Button(32787, 42, 4, 4),   Button(32602, 9, 13, 13),
    Button(32794, 56, 24, 24), Button(32604, 59, 13, 13), Button(32789, 39, 21, 21),
    Button(32804, 65, 13, 13),
};

constexpr PanelSpec kCategory13[] = {
    Panel(264, 1, kPreset, GroupVariant::AsListed, kScreenConfig),
    Panel(265, 2, kSources301),
};
constexpr PanelSpec kCategory14[] = {
    Panel(267, 7, kAdvance301),
    Panel(268, 0, kLanguage),
    Panel(269, -1, kExpert301),
};

// 15 to 18 MainFunctions (separation devices) -----------------------------------------------

constexpr ElementSpec kSeparationSetting[] = {Button(32773, 8, 6, 6), Button(32778, 13, 5, 5)};
constexpr ElementSpec kSeparationSettingGap[] = {
    Button(32773, 8, 6, 6),
    Button(32720, 12, 17, 17),
    Button(32778, 13, 5, 5),
};
// Here 33050 and 33065 are plain buttons without the menus they have in kPreset.
constexpr ElementSpec kSeparationPreset[] = {
    Button(33050, 14, 7, 7),   Button(33065, 15, 8, 8),   Button(32779, 16, 36, 36),
    Button(32712, 20, 37, 37), Button(32772, 17, 10, 10),
};
constexpr ElementSpec kSeparationOsd[] = {
    Button(33100, 38, 13, 13),  Button(33103, 133, 13, 13), Separator(),
    Button(33101, 134, 21, 21), Button(33099, 99, 21, 21),  Separator(),
    Button(33112, 138, 15, 15), Button(33113, 139, 16, 16),
};
constexpr ElementSpec kEchoPreset[] = {
    Button(33050, 14, 7, 7),
    Button(33065, 15, 8, 8),
    Button(32779, 16, 36, 36),
    Button(32772, 17, 10, 10),
    Separator(),
    Button(32740, 22, 15, 15),
    Button(32741, 23, 16, 16),
    Button(32742, 24, 35, 35),
};
// Written out instead of using SmallButtons, because that variant would make the first four
// buttons small as well.
constexpr ElementSpec kEchoPresetSmall[] = {
    Button(33050, 14, 7, 7),
    Button(33065, 15, 8, 8),
    Button(32779, 16, 36, 36),
    Button(32772, 17, 10, 10),
    Separator(),
    Button(32740, 22, 15, -1),
    Button(32741, 23, 16, -1),
    Button(32742, 24, 35, -1),
};
// 33099 alone stays large, and the separators of kSeparationOsd are left out.
constexpr ElementSpec kSeparationOsdSmall[] = {
    Button(33100, 38, 13, -1), Button(33103, 133, 13, -1), Button(33101, 134, 21, -1),
    Button(33099, 99, 21, 21), Button(33112, 138, 15, -1), Button(33113, 139, 16, -1),
};
// The eight buttons share picture 32. The first two are large and the other six, with -1, small.
constexpr ElementSpec kWalls8[] = {
    Button(33080, 25, 32, 32), Button(33081, 26, 32, 32), Button(33082, 27, 32, -1),
    Button(33083, 28, 32, -1), Button(33084, 29, 32, -1), Button(33085, 30, 32, -1),
    Button(33086, 31, 32, -1), Button(33087, 32, 32, -1),
};

constexpr PanelSpec kCategory15[] = {
    Panel(271, 1, kSeparationSetting), Panel(272, 2, kSeparationPreset),
    Panel(273, 3, kSeparationOsd),     Panel(274, 4, kExternal),
    Panel(275, 4, kPositionLock31),
};
constexpr PanelSpec kCategory16[] = {
    Panel(271, 1, kSeparationSetting),
    Panel(272, 2, kSeparationPreset),
    Panel(274, 4, kExternal),
    Panel(275, 4, kPositionLock31),
};
// SmallButtons turns the three external buttons small here, while categories 15 and 16 show the
// same group large. kSeparationSettingGap adds the gap button 32720, which categories 15, 16 and
// 18 lack.
constexpr PanelSpec kCategory17[] = {
    Panel(271, 1, kSeparationSettingGap),
    Panel(272, 2, kEchoPreset),
    Panel(221, 4, kWalls8),
    Panel(274, 4, kExternal, GroupVariant::SmallButtons),
    Panel(275, 5, kPositionLock31),
};
constexpr PanelSpec kCategory18[] = {
    Panel(271, 1, kSeparationSetting),
    Panel(272, 2, kEchoPresetSmall),
    Panel(273, 3, kSeparationOsdSmall),
    Panel(221, 4, kWalls8),
    Panel(274, 4, kExternal, GroupVariant::SmallButtons),
    Panel(275, 5, kPositionLock31),
};

// 19 fusion (fixed English texts) -----------------------------------------------------------

constexpr ElementSpec kFusionSetting[] = {
    Fixed(35000, "  Reset  ", 11, 11),
    Fixed(35001, "Output Config", 11, 11),
    Fixed(35002, "System Config", 11, 11),
    Fixed(35003, "Advance Config", 11, 11),
};
// The spaces in the texts are part of the label and reach the button unchanged. 35050 and 35051
// share number 5 yet show different pictures, as both commands have their own.
constexpr ElementSpec kFusionControl[] = {
    Fixed(35050, "  Load  Device ", 5, 5),
    Fixed(35051, "  Save  Config ", 5, 5),
    Fixed(35052, "  Load  Config ", 4, 4),
    Fixed(35053, "Reset", 6, 6),
    Fixed(35054, "Undo", 8, 8),
    Fixed(35055, "  Auto Fused", 7, 7),
    Fixed(35056, "  Video  ", 9, 9),
    Fixed(35057, "Equalizer", 10, 10),
    Separator(),
    Fixed(35070, "Grid Parameters", 11, 11),
    Fixed(35071, "Rotate Setting", 11, 11),
};
constexpr ElementSpec kFusionColour[] = {
    Fixed(35150, "Color Control", 11, 11),    Fixed(35151, "Blending Setting", 11, 11),
    Fixed(35152, "Blending Curve", 11, 11),   Fixed(35153, "Compensate", 11, 11),
    Fixed(35154, "Gamut Correcting", 11, 11),
};

constexpr PanelSpec kCategory19[] = {
    FixedPanel("Setting", 4, kFusionSetting),
    FixedPanel("Fusion Control", 1, kFusionControl),
    FixedPanel("Color Control", 4, kFusionColour),
};

// 20 Tools (separation devices) -------------------------------------------------------------

constexpr ElementSpec kSeparationAdvance[] = {
    Button(32783, 40, 2, 2),
    Button(32800, 149, 12, 12),
    Button(32801, 158, 9, 9),
};
constexpr ElementSpec kSeparationExpert[] = {
    Button(32704, 50, 22, 22),  Button(32703, 49, 23, 23), Button(32794, 56, 24, 24),
    Button(32805, 58, 25, 25),  Button(32806, 9, 26, 26),  Button(32818, 66, 28, 28),
    Button(32809, 159, 27, 27),
};

constexpr PanelSpec kCategory20[] = {
    Panel(277, 7, kSeparationAdvance),
    Panel(278, 0, kLanguage),
    Panel(279, -1, kSeparationExpert),
};

// 21 Live Mode ------------------------------------------------------------------------------

constexpr ElementSpec kModeOperation[] = {Button(32752, 69, 21, 21)};
constexpr ElementSpec kLivePreset[] = {Button(32755, 70, 22, 22), Button(32756, 71, 23, 23)};
// Same labels as kSources but separate commands, 33191 to 33196, so a source chosen in live mode
// can be told from an ordinary choice.
constexpr ElementSpec kLiveSources[] = {
    Fixed(33191, "S1", 4, 4), Fixed(33192, "S2", 4, 4), Fixed(33193, "S3", 4, 4),
    Fixed(33194, "S4", 4, 4), Fixed(33195, "S5", 4, 4), Fixed(33196, "S6", 4, 4),
};
constexpr ElementSpec kApplyPreedit[] = {Button(32751, 68, 24, 24)};

constexpr PanelSpec kCategory21[] = {
    Panel(281, 0, kModeOperation), Panel(282, 2, kLivePreset),   Panel(283, 1, kSwitching),
    Panel(284, 2, kLiveSources),   Panel(285, 0, kApplyPreedit),
};

// A category's number is its position here plus one, and IsVisibleAtCreation counts on it: moving
// an entry shifts which categories appear. Captions don't identify an entry, since 15 to 18 all
// carry 270. Entry 19 has caption 0 and so shows its fixed name.
constexpr CategorySpec kCategories[] = {
    {216, "", ImageList::Devices, kCategory1},
    {218, "", ImageList::MainFunctions, kCategory2},
    {223, "", ImageList::Setting, kCategory3},
    {227, "", ImageList::Setting, kCategory4},
    {227, "", ImageList::Setting, kCategory5},
    {230, "", ImageList::Switching, kCategory6},
    {234, "", ImageList::Switching, kCategory7},
    {239, "", ImageList::Blending, kCategory8},
    {245, "", ImageList::Tools, kCategory9},
    {250, "", ImageList::UserFunctions, kCategory10},
    {254, "", ImageList::UserFunctions, kCategory11},
    {259, "", ImageList::Tools, kCategory12},
    {263, "", ImageList::Setting, kCategory13},
    {266, "", ImageList::Tools, kCategory14},
    {270, "", ImageList::Setting, kCategory15},
    {270, "", ImageList::Setting, kCategory16},
    {270, "", ImageList::Setting, kCategory17},
    {270, "", ImageList::Setting, kCategory18},
    {0, "MainFunctions", ImageList::Blending, kCategory19},
    {276, "", ImageList::Tools, kCategory20},
    {280, "", ImageList::LiveMode, kCategory21},
};

// Stops the build when an entry is added without raising kCategoryCount, which Build uses as its
// last category number.
static_assert(std::size(kCategories) == kCategoryCount);

} // namespace

std::span<const CategorySpec> Categories()
{
    return kCategories;
}

// Works on a copy, because the group may belong to other panels too. MenuNotDefault clears the
// flag of each element, menu or not, and SmallButtons sets the large picture to -1; AsListed
// changes nothing.
std::vector<ElementSpec> PanelElements(const PanelSpec& panel)
{
    std::vector<ElementSpec> elements(panel.group.begin(), panel.group.end());
    for (ElementSpec& element : elements) {
        if (panel.variant == GroupVariant::MenuNotDefault) {
            element.menuDefaultCommand = false;
        } else if (panel.variant == GroupVariant::SmallButtons) {
            element.largeImage = -1;
        }
    }
    // Added after the loop, so the variant doesn't reach them.
    elements.insert(elements.end(), panel.more.begin(), panel.more.end());
    return elements;
}

const MenuSpec* FindMenu(int id)
{
    // The channel menus are found by arithmetic: 460 gives index 9. The upper bound excludes 467,
    // as the last of them is 466.
    if (id >= kFirstChannelMenu && id < kFirstChannelMenu + kChannelMenuCount) {
        return &kChannelMenus[std::size_t(id - kFirstChannelMenu)];
    }
    const auto found = std::find_if(std::begin(kMenus), std::end(kMenus),
                                    [id](const MenuSpec& menu) { return menu.id == id; });
    // An unknown number gives null, which the caller must check; otherwise the pointer leads to
    // constant data that is never freed.
    return found == std::end(kMenus) ? nullptr : found;
}

// kUserTypeUser starts with categories 1 and 10, any other type with 1, 3, 6 and 9. Category 1
// must stay in both lists, as Build makes it the active one.
bool IsVisibleAtCreation(int category, int userType)
{
    if (userType == kUserTypeUser) {
        return category == 1 || category == 10;
    }
    return category == 1 || category == 3 || category == 6 || category == 9;
}

} // namespace RibbonLayout
