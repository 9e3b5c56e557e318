/*
 * Checks how a ScreenLayout starts out, copies and compares, and how the functions around it fill
 * it in and add it up. Cell sizes and colours are kept as text in one row-major run of 256 slots,
 * so several tests pass grids, cell counts or wall counts that ask for more than the record holds.
 * UpdateLayoutTotals derives the two total texts from the cell texts, so it has to run after
 * whatever writes the cells. The last two tests cover plain lookups that need no layout: input
 * names to icon and signal numbers, and an index to a standard size.
 */
#include "models/ScreenLayout.h"

#include "ModelTestSupport.h"
#include "models/InputTypeLookup.h"
#include "models/LayoutCells.h"
#include "models/ModelResolutions.h"
#include "models/ScreenGroupColours.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

QString Text(int value)
{
    return QString::number(value);
}

} // namespace

TEST(ScreenLayoutTest, NewLayoutIsEmpty)
{
    const ScreenLayout layout;
    EXPECT_EQ(layout.modeId, 0);
    EXPECT_EQ(layout.zoomX, 0);
    EXPECT_EQ(layout.frameRate, 0);
    EXPECT_TRUE(layout.totalWidthText.isEmpty());
    EXPECT_TRUE(layout.cellWidthTexts[255].isEmpty());
    EXPECT_TRUE(layout.cellBlueTexts[0].isEmpty());
    // The edge points have a slot 256, one past the last cell, whereas the cell texts end at 255.
    EXPECT_EQ(layout.cellEdges[256], QPoint(0, 0));
    EXPECT_EQ(layout.outputPorts[255], 0);
    EXPECT_FALSE(layout.syncRgb);
}

TEST(ScreenLayoutTest, CopiesAreWholeAndIndependent)
{
    auto source = std::make_unique<ScreenLayout>();
    source->modeId = 3;
    source->cellWidthTexts[7] = QStringLiteral("1920");
    source->cellRedTexts[255] = QStringLiteral("12");
    source->cellExtents[256] = QPoint(4, 5);
    source->cardValues[100] = 6;
    source->syncScreenBrightness = true;

    // The marked values sit at the start, middle and end of several arrays, so a copy that stops
    // short or skips an array fails the comparison.
    auto copy = std::make_unique<ScreenLayout>(*source);
    EXPECT_EQ(*copy, *source);
    copy->cellWidthTexts[7] = QStringLiteral("1280");
    // QString shares its buffer between copies until one is changed; an in-place append must
    // detach first, or the source would read "120" as well.
    copy->cellRedTexts[255].append(QLatin1Char('0'));
    copy->cardValues[100] = 0;
    EXPECT_EQ(source->cellWidthTexts[7], QLatin1String("1920"));
    EXPECT_EQ(source->cellRedTexts[255], QLatin1String("12"));
    EXPECT_EQ(source->cardValues[100], 6);

    auto assigned = std::make_unique<ScreenLayout>();
    *assigned = *source;
    EXPECT_EQ(*assigned, *source);
    // With the source destroyed, the assigned record can only pass if it owns its texts.
    source.reset();
    EXPECT_EQ(assigned->cellWidthTexts[7], QLatin1String("1920"));

    const ScreenLayout before = *assigned;
    // Assigning through a second reference to the same object tests self-assignment, which must
    // leave the record equal to the snapshot taken before.
    ScreenLayout& self = *assigned;
    *assigned = self;
    EXPECT_EQ(*assigned, before);
}

TEST(ScreenLayoutTest, TotalsCountRowZeroAndColumnZero)
{
    ScreenLayout layout;
    layout.rows = 2;
    layout.columns = 3;
    // Width is summed along row 0, cells 0 to 2: 1920 + 1920 + 1280 = 5120. Height is summed down
    // column 0, cells 0 and 3: 1080 + 720 = 1800. The 999s and 777s lie outside those two lines,
    // so a sum that strays into another row or column gives a different total.
    const int widths[] = {1920, 1920, 1280, 999, 999, 999};
    const int heights[] = {1080, 777, 777, 720, 777, 777};
    for (int cell = 0; cell < 6; ++cell) {
        layout.cellWidthTexts[cell] = Text(widths[cell]);
        layout.cellHeightTexts[cell] = Text(heights[cell]);
    }
    UpdateLayoutTotals(layout);
    EXPECT_EQ(layout.totalWidthText, QLatin1String("5120"));
    EXPECT_EQ(layout.totalHeightText, QLatin1String("1800"));
}

