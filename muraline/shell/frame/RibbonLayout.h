#pragma once

#include <span>
#include <vector>

// What the main frame's ribbon holds: its 21 categories with their panels and elements, the
// menus of its buttons, and which categories a rights level sees when the frame is made. Data
// only; RibbonBuilder turns it into widgets and RenameFrameElements renames from it.
namespace RibbonLayout {

inline constexpr int kCategoryCount = 21;

inline constexpr int ID_LANGUAGE_COMBO = 32788;
inline constexpr int ID_GRID_COLOUR_COMBO = 12080;
inline constexpr int ID_RESOLUTION_COMBO = 35650;
inline constexpr int ID_UI_STYLE = 33250;
inline constexpr int ID_APP_ABOUT = 57664;
inline constexpr int ID_APP_EXIT = 57665;
inline constexpr int kUiStyleMenu = 163;
// The About button's picture in the panel strip.
inline constexpr int kAboutPanelImage = 9;
// Captions of the "UI Style" button and of the grid-colour names.
inline constexpr int kUiStyleCaption = 72;
inline constexpr int kFirstGridColourCaption = 384;
inline constexpr int kLastGridColourCaption = 389;

// The picture strips of the categories; an element's image numbers point into its category's.
enum class ImageList
{
    Devices,
    MainFunctions,
    Setting,
    Switching,
    Blending,
    Tools,
    UserFunctions,
    LiveMode,
};

enum class ElementKind
{
    Button,
    CheckBox,
    ModelCheckBox, // text from "Config.ini" [DeviceName]
    ComboBox,
    Separator,
};

enum class ComboItems
{
    Resolutions,
    GridColours, // captions 384 to 389
    Languages,   // captions 0 to 2
};

// A menu item's text is caption `caption` (followed by `number` when it is not 0), or the fixed
// text when caption is 0.
struct MenuItemSpec
{
    int command;
    int caption;
    const char* text;
    int number;
};

struct MenuSpec
{
    int id;
    std::span<const MenuItemSpec> items;
};

struct ElementSpec
{
    ElementKind kind = ElementKind::Separator;
    int command = 0;
    int caption = 0;                   // caption slot of the text; 0: the fixed text
    const char* text = "";             // fixed text; for a model check box its key
    const char* defaultText = nullptr; // model check box: text when the key is missing
    int smallImage = -1;
    int largeImage = -1; // -1: a small button
    int menu = 0;
    bool menuDefaultCommand = false;
    bool menuRightAligned = false;
    ComboItems items = ComboItems::Languages;
    int comboWidth = 0; // 0: the ribbon's default
};

// How a panel shows a group that other panels show as listed.
enum class GroupVariant
{
    AsListed,
    MenuNotDefault, // drop-down buttons open their menu from the whole button
    SmallButtons,
};

struct PanelSpec
{
    int caption;      // 0: the fixed name
    const char* name; // fixed name
    int icon;         // picture of the panel strip; -1 none
    std::span<const ElementSpec> group;
    GroupVariant variant;
    std::span<const ElementSpec> more; // shown after the group, as listed
};

struct CategorySpec
{
    int caption;      // 0: the fixed name, the same in every language
    const char* name; // fixed name
    ImageList images;
    std::span<const PanelSpec> panels;
};

// Categories 1 to 21, in creation order (element 0 is category 1).
std::span<const CategorySpec> Categories();

// The elements of a panel as the ribbon shows them.
std::vector<ElementSpec> PanelElements(const PanelSpec& panel);

// The menu with that resource number, or null.
const MenuSpec* FindMenu(int id);

// Whether a category is visible right after the frame is made, for the rights level of the user
// (2 Users see 1 and 10; every other level sees 1, 3, 6 and 9).
bool IsVisibleAtCreation(int category, int userType);

} // namespace RibbonLayout
