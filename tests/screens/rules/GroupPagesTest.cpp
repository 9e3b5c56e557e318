/*
 * Checks the rules for screens arranged in groups: one group's page with its timing, sizes and
 * ports, the number of groups, and the gaps of each group. A GroupPageForm opens on a GroupPage
 * and takes its timing from GroupTimings for a fixed entry, or from the page itself for the custom
 * one; the active size of that timing then resets and limits the screen sizes. PortMap fills a
 * page's ports from one map that runs across the groups. GroupPageForm keeps its edits in Page(),
 * while GroupGapForm writes straight into the caller's ScreenGroups and returns frames for the
 * device.
 */
#include "link/protocol/HexText.h"
#include "screens/rules/GroupCount.h"
#include "screens/rules/GroupGapForm.h"
#include "screens/rules/GroupPageForm.h"
#include "screens/rules/GroupTimings.h"
#include "screens/rules/PortMap.h"

#include <gtest/gtest.h>

namespace {

QByteArray Bytes(const QString& frame)
{
    return FrameTextToBytes(frame).value_or(QByteArray());
}

// A group page of rows x columns screens at 1920 x 1080, each screen on port 20 + its index.
GroupPage Page2x3(int formatIndex, int refreshIndex)
{
    GroupPage page;
    page.formatIndex = formatIndex;
    page.refreshIndex = refreshIndex;
    // An active size of 1111 x 777 matches no row of the timing table, so a test can tell whether
    // a form kept this timing or took the table's.
    page.timing = {1111, 1, 2, 3, 777, 4, 5, 6, 0, 0, 9999};
    page.rows = 2;
    page.columns = 3;
    for (int screen = 0; screen < GroupPage::kCells; ++screen) {
        // The cell size of 1000 x 500 differs from the timing's active size on purpose of the
        // checks: it shows whether an action reset the sizes or left them alone.
        page.cellWidthTexts[std::size_t(screen)] = QStringLiteral("1000");
        page.cellHeightTexts[std::size_t(screen)] = QStringLiteral("500");
        page.ports[std::size_t(screen)] = 20 + screen;
    }
    return page;
}

// The placeholders are filled in this order: screen number counted from 1, width, height, port.
const QString kFormat = QStringLiteral("%d:%d*%d P%d");

} // namespace

struct TimingRow
{
    const char* name;
    int entry;
    int refresh;
    TimingBlock timing;
};

// GoogleTest finds this overload by argument lookup and prints the row's name in its output
// instead of a dump of the struct's bytes.
void PrintTo(const TimingRow& row, std::ostream* out)
{
    *out << row.name;
}

class GroupTimingTableTest : public testing::TestWithParam<TimingRow>
{};

// Every row of the table, each written down from the device's values.
TEST_P(GroupTimingTableTest, FixedEntriesHaveTheDevicesTimingForEachRefresh)
{
    const TimingRow& row = GetParam();
    // Of returns an optional. An entry without a timing compares unequal to any block, so a
    // missing row fails here without being dereferenced.
    EXPECT_EQ(GroupTimings::Of(row.entry, row.refresh), row.timing);
}

