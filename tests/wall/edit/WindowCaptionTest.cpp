/*
 * Checks the caption commands of a window: enlarge within its outputs, full screen, restore and
 * close, and which button lies under a point. The commands find their window through the wall's
 * selected layer and last mouse point, so each test aims at a window before it calls one. An
 * enlargement leaves the earlier state in the window list as a hidden companion, and restoring
 * takes these back, the latest first. An admission callback can refuse a new rectangle; an empty
 * one refuses nothing.
 */
#include "wall/edit/WindowCaption.h"

#include "EditRig.h"

#include <gtest/gtest.h>

namespace {

class WindowCaptionTest : public testing::Test
{
protected:
    // Points the last mouse point at the window and selects its layer.
    void Aim(const CRectangle& window)
    {
        rig.wall.m_selectedLayer = window.GetLayerIndex();
        rig.wall.m_lastMousePoint = window.GetCenter();
    }
    // Takes off the image origin (56, 60), so that expected values can be read as positions within
    // the image.
    IntRect Relative(const IntRect& canvas) const
    {
        return {canvas.left - 56, canvas.top - 60, canvas.right - 56, canvas.bottom - 60};
    }
    EditContext Context() const { return {rig.frame, false, nullptr, false, {}}; }
    // Valid only while a window is selected: closing one sets the pointer to null. Call it anew
    // after each command, since the selected window may be another object by then.
    const CRectangle& Selected() const { return *rig.wall.m_pSelectedWindow; }

    EditRig rig;
};

} // namespace

TEST_F(WindowCaptionTest, EnlargementsAreUndoneOneLevelAtATimeTheLatestFirst)
{
    const IntRect original{100, 100, 1500, 400};
    Aim(*rig.Add(1, original));
    // Copied now, because the commands below change what the list holds at index 0.
    const IntRect originalCanvas = rig.At(0).GetRect();

    // To the half-output lines around it: left and top back to 0, right on to the first output's
    // edge (500), bottom to the middle line of the row (140).
    CaptionResult result = MaximizeWindowInUnit(rig.wall, Context(), {});
    // Half an output is 250 canvas pixels across, so the right edge at 390 goes on to 500, which
    // is 1920 wall pixels.
    ASSERT_TRUE(result.changed);
    EXPECT_EQ(Relative(Selected().GetRect()), (IntRect{0, 0, 500, 140}));
    EXPECT_EQ(Selected().GetWallRect(), (IntRect{0, 0, 1920, 540}));
    // The saved rectangle follows the enlargement; the original survives only in the hidden
    // companion.
    EXPECT_EQ(Selected().GetAttributes().savedWallRect, (IntRect{0, 0, 1920, 540}));
    // On those lines already: nothing changes.
    Aim(Selected());
    EXPECT_FALSE(MaximizeWindowInUnit(rig.wall, Context(), {}).changed);

    Aim(Selected());
    ASSERT_TRUE(FullScreenWindowAtCursor(rig.wall, Context(), {}).changed);
    EXPECT_EQ(Selected().GetRect(), (IntRect{56, 60, 1056, 340}));
    EXPECT_EQ(Selected().GetWallRect(), (IntRect{0, 0, 3840, 1080}));
    // Two hidden companions, one for each enlargement, come before the visible window.
    ASSERT_EQ(rig.wall.m_pWindowList->Count(), 3);
    EXPECT_TRUE(rig.At(0).IsHidden());
    EXPECT_TRUE(rig.At(1).IsHidden());
    // Covering the image: neither enlargement does anything more.
    Aim(Selected());
    EXPECT_FALSE(FullScreenWindowAtCursor(rig.wall, Context(), {}).changed);
    EXPECT_FALSE(MaximizeWindowInUnit(rig.wall, Context(), {}).changed);

    // The window's centre has moved with the enlargement, so the pointer is aimed again.
    Aim(Selected());
    ASSERT_TRUE(RestoreWindowAtCursor(rig.wall, Context(), {}).changed);
    EXPECT_EQ(Selected().GetWallRect(), (IntRect{0, 0, 1920, 540}));
    Aim(Selected());
    ASSERT_TRUE(RestoreWindowAtCursor(rig.wall, Context(), {}).changed);
    EXPECT_EQ(Selected().GetWallRect(), original);
    EXPECT_EQ(Selected().GetRect(), originalCanvas);
    ASSERT_EQ(rig.wall.m_pWindowList->Count(), 1);
    EXPECT_FALSE(rig.At(0).IsHidden());
    Aim(Selected());
    // The last companion is used up, so there is nothing left to restore.
    EXPECT_FALSE(RestoreWindowAtCursor(rig.wall, Context(), {}).changed);
}

