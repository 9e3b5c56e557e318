/*
 * Keeps the layout of the outlook bar in constant tables and answers look-ups in them. A page row
 * gives a control id, which FindTree turns into the tree's pictures and check boxes; a tour pane's
 * tree is found through the row's tree field instead. For a button pane the page index leads
 * through FindButtonPane to its buttons, and ButtonLabel makes their texts. The tables are never
 * written and live as long as the program, so the spans and pointers handed out stay valid.
 */
#include "shell/frame/OutlookPages.h"

#include "shell/language/LanguageText.h"

#include <algorithm>

namespace OutlookPages {
namespace {

// A row's position is its page index, so the order must match the page constants in the header:
// the fourth row is kCardPage, 3. Too many rows fail to compile, but a missing one leaves a zeroed
// last page with control 0.
constexpr PageSpec kPages[kPageCount] = {
    {PageKind::EditableTree, ID_SOURCE_EDIT_TREE, 203, 2},
    {PageKind::Tree, ID_SOURCE_TREE, 203, 2},
    {PageKind::Tree, ID_SOURCE_CHECK_TREE, 203, 2},
    {PageKind::Tree, ID_CARD_TREE, 204, 2},
    {PageKind::IconButtonPane, 32823, 205, 0},
    {PageKind::ButtonPane, 32825, 206, 0},
    {PageKind::ButtonPane, 32827, 207, 0},
    {PageKind::ForeignPane, 32822, 208, 3},
    // Shares its id with page 4; nothing looks either up by it.
    {PageKind::ForeignPane, 32823, 209, 4},
    {PageKind::Tree, ID_USER_MODE_TREE, 210, 1},
    {PageKind::Tree, ID_USER_MODE_TREE_32, 210, 1},
    {PageKind::ButtonPane, 32824, 210, 1},
    {PageKind::Tree, ID_OSD_TREE, 211, 5},
    {PageKind::Tree, ID_LIVE_SOURCE_TREE, 203, 2},
    {PageKind::Tree, ID_PRESET_TREE, 213, 6},
    {PageKind::Tree, ID_LIVE_OSD_TREE, 211, 5},
    {PageKind::TourPane, 32862, 214, 7, ID_LAYOUT_LOOP_TREE},
    {PageKind::TourPane, 32863, 215, 2, ID_SOURCE_GROUP_TREE},
};

// Pages 0, 4 and 11 are the ones left out.
constexpr int kHiddenAtStart[] = {1, 2, 3, 9, 5, 6, 7, 8, 10, 12, 13, 14, 15, 16, 17};

// Each tree named in kPages needs a row here, the two inside tour panes included; without it
// FindTree returns null.
constexpr TreeSpec kTrees[] = {
    {ID_SOURCE_EDIT_TREE, false, IDB_SOURCE_TREE, 32},
    {ID_SOURCE_TREE, false, IDB_SOURCE_TREE, 32},
    {ID_SOURCE_CHECK_TREE, true, IDB_SOURCE_TREE, 32},
    {ID_CARD_TREE, false, IDB_CARD_TREE, 40},
    {ID_USER_MODE_TREE, false, IDB_USER_MODE, 32},
    {ID_USER_MODE_TREE_32, false, IDB_USER_MODE, 32},
    {ID_OSD_TREE, false, IDB_OSD_TREE, 32},
    {ID_LIVE_SOURCE_TREE, false, IDB_SOURCE_TREE, 32},
    {ID_PRESET_TREE, false, IDB_USER_MODE, 32},
    {ID_LIVE_OSD_TREE, false, IDB_OSD_TREE, 32},
    {ID_LAYOUT_LOOP_TREE, false, IDB_USER_MODE, 32},
    {ID_SOURCE_GROUP_TREE, false, IDB_SOURCE_TREE, 32},
};

// The three input panes reuse the same command ids: 33281 is S1 here, A_CV1 in pane A and CV1 in
// pane B. A command therefore identifies a button only together with its page.
constexpr ButtonSpec kInputButtons[] = {
    {33281, "S1", 0, 4}, {33282, "S2", 0, 4}, {33283, "S3", 0, 4},
    {33284, "S4", 0, 4}, {33285, "S5", 0, 4}, {33286, "S6", 0, 4},
};

constexpr ButtonSpec kInputPaneA[] = {
    {33281, "A_CV1", 0, 2},   {33282, "A_CV2", 0, 2},   {33283, "A_VGA", 0, 1},
    {33284, "A_DVI", 0, 4},   {33285, "B_CV1", 0, 2},   {33286, "B_CV2", 0, 2},
    {33287, "B_VGA", 0, 1},   {33288, "B_HDMI", 0, 4},  {33289, "SDI", 0, 2},
    {33293, nullptr, 140, 9}, {33294, nullptr, 141, 9}, {33295, nullptr, 142, 13},
};

constexpr ButtonSpec kInputPaneB[] = {
    {33281, "CV1", 0, 2},  {33282, "CV2", 0, 2},   {33283, "VGA", 0, 1},
    {33284, "HDMI", 0, 3}, {33285, "D_DVI", 0, 4},
};

// Caption 380, "User Mode " in English, and the mode's number.
constexpr int kUserModePrefix = 380;
// The command is 33050 plus the mode's number.
constexpr ButtonSpec kUserModeButtons[] = {
    {33051, nullptr, kUserModePrefix, 0, 1},  {33052, nullptr, kUserModePrefix, 0, 2},
    {33053, nullptr, kUserModePrefix, 0, 3},  {33054, nullptr, kUserModePrefix, 0, 4},
    {33055, nullptr, kUserModePrefix, 0, 5},  {33056, nullptr, kUserModePrefix, 0, 6},
    {33057, nullptr, kUserModePrefix, 0, 7},  {33058, nullptr, kUserModePrefix, 0, 8},
    {33059, nullptr, kUserModePrefix, 0, 9},  {33060, nullptr, kUserModePrefix, 0, 10},
    {33061, nullptr, kUserModePrefix, 0, 11}, {33062, nullptr, kUserModePrefix, 0, 12},
};

constexpr ButtonPaneSpec kButtonPanes[] = {
    {kInputButtonsPage, IDB_INPUT_BUTTONS, kInputButtons},
    {kInputPaneAPage, IDB_INPUT_BUTTONS, kInputPaneA},
    {kInputPaneBPage, IDB_INPUT_BUTTONS, kInputPaneB},
    {kUserModeButtonsPage, IDB_USER_MODE, kUserModeButtons},
};

} // namespace

QString ButtonLabel(const ButtonSpec& button, const LanguageText& texts)
{
    // A caption wins over the fixed text, so text may be null only where caption is set. The row
    // of command 33053 takes caption 380 and appends 3, giving "User Mode 3" in English.
    QString label =
        button.caption != 0 ? texts.Caption(button.caption) : QString::fromLatin1(button.text);
    if (button.number != 0) {
        label += QString::number(button.number);
    }
    return label;
}

std::span<const PageSpec> Pages()
{
    return kPages;
}

std::span<const int> PagesHiddenAtStart()
{
    return kHiddenAtStart;
}

const TreeSpec* FindTree(int control)
{
    const auto* found =
        std::find_if(std::begin(kTrees), std::end(kTrees),
                     [control](const TreeSpec& tree) { return tree.control == control; });
    return found == std::end(kTrees) ? nullptr : found;
}

std::span<const ButtonPaneSpec> ButtonPanes()
{
    return kButtonPanes;
}

const ButtonPaneSpec* FindButtonPane(int page)
{
    // Pages without a row, such as 7, give null.
    const auto* found =
        std::find_if(std::begin(kButtonPanes), std::end(kButtonPanes),
                     [page](const ButtonPaneSpec& pane) { return pane.page == page; });
    return found == std::end(kButtonPanes) ? nullptr : found;
}

} // namespace OutlookPages
