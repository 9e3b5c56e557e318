#include "screens/rules/PortMap.h"

#include "screens/rules/GroupDialogResult.h"
#include "screens/rules/GroupWriteBack.h"
#include "screens/rules/PortMapChecks.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <numeric>
#include <optional>
#include <vector>

namespace {

// A group page of rows x columns whose first cells sit on ports, at format index format with an
// output size of width x height.
GroupPage Page(int rows, int columns, std::initializer_list<int> ports, int format = 0,
               int width = 1920, int height = 1080)
{
    GroupPage page;
    page.rows = rows;
    page.columns = columns;
    page.formatIndex = format;
    page.timing.activeWidth = width;
    page.timing.activeHeight = height;
    std::copy(ports.begin(), ports.end(), page.ports.begin());
    return page;
}

std::vector<int> Ports(int first, int last)
{
    std::vector<int> ports(static_cast<std::size_t>(last - first + 1));
    std::iota(ports.begin(), ports.end(), first);
    return ports;
}

TEST(PortMapTest, AutoMapStartsEachGroupOnAFreshCard)
{
    // Model 106, 12 ports on two cards of 6: the 2 x 2 group ends on port 4, so ports 5 and 6
    // are skipped and the second group starts on port 7.
    std::vector<GroupPage> pages = {Page(2, 2, {}), Page(1, 3, {})};
    PortMap::AutoMap(106, Ports(1, 12), pages);
    EXPECT_EQ(std::vector<int>(pages[0].ports.begin(), pages[0].ports.begin() + 4),
              (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(std::vector<int>(pages[1].ports.begin(), pages[1].ports.begin() + 3),
              (std::vector<int>{7, 8, 9}));
    // The rest of a page's cells go on round robin.
    EXPECT_EQ(pages[1].ports[6], 1);
    EXPECT_EQ(PortMapChecks::Check(106, 12, pages), std::nullopt);
}

TEST(PortMapTest, AutoMapOnModel101UsesCardsOfFour)
{
    std::vector<GroupPage> pages = {Page(1, 1, {}), Page(1, 2, {})};
    PortMap::AutoMap(101, Ports(1, 8), pages);
    EXPECT_EQ(pages[0].ports[0], 1);
    EXPECT_EQ(pages[1].ports[0], 5);
    EXPECT_EQ(pages[1].ports[1], 6);
}

TEST(PortMapTest, AutoMapStaysInsideTheMapOnTheLastCells)
{
    // Three groups of 120 cells over 256 ports: the third starts at cell 240 and the skip count
    // must not read past the map's 256 entries.
    std::vector<GroupPage> pages = {Page(10, 12, {}), Page(10, 12, {}), Page(10, 12, {})};
    PortMap::AutoMap(107, Ports(1, 256), pages);
    EXPECT_EQ(pages[1].ports[0], 121);
    EXPECT_EQ(pages[2].ports[0], 241);
    EXPECT_EQ(pages[2].ports[15], 256);
    EXPECT_EQ(pages[2].ports[16], 0); // past the map: kept as it was
}

TEST(PortMapTest, WithoutPortsAutoMapGivesZerosAndOkRefusesThem)
{
    std::vector<GroupPage> pages = {Page(1, 2, {5, 6})};
    PortMap::AutoMap(106, {}, pages);
    EXPECT_EQ(pages[0].ports[0], 0);
    EXPECT_EQ(pages[0].ports[1], 0);
    EXPECT_EQ(PortMapChecks::Check(106, 12, pages), (PortMapRefusal{"OutputPortMapFailedText", 0}));
}

TEST(PortMapTest, PresentPortsAndTheOpeningMap)
{
    std::vector<int> flags(300, 0);
    flags[2] = 1;   // port 3
    flags[4] = 1;   // port 5
    flags[299] = 1; // beyond the table: not read
    const std::vector<int> present = PortMap::PresentPorts(flags);
    EXPECT_EQ(present, (std::vector<int>{3, 5}));
    PortMap::Map layout{};
    layout[0] = 5;
    layout[1] = 4;  // absent
    layout[2] = -7; // becomes 1, which is absent
    const PortMap::Map opening = PortMap::OpeningMap(layout, present);
    EXPECT_EQ(opening[0], 5);
    EXPECT_EQ(opening[1], 3);
    EXPECT_EQ(opening[2], 3);
}

struct CheckCase
{
    const char* what;
    ModelCode model;
    int portCount;
    std::vector<GroupPage> pages;
    std::optional<PortMapRefusal> expected;
};

TEST(PortMapTest, OkChecksInTheirOrderWithTheCardNumber)
{
    const std::vector<CheckCase> cases = {
        {"more cells than ports, before the duplicates",
         106,
         4,
         {Page(2, 2, {1, 1, 2, 3}), Page(1, 1, {4})},
         PortMapRefusal{"ExceedTotalOutputPortText"}},
        {"a port on two cells, before the card rules",
         101,
         8,
         {Page(1, 2, {1, 2}, 0), Page(1, 2, {3, 2}, 1)},
         PortMapRefusal{"OutputPortMapFailedText"}},
        {"101: two formats on card 1",
         101,
         8,
         {Page(1, 2, {1, 2}, 0), Page(1, 1, {3}, 1)},
         PortMapRefusal{"OutputResolutionSameText", 1}},
        {"101: one format, two sizes on card 2",
         101,
         8,
         {Page(1, 1, {1}), Page(1, 1, {5}, 0, 1920, 1080), Page(1, 1, {6}, 0, 1920, 1200)},
         PortMapRefusal{"OutputResolutionSameText", 2}},
        {"101: two formats on two cards",
         101,
         8,
         {Page(1, 2, {1, 2}, 0), Page(1, 1, {5}, 1)},
         std::nullopt},
        {"102: both ports of card 2",
         102,
         8,
         {Page(1, 1, {1}, 0), Page(1, 1, {3}, 0), Page(1, 1, {4}, 2)},
         PortMapRefusal{"OutputResolutionSameText", 2}},
        {"103: no card rule", 103, 12, {Page(1, 1, {1}, 0), Page(1, 1, {2}, 1)}, std::nullopt},
        {"106: two groups on card 1",
         106,
         12,
         {Page(1, 2, {1, 2}), Page(1, 1, {3})},
         PortMapRefusal{"OutputCardScreenGroupText", 1}},
        {"106: two groups on card 2",
         106,
         18,
         {Page(2, 3, {1, 2, 3, 4, 5, 6}), Page(1, 2, {7, 8}), Page(1, 1, {9})},
         PortMapRefusal{"OutputCardScreenGroupText", 2}},
        {"107: cells 1, 2 and 4 on the ports of card 1",
         107,
         12,
         {Page(2, 2, {1, 2, 7, 3})},
         PortMapRefusal{"OutputPortMapInCardText", 1}},
        {"107: cells out of port order but without a gap",
         107,
         12,
         {Page(1, 3, {3, 1, 2})},
         std::nullopt},
        {"negative grid counts no cells", 106, 0, {Page(-2, 3, {})}, std::nullopt},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<PortMapRefusal> refusal =
            PortMapChecks::Check(c.model, c.portCount, c.pages);
        EXPECT_EQ(refusal, c.expected);
    }
}

ScreenGroupInfo Group(int rows, int columns)
{
    ScreenGroupInfo group;
    group.rowCountText = QString::number(rows);
    group.columnCountText = QString::number(columns);
    group.width = 1920;
    group.height = 1080;
    group.pixelClockKHz = 148500;
    for (int cell = 0; cell < rows * columns; ++cell) {
        group.cellWidthTexts[static_cast<std::size_t>(cell)] = QString::number(100 + cell);
        group.cellHeightTexts[static_cast<std::size_t>(cell)] = QString::number(50 + cell);
    }
    return group;
}

TEST(PortMapTest, WriteBackStoresPagesMapAndTotals)
{
    ScreenGroups groups;
    groups[0] = Group(2, 3);
    groups[0].gapHorizontal = 7;
    groups[1] = Group(1, 1);
    PortMap::Map layout{};
    layout[0] = 1;
    layout[1] = 2;
    const PortMap::Map ports = {1, 2, 3, 4, 5, 6};
    std::vector<GroupPage> pages = {PageOf(groups[0], ports), PageOf(groups[1], {9})};
    ScreenGroups unchanged = groups;

    EXPECT_TRUE(GroupWriteBack::Apply(106, pages, groups, layout));
    EXPECT_EQ(layout[5], 6);
    EXPECT_EQ(layout[6], 9);
    EXPECT_EQ(layout[7], 0);
    // 100 + 101 + 102 across the first row, 50 + 53 down the first column.
    EXPECT_EQ(groups[0].totalWidthText, QStringLiteral("303"));
    EXPECT_EQ(groups[0].totalHeightText, QStringLiteral("103"));
    EXPECT_EQ(groups[0].gapHorizontal, 7);

    // The same pages again: nothing changes.
    pages = {PageOf(groups[0], ports), PageOf(groups[1], {9})};
    EXPECT_FALSE(GroupWriteBack::Apply(106, pages, groups, layout));

    // A timing change counts on 106 to 109 only; a cell size "0100" reads as 100.
    pages[0].timing.hFrontPorch = 12;
    pages[1].cellWidthTexts[0] = QStringLiteral("0100");
    ScreenGroups copy = groups;
    PortMap::Map layoutCopy = layout;
    EXPECT_FALSE(GroupWriteBack::Apply(103, pages, copy, layoutCopy));
    EXPECT_EQ(copy[0].hFrontPorch, 12);
    EXPECT_TRUE(GroupWriteBack::Apply(106, pages, groups, layout));
    // Groups without a page are kept.
    EXPECT_EQ(groups[2], unchanged[2]);
}

} // namespace

namespace {

TEST(GroupDialogResultTest, TheCurrentGroupGoesIntoTheLayoutAndAChangeIsSent)
{
    ScreenGroups groups;
    groups[2] = Group(2, 2);
    groups[2].resolutionIndex = 5;
    groups[2].totalWidthText = QStringLiteral("201");
    ScreenLayout layout;
    layout.currentWall = 3;
    int count = 3;

    // Nothing changed, same count: the layout takes the group, nothing is sent.
    EXPECT_FALSE(GroupDialogResult::Apply(false, 3, groups, count, layout));
    EXPECT_EQ(layout.resolutionIndex, 5);
    EXPECT_EQ(layout.cellWidth, 1920);
    EXPECT_EQ(layout.rows, 2);
    EXPECT_EQ(layout.totalWidthText, QStringLiteral("201"));
    EXPECT_EQ(layout.cellHeightTexts[3], QStringLiteral("53"));
    EXPECT_FALSE(groups[2].enabled);

    // Fewer groups: group 3 is gone, group 1 becomes the current one.
    EXPECT_TRUE(GroupDialogResult::Apply(false, 2, groups, count, layout));
    EXPECT_EQ(count, 2);
    EXPECT_EQ(layout.currentWall, 1);
    EXPECT_TRUE(groups[0].enabled);
    EXPECT_FALSE(groups[2].enabled);

    // A change alone is sent too; a count out of range is held to 1 to 8.
    EXPECT_TRUE(GroupDialogResult::Apply(true, 12, groups, count, layout));
    EXPECT_EQ(count, 8);
}

} // namespace
