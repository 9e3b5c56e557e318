/*
 * Runs the preedit window commands by their ids and checks the windows and pictures they change,
 * along with the wheel zoom and the picture property dialog. A test fills the rig, aims at a
 * window or picture, sets a callback in place of a dialog where one is needed, and calls Run. The
 * callback records what the command shows and returns the operator's answer as text, which the
 * command must turn into numbers and hold within its limits. Commands on a single window or
 * picture need the aim first; closing all windows does not.
 */
#include "preedit/PreeditWindowCommands.h"

#include "PaneRig.h"
#include "preedit/PreeditGestures.h"
#include "preedit/PreeditMenu.h"

#include <gtest/gtest.h>

namespace {

using namespace PreeditWindowCommands;

class PreeditWindowCommandsTest : public testing::Test
{
protected:
    // Hands over the fixture's dialogs, so a test has to set the callback its command asks for
    // before it calls this.
    bool Run(int command) { return PreeditWindowCommands::Run(rig.pane, command, dialogs); }

    PaneRig rig;
    WindowDialogs dialogs;
};

} // namespace

TEST_F(PreeditWindowCommandsTest, TopAndBottomKeepTheHiddenCopiesDirectlyUnderTheWindow)
{
    rig.Add(1, {0, 0, 100, 100}, 1, 1, 1, true);
    rig.Add(1, {0, 0, 200, 200}, 1, 1, 1, true);
    CRectangle* target = rig.Add(1, {0, 0, 1920, 1080}, 1);
    rig.Add(2, {1920, 0, 3840, 1080}, 2);
    rig.Add(3, {0, 1080, 1920, 2160}, 1, 1, 2, true); // same layer, other panel
    rig.Aim(*target);
    ASSERT_TRUE(Run(ID_TOP));
    ASSERT_EQ(rig.Count(), 5);
    EXPECT_EQ(rig.At(0).GetWindowNumber(), 2);
    EXPECT_EQ(rig.At(1).GetWindowNumber(), 3);
    // The end of the list is the top. The two copies move along with their window and keep their
    // own order, so a later restore still finds them beneath it. Window 3 is hidden and on the
    // same layer, but belongs to another panel and is not carried along.
    EXPECT_EQ(rig.At(2).GetWallRect(), (IntRect{0, 0, 100, 100}));
    EXPECT_EQ(rig.At(3).GetWallRect(), (IntRect{0, 0, 200, 200}));
    // Compares addresses: the command reorders the list and does not recreate the window, so the
    // pointer stays usable for the next aim.
    EXPECT_EQ(&rig.At(4), target);

    rig.Aim(*target);
    ASSERT_TRUE(Run(ID_BOTTOM));
    EXPECT_EQ(rig.At(0).GetWallRect(), (IntRect{0, 0, 100, 100}));
    EXPECT_EQ(rig.At(1).GetWallRect(), (IntRect{0, 0, 200, 200}));
    EXPECT_EQ(&rig.At(2), target);
    EXPECT_EQ(rig.pane.GetScreenInfo().previousWall, 1);
}

TEST_F(PreeditWindowCommandsTest, CloseAllEmptiesOnlyTheCurrentPanel)
{
    rig.Add(1, {0, 0, 1920, 1080});
    rig.Add(2, {0, 0, 100, 100}, 2, 1, 1, true);
    rig.Add(1, {0, 0, 1920, 1080}, 3, 1, 2);
    rig.pane.Wall().m_selectedLayer = 1;
    ASSERT_TRUE(Run(ID_CLOSE_ALL));
    // Both windows of panel 1 go, the hidden one included, and the selection is cleared with them.
    ASSERT_EQ(rig.Count(), 1);
    EXPECT_EQ(rig.At(0).GetWallNumber(), 2);
    EXPECT_EQ(rig.pane.Wall().m_selectedLayer, 0);
}