// A block lists active width, front porch, sync and back porch, the same four for the height, two
// polarities and the pixel clock in kHz. The clock can be checked against the totals: fullhd_60
// has 1920 + 88 + 44 + 148 = 2200 pixels by 1080 + 4 + 5 + 36 = 1125 lines, and 2200 x 1125 x 60 =
// 148500000 Hz.
INSTANTIATE_TEST_SUITE_P(
    Entries, GroupTimingTableTest,
    testing::Values(
        TimingRow{"first_60", 0, 0, {1024, 24, 136, 160, 768, 3, 6, 29, 1, 1, 65000}},
        TimingRow{"first_50", 0, 1, {1024, 40, 104, 145, 768, 3, 4, 18, 1, 1, 52000}},
        TimingRow{"narrow_sync_60", 11, 0, {1600, 64, 46, 270, 1200, 5, 3, 42, 1, 1, 148500}},
        TimingRow{"fullhd_60", 13, 0, {1920, 88, 44, 148, 1080, 4, 5, 36, 1, 1, 148500}},
        TimingRow{"fullhd_50", 13, 1, {1920, 112, 200, 312, 1080, 3, 5, 26, 1, 1, 141700}},
        TimingRow{"e1_1280x720_60", 1, 0, {1280, 64, 128, 192, 720, 5, 5, 14, 1, 1, 74250}},
        TimingRow{"e1_1280x720_50", 1, 1, {1280, 48, 128, 176, 720, 3, 5, 16, 1, 1, 60700}},
        TimingRow{"e2_1280x768_60", 2, 0, {1280, 64, 128, 192, 768, 3, 7, 20, 1, 1, 79500}},
        TimingRow{"e2_1280x768_50", 2, 1, {1280, 56, 128, 184, 768, 3, 7, 15, 1, 1, 65300}},
        TimingRow{"e3_1280x800_60", 3, 0, {1280, 72, 128, 200, 800, 3, 6, 22, 1, 1, 83500}},
        TimingRow{"e3_1280x800_50", 3, 1, {1280, 56, 128, 184, 800, 3, 6, 17, 1, 1, 68000}},
        TimingRow{"e4_1280x960_60", 4, 0, {1280, 96, 112, 312, 960, 3, 3, 34, 1, 1, 108000}},
        TimingRow{"e4_1280x960_50", 4, 1, {1280, 72, 128, 200, 960, 3, 4, 24, 1, 1, 83200}},
        TimingRow{"e5_1280x1024_60", 5, 0, {1280, 48, 112, 248, 1024, 3, 3, 36, 1, 1, 108000}},
        TimingRow{"e5_1280x1024_50", 5, 1, {1280, 72, 128, 200, 1024, 3, 7, 23, 1, 1, 88700}},
        TimingRow{"e6_1360x768_60", 6, 0, {1360, 64, 112, 256, 768, 3, 6, 18, 1, 1, 85500}},
        TimingRow{"e6_1360x768_50", 6, 1, {1360, 56, 136, 192, 768, 3, 5, 17, 1, 1, 69100}},
        TimingRow{"e7_1366x768_60", 7, 0, {1366, 70, 143, 213, 768, 3, 3, 24, 1, 1, 85500}},
        TimingRow{"e7_1366x768_50", 7, 1, {1366, 56, 136, 194, 768, 3, 10, 12, 1, 1, 69400}},
        TimingRow{"e8_1400x1050_60", 8, 0, {1400, 88, 144, 232, 1050, 3, 4, 32, 1, 1, 121750}},
        TimingRow{"e8_1400x1050_50", 8, 1, {1400, 80, 144, 224, 1050, 3, 4, 26, 1, 1, 100000}},
        TimingRow{"e9_1440x900_60", 9, 0, {1440, 80, 152, 232, 900, 3, 6, 25, 1, 1, 106500}},
        TimingRow{"e9_1440x900_50", 9, 1, {1440, 72, 144, 216, 900, 3, 6, 20, 1, 1, 86900}},
        TimingRow{"e10_1600x900_60", 10, 0, {1600, 24, 80, 96, 900, 3, 3, 94, 1, 1, 108000}},
        TimingRow{"e10_1600x900_50", 10, 1, {1600, 80, 160, 240, 900, 3, 5, 21, 1, 1, 96600}},
        TimingRow{"e11_1600x1200_50", 11, 1, {1600, 96, 168, 264, 1200, 3, 4, 31, 1, 1, 131700}},
        TimingRow{"e12_1680x1050_60", 12, 0, {1680, 104, 176, 280, 1050, 3, 6, 30, 1, 1, 146250}},
        TimingRow{"e12_1680x1050_50", 12, 1, {1680, 88, 176, 264, 1050, 3, 6, 24, 1, 1, 119500}},
        TimingRow{"e14_1920x1200_60", 14, 0, {1920, 48, 32, 80, 1200, 3, 6, 26, 1, 1, 154000}},
        TimingRow{"e14_1920x1200_50", 14, 1, {1920, 120, 200, 320, 1200, 3, 6, 29, 1, 1, 158000}},
        TimingRow{"e15_2048x1152_60", 15, 0, {2048, 50, 90, 50, 1152, 5, 5, 15, 1, 1, 158000}},
        TimingRow{"e15_2048x1152_50", 15, 1, {2048, 48, 32, 80, 1152, 3, 5, 20, 1, 1, 130200}},
        TimingRow{"e16_1536x1536_60", 16, 0, {1536, 48, 32, 80, 1536, 3, 5, 8, 1, 1, 158000}},
        TimingRow{"fullhd_unknown_refresh_is_60",
                  13,
                  7,
                  {1920, 88, 44, 148, 1080, 4, 5, 36, 1, 1, 148500}},
        TimingRow{"square_50", 16, 1, {1536, 48, 32, 80, 1536, 3, 10, 24, 1, 1, 133400}},
        TimingRow{"tall4k30_60", 17, 0, {1920, 88, 44, 148, 2160, 8, 10, 72, 1, 1, 148500}},
        TimingRow{"tall4k30_50", 17, 1, {1920, 88, 44, 148, 2160, 8, 10, 72, 1, 1, 148500}},
        TimingRow{"half4k60_60", 18, 0, {960, 44, 22, 74, 2160, 8, 10, 72, 1, 0, 148500}},
        TimingRow{"half4k60_50", 18, 1, {960, 44, 22, 74, 2160, 8, 10, 72, 1, 0, 148500}}),
    [](const testing::TestParamInfo<TimingRow>& row) { return std::string(row.param.name); });

