/*
 * Runs the wizard's apply step on a rig that records written frames, message boxes and wall
 * refreshes. For a request that fits, the screen parameters go out, the windows are built and
 * their layout is sent, the zoom step runs, and the save command follows after a pause. Tests that
 * look at the save therefore have to spin the event loop first. A request that does not fit stops
 * early with a message, and the last test checks the mapping of wall coordinates onto the drawing
 * by itself.
 */
#include "wall/controller/WizardApply.h"

#include "ControllerRig.h"
#include "SpinEventLoop.h"
#include "models/ModelFactory.h"
#include "models/WizardPlacement.h"
#include "models/WizardRecord.h"
#include "wall/commands/WallCanvas.h"
#include "wall/controller/WallController.h"
#include "wall/model/CRectangle.h"
#include "wall/paint/CanvasGeometry.h"
#include "wall/session/ViewConnection.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// The frame as spaced hex with its checksum (the low byte of the sum of all bytes before it)
// and its end.
QString Sealed(const QString& bytes)
{
    // For the first frame expected below, the bytes EA 00 55 1A 01 01 06 07 80 04 38 and their
    // zeros add up to 0x224, so the checksum is 24.
    unsigned sum = 0;
    for (const QString& byte : bytes.split(u' '))
        sum += byte.toUInt(nullptr, 16);
    // The frames are compared as text, so the checksum needs exactly two upper-case digits;
    // without the padding a sum of 5 would read "5" and not "05".
    return QStringLiteral("%1 %2 0D 0A")
        .arg(bytes, QStringLiteral("%1").arg(sum & 0xFFU, 2, 16, QLatin1Char('0')).toUpper());
}

struct ApplyRig
{
    explicit ApplyRig(ModelCode code)
    {
        // The model comes first because its device type fills the wall's layout, and both are done
        // before the controller is built on that session.
        rig.session.Profile().SelectModel(code);
        rig.session.Profile().DeviceType()->GetDefaultLayout(rig.session.Wall().m_screenLayout);
        wall.emplace(rig.session, rig.stack.screenGaps, WallEnvironment{}, nullptr,
                     WallController::ReplyDialogs{}, &rig.context);
        wall->Wizard().SetSteps({[this] { ++osdRefreshes; },
                                 [this](WizardSettings& record, const std::function<void()>&) {
                                     // Keeps the address, so a test can tell whether it was handed
                                     // its own record and not a copy. The apply function passed
                                     // along is not called, which leaves the windows without a
                                     // zoom.
                                     zoomedRecord = &record;
                                 }});
        rig.session.Device().Commands().Register(33066, [this](int command) {
            saved = command;
            // Counted at the moment of the save, so a test can prove that the frames went out
            // before it and not merely by the end.
            framesBeforeSave = rig.Written().size();
        });
    }

    ControllerRig rig;
    // Declared after the rig and so destroyed before it, while the session it refers to still
    // exists.
    std::optional<WallController> wall;
    int osdRefreshes = 0;
    WizardSettings* zoomedRecord = nullptr;
    int saved = 0;
    std::size_t framesBeforeSave = 0;
};

// One card of 1920 x 1080, one window over it showing source 1, saved into mode 1.
WizardSettings OneWindowRequest()
{
    WizardSettings request = WizardRecord::Defaults();
    request.words[WizardPlacement::kTotalWidth] = 1920;
    request.words[WizardPlacement::kTotalHeight] = 1080;
    request.words[WizardPlacement::kFirstCardWidth] = 1920;
    request.words[WizardPlacement::kFirstCardHeight] = 1080;
    WizardRecord::SetWindowRect(request, 0, 0, 0, 1920, 1080);
    request.words[WizardRecord::kSaveTarget] = 1;
    return request;
}