TEST_F(WindowCaptionTest, ARefusedEnlargementChangesNothingAndARefusedRestoreTriesTheOlderOne)
{
    Aim(*rig.Add(1, {100, 100, 1500, 400}));
    // The callback gets the candidate as its second argument; the key in its verdict reaches the
    // caller through the result.
    const EditAdmission refuse = [](const CRectangle*, const CRectangle&) {
        return RuleVerdict::Refuse(QStringLiteral("CanOpenWindowText"));
    };
    const CaptionResult refused = FullScreenWindowAtCursor(rig.wall, Context(), refuse);
    EXPECT_FALSE(refused.changed);
    EXPECT_EQ(refused.verdict.messageKey, QStringLiteral("CanOpenWindowText"));
    EXPECT_EQ(rig.wall.m_pWindowList->Count(), 1);

    MaximizeWindowInUnit(rig.wall, Context(), {});
    Aim(Selected());
    FullScreenWindowAtCursor(rig.wall, Context(), {});
    // The newer companion (the maximum within unit) is refused: the older one is taken.
    const EditAdmission onlyOriginal = [](const CRectangle*, const CRectangle& candidate) {
        // Refuses {0, 0, 1920, 540}, the rectangle within the unit, and so forces the step to the
        // older companion.
        return candidate.GetWallRect() == IntRect{100, 100, 1500, 400}
                   ? RuleVerdict::Allow()
                   : RuleVerdict::Refuse(QStringLiteral("CanOpenWindowText"));
    };
    Aim(Selected());
    ASSERT_TRUE(RestoreWindowAtCursor(rig.wall, Context(), onlyOriginal).changed);
    EXPECT_EQ(Selected().GetWallRect(), (IntRect{100, 100, 1500, 400}));
}

TEST_F(WindowCaptionTest, CloseRenumbersTheLaterWindowsWhichKeepTheirOwnNames)
{
    const char* names[] = {"A", "B", "C", "D"};
    for (int n = 1; n <= 4; ++n) {
        CRectangle* window = rig.Add(n, {(n - 1) * 900, 0, (n - 1) * 900 + 800, 500});
        WindowRecord record = window->GetRecord();
        record.attributes.name = QString::fromLatin1(names[n - 1]);
        // Replacing the entry ends the use of the window pointer; the record was copied before.
        rig.wall.ReplaceWindow(n - 1, std::make_unique<CRectangle>(record));
    }
    // Window 4 of another wall, above the closed layer.
    WindowRecord other = rig.At(3).GetRecord();
    other.wallNumber = 2;
    // Layers run across walls: closing layer 2 must bring this one from 5 to 4 although it lies on
    // wall 2.
    other.layerIndex = 5;
    rig.wall.m_pWindowList->Append(std::make_unique<CRectangle>(other));

    Aim(rig.At(1));
    // Window 2 goes, so C and D move up to numbers and layers 2 and 3.
    const CaptionResult result = CloseWindowAtCursor(rig.wall, Context());
    EXPECT_TRUE(result.changed);
    EXPECT_EQ(result.windowNumber, 2);
    EXPECT_EQ(result.wallNumber, 1);
    ASSERT_EQ(rig.wall.m_pWindowList->Count(), 4);
    struct Expected
    {
        int number;
        int layer;
        const char* name;
    } const expected[] = {{1, 1, "A"}, {2, 2, "C"}, {3, 3, "D"}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(rig.At(i).GetWindowNumber(), expected[i].number) << i;
        EXPECT_EQ(rig.At(i).GetLayerIndex(), expected[i].layer) << i;
        EXPECT_EQ(rig.At(i).GetAttributes().name, QString::fromLatin1(expected[i].name)) << i;
    }
    EXPECT_EQ(rig.At(3).GetLayerIndex(), 4);
    // No window stays selected, and the layer goes back to 1.
    EXPECT_EQ(rig.wall.m_pSelectedWindow, nullptr);
    EXPECT_EQ(rig.wall.m_selectedLayer, 1);
}

TEST_F(WindowCaptionTest, TheCaptionButtonsTakeThePartsTheEarlierOnesLeave)
{
    const IntRect rect{100, 100, 300, 200};
    // Measured from the right edge at 300: full screen takes x 266 to 282, the maximum within unit
    // 249 to 265 and restore 232 to 248, 17 pixels each. Close begins at 283 and has ended by 295.
    // Row 116 is the last that counts.
    struct Case
    {
        QPoint point;
        CaptionButton button;
    } const cases[] = {
        {{290, 108}, CaptionButton::Close},         {{283, 108}, CaptionButton::Close},
        {{282, 108}, CaptionButton::FullScreen},    {{266, 108}, CaptionButton::FullScreen},
        {{265, 108}, CaptionButton::MaximumInUnit}, {{249, 108}, CaptionButton::MaximumInUnit},
        {{248, 108}, CaptionButton::Restore},       {{232, 108}, CaptionButton::Restore},
        {{231, 108}, CaptionButton::None},          {{295, 108}, CaptionButton::None},
        {{290, 101}, CaptionButton::None},          {{290, 117}, CaptionButton::None},
        {{290, 116}, CaptionButton::Close},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CaptionButtonAt(rect, c.point), c.button) << c.point.x() << "," << c.point.y();
    }
    // The point is 9 pixels from the right edge, where a wider window has its close button; a
    // window this narrow has no buttons.
    EXPECT_EQ(CaptionButtonAt({100, 100, 169, 200}, {160, 108}), CaptionButton::None); // 69 wide
    // The strip starts where the restore button does, 68 pixels from the right edge.
    EXPECT_TRUE(InCaptionStrip(rect, {232, 116}));
    EXPECT_FALSE(InCaptionStrip(rect, {231, 116}));
    EXPECT_FALSE(InCaptionStrip(rect, {232, 117}));
}
