/*
 * Checks what a fit does to windows laid out for another scale: which it refits, drops, leaves
 * alone or keeps because a rule refused the new one. Each test puts windows on the rig with either
 * the scale's own canvas area or a stale one, runs Fit, then reads the list back through At. A
 * refitted window ends with a wall rectangle held to the wall and a canvas rectangle that follows
 * from it.
 */
#include "wall/paint/WindowFit.h"

#include "PaintRig.h"
#include "models/DeviceType_State.h"
#include "models/ModelFactory.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The worked example's image: (50, 48) to (951, 553), 0.234375 canvas pixels per wall pixel
// across and 504 / 2160 down. Canvas areas other than the scale's make a window stale.
constexpr CanvasArea kStale{1, 2, 3, 4};

class WindowFitTest : public testing::Test
{
protected:
    // Reads kind and model at the call, so a test that needs others must set them first.
    QStringList Fit(WindowAdmission admission = {})
    {
        return FitWindowsToWall(rig.wall, rig.scale, {kind, model.get(), std::move(admission)});
    }
    // Looks the window up anew each time. A refit puts a new object in the list, so a reference
    // taken before Fit must not be used after it.
    const CRectangle& At(int index) const { return *rig.wall.m_pWindowList->At(index); }

    PaintRig rig;
    DeviceKind kind = DeviceKind::VideoWall;
    std::unique_ptr<DeviceType_State> model;
};

} // namespace

TEST_F(WindowFitTest, AWindowThatScalesToTheFullWidthEndsAtTheTotalWidth)
{
    // Its canvas edge is two pixels inside the image, its wall edge beyond the wall.
    rig.AddWindow(1, {0, 0, 3850, 1000}, {50, 48, 949, 300}, kStale);
    EXPECT_TRUE(Fit().isEmpty());
    EXPECT_EQ(At(0).GetWallRect(), (IntRect{0, 0, 3840, 1000}));
    // Right is 50 + 3840 x 0.234375 = 950; bottom is 48 + 1000 x 504 / 2160 = 281.3, cut to 281.
    EXPECT_EQ(At(0).GetRect(), (IntRect{50, 48, 950, 281}));
    EXPECT_EQ(At(0).GetAttributes().savedWallRect, (IntRect{0, 0, 3840, 1000}));
}

TEST_F(WindowFitTest, OffTheImageGoesPartlyOffIsPulledInCurrentOnesStay)
{
    // The canvas rectangle decides: it ends at 40, before the image begins at 50, so the window
    // goes although its wall rectangle lies on the wall.
    rig.AddWindow(1, {0, 0, 100, 100}, {0, 0, 40, 40}, kStale);
    rig.AddWindow(2, {100, 500, 800, 1000}, {20, 100, 200, 200}, kStale);
    const CRectangle* current =
        rig.AddWindow(3, {0, 0, 100, 100}, {50, 48, 70, 70}, rig.scale.Area());
    // Starts at 600, below the image's end at 553.
    rig.AddWindow(4, {0, 0, 100, 100}, {900, 600, 1000, 700}, kStale);
    EXPECT_TRUE(Fit().isEmpty());
    ASSERT_EQ(rig.wall.m_pWindowList->Count(), 2);
    EXPECT_EQ(At(0).GetWindowNumber(), 2);
    // Only the left edge moves, from 100 to 0; the right one stays at 800, so the window grows
    // instead of shifting.
    EXPECT_EQ(At(0).GetWallRect(), (IntRect{0, 500, 800, 1000}));
    EXPECT_EQ(At(0).GetRect(), (IntRect{50, 164, 237, 281}));
    EXPECT_EQ(rig.wall.m_pWindowList->At(1), current);
}

TEST_F(WindowFitTest, ForcedRebuildRefitsCurrentWindowsAndIsCleared)
{
    const CRectangle* current =
        rig.AddWindow(1, {0, 0, 1920, 1080}, {50, 48, 70, 70}, rig.scale.Area());
    rig.wall.m_forceRebuild = true;
    Fit();
    EXPECT_NE(rig.wall.m_pWindowList->At(0), current);
    EXPECT_EQ(At(0).GetRect(), (IntRect{50, 48, 500, 300}));
    EXPECT_FALSE(rig.wall.m_forceRebuild);

    // With no window left to refit, the flag must still be cleared.
    rig.wall.ClearWindows();
    rig.wall.m_forceRebuild = true;
    Fit();
    EXPECT_FALSE(rig.wall.m_forceRebuild);
}

TEST_F(WindowFitTest, ARefusedWindowKeepsItsPlaceAndTheRulesSeeTheWindowItReplaces)
{
    const CRectangle* old = rig.AddWindow(2, {100, 500, 800, 1000}, {20, 100, 200, 200}, kStale);
    std::vector<const CRectangle*> previous;
    std::vector<IntRect> candidates;
    // A text returned here refuses the candidate, which already has its corrected wall rectangle.
    const QStringList refusals = Fit([&](const CRectangle* was, const CRectangle& candidate) {
        previous.push_back(was);
        candidates.push_back(candidate.GetWallRect());
        return QStringLiteral("WindowTotalText");
    });
    EXPECT_EQ(refusals, QStringList{QStringLiteral("WindowTotalText")});
    EXPECT_EQ(previous, (std::vector<const CRectangle*>{old}));
    EXPECT_EQ(candidates, (std::vector<IntRect>{{0, 500, 800, 1000}}));
    EXPECT_EQ(At(0).GetRect(), (IntRect{20, 100, 200, 200}));
    EXPECT_EQ(At(0).GetWallRect(), (IntRect{100, 500, 800, 1000}));
}

TEST_F(WindowFitTest, AProcessorWindowWithoutItsPortsCropShowsItsWholeNewSize)
{
    kind = DeviceKind::Processor;
    model = CreateDeviceType(9);
    WindowRecord record =
        rig.AddWindow(1, {0, 0, 3850, 1000}, {50, 48, 949, 300}, kStale)->GetRecord();
    // Input 8 keeps its settings in port 2 on the 727N.
    record.source.sourceNumber = 8;
    record.attributes.crop = {5, 5, 50, 50};
    record.attributes.inputCrops[7] = {7, 7, 70, 70};
    rig.wall.ReplaceWindow(0, std::make_unique<CRectangle>(record));
    Fit();
    const WindowAttributes attributes = At(0).GetAttributes();
    EXPECT_EQ(attributes.crop, (IntRect{0, 0, 3840, 1000}));
    EXPECT_EQ(attributes.inputCrops[1], (IntRect{0, 0, 3840, 1000}));
    EXPECT_EQ(attributes.inputCrops[7], (IntRect{7, 7, 70, 70}));

    // A port with a crop of its own keeps it.
    record = At(0).GetRecord();
    // The first fit made the window current; without a stale area the second would pass it by and
    // prove nothing about the crop.
    record.canvasArea = kStale;
    record.attributes.inputCropDefined[1] = 1;
    record.attributes.crop = {5, 5, 50, 50};
    rig.wall.ReplaceWindow(0, std::make_unique<CRectangle>(record));
    Fit();
    EXPECT_EQ(At(0).GetAttributes().crop, (IntRect{5, 5, 50, 50}));
}