TEST(WizardApply, OneWindowGoesOutAsScreenParametersThenLayoutThenTheSave)
{
    ApplyRig r(10);
    WizardSettings stored = WizardRecord::Defaults();
    WizardSettings request = OneWindowRequest();
    request.words[WizardRecord::kFirstWindowSource] = 3; // the 301 calls input 3 05
    bool finished = false;
    ASSERT_TRUE(r.wall->Wizard().ApplyNavigationScreenParams(stored, request, [&] {
        // The zoom step has closed and the save is under way (after its pause).
        EXPECT_EQ(r.zoomedRecord, &stored);
        EXPECT_EQ(r.saved, 0);
        finished = true;
    }));
    EXPECT_TRUE(WizardPlacement::Fits(stored));
    EXPECT_EQ(r.osdRefreshes, 1);

    // The save waits for a timer, so it has not run when the apply returns; only the event loop
    // brings it.
    ASSERT_TRUE(SpinEventLoop([&] { return r.saved != 0; }));
    EXPECT_TRUE(finished);
    EXPECT_EQ(r.saved, 33066);
    EXPECT_EQ(r.zoomedRecord, &stored);
    // 301: rows 1, columns 1, list position 6 (1920 x 1080, after 1680 x 1050 at 5), then the
    // four outputs' sizes; no window is on the wall yet. Then the layout of window 1: wall 1,
    // source 05, number 1, not frozen, no crop, at 0, 0 and 1920 x 1080.
    const std::vector<QString> expected = {
        Sealed(
            QStringLiteral("EA 00 55 1A 01 01 06 07 80 04 38 00 00 00 00 00 00 00 00 00 00 00 00")),
        Sealed(QStringLiteral(
            "EA 01 66 1B 01 05 01 00 00 00 00 00 00 00 00 00 00 00 00 00 07 80 04 38")),
    };
    // One string with a line for each frame lets a failed comparison print the frames readably.
    const auto joined = [](const std::vector<QString>& frames) {
        QStringList list(frames.begin(), frames.end());
        return list.join(u'\n').toStdString();
    };
    EXPECT_EQ(joined(r.rig.Written()), joined(expected));
    EXPECT_EQ(r.framesBeforeSave, expected.size());

    const WindowList& windows = *r.rig.session.Wall().m_pWindowList;
    // Stops the test here on an empty list, since the lines below read entry 0.
    ASSERT_EQ(windows.Count(), 1);
    EXPECT_EQ(windows.At(0)->GetWindowNumber(), 1);
    // The window keeps the wizard's source number 3; the 05 appears only in the frame sent to the
    // device.
    EXPECT_EQ(windows.At(0)->GetSource().sourceNumber, 3);
    EXPECT_EQ(windows.At(0)->GetWallRect(), (IntRect{0, 0, 1920, 1080}));
}

TEST(WizardApply, EachZoomAppliedRebuildsTheWindowsRedrawsThemAndSendsTheirLayout)
{
    ApplyRig r(10);
    int zoomsApplied = 0;
    // Replaces the steps that the rig installed, so its refresh count and record pointer stay
    // untouched in this test.
    r.wall->Wizard().SetSteps({[] {},
                               [&](WizardSettings& record, const std::function<void()>& applyZoom) {
                                   // What the dialog stores for window 1 before each OK.
                                   WizardRecord::SetByte(record, WizardRecord::kZoomOnWord, 0, 1);
                                   // The four words are the left, top, right and bottom edges, so
                                   // the zoom shows a part of 960 x 540, half the source each way.
                                   record.words[WizardRecord::kFirstZoomRect] = 100;
                                   record.words[WizardRecord::kFirstZoomRect + 1] = 50;
                                   record.words[WizardRecord::kFirstZoomRect + 2] = 1060;
                                   record.words[WizardRecord::kFirstZoomRect + 3] = 590;
                                   for (int ok = 0; ok < 2; ++ok) {
                                       // Read again before each OK, so that the second one has to
                                       // redraw the wall too and cannot pass on the first one's
                                       // refresh.
                                       const int refreshes = r.rig.wallRefreshes;
                                       applyZoom();
                                       ++zoomsApplied;
                                       EXPECT_GT(r.rig.wallRefreshes, refreshes);
                                   }
                               }});
    WizardSettings stored = WizardRecord::Defaults();
    ASSERT_TRUE(r.wall->Wizard().ApplyNavigationScreenParams(stored, OneWindowRequest()));
    ASSERT_TRUE(SpinEventLoop([&] { return r.saved != 0; }));
    EXPECT_EQ(zoomsApplied, 2);
    const WindowList& windows = *r.rig.session.Wall().m_pWindowList;
    // Two zooms still leave one window: each rebuild replaces the window and does not add another.
    ASSERT_EQ(windows.Count(), 1);
    EXPECT_EQ(windows.At(0)->GetRecord().attributes.part, 1);
    EXPECT_EQ(windows.At(0)->GetCropRect(), (IntRect{100, 50, 1060, 590}));
    // The layout before the zoom, then once for each OK, all before the save.
    const std::vector<QString> written = r.rig.Written();
    // Frame 0 holds the screen parameters, frame 1 the layout without zoom, and frames 2 and 3 the
    // layout after each OK. The last two are equal because the record did not change between them.
    ASSERT_EQ(written.size(), 4U);
    EXPECT_EQ(r.framesBeforeSave, 4U);
    EXPECT_NE(written[1], written[2]);
    EXPECT_EQ(written[2], written[3]);
}

