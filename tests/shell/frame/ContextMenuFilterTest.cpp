/*
 * Checks the menu MenuFor builds from a page, an item and a model code. Each row of the case table
 * is one test: Commands flattens the menu into a list of ids, which must match the row's list in
 * content, order and separators. The last test looks at what that list leaves out: the captions,
 * the fixed text and the nesting of the sub-menu.
 */
#include "shell/frame/ContextMenuFilter.h"

#include "shell/frame/OutlookPages.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace ContextMenuFilter;

// The menu as command ids in order, separators as 0 and the work-mode sub-menu as -1 followed by
// its own commands.
std::vector<int> Commands(const std::vector<Entry>& menu)
{
    std::vector<int> commands;
    for (const Entry& entry : menu) {
        // The parent goes in ahead of its children, so a sub-menu of two shows as -1 and then two
        // ids, with no mark where it ends.
        commands.push_back(entry.command);
        for (const Entry& child : entry.children) {
            commands.push_back(child.command);
        }
    }
    return commands;
}

struct MenuCase
{
    // Becomes part of the test's name, so it must be unique in the table and hold letters and
    // digits alone, without underscores.
    const char* name;
    int page;
    Item item;
    int modelCode;
    // Empty stands for a page without a menu.
    std::vector<int> expected;
};

class ContextMenuFilterTest : public testing::TestWithParam<MenuCase>
{};

TEST_P(ContextMenuFilterTest, OffersTheItemsOfThePage)
{
    const MenuCase& row = GetParam();
    EXPECT_EQ(Commands(MenuFor(row.page, row.item, row.modelCode)), row.expected);
}

using namespace OutlookPages;

// Rows are best read against their neighbours. On kCardPage, item {11, 3, true, false} gives the
// overlay without hot backup for model 101 and the reverse for model 106; with model 101, a second
// value of 8 adds ID_VGA_CORRECTION and 89 adds ID_RSLK_PROPERTY.
const MenuCase kMenuCases[] = {
    {"userModeButtonsRenameOnly", kUserModeButtonsPage, {}, 9, {ID_RENAME_MODE}},
    {"userModeTree", kUserModePage, {}, 9, {ID_INVOKE_MODE, ID_RENAME_MODE}},
    {"userModeTree32", kUserMode32Page, {}, 9, {ID_INVOKE_MODE, ID_RENAME_MODE}},
    {"presetTree", kPresetPage, {}, 9, {ID_INVOKE_MODE, ID_RENAME_MODE}},
    {"osdTree",
     kOsdPage,
     {},
     9,
     {ID_INVOKE_OSD, ID_RENAME_OSD, 0, ID_INSERT_IMAGE, ID_MULTICOLOUR_SUBTITLES, ID_INSERT_TEXT}},
    {"liveOsdTree",
     kLiveOsdPage,
     {},
     9,
     {ID_INVOKE_OSD, ID_RENAME_OSD, 0, ID_INSERT_IMAGE, ID_MULTICOLOUR_SUBTITLES, ID_INSERT_TEXT}},
    {"sourceTreePlain", kSourcePage, {34, 2}, 9, {0, ID_RENAME_SOURCE, ID_BRIGHTNESS_CONTRAST}},
    {"sourceTreeColourSpaceForCard1Port1",
     kSourcePage,
     {11, 1},
     9,
     {0, ID_RENAME_SOURCE, ID_BRIGHTNESS_CONTRAST, ID_COLOUR_SPACE}},
    {"sourceTreeColourSpaceForCard2Port1",
     kSourcePage,
     {21, 4},
     9,
     {0, ID_RENAME_SOURCE, ID_BRIGHTNESS_CONTRAST, ID_COLOUR_SPACE}},
    {"sourceTreeRslkByImage11",
     kSourcePage,
     {31, 11},
     9,
     {0, ID_RENAME_SOURCE, ID_RSLK_PROPERTY, ID_BRIGHTNESS_CONTRAST}},
    {"checkTreeModel20RenameOnly", kSourceCheckPage, {11, 11}, 20, {0, ID_RENAME_SOURCE}},
    {"checkTreeModel33", kSourceCheckPage, {11, 2}, 33, {0, ID_RENAME_SOURCE}},
    {"checkTreeModel36RslkAndPrograms",
     kSourceCheckPage,
     {11, 11},
     36,
     {0, ID_RENAME_SOURCE, ID_RSLK_PROPERTY}},
    {"checkTreeModel34Programs",
     kSourceCheckPage,
     {11, 16},
     34,
     {0, ID_RENAME_SOURCE, ID_REFRESH_PROGRAMS}},
    {"cardTreeModel107HdmiInput",
     kCardPage,
     {11, 37, true, false},
     107,
     {kWorkModeMenu, ID_WORK_MODE_MANUAL_DP, ID_WORK_MODE_MANUAL_HDMI, ID_CHARACTER_OVERLAY, 0,
      ID_RENAME_SOURCE, ID_EDID_SETTING, ID_EDID_READING, ID_Q_HDR, ID_EQ_VALUE, ID_HOT_BACKUP}},
    {"cardTreeModel101PlainInput",
     kCardPage,
     {11, 3, true, false},
     101,
     {ID_CHARACTER_OVERLAY, 0, ID_RENAME_SOURCE}},
    {"cardTreeVgaInput",
     kCardPage,
     {11, 8, true, false},
     101,
     {ID_CHARACTER_OVERLAY, 0, ID_RENAME_SOURCE, ID_VGA_CORRECTION}},
    {"cardTreeRslkInput",
     kCardPage,
     {11, 89, true, false},
     101,
     {ID_CHARACTER_OVERLAY, 0, ID_RENAME_SOURCE, ID_RSLK_PROPERTY}},
    {"cardTreeSplitInputHasNoOverlay", kCardPage, {31, 6, true, true}, 101, {0, ID_RENAME_SOURCE}},
    {"cardTreeModel106HotBackupNoOverlay",
     kCardPage,
     {11, 3, true, false},
     106,
     {0, ID_RENAME_SOURCE, ID_HOT_BACKUP}},
    {"inputButtonsHaveNoMenu", kInputButtonsPage, {}, 9, {}},
    {"editableSourceTreeHasNoMenu", kSourceEditPage, {}, 9, {}},
};

INSTANTIATE_TEST_SUITE_P(Pages, ContextMenuFilterTest, testing::ValuesIn(kMenuCases),
                         [](const testing::TestParamInfo<MenuCase>& row) {
                             return std::string(row.param.name);
                         });

TEST(ContextMenuFilter, CaptionsComeFromTheMenuTable)
{
    // The same input as the row cardTreeModel107HdmiInput, whose menu begins with the sub-menu,
    // hence index 0.
    const std::vector<Entry> menu = MenuFor(kCardPage, {11, 37, true, false}, 107);
    EXPECT_EQ(menu[0].caption, 357);
    EXPECT_EQ(menu[0].children[0].caption, 371);
    EXPECT_EQ(menu[0].children[1].caption, 372);
    // Searched by command, since its place shifts with what the item and model bring before it.
    const auto qHdr = std::find_if(menu.begin(), menu.end(),
                                   [](const Entry& entry) { return entry.command == ID_Q_HDR; });
    // Stops here if the entry is missing, as the end iterator must not be dereferenced.
    ASSERT_NE(qHdr, menu.end());
    EXPECT_STREQ(qHdr->fixedText, "Q-HDR");
    EXPECT_EQ(MenuFor(kUserModeButtonsPage, {}, 9)[0].caption, 356);
}

} // namespace