// This plain test can share the fixture's name because the parametrised suite is registered with
// its prefix, as Entries/GroupTimingTableTest.
TEST(GroupTimingTableTest, TheCustomAndLanguageEntriesHaveNoTiming)
{
    EXPECT_FALSE(GroupTimings::Of(-1, 0));
    EXPECT_FALSE(GroupTimings::Of(GroupPageForm::kCustomEntry, 0));
    EXPECT_FALSE(GroupTimings::Of(20, 1));
}

TEST(GroupPageFormTest, RefreshSwapsAFixedEntrysTimingAndTheCustomEntryKeepsItsOwn)
{
    GroupPageForm form(106, 16, Page2x3(13, 0), {QStringLiteral("Custom")});
    ASSERT_EQ(form.Entries().size(), 20);
    // Entry 18 is still a fixed one here, with a timing of its own in the table.
    EXPECT_EQ(form.Entries()[18], QStringLiteral("960*2160 @60"));
    // The page came with the 1111 x 777 timing; opening on a fixed entry has replaced it with the
    // table's row.
    EXPECT_EQ(form.Timing(), GroupTimings::Of(13, 0));
    EXPECT_TRUE(form.ShowsRefresh());
    form.SetRefresh(1);
    EXPECT_EQ(form.Timing().pixelClockKHz, 141700);
    EXPECT_EQ(form.Timing().hFrontPorch, 112);
    EXPECT_EQ(form.Timing().hSync, 200);
    EXPECT_EQ(form.Timing().hBackPorch, 312);

    const TimingBlock custom = {2000, 10, 20, 30, 1000, 1, 2, 3, 0, 1, 130000};
    form.ChooseCustom(custom);
    EXPECT_EQ(form.Timing(), custom);
    EXPECT_EQ(form.CustomLabel(), QStringLiteral("2000*1000"));
    EXPECT_FALSE(form.ShowsRefresh());
    // Choosing a custom timing also resets the screen sizes to its active size, so the column
    // header follows.
    EXPECT_EQ(form.ColumnHeader(2), QStringLiteral("2000"));
    form.SetRefresh(0);
    // The refresh has no effect on a custom timing; looking it up in the table would find nothing
    // to put in its place.
    EXPECT_EQ(form.Timing(), custom);

    form.Choose(0);
    EXPECT_EQ(form.Timing(), GroupTimings::Of(0, 0));
    EXPECT_EQ(form.CustomLabel(), QStringLiteral(" "));
    EXPECT_TRUE(form.ShowsRefresh());
    // Going back to a fixed entry writes its 1024 x 768 to the tables up to index 255, well beyond
    // the six screens shown.
    EXPECT_EQ(form.Page().cellWidthTexts[255], QStringLiteral("1024"));
    EXPECT_EQ(form.Page().cellHeightTexts[0], QStringLiteral("768"));
}