TEST_F(PreeditWindowCommandsTest, PartFreezeAndLockChangeTheWindowUnderTheActionPoint)
{
    rig.Aim(*rig.Add(1, {0, 0, 2400, 1400}, 1, 7));
    // An empty crop of the window's port grows by its wall size, at most 1920 x 1200.
    rig.pane.m_menuPartFlag = false;
    ASSERT_TRUE(Run(ID_PART));
    const WindowAttributes part = rig.At(0).GetAttributes();
    EXPECT_EQ(part.part, 1);
    EXPECT_EQ(part.inputPart[6], 1);
    EXPECT_EQ(part.crop, (IntRect{0, 0, 1920, 1200}));
    // The window's wall size is 2400 x 1400, so both sides are cut to the limit. Input 7 is entry
    // 6 of the per-input arrays, which must agree with the window's own crop and part.
    EXPECT_EQ(part.inputCrops[6], (IntRect{0, 0, 1920, 1200}));
    ASSERT_TRUE(Run(ID_PART));
    EXPECT_EQ(rig.At(0).GetAttributes().part, 0);

    // Freeze sets, it does not toggle; the lock toggles.
    ASSERT_TRUE(Run(ID_FREEZE));
    ASSERT_TRUE(Run(ID_FREEZE));
    EXPECT_EQ(rig.At(0).GetAttributes().freeze, 1);
    // Since freezing twice leaves the window frozen, this separate command is the way back.
    ASSERT_TRUE(Run(ID_ACTIVE));
    EXPECT_EQ(rig.At(0).GetAttributes().freeze, 0);
    ASSERT_TRUE(Run(ID_LOCK_POSITION));
    EXPECT_EQ(rig.At(0).GetAttributes().positionLock, 1);
    ASSERT_TRUE(Run(ID_LOCK_POSITION));
    EXPECT_EQ(rig.At(0).GetAttributes().positionLock, 0);
    EXPECT_EQ(rig.Selected(), &rig.At(0));

    // Nothing under the point: nothing to change.
    rig.Aim(QPoint(900, 500));
    // The window ends at 56 + 625 = 681 across and 70 + 363 = 433 down, so the point lies outside
    // it. The window is still selected, which is not enough.
    EXPECT_FALSE(Run(ID_LOCK_POSITION));
}

TEST_F(PreeditWindowCommandsTest, TheMattingDialogEditsTheMaximumOnly)
{
    rig.Aim(*rig.Add(1, {0, 0, 1920, 1080}));
    WindowRecord record = rig.At(0).GetRecord();
    EffectDialogValues shownToDialog;
    dialogs.matting = [&](int, const EffectDialogValues& shown) {
        shownToDialog = shown;
        return std::optional(EffectDialogValues{QStringLiteral("300"), 0});
    };
    // False comes back although the dialog was answered, so the result cannot be read as a
    // cancelled dialog. The answer 300 is held to 127.
    EXPECT_FALSE(Run(ID_MATTING));
    EXPECT_EQ(shownToDialog.text, QStringLiteral("0"));
    EXPECT_EQ(shownToDialog.radio, 1);
    EXPECT_EQ(rig.At(0).GetAttributes().maxMatting, 127);
    EXPECT_EQ(rig.At(0).GetAttributes().mattingOff, 0);
    EXPECT_EQ(rig.At(0).GetAttributes().minMatting, record.attributes.minMatting);
}

TEST_F(PreeditWindowCommandsTest, DeleteRemovesThePictureUnderThePoint)
{
    PictureList& pictures = *rig.pane.Wall().m_pPictureList;
    const CanvasArea area = rig.pane.Scale()->Area();
    pictures.Append(std::make_unique<CBMPPicture>(0, 0, 400, 200, 1, 0, 1, 4, 1, 0, 0, false,
                                                  area.x, area.y, area.width, area.height,
                                                  QString()));
    rig.Aim(QPoint(PaneRig::kOx + 20, PaneRig::kOy + 20));
    const std::vector<WallMenuEntry> menu = BuildPreeditMenu(rig.pane);
    ASSERT_EQ(menu.size(), 2U);
    EXPECT_EQ(menu[0].command, ID_DELETE_PICTURE);
    EXPECT_EQ(menu[1].command, 33245);
    ASSERT_TRUE(Run(ID_DELETE_PICTURE));
    EXPECT_EQ(pictures.Count(), 0);
    // The same point again: the list is empty now, and the command reports that it found nothing.
    EXPECT_FALSE(Run(ID_DELETE_PICTURE));
}

TEST(PreeditZoomTest, WheelNotchesStepTheZoom)
{
    struct Case
    {
        int zoom;
        int delta;
        int zoomAfter;
        bool zoomChanged;
    };
    // The wall is 3840 x 2160, the client 1112 x 700: zooming in stops once the zoomed client
    // reaches half the wall (1112 x 18 / 10 >= 1920).
    const Case cases[] = {
        {11, -120, 8, true}, {10, -120, 8, false}, {3, -120, 1, false},  {2, -120, 2, false},
        {8, 120, 10, false}, {10, 120, 11, true},  {18, 120, 18, false},
    };
    for (const Case& c : cases) {
        ScreenLayout layout;
        layout.rows = 2;
        layout.columns = 2;
        layout.cellWidth = 1920;
        layout.cellHeight = 1080;
        layout.zoomX = c.zoom;
        layout.zoomY = c.zoom;
        const PreeditZoom::WheelResult result =
            PreeditZoom::Wheel(layout, c.delta, QSize(1112, 700));
        EXPECT_EQ(layout.zoomX, c.zoomAfter) << c.zoom << " " << c.delta;
        // The flag is not simply whether the number moved: 10 to 8 and 8 to 10 leave it false,
        // while 11 to 8 and 10 to 11, which cross between 10 and 11, set it.
        EXPECT_EQ(result.zoomChanged, c.zoomChanged) << c.zoom << " " << c.delta;
    }
}