TEST(ScreenLayoutTest, CellTextsThatAreNotNumbersCountAsTheirLeadingNumber)
{
    struct Case
    {
        const char* text;
        int value;
    };
    // Leading blanks and one sign are accepted, then digits up to the first other character, so "1
    // 920" gives 1 and "0x10" gives 0. Values beyond int are held at its limits instead of
    // wrapping. The lowest int is written as a subtraction because 2147483648 does not fit in an
    // int literal.
    const Case kCases[] = {{"", 0},
                           {"abc", 0},
                           {"  640", 640},
                           {"12px", 12},
                           {"-20", -20},
                           {"+7", 7},
                           {"0x10", 0},
                           {"1 920", 1},
                           {"99999999999", 2147483647},
                           {"-99999999999", -2147483647 - 1}};
    for (const Case& c : kCases) {
        EXPECT_EQ(LayoutNumber(QLatin1String(c.text)), c.value) << c.text;
    }

    ScreenLayout layout;
    layout.rows = 3;
    layout.columns = 2;
    // Row 0 adds "wide" as 0 and 1280. Column 0 is cells 0, 2 and 4: 0 + 720 + 2147483647 would
    // overflow an int, so the total itself has to be held to the range, not just each cell's
    // number.
    layout.cellWidthTexts[0] = QStringLiteral("wide");
    layout.cellWidthTexts[1] = QStringLiteral("1280");
    layout.cellHeightTexts[0] = QString();
    layout.cellHeightTexts[2] = QStringLiteral("720");
    layout.cellHeightTexts[4] = QStringLiteral("2147483647");
    UpdateLayoutTotals(layout);
    EXPECT_EQ(layout.totalWidthText, QLatin1String("1280"));
    EXPECT_EQ(layout.totalHeightText, QLatin1String("2147483647")) << "held to the 32-bit range";
}

TEST(ScreenLayoutTest, TotalsStayInsideTheRecordForOversizedGrids)
{
    ScreenLayout layout;
    for (int cell = 0; cell < ScreenLayout::kCellCapacity; ++cell) {
        layout.cellWidthTexts[cell] = QStringLiteral("1");
        layout.cellHeightTexts[cell] = QStringLiteral("1");
    }
    // Row 0 would be 1000 cells long but the record ends after 256, which makes the width 256. Row
    // 1 would start at cell 1000, outside the record, so only row 0 counts towards the height.
    layout.rows = 1000;
    layout.columns = 1000;
    UpdateLayoutTotals(layout);
    EXPECT_EQ(layout.totalWidthText, QLatin1String("256"));
    EXPECT_EQ(layout.totalHeightText, QLatin1String("1"));

    // Row r starts at cell 3 * r. Row 85 starts at 255, the last slot, and row 86 would start at
    // 258, so 86 rows are counted.
    layout.rows = 100;
    layout.columns = 3;
    UpdateLayoutTotals(layout);
    EXPECT_EQ(layout.totalHeightText, QLatin1String("86")) << "rows 0 to 85 start inside";

    // Negative counts add nothing and give the text "0", not an empty text.
    layout.rows = -4;
    layout.columns = -4;
    UpdateLayoutTotals(layout);
    EXPECT_EQ(layout.totalWidthText, QLatin1String("0"));
    EXPECT_EQ(layout.totalHeightText, QLatin1String("0"));
}