TEST(GroupPageFormTest, OpeningTakesTheTablesTimingOnlyForAFixedEntry)
{
    const GroupPageForm fixed(101, 16, Page2x3(5, 1), {});
    EXPECT_EQ(fixed.Timing(), GroupTimings::Of(5, 1)); // other models follow the refresh passed in
    // The refresh choice needs both a suitable model and a fixed entry: model 106 shows it for
    // entry 13, model 101 does not show it for entry 5.
    EXPECT_FALSE(fixed.ShowsRefresh());
    EXPECT_FALSE(fixed.ShowsLcdMode());
    const GroupPageForm custom(107, 16, Page2x3(GroupPageForm::kCustomEntry, 0), {});
    // The timing built by Page2x3 does not depend on its arguments, so this compares with the
    // block that the custom page was opened with.
    EXPECT_EQ(custom.Timing(), Page2x3(0, 0).timing);
    EXPECT_EQ(custom.CustomLabel(), QStringLiteral("1111*777"));
    // Opening changes no screen's size.
    EXPECT_EQ(custom.Page().cellWidthTexts[0], QStringLiteral("1000"));
    EXPECT_EQ(GroupPageForm::CustomMostWidth(108), 2048);
    EXPECT_EQ(GroupPageForm::CustomMostWidth(109), 2048);
    EXPECT_EQ(GroupPageForm::CustomMostWidth(107), 4095);
}

TEST(GroupPageFormTest, ARegridResetsTheSizesAndKeepsThePortsByScreenIndex)
{
    GroupPageForm form(106, 9, Page2x3(13, 0), {});
    form.SelectScreen(1, 2);
    ASSERT_TRUE(form.HasSelection());
    EXPECT_EQ(form.SelectedIndex(), 5);
    // A refused count must leave the form as it was, selection included; only an accepted one
    // clears the selection, since index 5 would then stand for another cell.
    EXPECT_FALSE(form.SetColumns(5)); // 10 screens, past the limit of 9
    EXPECT_TRUE(form.HasSelection());
    EXPECT_FALSE(form.SetRows(0));
    EXPECT_TRUE(form.SetColumns(4));
    EXPECT_FALSE(form.HasSelection());
    // With four columns, row 1, column 0 is index 4: number 5 and port 20 + 4 = 24. With three
    // columns the same cell was index 3, so a port stays with its index and not with its place.
    EXPECT_EQ(form.CellText(kFormat, 1, 0), QStringLiteral("5:1920*1080 P24"));
    EXPECT_EQ(form.CellText(kFormat, 0, 3), QStringLiteral("4:1920*1080 P23"));
    EXPECT_EQ(form.Page().columns, 4);
    EXPECT_EQ(form.Page().ports[5], 25);
}

