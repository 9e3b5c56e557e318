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
    page.timing = {1111, 1, 2, 3, 777, 4, 5, 6, 0, 0, 9999};
    page.rows = 2;
    page.columns = 3;
    for (int screen = 0; screen < GroupPage::kCells; ++screen) {
        page.cellWidthTexts[std::size_t(screen)] = QStringLiteral("1000");
        page.cellHeightTexts[std::size_t(screen)] = QStringLiteral("500");
        page.ports[std::size_t(screen)] = 20 + screen;
    }
    return page;
}

const QString kFormat = QStringLiteral("%d:%d*%d P%d");

} // namespace

struct TimingRow
{
    const char* name;
    int entry;
    int refresh;
    TimingBlock timing;
};

void PrintTo(const TimingRow& row, std::ostream* out)
{
    *out << row.name;
}

class GroupTimingTableTest : public testing::TestWithParam<TimingRow>
{};

TEST_P(GroupTimingTableTest, FixedEntriesHaveTheDevicesTimingForEachRefresh)
{
    const TimingRow& row = GetParam();
    EXPECT_EQ(GroupTimings::Of(row.entry, row.refresh), row.timing);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, GroupTimingTableTest,
    testing::Values(
        TimingRow{"first_60", 0, 0, {1024, 24, 136, 160, 768, 3, 6, 29, 1, 1, 65000}},
        TimingRow{"first_50", 0, 1, {1024, 40, 104, 145, 768, 3, 4, 18, 1, 1, 52000}},
        TimingRow{"narrow_sync_60", 11, 0, {1600, 64, 46, 270, 1200, 5, 3, 42, 1, 1, 148500}},
        TimingRow{"fullhd_60", 13, 0, {1920, 88, 44, 148, 1080, 4, 5, 36, 1, 1, 148500}},
        TimingRow{"fullhd_50", 13, 1, {1920, 112, 200, 312, 1080, 3, 5, 26, 1, 1, 141700}},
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
    EXPECT_EQ(form.Entries()[18], QStringLiteral("960*2160 @60"));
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
    EXPECT_EQ(form.ColumnHeader(2), QStringLiteral("2000"));
    form.SetRefresh(0);
    EXPECT_EQ(form.Timing(), custom);

    form.Choose(0);
    EXPECT_EQ(form.Timing(), GroupTimings::Of(0, 0));
    EXPECT_EQ(form.CustomLabel(), QStringLiteral(" "));
    EXPECT_TRUE(form.ShowsRefresh());
    EXPECT_EQ(form.Page().cellWidthTexts[255], QStringLiteral("1024"));
    EXPECT_EQ(form.Page().cellHeightTexts[0], QStringLiteral("768"));
}

TEST(GroupPageFormTest, OpeningTakesTheTablesTimingOnlyForAFixedEntry)
{
    const GroupPageForm fixed(101, 16, Page2x3(5, 1), {});
    EXPECT_EQ(fixed.Timing(), GroupTimings::Of(5, 1)); // other models follow the refresh passed in
    EXPECT_FALSE(fixed.ShowsRefresh());
    EXPECT_FALSE(fixed.ShowsLcdMode());
    const GroupPageForm custom(107, 16, Page2x3(GroupPageForm::kCustomEntry, 0), {});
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
    EXPECT_FALSE(form.SetColumns(5)); // 10 screens, past the limit of 9
    EXPECT_TRUE(form.HasSelection());
    EXPECT_FALSE(form.SetRows(0));
    EXPECT_TRUE(form.SetColumns(4));
    EXPECT_FALSE(form.HasSelection());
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
    EXPECT_EQ(form.CellText(kFormat, 1, 1), QStringLiteral("5:1024*500 P24"));
    EXPECT_FALSE(form.EditRowHeight(0, QStringLiteral("700")));
    EXPECT_EQ(form.RowHeader(0), QStringLiteral("700"));
    EXPECT_EQ(form.EditRowHeight(1, QStringLiteral("769"))->key, QStringLiteral("VSizeLimitText"));
}

TEST(GroupPageFormTest, APortEntryIsFoundByItsExactTextAndNamesItsNumber)
{
    const QStringList names = {QStringLiteral("Port 10"), QStringLiteral("Port 11"),
                               QStringLiteral("Port 1")};
    EXPECT_EQ(GroupPageForm::EntryOfPort(names, 1), 2);
    EXPECT_EQ(GroupPageForm::EntryOfPort(names, 11), 1);
    EXPECT_FALSE(GroupPageForm::EntryOfPort(names.first(2), 1));
    EXPECT_EQ(GroupPageForm::PortOfEntry(QStringLiteral("Port 12")), 12);
    EXPECT_EQ(GroupPageForm::PortOfEntry(QStringLiteral(" Port  7 ")), 7);
    EXPECT_FALSE(GroupPageForm::PortOfEntry(QStringLiteral("Port")));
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
    EXPECT_EQ(form.Columns(), 12);
    EXPECT_FALSE(form.CellText(kFormat, 19, 11).isEmpty());
}

TEST(GroupPagePortsTest, EveryScreenOfEveryGroupGetsAPort)
{
    const std::vector<int> present = {3, 4, 5};
    PortMap::Map stored{};
    stored[250] = 4;
    const PortMap::Map map = PortMap::OpeningMap(stored, present);
    // The groups before hold 250 screens: six screens fall inside the map, the rest past it.
    const std::array<int, GroupPage::kCells> ports = PortMap::PagePorts(map, 250, present);
    EXPECT_EQ(ports[0], 4);
    EXPECT_EQ(ports[1], 3);
    EXPECT_EQ(ports[6], 3); // past the map: the port an unset entry opens with
    EXPECT_EQ(ports[255], 3);
    EXPECT_EQ(PortMap::PagePorts(map, 600, {})[0], 1);
}

TEST(GroupCountTest, TheCountStaysWithinTheModelsMost)
{
    EXPECT_EQ(GroupCount::Most(101, 0), 8);
    EXPECT_EQ(GroupCount::Most(102, 3), 8);
    EXPECT_EQ(GroupCount::Most(106, 3), 3);
    EXPECT_EQ(GroupCount::Most(109, 12), 8);
    EXPECT_EQ(GroupCount::Most(107, 0), 0);
    EXPECT_EQ(GroupCount::Most(108, -4), 0);
    for (const char* refused : {"0", "9", "", "x", "-1"}) {
        EXPECT_FALSE(GroupCount::Accepted(QString::fromLatin1(refused), 8)) << refused;
    }
    EXPECT_EQ(GroupCount::Accepted(QStringLiteral("1"), 8), 1);
    EXPECT_EQ(GroupCount::Accepted(QStringLiteral("8"), 8), 8);
    EXPECT_FALSE(GroupCount::Accepted(QStringLiteral("1"), 0));
}

TEST(GroupGapFormTest, EachAcceptedGapIsStoredAtOnceAndSendsBothGapsOfTheGroup)
{
    ScreenGroups groups;
    groups[2].gapHorizontal = 5;
    groups[2].gapVertical = 9;
    GroupGapForm form(groups, 3, 4);
    EXPECT_EQ(form.Gap(true), 5);
    // Group 3: unit 0x21.
    GroupGapForm::Change change = form.ChangeGap(false, 10);
    EXPECT_TRUE(change.accepted);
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
    EXPECT_EQ(Bytes(eight.ChangeGap(true, 1).frame), QByteArray::fromHex("E97114"
                                                                         "01FF6E0D0A"));
    form.SelectGroup(1);
    EXPECT_EQ(Bytes(form.ChangeGap(true, 120).frame), QByteArray::fromHex("E901147800760D0A"));
}