TEST(ScreenLayoutTest, FillLayoutCellsFillsTheCountedCellsAndResetsTheDrawing)
{
    const std::unique_ptr<DeviceType_State> model = ModelTest::MakeModel("729");
    ScreenLayout layout;
    layout.modeId = 1;
    layout.rows = 1;
    layout.columns = 1;
    // The cell count differs from rows * columns on purpose: four cells must be filled although
    // the grid is 1 by 1, and cell 4 must keep its text.
    layout.cellCount = 4;
    layout.zoomX = 25;
    layout.zoomY = 3;
    layout.scrollWidth = 900;
    layout.scrollHeight = 800;
    layout.currentWall = 2;
    layout.cellWidthTexts[4] = QStringLiteral("keep");
    // Index 13 is looked up in this model's own list, where it means 1920 by 1080; in the standard
    // list further down, that size is at index 12.
    FillLayoutCells(13, *model, layout);
    UpdateLayoutTotals(layout);

    EXPECT_EQ(layout.cellWidth, 1920);
    EXPECT_EQ(layout.cellHeight, 1080);
    for (int cell = 0; cell < 4; ++cell) {
        EXPECT_EQ(layout.cellWidthTexts[cell], QLatin1String("1920")) << cell;
        EXPECT_EQ(layout.cellHeightTexts[cell], QLatin1String("1080")) << cell;
    }
    EXPECT_EQ(layout.cellWidthTexts[4], QLatin1String("keep"));
    EXPECT_EQ(layout.currentWall, 1);
    EXPECT_EQ(layout.previousWall, 1);
    EXPECT_EQ(layout.zoomX, 10);
    EXPECT_EQ(layout.zoomY, 10);
    EXPECT_EQ(layout.scrollWidth, 0);
    EXPECT_EQ(layout.scrollHeight, 0);
    // The totals follow the 1 by 1 grid, so only cell 0 counts although four cells were filled.
    EXPECT_EQ(layout.totalWidthText, QLatin1String("1920"));
    EXPECT_EQ(layout.totalHeightText, QLatin1String("1080"));

    // A count far above the capacity must stop at slot 255, which is still filled with the width
    // of index 0.
    layout.cellCount = 5000;
    FillLayoutCells(0, *model, layout);
    EXPECT_EQ(layout.cellWidthTexts[255], QLatin1String("1024"));
}

// Takes columns before rows, as text, because the groups hold their grid sizes as text and the
// tests need empty and negative ones.
static void SetGrid(ScreenGroupInfo& group, const QString& columns, const QString& rows)
{
    group.columnCountText = columns;
    group.rowCountText = rows;
}

TEST(ScreenLayoutTest, ColourGroupsFillCellsWallAfterWall)
{
    auto groups = std::make_unique<std::array<ScreenGroupInfo, kScreenGroupCount>>();
    auto colours = std::make_unique<std::array<WallColourTexts, kScreenGroupCount>>();
    for (int wall = 0; wall < kScreenGroupCount; ++wall) {
        for (int cell = 0; cell < ScreenLayout::kCellCapacity; ++cell) {
            (*colours)[wall].red[cell] = QStringLiteral("r%1.%2").arg(wall + 1).arg(cell);
            (*colours)[wall].green[cell] = QStringLiteral("g%1.%2").arg(wall + 1).arg(cell);
            (*colours)[wall].blue[cell] = QStringLiteral("b%1.%2").arg(wall + 1).arg(cell);
        }
    }
    SetGrid((*groups)[0], QStringLiteral("2"), QStringLiteral("2"));
    SetGrid((*groups)[1], QStringLiteral("3"), QStringLiteral("1"));
    SetGrid((*groups)[2], QStringLiteral("4"), QStringLiteral("4"));

    auto layout = std::make_unique<ScreenLayout>();
    layout->cellRedTexts.fill(QStringLiteral("old"));
    layout->totalWidthText = QStringLiteral("3840");
    ScreenLayout expected = *layout;
    // Only two walls are asked for. Wall 1 fills cells 0 to 3 (2 * 2), wall 2 goes on with cells 4
    // to 6 (3 * 1), and wall 3 must stay out although it has a grid.
    BuildLayoutFromScreenGroups(*layout, 2, *groups, *colours);
    for (int cell = 0; cell < 4; ++cell) {
        expected.cellRedTexts[cell] = QStringLiteral("r1.%1").arg(cell);
        expected.cellGreenTexts[cell] = QStringLiteral("g1.%1").arg(cell);
        expected.cellBlueTexts[cell] = QStringLiteral("b1.%1").arg(cell);
    }
    for (int cell = 0; cell < 3; ++cell) {
        expected.cellRedTexts[4 + cell] = QStringLiteral("r2.%1").arg(cell);
        expected.cellGreenTexts[4 + cell] = QStringLiteral("g2.%1").arg(cell);
        expected.cellBlueTexts[4 + cell] = QStringLiteral("b2.%1").arg(cell);
    }
    EXPECT_EQ(*layout, expected) << "cells 7 on and every other field as they were";

    // Empty, zero and negative grids give no cells; walls past 256 cells stop at the record.
    SetGrid((*groups)[0], QString(), QStringLiteral("2"));
    // The product of -2 and -3 is a positive 6, so each side has to be checked by itself for this
    // wall to give no cells.
    SetGrid((*groups)[1], QStringLiteral("-2"), QStringLiteral("-3"));
    SetGrid((*groups)[2], QStringLiteral("0"), QStringLiteral("5"));
    // Wall 4 takes 16 * 15 = 240 cells, 0 to 239. Wall 5 has 256 to offer but only 16 slots are
    // left, so it ends with its cell 15 in slot 255.
    SetGrid((*groups)[3], QStringLiteral("16"), QStringLiteral("15"));
    SetGrid((*groups)[4], QStringLiteral("16"), QStringLiteral("16"));
    layout->cellRedTexts.fill(QStringLiteral("old"));
    // The wall count of 99 is more than the groups array holds and must not lead to reads past its
    // end.
    BuildLayoutFromScreenGroups(*layout, 99, *groups, *colours);
    EXPECT_EQ(layout->cellRedTexts[0], QLatin1String("r4.0"));
    EXPECT_EQ(layout->cellRedTexts[239], QLatin1String("r4.239"));
    EXPECT_EQ(layout->cellRedTexts[240], QLatin1String("r5.0"));
    EXPECT_EQ(layout->cellRedTexts[255], QLatin1String("r5.15"));

    layout->cellRedTexts.fill(QStringLiteral("old"));
    BuildLayoutFromScreenGroups(*layout, -1, *groups, *colours);
    EXPECT_EQ(layout->cellRedTexts[0], QLatin1String("old"));
}

