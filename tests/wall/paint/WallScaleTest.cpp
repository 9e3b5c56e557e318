#include "PaintRig.h"
#include "models/DeviceType_State.h"
#include "models/ModelFactory.h"
#include "wall/paint/OutputResolution.h"

#include <gtest/gtest.h>

TEST(WallScaleTest, TwoByTwoFullHdInAThousandBySixHundredView)
{
    PaintRig rig;
    const WallScale& scale = rig.scale;
    EXPECT_EQ(scale.zoomedWidth, 1000);
    EXPECT_EQ(scale.zoomedHeight, 600);
    EXPECT_EQ(scale.scaleWidth, 901);
    EXPECT_EQ(scale.scaleHeight, 505);
    EXPECT_EQ(scale.originX, 50);
    EXPECT_EQ(scale.originY, 48);
    // The cells cover the image exactly: it keeps its size.
    EXPECT_EQ(scale.drawWidth, 901);
    EXPECT_EQ(scale.drawHeight, 505);
    const ScreenLayout& layout = rig.wall.m_screenLayout;
    for (int cell = 1; cell <= 4; ++cell) {
        EXPECT_EQ(layout.cellExtents[std::size_t(cell)], QPoint(450, 252)) << "cell " << cell;
    }
    EXPECT_EQ(layout.cellEdges[0], QPoint(0, 0));
    EXPECT_EQ(layout.cellEdges[1], QPoint(450, 252));
    EXPECT_EQ(layout.cellEdges[2], QPoint(900, 252));
    EXPECT_EQ(layout.cellEdges[3], QPoint(450, 504));
    EXPECT_EQ(layout.cellEdges[4], QPoint(900, 504));
}

TEST(WallScaleTest, CellsOfDifferentSizesRunOnFromTheirColumnAndRow)
{
    // Outputs of 1000 x 500 in three columns and two rows, but cells 1000, 2000 and 1000 wide and
    // rows 500 and 1500 high.
    ScreenLayout layout;
    layout.rows = 2;
    layout.columns = 3;
    const char* widths[] = {"1000", "2000", "1000", "1000", "2000", "1000"};
    const char* heights[] = {"500", "500", "500", "1500", "1500", "1500"};
    for (std::size_t i = 0; i < 6; ++i) {
        layout.cellWidthTexts[i] = QLatin1String(widths[i]);
        layout.cellHeightTexts[i] = QLatin1String(heights[i]);
    }
    // drawW 9 x 1300 / 10 = 1170 (a multiple of 6) + 1; drawH 1000 x 1171 / 3000 = 390 -> 389.
    std::optional<WallScale> scale = ComputeWallScale(QSize(1300, 900), {2, 3, 1000, 500, 10, 10});
    ASSERT_TRUE(scale);
    EXPECT_EQ(scale->drawWidth, 1171);
    EXPECT_EQ(scale->drawHeight, 389);
    LayOutCells(layout, *scale);
    // Widths x 1170 / 3000, heights x 388 / 1000.
    EXPECT_EQ(layout.cellExtents[2], QPoint(780, 194));
    EXPECT_EQ(layout.cellExtents[4], QPoint(390, 582));
    EXPECT_EQ(layout.cellEdges[1], QPoint(390, 194));
    EXPECT_EQ(layout.cellEdges[2], QPoint(1170, 194));
    EXPECT_EQ(layout.cellEdges[3], QPoint(1560, 194));
    EXPECT_EQ(layout.cellEdges[4], QPoint(390, 776));
    EXPECT_EQ(layout.cellEdges[5], QPoint(1170, 776));
    EXPECT_EQ(layout.cellEdges[6], QPoint(1560, 776));
    // The image ends one pixel after the last cell, larger than the outputs' wall here.
    EXPECT_EQ(scale->drawWidth, 1561);
    EXPECT_EQ(scale->drawHeight, 777);
    // The figures keep the scale of the outputs.
    EXPECT_EQ(scale->scaleWidth, 1171);
}

struct DegenerateCase
{
    const char* name;
    QSize view;
    WallGrid grid;
    bool drawn;
    QSize image;
};

class DegenerateWallTest : public testing::TestWithParam<DegenerateCase>
{};

