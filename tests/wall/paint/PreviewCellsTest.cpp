/*
 * Pins down the geometry, keys and captions of the preview cells, and which device kinds and
 * models have a preview layout at all. The cell tests build complete lists and check chosen cells
 * by index, while the others query the layout and the rectangle arithmetic directly. Expected
 * edges are written out as numbers, so a change of rounding or clamping shows at once.
 */
#include "wall/paint/PreviewCells.h"

#include <gtest/gtest.h>

TEST(PreviewCellsTest, ProcessorCellsBeyondEightShareTheLastRow)
{
    // Ten cells meet a column of eight rows, each 1920 / 8 = 240 high. Cells 8 and 9 are clamped
    // to row 7, from 7 * 240 = 1680 to 1920, but keep their own key and caption.
    const std::vector<PreviewCell> cells =
        BuildPreviewCells(DeviceKind::Processor, 20, true, {10, 1, {}});
    ASSERT_EQ(cells.size(), 10u);
    EXPECT_EQ(cells[0].rect, (IntRect{0, 0, 320, 240}));
    EXPECT_EQ(cells[7].rect, (IntRect{0, 1680, 320, 1920}));
    EXPECT_EQ(cells[8].rect, cells[7].rect);
    EXPECT_EQ(cells[9].rect, cells[7].rect);
    EXPECT_EQ(cells[9].keyB, 9);
    EXPECT_EQ(cells[9].caption, QLatin1String("S10"));
    // Without live preview there are none.
    EXPECT_TRUE(BuildPreviewCells(DeviceKind::Processor, 20, false, {10, 1, {}}).empty());
    // Nor for a model without thumbnails.
    EXPECT_TRUE(BuildPreviewCells(DeviceKind::Processor, 9, true, {10, 1, {}}).empty());
}

TEST(PreviewCellsTest, FiveSeparationGroupsUseEightRowsOf135Pixels)
{
    PreviewSources sources;
    // Five groups exceed four rows, so the 1080 high frame is split into eight rows of 135. The
    // four columns are 1920 / 4 = 480 wide.
    sources.displayGroupCount = 5;
    sources.rootChildren = {{"a1", "a2"}, {},     {"b1"},
                            {"c1"},       {"d1"}, {"e1", "e2", "e3", "e4", "e5"}};
    const std::vector<PreviewCell> cells =
        BuildPreviewCells(DeviceKind::Separation, 101, true, sources);
    // Children are listed root by root, 2 + 0 + 1 + 1 + 1 + 5 = 10, which puts b1 at index 2 and
    // e1 at index 5.
    ASSERT_EQ(cells.size(), 10u);
    // The root without children forms no group: b1 is group 1.
    EXPECT_EQ(cells[2].keyA, 1);
    EXPECT_EQ(cells[2].caption, QLatin1String("b1"));
    EXPECT_EQ(cells[2].rect, (IntRect{0, 135, 480, 270}));
    // e1 to e5 in group 4; the fifth column is the fourth.
    EXPECT_EQ(cells[5].rect, (IntRect{0, 540, 480, 675}));
    EXPECT_EQ(cells[9].keyB, 4);
    EXPECT_EQ(cells[9].rect, (IntRect{1440, 540, 1920, 675}));
    // Four groups keep four rows of 270.
    sources.displayGroupCount = 4;
    // The tree still holds five roots with children. The row height follows displayGroupCount
    // alone, so b1 in row 1 now starts at 270.
    EXPECT_EQ(BuildPreviewCells(DeviceKind::Separation, 101, true, sources)[2].rect,
              (IntRect{0, 270, 480, 540}));
}

TEST(PreviewCellsTest, LayoutsByKindAndModel)
{
    const PreviewSources sources{6, 1, {}};
    struct Row
    {
        DeviceKind kind;
        ModelCode code;
        bool live;
        std::optional<PreviewLayout> layout;
    };
    // Processor model 23 has a layout even without live preview, whereas separation model 107
    // loses its layout when live is off.
    const Row rows[] = {
        {DeviceKind::Processor, 23, false, PreviewLayout{6, 4, 320, 1920, false}},
        {DeviceKind::Processor, 27, true, PreviewLayout{6, 7, 320, 1920, false}},
        {DeviceKind::Processor, 36, true, PreviewLayout{6, 6, 320, 1920, false}},
        {DeviceKind::Processor, 9, true, std::nullopt},
        {DeviceKind::Separation, 102, true, PreviewLayout{6, 4, 1920, 1080, true}},
        {DeviceKind::Separation, 107, true, PreviewLayout{6, 6, 1920, 1080, true}},
        {DeviceKind::Separation, 107, false, std::nullopt},
        {DeviceKind::Separation, 103, true, std::nullopt},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(GetPreviewLayout(row.kind, row.code, row.live, sources), row.layout)
            << row.code << " live " << row.live;
    }
}

TEST(PreviewCellsTest, CellRectangleOfAnUnevenFrame)
{
    // 1000 x 7 in 3 columns and 2 rows: the edges are truncated, the last cell reaches the end.
    EXPECT_EQ(PreviewCellRect(0, 1, 1000, 7, 3, 2), (IntRect{333, 0, 666, 3}));
    // The first two columns are 333 wide and the last takes the remainder, 666 to 1000. Likewise
    // the rows are 3 and 4 high.
    EXPECT_EQ(PreviewCellRect(1, 2, 1000, 7, 3, 2), (IntRect{666, 3, 1000, 7}));
    // Row -4 is clamped to 0 and column 9 to 2, the last one.
    EXPECT_EQ(PreviewCellRect(-4, 9, 1000, 7, 3, 2), (IntRect{666, 0, 1000, 3}));
    // Zero columns must give an empty rectangle instead of a division by zero.
    EXPECT_EQ(PreviewCellRect(0, 0, 1000, 7, 0, 2), IntRect{});
}