TEST(ScreenLayoutTest, InputTypeNamesGiveIconsAndSignalTypes)
{
    struct Case
    {
        const char* name;
        int icon;
        int signal;
    };
    // Lower-case names are found too, but a trailing blank matters: "CVBS" gives signal 2 and
    // "cvbs " gives 14. Names match whole, not by their start, so "HDDP4K30" does not get the 13
    // of "HDDP4K". An empty name gives icon 4 and signal 0.
    const Case kCases[] = {
        {"SVIDEO", 0, 7},   {"vga", 1, 3},  {"CVBS", 2, 2},     {"cvbs ", 4, 14}, {"SDI", 2, 5},
        {"hdmi", 3, 4},     {"DVI", 4, 1},  {"DDVI", 4, 0},     {"YPbPr", 6, 6},  {"XXXX", 7, 0},
        {"----", 8, 0},     {"usb", 8, 15}, {"OBELISK", 8, 16}, {"DP", 18, 10},   {"D_DVI", 4, 8},
        {"HDMI4K", 4, 9},   {"NET", 4, 11}, {"fiber", 4, 12},   {"BASET", 4, 13}, {"HDDP4K", 4, 13},
        {"HDDP4K30", 4, 0}, {"", 4, 0}};
    for (const Case& c : kCases) {
        EXPECT_EQ(InputTypeIconIndex(QLatin1String(c.name)), c.icon) << c.name;
        EXPECT_EQ(SignalTypeFromName(QLatin1String(c.name)), c.signal) << c.name;
    }
}

TEST(ScreenLayoutTest, StandardResolutionsAndOutOfRangeIndexes)
{
    const QSize kStandard[] = {{800, 600},   {1024, 768},  {1280, 720},  {1280, 800},  {1280, 1024},
                               {1360, 768},  {1366, 768},  {1440, 900},  {1400, 1050}, {1600, 900},
                               {1600, 1200}, {1680, 1050}, {1920, 1080}, {1920, 1200}};
    for (int index = 0; index < 14; ++index) {
        QSize size;
        GetStandardResolution(size, index);
        EXPECT_EQ(size, kStandard[index]) << index;
    }
    // 14 is the first index past the list. The size starts as 7 by 8, which is in no entry, to
    // show that a bad index leaves the caller's value alone.
    for (int index : {14, -1, 1000}) {
        QSize size(7, 8);
        GetStandardResolution(size, index);
        EXPECT_EQ(size, QSize(7, 8)) << index;
    }
}
