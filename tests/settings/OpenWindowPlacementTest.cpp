#include "settings/OpenWindowPlacement.h"

#include "models/ScreenLayout.h"
#include "wall/edit/CanvasFrame.h"
#include "wall/model/CMURALINEDoc.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace OpenWindowPlacement;

// 2 x 2 outputs of different sizes: 1920 and 1280 wide, rows 1080 and 720 high. On the canvas
// (image at 50, 48) the cells are 450 and 300 wide, 252 and 168 high.
ScreenLayout MixedLayout()
{
    ScreenLayout layout;
    layout.rows = 2;
    layout.columns = 2;
    const char* widths[] = {"1920", "1280", "1920", "1280"};
    const char* heights[] = {"1080", "1080", "720", "720"};
    const QPoint corners[] = {{450, 252}, {750, 252}, {450, 420}, {750, 420}};
    const QPoint sizes[] = {{450, 252}, {300, 252}, {450, 168}, {300, 168}};
    for (std::size_t cell = 0; cell < 4; ++cell) {
        layout.cellWidthTexts[cell] = QLatin1String(widths[cell]);
        layout.cellHeightTexts[cell] = QLatin1String(heights[cell]);
        layout.cellEdges[cell + 1] = corners[cell];
        layout.cellExtents[cell + 1] = sizes[cell];
    }
    return layout;
}

// The 2 x 2 wall of 1920 x 1080 outputs drawn 901 x 505 at (50, 48).
CanvasFrame EvenFrame()
{
    return {{50, 901, 901, 2, 1920, 3840}, {48, 505, 505, 2, 1080, 2160}, {}};
}

void AddWindow(WindowList& windows, IntRect canvas, int wall = 1, bool hidden = false,
               int layer = 1)
{
    WindowRecord record;
    record.canvasRect = canvas;
    record.wallNumber = wall;
    record.hidden = hidden ? 1 : 0;
    record.layerIndex = layer;
    windows.Append(std::make_unique<CRectangle>(record));
}

} // namespace

TEST(OpenWindowPlacementTest, CascadeShiftFollowsTheEdgesAndTheWall)
{
    const struct
    {
        const char* name;
        int start;
        int end;
        int shift;
    } cases[] = {
        {"spans the whole wall", 0, 3840, 0},
        {"room for a step forward", 100, 1000, 65},
        {"a step forward just fits", 100, 3775, 65},
        {"a step back", 100, 3800, -65},
        {"a step back just fits", 65, 3800, -65},
        {"30 from the start, 20 from the end: back to the start", 30, 3820, -30},
        {"20 from the start, 30 from the end: on to the end", 20, 3810, 30},
        {"at the start, 40 from the end", 0, 3800, 40},
        {"at the end, 10 from the start", 10, 3840, -10},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CascadeShift(c.start, c.end, 3840), c.shift) << c.name;
    }
}

TEST(OpenWindowPlacementTest, TheFirstCellWithoutAWindowCentreWins)
{
    const ScreenLayout layout = MixedLayout();
    const CanvasFrame frame = EvenFrame();
    WindowList windows;
    // An empty wall: the first cell.
    std::optional<WindowPlacement> placement = FirstFreeCell(layout, frame, windows, 1);
    ASSERT_TRUE(placement);
    EXPECT_EQ(placement->canvasRect, (IntRect{50, 48, 500, 300}));
    EXPECT_EQ(placement->wallRect, (IntRect{0, 0, 1920, 1080}));

    // A centre on the edge the first two cells share holds both; hidden windows and those of
    // another wall hold none.
    AddWindow(windows, {400, 100, 600, 200});
    AddWindow(windows, {60, 310, 80, 330}, 1, true);
    AddWindow(windows, {60, 310, 80, 330}, 2);
    placement = FirstFreeCell(layout, frame, windows, 1);
    ASSERT_TRUE(placement);
    EXPECT_EQ(placement->canvasRect, (IntRect{50, 300, 500, 468}));
    EXPECT_EQ(placement->wallRect, (IntRect{0, 1080, 1920, 1800}));

    AddWindow(windows, {60, 310, 80, 330});
    placement = FirstFreeCell(layout, frame, windows, 1);
    ASSERT_TRUE(placement);
    EXPECT_EQ(placement->canvasRect, (IntRect{500, 300, 800, 468}));
    EXPECT_EQ(placement->wallRect, (IntRect{1920, 1080, 3200, 1800}));

    // Every cell taken: the first cell again.
    AddWindow(windows, {600, 400, 700, 460});
    placement = FirstFreeCell(layout, frame, windows, 1);
    ASSERT_TRUE(placement);
    EXPECT_EQ(placement->wallRect, (IntRect{0, 0, 1920, 1080}));

    EXPECT_EQ(FirstFreeCell(ScreenLayout(), frame, windows, 1), std::nullopt);
}

TEST(OpenWindowPlacementTest, TheCascadeFollowsTheWindowOfTheLayerOnTheWall)
{
    WindowList windows;
    AddWindow(windows, {60, 60, 80, 80}, 1, false, 2);
    AddWindow(windows, {60, 60, 80, 80}, 2, false, 3);
    AddWindow(windows, {60, 60, 80, 80}, 1, true, 3);
    AddWindow(windows, {60, 60, 80, 80}, 1, false, 3);
    EXPECT_EQ(CascadeAnchor(windows, 3, 1), windows.At(3));
    EXPECT_EQ(CascadeAnchor(windows, 4, 1), nullptr);

    // 30 from the left edge and 20 from the right one: 30 to the left; a step down.
    const WindowPlacement placement = Cascade({30, 0, 3820, 1080}, EvenFrame());
    EXPECT_EQ(placement.wallRect, (IntRect{0, 65, 3790, 1145}));
    // x: 50 + wall x 900 / 3840, y: 48 + wall y 504 / 2160, truncated.
    EXPECT_EQ(placement.canvasRect, (IntRect{50, 63, 938, 315}));
}