TEST_F(PreeditWindowCommandsTest, PicturePropertyEditsThePictureTheDialogNames)
{
    PictureList& pictures = *rig.pane.Wall().m_pPictureList;
    const CanvasArea area = rig.pane.Scale()->Area();
    for (const int index : {1, 2}) {
        pictures.Append(std::make_unique<CBMPPicture>(0, 0, 400, 200, index, 0, 1, 4, 1, 0, 0,
                                                      false, area.x, area.y, area.width,
                                                      area.height, QString()));
    }
    rig.Aim(QPoint(PaneRig::kOx + 20, PaneRig::kOy + 20));
    OsdPictureProperty::Inputs shown;
    OsdPictureProperty::Answer answer{2, QStringLiteral("960"), QStringLiteral("540"), 1,
                                      QStringLiteral("300")};
    // Captures the answer by reference, so the changes made to it further down reach the next call
    // through this same callback.
    const PictureDialog dialog = [&](const OsdPictureProperty::Inputs& inputs) {
        shown = inputs;
        return std::optional(answer);
    };
    ASSERT_TRUE(EditPictureProperty(rig.pane, dialog));
    // The last picture under the point opens the dialog, which lists the panel's pictures.
    EXPECT_EQ(shown.selectedOsdIndex, 2);
    EXPECT_EQ(shown.pictures.size(), 2U);
    const CBMPPicture& edited = *pictures.At(1);
    EXPECT_EQ(edited.GetStart(), QPoint(960, 540));
    // Counted from the canvas origin, without the pane's offset: 960 * 1000 / 3840 = 250 and 540 *
    // 560 / 2160 = 140.
    EXPECT_EQ(edited.GetCanvasPos(), QPoint(250, 140));
    EXPECT_EQ(edited.GetScrollMode(), 1);
    EXPECT_EQ(edited.GetScrollSpeed(), 255);
    EXPECT_EQ(pictures.At(0)->GetStart(), QPoint(0, 0));

    // The same values again change nothing; a start beyond the wall stays on it.
    answer.speed = QStringLiteral("255");
    EXPECT_FALSE(EditPictureProperty(rig.pane, dialog));
    answer.selectedOsdIndex = 1;
    answer.startH = QStringLiteral("99999");
    ASSERT_TRUE(EditPictureProperty(rig.pane, dialog));
    // Index 1 in the answer is the first picture in the list. Its start is held to the wall's
    // width, and 540 is still the answer's vertical text.
    EXPECT_EQ(pictures.At(0)->GetStart(), QPoint(3840, 540));
}

TEST_F(PreeditWindowCommandsTest, PropertyGivesTheWindowThePlaceSizeAndCropOfTheDialog)
{
    rig.Aim(*rig.Add(1, {0, 0, 1920, 1080}, 1, 1));
    PropertyDialogInputs shown;
    PropertyDialogAnswer answer{0, {"100", "200", "960", "540"}, {"10", "20", "640", "360"}, true};
    dialogs.property = [&](const PropertyDialogInputs& inputs) {
        shown = inputs;
        return std::optional(answer);
    };
    ASSERT_TRUE(Run(ID_PROPERTY));
    EXPECT_EQ(shown.windowTexts, (RectTexts{"0", "0", "1920", "1080"}));
    EXPECT_EQ(shown.wallWidth, 3840);
    const CRectangle& window = rig.At(0);
    // The texts are left, top, width and height, while the rectangle holds edges: 100 + 960 = 1060
    // and 200 + 540 = 740. The crop below is converted the same way.
    EXPECT_EQ(window.GetWallRect(), (IntRect{100, 200, 1060, 740}));
    EXPECT_EQ(window.GetRect(), CanvasRectOf({100, 200, 1060, 740}, *rig.pane.Scale()));
    // The crop, set by hand on input 1's port, is the port's too, and shows a part.
    EXPECT_EQ(window.GetAttributes().crop, (IntRect{10, 20, 650, 380}));
    EXPECT_EQ(window.GetAttributes().inputCrops[0], (IntRect{10, 20, 650, 380}));
    EXPECT_EQ(window.GetAttributes().inputCropDefined[0], 1);
    EXPECT_EQ(window.GetAttributes().part, 1);

    // Without the custom crop the window shows its whole size; a size of no pixels is refused.
    rig.Aim(window);
    answer = {0, {"100", "200", "960", "540"}, {"10", "20", "640", "360"}, false};
    ASSERT_TRUE(Run(ID_PROPERTY));
    // The crop texts are still filled in, but with the flag off they are ignored and the new size
    // is used from 0, 0.
    EXPECT_EQ(rig.At(0).GetAttributes().crop, (IntRect{0, 0, 960, 540}));
    rig.Aim(rig.At(0));
    answer.windowTexts = {"100", "200", "0", "540"};
    EXPECT_FALSE(Run(ID_PROPERTY));
    // A refused answer changes nothing, not even the valid left and top.
    EXPECT_EQ(rig.At(0).GetWallRect(), (IntRect{100, 200, 1060, 740}));
}
