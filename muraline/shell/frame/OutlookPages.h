#pragma once

#include <QString>

#include <span>

class LanguageText;

// The pages of the "Shortcuts" outlook bar, its trees and button panes, as data. Every other
// part of the program addresses a page by its index in Pages() and a tree by its control id.
namespace OutlookPages {

inline constexpr int ID_OUTLOOK_BAR = 32874;
inline constexpr int ID_DISPLAY_PANE = 32860;
inline constexpr int ID_PREEDIT_PANE = 32861;

// Trees.
inline constexpr int ID_SOURCE_EDIT_TREE = 32828;
inline constexpr int ID_SOURCE_TREE = 32829;
inline constexpr int ID_SOURCE_CHECK_TREE = 32830;
inline constexpr int ID_CARD_TREE = 32831;
inline constexpr int ID_USER_MODE_TREE = 32832;
inline constexpr int ID_USER_MODE_TREE_32 = 32833;
inline constexpr int ID_OSD_TREE = 32834;
inline constexpr int ID_LIVE_SOURCE_TREE = 32851;
inline constexpr int ID_PRESET_TREE = 32852;
inline constexpr int ID_LIVE_OSD_TREE = 32853;
inline constexpr int ID_LAYOUT_LOOP_TREE = 32683;
inline constexpr int ID_SOURCE_GROUP_TREE = 32684;

// Page indices.
inline constexpr int kSourceEditPage = 0;
inline constexpr int kSourcePage = 1;
inline constexpr int kSourceCheckPage = 2;
inline constexpr int kCardPage = 3;
inline constexpr int kInputButtonsPage = 4;
inline constexpr int kInputPaneAPage = 5;
inline constexpr int kInputPaneBPage = 6;
inline constexpr int kGridPanePage = 7;
inline constexpr int kColourPanePage = 8;
inline constexpr int kUserModePage = 9;
inline constexpr int kUserMode32Page = 10;
inline constexpr int kUserModeButtonsPage = 11;
inline constexpr int kOsdPage = 12;
inline constexpr int kLiveSourcePage = 13;
inline constexpr int kPresetPage = 14;
inline constexpr int kLiveOsdPage = 15;
inline constexpr int kLayoutLoopPage = 16;
inline constexpr int kSourceGroupPage = 17;
inline constexpr int kPageCount = 18;

// The pictures of the bars, trees and panes.
inline constexpr int IDB_INPUT_BUTTONS = 148;
inline constexpr int IDB_OSD_TREE = 183;
inline constexpr int IDB_SOURCE_TREE = 185;
inline constexpr int IDB_CARD_TREE = 186;
inline constexpr int IDB_PREEDIT_PAGES = 266;
inline constexpr int IDB_SHORTCUTS_PAGES = 267;
inline constexpr int IDB_USER_MODE = 268;

enum class PageKind
{
    EditableTree,
    Tree,
    IconButtonPane, // buttons made from icons on the pane's background
    ButtonPane,
    ForeignPane, // a pane that another part of the program fills
    TourPane,    // a pane that holds a tree of tours and their entries
};

struct PageSpec
{
    PageKind kind;
    int control;
    int caption;  // caption slot of the page's name
    int image;    // picture of the page button in the page strip
    int tree = 0; // the tree a tour pane holds
};

// The 18 pages in index order.
std::span<const PageSpec> Pages();

// Pages hidden right after creation, in the order they are hidden.
std::span<const int> PagesHiddenAtStart();

struct TreeSpec
{
    int control;
    bool checkBoxes;
    int bitmap;
    int imageWidth;
};

// The tree of that control id, or null.
const TreeSpec* FindTree(int control);

struct ButtonSpec
{
    int command;
    const char* text; // used when caption is 0
    int caption;
    int image;
    int number = 0; // written after the caption when not 0
};

// The label of a pane button in the language of texts: its caption (or fixed text) and number.
QString ButtonLabel(const ButtonSpec& button, const LanguageText& texts);

struct ButtonPaneSpec
{
    int page;
    int bitmap;
    std::span<const ButtonSpec> buttons;
};

// The button panes of pages 4, 5, 6 and 11 with their buttons.
std::span<const ButtonPaneSpec> ButtonPanes();
const ButtonPaneSpec* FindButtonPane(int page);

} // namespace OutlookPages