// Empty presets, read-backs and scenes: no division by zero and no endless trim, only nothing
// drawn or a wall of one cell.
TEST_P(DegenerateWallTest, DrawsNothingOrAWallItCanHold)
{
    const DegenerateCase& c = GetParam();
    const std::optional<WallScale> scale = ComputeWallScale(c.view, c.grid);
    ASSERT_EQ(scale.has_value(), c.drawn);
    if (!scale) {
        return;
    }
    EXPECT_EQ(QSize(scale->drawWidth, scale->drawHeight), c.image);
    ScreenLayout layout;
    layout.rows = c.grid.rows;
    layout.columns = c.grid.columns;
    layout.cellWidthTexts.fill(QString::number(c.grid.outputWidth));
    layout.cellHeightTexts.fill(QString::number(c.grid.outputHeight));
    WallScale laidOut = *scale;
    LayOutCells(layout, laidOut);
    EXPECT_GE(laidOut.drawWidth, 1);
    EXPECT_LE(laidOut.drawWidth, scale->drawWidth);
    EXPECT_GE(laidOut.drawHeight, 1);
    EXPECT_LE(laidOut.drawHeight, scale->drawHeight);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, DegenerateWallTest,
    testing::Values(
        DegenerateCase{"NoGrid", {1000, 600}, {0, 0, 1920, 1080, 10, 10}, false, {}},
        DegenerateCase{"NoColumns", {1000, 600}, {2, 0, 1920, 1080, 10, 10}, false, {}},
        DegenerateCase{"NoOutputWidth", {1000, 600}, {2, 2, 0, 1080, 10, 10}, false, {}},
        DegenerateCase{"NoOutputHeight", {1000, 600}, {2, 2, 1920, 0, 10, 10}, false, {}},
        // 900 x 1080 / 1920 = 506, trimmed to a multiple of 2: 507.
        DegenerateCase{"OneCell", {1000, 600}, {1, 1, 1920, 1080, 10, 10}, true, {901, 507}},
        DegenerateCase{"ZoomZero", {1000, 600}, {2, 2, 1920, 1080, 0, 0}, true, {1, 1}},
        DegenerateCase{"ZoomOne", {1000, 600}, {2, 2, 1920, 1080, 1, 1}, true, {1, 1}},
        DegenerateCase{"EmptyView", {0, 0}, {2, 2, 1920, 1080, 10, 10}, true, {1, 1}},
        // 900 trimmed to a multiple of 32, then 506 x 1080 x 16 / (1920 x 16) to one of 32.
        DegenerateCase{"All256Cells", {1000, 600}, {16, 16, 1920, 1080, 10, 10}, true, {897, 481}},
        DegenerateCase{
            "MoreCellsThanTheLayoutHolds", {1000, 600}, {17, 16, 1920, 1080, 10, 10}, false, {}},
        DegenerateCase{
            "ImageBeyondTheLimit", {1000, 600}, {2, 2, 1920, 1080, 400, 400}, false, {}}),
    [](const testing::TestParamInfo<DegenerateCase>& row) { return row.param.name; });

TEST(WallScaleTest, ZoomedInCentresInTheZoomedArea)
{
    // Zoom 20: W' 2000, drawW 19 x 2000 / 20 = 1900 (a multiple of 4) + 1; drawH 2160 x 1901 /
    // 3840 = 1069 -> 1069, within 19 x 1200 / 20 = 1140. Centred in 2000 x 1200, not in the view.
    const std::optional<WallScale> scale =
        ComputeWallScale(QSize(1000, 600), {2, 2, 1920, 1080, 20, 20});
    ASSERT_TRUE(scale);
    EXPECT_EQ(scale->drawWidth, 1901);
    EXPECT_EQ(scale->drawHeight, 1069);
    EXPECT_EQ(scale->originX, 1000 - 950);
    EXPECT_EQ(scale->originY, 600 - 534);
}

TEST(OutputResolutionTest, EachKindReadsItsOwnList)
{
    const auto model = CreateDeviceType(9);
    struct Row
    {
        DeviceKind kind;
        ModelCode code;
        int format;
        int groupFormat;
        int wall;
        QSize expected;
    };
    const Row rows[] = {
        {DeviceKind::VideoWall, 0, 0, 0, 1, {1024, 768}},
        {DeviceKind::Separation, 101, 17, 0, 1, {1920, 2160}},
        {DeviceKind::Separation, 101, 18, 0, 1, {960, 2560}},
        // Format 18 is only the tall separation models'; others keep their size.
        {DeviceKind::VideoWall, 0, 18, 0, 1, {111, 222}},
        {DeviceKind::Separation, 103, 18, 0, 1, {111, 222}},
        {DeviceKind::EdgeBlending, 0, 0, 0, 1, {800, 600}},
        {DeviceKind::EdgeBlending, 0, 0, 13, 1, {1920, 1200}},
        // Custom: the wall's own cell texts.
        {DeviceKind::EdgeBlending, 0, 0, 14, 2, {1366, 777}},
        {DeviceKind::EdgeBlending, 0, 0, 14, 3, {111, 222}},
    };
    for (const Row& row : rows) {
        ScreenLayout layout;
        layout.resolutionIndex = row.format;
        layout.currentWall = row.wall;
        layout.cellWidth = 111;
        layout.cellHeight = 222;
        layout.cellWidthTexts[1] = QStringLiteral("1366");
        layout.cellHeightTexts[1] = QStringLiteral("777");
        FormatToResolution(row.kind, row.code, model.get(), row.groupFormat, layout);
        EXPECT_EQ(QSize(layout.cellWidth, layout.cellHeight), row.expected)
            << int(row.kind) << " format " << row.format << " group " << row.groupFormat;
    }
}

TEST(OutputResolutionTest, TheProcessorKindAsksTheModel)
{
    const auto model = CreateDeviceType(9);
    ScreenLayout layout;
    model->GetDefaultLayout(layout);
    QSize expected;
    model->GetResolution(expected, layout.modeId, layout.resolutionIndex, 5, 5);
    layout.cellWidth = 5;
    layout.cellHeight = 5;
    FormatToResolution(DeviceKind::Processor, 9, model.get(), 0, layout);
    EXPECT_EQ(QSize(layout.cellWidth, layout.cellHeight), expected);
    EXPECT_EQ(expected, QSize(1920, 1080));

    // Without a model object the size stays.
    FormatToResolution(DeviceKind::Processor, 9, nullptr, 0, layout);
    EXPECT_EQ(QSize(layout.cellWidth, layout.cellHeight), expected);
}
