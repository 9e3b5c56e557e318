/*
 * Checks how a device's self-test record becomes a drawn table: first the names and icons chosen
 * for single values, then the cells that Build lays out. Record turns short card rows into the
 * record's arrays, and Key stands in for the language lookup, so expected texts are bracketed
 * keys. Build returns the cells as one flat list, header first, then the cards from the last to
 * the first, then the control card's row. The tests therefore find a row by its offset in that
 * list, which depends on the cells per row.
 */
#include "maintenance/SelfTestTable.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using namespace SelfTestTable;

// The key in brackets, so that a test sees which key a cell shows.
QString Key(const QString& key)
{
    return QLatin1Char('[') + key + QLatin1Char(']');
}

// A record of cards, each {kind, signal 1, signal 2, signal 3, memory, video, control, flash}.
DeviceTestRecord Record(const std::vector<std::array<int, 8>>& cards, bool extension)
{
    DeviceTestRecord record;
    record.cardCount = int(cards.size());
    record.extension = extension;
    for (std::size_t k = 0; k < cards.size(); ++k) {
        const std::array<int, 8>& card = cards[k];
        record.status[0][k] = card[0];
        record.status[1][k] = card[1];
        record.status[2][k] = card[2];
        record.status[3][k] = card[3];
        // Memory and video sit in status rows 7 and 8; rows 4 to 6 keep whatever a new
        // DeviceTestRecord holds.
        record.status[7][k] = card[4];
        record.status[8][k] = card[5];
        record.extensionValues[0][k] = card[6];
        record.extensionValues[1][k] = card[7];
    }
    return record;
}

// Fill and icon keep the defaults of Cell, so a test that expects a fill sets it on the result
// before comparing.
Cell TextCell(int left, int top, int right, int bottom, QString text, int x, int y)
{
    Cell cell;
    cell.left = left;
    cell.top = top;
    cell.right = right;
    cell.bottom = bottom;
    cell.text = std::move(text);
    cell.textX = x;
    cell.textY = y;
    return cell;
}

} // namespace

TEST(SelfTestTable, NamesKindsAndSignalsAsTheyAreDrawn)
{
    // Codes 4 and 5 repeat the names of 0 and 1, and codes past 7 fall back to the input card, as
    // 8 and 255 show.
    const std::vector<std::pair<int, const char*>> kinds = {
        {0, "InputCard"}, {1, "OutputCard"}, {2, "MonitorCard"}, {3, "NoneCard"},
        {4, "InputCard"}, {5, "OutputCard"}, {6, "ControlCard"}, {7, "SyncCard"},
        {8, "InputCard"}, {255, "InputCard"}};
    for (const auto& [code, key] : kinds) {
        EXPECT_EQ(KindKey(code), QLatin1String(key)) << code;
    }
    // Code 14 differs from code 1 only by its trailing blank, which has to survive. Codes 0 and
    // 19, on either side of the named ones, both give XXXX.
    const std::vector<std::pair<int, const char*>> signalNames = {
        {0, "XXXX"},   {1, "CVBS"}, {9, "HDMI4K"},         {13, "BaseT"},
        {14, "CVBS "}, {17, "HS"},  {18, "DP1.1/HDMI1.4"}, {19, "XXXX"}};
    for (const auto& [code, name] : signalNames) {
        EXPECT_EQ(SignalName(code), QLatin1String(name)) << code;
    }
}

TEST(SelfTestTable, EachStatusPicksItsIcon)
{
    const std::vector<std::pair<int, Icon>> memory = {
        {0, kFailIcon}, {1, kPassIcon}, {255, kPassIcon}};
    for (const auto& [value, icon] : memory) {
        EXPECT_EQ(MemoryIcon(value), icon) << value;
    }
    // The values lie on both sides of each limit: up to 0 passes, 1 to 100 warns, and 101 upwards
    // fails.
    const std::vector<std::pair<int, Icon>> control = {{-3, kPassIcon},   {0, kPassIcon},
                                                       {1, kWarningIcon}, {100, kWarningIcon},
                                                       {101, kFailIcon},  {255, kFailIcon}};
    for (const auto& [value, icon] : control) {
        EXPECT_EQ(ControlIcon(value), icon) << value;
    }
    // A larger value is not a better one here: 2 and 3 pass, while 4 fails like 0 and 1.
    const std::vector<std::pair<int, Icon>> flash = {
        {0, kFailIcon}, {1, kFailIcon}, {2, kPassIcon}, {3, kPassIcon}, {4, kFailIcon}};
    for (const auto& [value, icon] : flash) {
        EXPECT_EQ(FlashSafetyIcon(value), icon) << value;
    }
}