TEST(GroupPageFormTest, HeaderSizesStopAtTheTimingsActiveSize)
{
    GroupPageForm form(106, 16, Page2x3(0, 0), {}); // 1024 x 768
    const std::optional<ScreenMessage> wide = form.EditColumnWidth(1, QStringLiteral("1100"));
    ASSERT_TRUE(wide);
    EXPECT_EQ(wide->key, QStringLiteral("HSizeLimitText"));
    // The width is cut to 1024 and stored along with the message. The height keeps the page's 500,
    // as a column edit touches widths only.
    EXPECT_EQ(form.CellText(kFormat, 1, 1), QStringLiteral("5:1024*500 P24"));
    EXPECT_FALSE(form.EditRowHeight(0, QStringLiteral("700")));
    EXPECT_EQ(form.RowHeader(0), QStringLiteral("700"));
    EXPECT_EQ(form.EditRowHeight(1, QStringLiteral("769"))->key, QStringLiteral("VSizeLimitText"));
}

TEST(GroupPageFormTest, APortEntryIsFoundByItsExactTextAndNamesItsNumber)
{
    const QStringList names = {QStringLiteral("Port 10"), QStringLiteral("Port 11"),
                               QStringLiteral("Port 1")};
    // The whole text has to match: a search by prefix would stop at "Port 10", which stands first
    // in the list.
    EXPECT_EQ(GroupPageForm::EntryOfPort(names, 1), 2);
    EXPECT_EQ(GroupPageForm::EntryOfPort(names, 11), 1);
    EXPECT_FALSE(GroupPageForm::EntryOfPort(names.first(2), 1));
    EXPECT_EQ(GroupPageForm::PortOfEntry(QStringLiteral("Port 12")), 12);
    EXPECT_EQ(GroupPageForm::PortOfEntry(QStringLiteral(" Port  7 ")), 7);
    EXPECT_FALSE(GroupPageForm::PortOfEntry(QStringLiteral("Port")));
    // Ports count from 1, so a text with the number 0 is refused just like one without a number.
    EXPECT_FALSE(GroupPageForm::PortOfEntry(QStringLiteral("Port 0")));

    GroupPageForm form(106, 16, Page2x3(13, 0), {});
    EXPECT_FALSE(form.SetSelectedPort(QStringLiteral("Port 3"))); // nothing selected
    form.SelectScreen(0, 1);
    EXPECT_TRUE(form.SetSelectedPort(QStringLiteral("Port 3")));
    EXPECT_EQ(form.Page().ports[1], 3);
    form.SelectScreen(-1, 1); // the header row
    EXPECT_FALSE(form.HasSelection());
}

TEST(GroupPageFormTest, AStoredGridLargerThanTheTablesIsCut)
{
    GroupPage page = Page2x3(13, 0);
    page.rows = 20;
    page.columns = 20;
    const GroupPageForm form(106, 256, page, {});
    EXPECT_EQ(form.Rows(), 20);
    // The rows are kept and the columns give way: 20 x 12 = 240 screens fit the tables, 20 x 13 =
    // 260 do not. The last cell is then index 19 * 12 + 11 = 239.
    EXPECT_EQ(form.Columns(), 12);
    EXPECT_FALSE(form.CellText(kFormat, 19, 11).isEmpty());
}

TEST(GroupPagePortsTest, EveryScreenOfEveryGroupGetsAPort)
{
    const std::vector<int> present = {3, 4, 5};
    PortMap::Map stored{};
    stored[250] = 4;
    // Opening replaces the entries left at 0 with port 3, the first one present, and keeps the
    // stored 4 at index 250.
    const PortMap::Map map = PortMap::OpeningMap(stored, present);
    // The groups before hold 250 screens: six screens fall inside the map, the rest past it.
    const std::array<int, GroupPage::kCells> ports = PortMap::PagePorts(map, 250, present);
    // Screen s of the page reads map entry 250 + s, so screen 0 gets the stored 4 and screen 1 the
    // filled-in 3.
    EXPECT_EQ(ports[0], 4);
    EXPECT_EQ(ports[1], 3);
    EXPECT_EQ(ports[6], 3); // past the map: the port an unset entry opens with
    EXPECT_EQ(ports[255], 3);
    // With no port present and the whole page past the map, the port falls back to 1.
    EXPECT_EQ(PortMap::PagePorts(map, 600, {})[0], 1);
}