TEST(WizardApply, AScreenNoOutputCoversChangesNothingButTheRecord)
{
    ApplyRig r(10);
    // A copy, so it still holds the old layout if the apply changes the session's.
    const ScreenLayout before = r.rig.session.Wall().m_screenLayout;
    WizardSettings request = OneWindowRequest();
    // The first card stays 1920 wide while the whole screen now asks for 5000. The apply returns
    // false, yet the record has already been stored with that width.
    request.words[WizardPlacement::kTotalWidth] = 5000;
    WizardSettings stored = WizardRecord::Defaults();
    EXPECT_FALSE(r.wall->Wizard().ApplyNavigationScreenParams(stored, request));
    EXPECT_FALSE(WizardPlacement::Fits(stored));
    EXPECT_EQ(stored.words[WizardPlacement::kTotalWidth], 5000);
    EXPECT_EQ(r.rig.boxes.TextKeys(), std::vector<QString>{"NSPScreenParamsText"});
    EXPECT_EQ(r.rig.session.Wall().m_screenLayout.cellWidth, before.cellWidth);
    EXPECT_EQ(r.osdRefreshes, 0);
    EXPECT_TRUE(r.rig.Written().empty());
}

TEST(WizardApply, RecordsThatNameMoreThanTheWallHoldsBuildNoSuchWindow)
{
    // Four windows where one fits build none at all, not even the first. Sources 0 and 24 are
    // refused while 23 is accepted. The apply succeeds in all four cases; only the window list
    // differs.
    for (const auto& [count, source, windows] :
         {std::tuple{4, 1, 0}, std::tuple{1, 24, 0}, std::tuple{1, 0, 0}, std::tuple{1, 23, 1}}) {
        // A new rig for each case, so no window from the case before is counted.
        ApplyRig r(10);
        WizardSettings request = OneWindowRequest();
        request.words[WizardRecord::kWindowCount] = count;
        request.words[WizardRecord::kFirstWindowSource] = source;
        WizardSettings stored;
        ASSERT_TRUE(r.wall->Wizard().ApplyNavigationScreenParams(stored, request));
        EXPECT_EQ(r.rig.session.Wall().m_pWindowList->Count(), windows)
            << count << " windows, source " << source;
    }
}

TEST(WizardApply, WindowsAreMappedOntoTheDrawingAsLastComputed)
{
    // The drawing was last computed 901 x 505 at (50, 48) for the wall before, of one output;
    // the new wall is 2 x 2 outputs of 1920 x 1080.
    WallScale drawn;
    drawn.originX = 50;
    drawn.originY = 48;
    drawn.scaleWidth = 901;
    drawn.scaleHeight = 505;
    drawn.wallWidth = 1280;
    drawn.wallHeight = 1024;
    ScreenLayout layout;
    layout.columns = 2;
    layout.rows = 2;
    layout.cellWidth = 1920;
    layout.cellHeight = 1080;
    // The origin and the drawn size are kept, and the wall size comes from the layout: 2 x 1920 =
    // 3840 by 2 x 1080 = 2160. With the old width of 1280, an edge at 1920 would land far to the
    // right of the drawing.
    const WallScale scale = WizardApply::ScaleFor(drawn, layout);
    // One output is half the wall each way: 50 + 450 = 500 and 48 + 252 = 300.
    EXPECT_EQ(CanvasRectOf({0, 0, 1920, 1080}, scale), (IntRect{50, 48, 500, 300}));
    // The whole wall ends on the drawing's last pixel: 901 pixels from 50 end at 950, and 505 from
    // 48 end at 552.
    EXPECT_EQ(CanvasRectOf({0, 0, 3840, 2160}, scale), (IntRect{50, 48, 950, 552}));
}

} // namespace
