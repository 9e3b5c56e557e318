/*
 * Checks the rules behind the pane trees as plain function calls, with no widget created: what
 * label an edited item gets, which colours a row is drawn in, and where the caret moves. The first
 * two run from tables, in which each row becomes a test of its own and is fed to one parameterised
 * body. An empty optional carries meaning in both: a refused edit for labels, no colours of the
 * rule's own for rows. The caret rule is checked directly at the end.
 */
#include "shell/frame/OutlookPages.h"
#include "shell/frame/PaneTreeColours.h"
#include "shell/frame/TreeLabelRule.h"

#include <gtest/gtest.h>

namespace {

using namespace OutlookPages;

// The position number comes from one of two places: a rootIndex of 0 or more gives rootIndex + 1,
// so 2 yields S3_, while -1 marks a child item and takes totalItems itself, so 9 yields S9_.
struct RenameCase
{
    // Becomes part of the GoogleTest name, so it must be unique in the table and hold only
    // letters, digits or underscores.
    const char* name;
    int rootIndex;
    int totalItems;
    const char* typed;
    const char* expected; // null: the edit is refused
};

class TreeLabelRuleTest : public testing::TestWithParam<RenameCase>
{};

TEST_P(TreeLabelRuleTest, KeepsThePositionPrefix)
{
    const RenameCase& row = GetParam();
    const std::optional<QString> label = TreeLabelRule::LabelAfterEdit(
        QString::fromUtf8(row.typed), TreeLabelRule::Position(row.rootIndex, row.totalItems));
    if (row.expected == nullptr) {
        EXPECT_FALSE(label.has_value());
    } else {
        // ASSERT rather than EXPECT, since the next line dereferences the optional and must not
        // run when it is empty.
        ASSERT_TRUE(label.has_value());
        EXPECT_EQ(*label, QString::fromUtf8(row.expected));
    }
}

// Only the item's own prefix counts as already present. At index 11 the text S12_Hall stays as it
// is, but at index 0 the same text is ordinary and becomes S1_S12_Hall.
const RenameCase kRenameCases[] = {
    {"prefixAdded", 2, 6, "Camera", "S3_Camera"},
    {"prefixKept", 2, 6, "S3_Camera", "S3_Camera"},
    {"twoDigitPosition", 11, 12, "S12_Hall", "S12_Hall"},
    {"otherPositionPrefixIsText", 0, 12, "S12_Hall", "S1_S12_Hall"},
    {"prefixAloneKept", 0, 6, "S1_", "S1_"},
    {"childNumberedByTotal", -1, 9, "Cam", "S9_Cam"},
    {"emptyRefused", 2, 6, "", nullptr},
    {"chineseText", 1, 6, "摄像机", "S2_摄像机"},
};

INSTANTIATE_TEST_SUITE_P(Labels, TreeLabelRuleTest, testing::ValuesIn(kRenameCases),
                         [](const testing::TestParamInfo<RenameCase>& row) {
                             return std::string(row.param.name);
                         });

struct ColourCase
{
    const char* name;
    int tree;
    PaneTreeColours::Item item;
    // The caret's key, which may be empty, then the key of the first root. With no caret the live
    // source tree falls back to the first root, while the user mode tree highlights nothing.
    PaneTreeColours::Selection selection;
    std::optional<PaneTreeColours::Colours> expected;
};

class PaneTreeColoursTest : public testing::TestWithParam<ColourCase>
{};

TEST_P(PaneTreeColoursTest, ColoursTheRow)
{
    const ColourCase& row = GetParam();
    EXPECT_EQ(PaneTreeColours::For(row.tree, row.item, row.selection), row.expected);
}

// Text colour first, then background.
const PaneTreeColours::Colours kHighlight{QColor(255, 255, 255), QColor(51, 153, 255)};
const QColor kWhite(255, 255, 255);

// For source roots the tens digit of the key picks the card colour, so 34 is card 3 and red. A key
// equal to the caret's wins over that colour, and a child row with the same key gets neither.
const ColourCase kColourCases[] = {
    {"card3RedOnWhite", ID_SOURCE_TREE, {0, 34}, {11, 11}, {{QColor(255, 0, 0), kWhite}}},
    {"selectedSourceHighlighted", ID_SOURCE_TREE, {0, 34}, {34, 11}, kHighlight},
    {"noCaretFirstRootIsReference", ID_LIVE_SOURCE_TREE, {0, 11}, {{}, 11}, kHighlight},
    {"card2", ID_SOURCE_TREE, {0, 21}, {11, 11}, {{QColor(255, 128, 255), kWhite}}},
    {"card4", ID_SOURCE_TREE, {0, 42}, {11, 11}, {{QColor(0, 255, 255), kWhite}}},
    {"card5", ID_SOURCE_TREE, {0, 51}, {11, 11}, {{QColor(255, 128, 0), kWhite}}},
    {"card6", ID_SOURCE_TREE, {0, 61}, {11, 11}, {{QColor(0, 0, 255), kWhite}}},
    {"card7Black", ID_SOURCE_TREE, {0, 71}, {11, 11}, {{QColor(0, 0, 0), kWhite}}},
    {"sourceChildDefault", ID_SOURCE_TREE, {1, 34}, {34, 11}, std::nullopt},
    {"checkTreeSelected", ID_SOURCE_CHECK_TREE, {0, 22}, {22, 11}, kHighlight},
    {"checkTreeOther", ID_SOURCE_CHECK_TREE, {0, 23}, {22, 11}, std::nullopt},
    {"cardTreeCardBlackOnWhite", ID_CARD_TREE, {0, 0}, {0, 0}, {{QColor(0, 0, 0), kWhite}}},
    {"cardTreeInputHighlighted", ID_CARD_TREE, {1, 12}, {12, 0}, kHighlight},
    {"cardTreeSplitHighlighted", ID_CARD_TREE, {2, 1031}, {1031, 0}, kHighlight},
    {"cardTreeOtherInput", ID_CARD_TREE, {1, 13}, {12, 0}, std::nullopt},
    {"userModeSelected", ID_USER_MODE_TREE, {0, 5}, {5, 1}, kHighlight},
    {"userModeNoCaretNoHighlight", ID_USER_MODE_TREE, {0, 1}, {{}, 1}, std::nullopt},
    {"osdSelected", ID_LIVE_OSD_TREE, {0, 3}, {3, 1}, kHighlight},
    {"editableTreeKeepsItsColours", ID_SOURCE_EDIT_TREE, {0, 0}, {0, 0}, std::nullopt},
    // The tour trees mark the selected item itself, a step as well as a tour.
    {"selectedLoopStep",
     ID_LAYOUT_LOOP_TREE,
     {1, 0, true},
     {0, 0},
     {{kWhite, QColor(0, 120, 215)}}},
    {"otherGroup", ID_SOURCE_GROUP_TREE, {0, 0, false}, {0, 0}, std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Trees, PaneTreeColoursTest, testing::ValuesIn(kColourCases),
                         [](const testing::TestParamInfo<ColourCase>& row) {
                             return std::string(row.param.name);
                         });

TEST(PaneTreeColours, SelectionMovesOnlyWhereTheTreeSaysSo)
{
    using PaneTreeColours::CaretMove;
    using PaneTreeColours::MoveFor;
    EXPECT_EQ(MoveFor(ID_SOURCE_CHECK_TREE, true, false), CaretMove::ToParent);
    EXPECT_EQ(MoveFor(ID_SOURCE_CHECK_TREE, false, true), CaretMove::Stay);
    // The card tree moves down only with the first flag clear and the second set; the row below
    // with both set stays.
    EXPECT_EQ(MoveFor(ID_CARD_TREE, false, true), CaretMove::ToFirstChild);
    EXPECT_EQ(MoveFor(ID_CARD_TREE, false, false), CaretMove::Stay);
    EXPECT_EQ(MoveFor(ID_CARD_TREE, true, true), CaretMove::Stay);
    EXPECT_EQ(MoveFor(ID_SOURCE_TREE, true, false), CaretMove::Stay);
}

} // namespace