TEST(GroupCountTest, TheCountStaysWithinTheModelsMost)
{
    EXPECT_EQ(GroupCount::Most(101, 0), 8);
    EXPECT_EQ(GroupCount::Most(102, 3), 8);
    // For models 106 to 109 the second argument sets the most, held between 0 and 8: 3 stays 3, 12
    // becomes 8 and -4 becomes 0. Models 101 and 102 give 8 whatever it is.
    EXPECT_EQ(GroupCount::Most(106, 3), 3);
    EXPECT_EQ(GroupCount::Most(109, 12), 8);
    EXPECT_EQ(GroupCount::Most(107, 0), 0);
    EXPECT_EQ(GroupCount::Most(108, -4), 0);
    for (const char* refused : {"0", "9", "", "x", "-1"}) {
        EXPECT_FALSE(GroupCount::Accepted(QString::fromLatin1(refused), 8)) << refused;
    }
    EXPECT_EQ(GroupCount::Accepted(QStringLiteral("1"), 8), 1);
    EXPECT_EQ(GroupCount::Accepted(QStringLiteral("8"), 8), 8);
    // With a most of 0 no count is acceptable, not even the usual lowest one.
    EXPECT_FALSE(GroupCount::Accepted(QStringLiteral("1"), 0));
}

TEST(GroupGapFormTest, EachAcceptedGapIsStoredAtOnceAndSendsBothGapsOfTheGroup)
{
    ScreenGroups groups;
    groups[2].gapHorizontal = 5;
    groups[2].gapVertical = 9;
    // The form works on the caller's groups, which therefore have to outlive it. The two numbers
    // are the group to open on, counted from 1, and the group count.
    GroupGapForm form(groups, 3, 4);
    EXPECT_EQ(form.Gap(true), 5);
    // Group 3: unit 0x21.
    GroupGapForm::Change change = form.ChangeGap(false, 10);
    EXPECT_TRUE(change.accepted);
    // The unit byte is (group - 1) * 16 + 1, so group 3 gives 21 hex. After 14 come the horizontal
    // gap 05 and the vertical gap 0A, and E9 + 21 + 14 + 05 + 0A = 12D leaves the sum byte 2D.
    EXPECT_EQ(Bytes(change.frame), QByteArray::fromHex("E92114050A2D0D0A"));
    EXPECT_EQ(groups[2].gapVertical, 10);
    change = form.ChangeGap(true, 255);
    EXPECT_EQ(Bytes(change.frame), QByteArray::fromHex("E92114FF0A270D0A"));
    EXPECT_EQ(form.ChangeGap(true, 255).frame, QString()); // the same value sends nothing
    EXPECT_FALSE(form.ChangeGap(true, 256).accepted);      // "2550": put back
    EXPECT_EQ(groups[2].gapHorizontal, 255);

    // Another group shows its own gaps; group 8 sends with unit 0x71.
    form.SelectGroup(5);
    EXPECT_EQ(form.CurrentGroup(), 3); // past the count of 4
    groups[7].gapVertical = 300;       // a stored value the device cannot take
    GroupGapForm eight(groups, 8, 8);
    EXPECT_EQ(eight.Gap(false), 255);
    // The stored 300 goes out as FF, the same 255 that Gap shows, because the frame has a single
    // byte for it.
    EXPECT_EQ(Bytes(eight.ChangeGap(true, 1).frame), QByteArray::fromHex("E97114"
                                                                         "01FF6E0D0A"));
    form.SelectGroup(1);
    // The edit reaches group 1 only after the selection: unit 01, the gap 120 as 78 hex, and the
    // vertical gap still at 0.
    EXPECT_EQ(Bytes(form.ChangeGap(true, 120).frame), QByteArray::fromHex("E901147800760D0A"));
}