// Two cards with the extension (unit 51): the header, the second card in the first row, the
// first card (none) with only its number and name, and the control card's row.
TEST(SelfTestTable, TwoCardsWithTheExtensionFromTheLastCardDown)
{
    // Card 1 is a none card but has signals and passing states, so its blank cells later prove
    // that the kind suppresses them. Card 2 has memory 0, video 1, control 50 and flash 7, which
    // must show as fail, pass, warning and fail.
    const DeviceTestRecord record =
        Record({{3, 2, 4, 5, 1, 1, 0, 2}, {1, 18, 4, 0, 0, 1, 50, 7}}, true);
    const Table table = Build(record, Key);
    // Header 5 cells, two card rows of 9, the control row of 6.
    ASSERT_EQ(table.cells.size(), 5u + 9u + 9u + 6u);
    // The first heading spans the number, kind and three signal columns, 30 to 438; the four
    // status columns follow at 102 each, up to 846.
    const std::vector<Cell> header(table.cells.begin(), table.cells.begin() + 5);
    EXPECT_EQ(header, (std::vector<Cell>{TextCell(30, 30, 438, 90, "[Type]", 183, 50),
                                         TextCell(438, 30, 540, 90, "[Mem_OK]", 455, 50),
                                         TextCell(540, 30, 642, 90, "[Video_OK]", 550, 50),
                                         TextCell(642, 30, 744, 90, "[Control_OK]", 659, 50),
                                         TextCell(744, 30, 846, 90, "[FlashSafe_OK]", 749, 50)}));

    // Card 2 (kind 1) in the row from y 90 to 150.
    const Cell* row = &table.cells[5];
    EXPECT_EQ(row[0], TextCell(30, 90, 55, 150, "2", 31, 110));
    EXPECT_EQ(row[1], TextCell(55, 90, 132, 150, "[OutputCard]", 56, 110));
    Cell signal = TextCell(132, 90, 234, 150, "DP1.1/HDMI1.4", 133, 110);
    signal.fill = kSignalFill;
    EXPECT_EQ(row[2], signal);
    EXPECT_EQ(row[3].text, QLatin1String("HDMI"));
    // The short name starts 34 right of its cell's edge at 234, while the long name before it
    // starts only 1 right of 132, so the start depends on the text.
    EXPECT_EQ(row[3].textX, 234 + 34);
    EXPECT_EQ(row[4].text, QLatin1String("XXXX"));
    // An icon lies 34 right of its column's left edge: 438 + 34 = 472, then 102 further for each
    // column.
    const std::vector<std::pair<Icon, int>> icons = {{row[5].icon, row[5].iconX},
                                                     {row[6].icon, row[6].iconX},
                                                     {row[7].icon, row[7].iconX},
                                                     {row[8].icon, row[8].iconX}};
    EXPECT_EQ(icons,
              (std::vector<std::pair<Icon, int>>{
                  {kFailIcon, 472}, {kPassIcon, 574}, {kWarningIcon, 676}, {kFailIcon, 778}}));
    EXPECT_EQ(row[5].iconY, 92);

    // Card 1, a none card: outlines, number and name only.
    row = &table.cells[14];
    // The row starts at cell 14, after 5 header cells and the 9 of card 2.
    EXPECT_EQ(row[0].text, QLatin1String("1"));
    EXPECT_EQ(row[1].text, QLatin1String("[NoneCard]"));
    for (int k = 2; k < 9; ++k) {
        EXPECT_TRUE(row[k].text.isEmpty() && !row[k].fill && row[k].icon == kNoIcon) << k;
    }

    // The control card's row, from y 210 to 270.
    row = &table.cells[23];
    // The control row starts at cell 5 + 2 * 9 = 23. Its second cell covers the three signal
    // columns, 132 to 438, which leaves 2 + 4 status cells, 6 in all.
    EXPECT_EQ(row[0], TextCell(30, 210, 132, 270, "[ControlCard]", 31, 230));
    Cell control = TextCell(132, 210, 438, 270, "[ControlCard]", 259, 230);
    control.fill = kSignalFill;
    EXPECT_EQ(row[1], control);
    EXPECT_TRUE(row[5].text.isEmpty() && row[5].icon == kNoIcon);
    // The outline starts one before the first cell's 30 and ends on the last cell's right and
    // bottom edges.
    EXPECT_EQ(std::vector<int>({table.left, table.top, table.right, table.bottom}),
              std::vector<int>({29, 29, 846, 270}));
}

// The unit, the status columns and the heights follow the extension and the card count.
TEST(SelfTestTable, LayoutFollowsTheExtensionAndTheCount)
{
    // The cell count is written as header + cards * cells per card + control row. Dropping the
    // extension takes two cells from each of these parts.
    struct Case
    {
        int cards;
        bool extension;
        std::size_t cellCount;
        std::vector<int> outline;
    };
    // The bottom is the header's bottom plus one row per card and one for the control card. Rows
    // are 60 high for 0 to 2 cards and 40 for 8 and 10; from 10 to 11 cards they shrink to 30 and
    // the header moves up to 23 to 64. So one card ends at 90 + 2 * 60 = 210, and 11 cards end at
    // 64 + 12 * 30 = 424.
    const std::vector<Case> cases = {
        {1, false, 3 + 7 + 4, {29, 29, 714, 210}},
        {2, true, 5 + 2 * 9 + 6, {29, 29, 846, 270}},
        {8, true, 5 + 8 * 9 + 6, {29, 29, 846, 90 + 9 * 40}},
        {10, false, 3 + 10 * 7 + 4, {29, 29, 714, 90 + 11 * 40}},
        {11, false, 3 + 11 * 7 + 4, {29, 23, 714, 64 + 12 * 30}},
        {16, true, 5 + 16 * 9 + 6, {29, 23, 846, 64 + 17 * 30}},
        {0, true, 5 + 6, {29, 29, 846, 150}},
    };
    for (const Case& c : cases) {
        // The cards are identical and none is a none card, so only the count and the extension
        // vary between cases.
        const Table table = Build(
            Record(std::vector<std::array<int, 8>>(std::size_t(c.cards), {1, 1, 2, 3, 1, 1, 0, 2}),
                   c.extension),
            Key);
        EXPECT_EQ(table.cells.size(), c.cellCount) << c.cards;
        EXPECT_EQ(std::vector<int>({table.left, table.top, table.right, table.bottom}), c.outline)
            << c.cards;
    }
}
