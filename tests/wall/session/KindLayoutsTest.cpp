/*
 * Checks the start layouts that PresetSeparationLayout and PresetVideoWallLayout write into a
 * ScreenLayout. Each preset is applied to a layout already filled by ProcessorLeftovers, so a
 * field it should set but skips shows up with its old value. ExpectStartOutputs holds the checks
 * both kinds share; the tests compare the grid, ports and total size themselves.
 */
#include "wall/session/KindLayouts.h"

#include "models/ScreenLayout.h"

#include <gtest/gtest.h>

namespace {

// Expected values for one model. The totals are the grid times 1920 x 1080 as text: 2 rows of 3
// columns give "5760" and "2160". The ports are compared with cellCount.
struct WallCase
{
    ModelCode code;
    int rows;
    int columns;
    int ports;
    int windowsPerOutput;
    const char* totalWidth;
    const char* totalHeight;
};

// A layout left by another kind: a grid, ports and texts the presets must replace.
ScreenLayout ProcessorLeftovers()
{
    // Mode 3, resolution index 2, 5 cards and 7 windows per output differ from what the presets
    // are expected to write, so a kept value can be told from a new one.
    ScreenLayout layout;
    layout.modeId = 3;
    layout.rows = 1;
    layout.columns = 4;
    layout.cellCount = 4;
    layout.cardCount = 5;
    layout.maxWindowsPerOutput = 7;
    layout.resolutionIndex = 2;
    // Fills the whole capacity and not just the four cells in use, because ExpectStartOutputs also
    // looks at cells outside the grid.
    for (std::size_t cell = 0; cell < ScreenLayout::kCellCapacity; ++cell) {
        layout.cellWidthTexts[cell] = QStringLiteral("1024");
        layout.cellHeightTexts[cell] = QStringLiteral("768");
    }
    return layout;
}

void ExpectStartOutputs(const ScreenLayout& layout)
{
    EXPECT_EQ(layout.modeId, 1);
    EXPECT_EQ(layout.resolutionIndex, 13);
    EXPECT_EQ(layout.cellWidth, 1920);
    EXPECT_EQ(layout.cellHeight, 1080);
    EXPECT_TRUE(layout.syncAllBrightness && layout.syncGroupBrightness && layout.syncRgb &&
                layout.syncScreenBrightness);
    // Cell 5 is the last one of a 2 x 3 grid, and 255 lies outside the grids used here: the texts
    // must be set past the visible cells too.
    for (const std::size_t cell : {std::size_t{0}, std::size_t{5}, std::size_t{255}}) {
        EXPECT_EQ(layout.cellWidthTexts[cell], QLatin1String("1920")) << cell;
        EXPECT_EQ(layout.cellHeightTexts[cell], QLatin1String("1080")) << cell;
        EXPECT_EQ(layout.cellRedTexts[cell], QLatin1String("128")) << cell;
        EXPECT_EQ(layout.cellBlueTexts[cell], QLatin1String("128")) << cell;
    }
}

TEST(KindLayoutsTest, TheSeparationModelsGetTheirGridPortsAndWindowLimit)
{
    const WallCase cases[] = {
        {101, 2, 2, 4, 2, "3840", "2160"},    {102, 2, 2, 4, 4, "3840", "2160"},
        {103, 2, 3, 6, 2, "5760", "2160"},    {104, 2, 3, 6, 4, "5760", "2160"},
        {105, 2, 3, 6, 2048, "5760", "2160"}, {107, 2, 3, 6, 2048, "5760", "2160"},
        {109, 2, 3, 6, 4, "5760", "2160"},
    };
    for (const WallCase& c : cases) {
        ScreenLayout layout = ProcessorLeftovers();
        PresetSeparationLayout(c.code, layout);
        EXPECT_EQ(layout.rows, c.rows) << c.code;
        EXPECT_EQ(layout.columns, c.columns) << c.code;
        EXPECT_EQ(layout.cellCount, c.ports) << c.code;
        EXPECT_EQ(layout.cardCount, 1) << c.code;
        EXPECT_EQ(layout.maxWindowsPerOutput, c.windowsPerOutput) << c.code;
        EXPECT_EQ(layout.totalWidthText, QLatin1String(c.totalWidth)) << c.code;
        EXPECT_EQ(layout.totalHeightText, QLatin1String(c.totalHeight)) << c.code;
        ExpectStartOutputs(layout);
    }
}

// A code outside the family (reachable through the demo command) keeps the grid, ports, window
// limit and groups, and still gets the outputs of the kind.
TEST(KindLayoutsTest, ACodeOutsideTheFamilyKeepsItsGrid)
{
    // 100 and 110 lie just outside the range of the family's codes; 9 is a processor model.
    for (const ModelCode code : {ModelCode{100}, ModelCode{110}, ModelCode{9}}) {
        EXPECT_FALSE(FindSeparationLimits(code).has_value()) << code;
        ScreenLayout layout = ProcessorLeftovers();
        PresetSeparationLayout(code, layout);
        EXPECT_EQ(layout.rows, 1) << code;
        EXPECT_EQ(layout.columns, 4) << code;
        EXPECT_EQ(layout.cellCount, 4) << code;
        EXPECT_EQ(layout.cardCount, 5) << code;
        EXPECT_EQ(layout.maxWindowsPerOutput, 7) << code;
        // The total follows from the kept grid and the new cell size: 4 columns x 1920 = 7680, 1
        // row x 1080 = 1080.
        EXPECT_EQ(layout.totalWidthText, QLatin1String("7680")) << code;
        EXPECT_EQ(layout.totalHeightText, QLatin1String("1080")) << code;
        ExpectStartOutputs(layout);
    }
    const std::optional<SeparationLimits> limits = FindSeparationLimits(106);
    ASSERT_TRUE(limits.has_value());
    EXPECT_EQ(limits->sources, 60);
    EXPECT_EQ(limits->cores, 1024);
}

TEST(KindLayoutsTest, TheVideoWallStartsOnTwoByTwoOfSixteenPorts)
{
    ScreenLayout layout = ProcessorLeftovers();
    PresetVideoWallLayout(layout);
    EXPECT_EQ(layout.rows, 2);
    EXPECT_EQ(layout.columns, 2);
    // The port count is not rows x columns: the 2 x 2 grid uses four of the sixteen.
    EXPECT_EQ(layout.cellCount, 16);
    EXPECT_EQ(layout.totalWidthText, QLatin1String("3840"));
    EXPECT_EQ(layout.totalHeightText, QLatin1String("2160"));
    ExpectStartOutputs(layout);
}

} // namespace
