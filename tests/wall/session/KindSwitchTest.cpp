#include "../../fusion/FusionTestLinks.h"
#include "ModelTestSupport.h"
#include "ProfileIni.h"
#include "RecordingMessageBox.h"
#include "SessionRig.h"
#include "TestDataFolder.h"
#include "fusion/FusionController.h"
#include "scenes/ScenePersistence.h"
#include "wall/model/CRectangle.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Shared set-up for the tests below. The rig is held by pointer because it can only be built once
// the constructor body has written the language files and filled in the environment.
class KindSwitchTest : public testing::Test
{
protected:
    KindSwitchTest()
    {
        // Copies the shipped language files into the test's own folder before the session is
        // built, because the caption test compares real texts such as "Edge Blending". A file that
        // can't be opened is reported by name, and the constructor carries on.
        for (const char* file : {"English.ini", "Chinese.ini", "ChineseTrd.ini"}) {
            QFile shipped(ShippedResource(QStringLiteral("Languages/") + QLatin1String(file)));
            EXPECT_TRUE(shipped.open(QIODevice::ReadOnly)) << file;
            folder.Write(QStringLiteral("Languages/") + QLatin1String(file), shipped.readAll());
        }
        // The environment carries plain pointers to fixture members, so those members have to live
        // at least as long as the rig built from it.
        ViewEnvironment environment;
        environment.persistence = &persistence;
        environment.frameServices = &trees;
        environment.models.frame = &modelFrame;
        rig = std::make_unique<SessionRig>(environment);
    }

    WallSession& Session() { return rig->session; }
    DeviceProfile& Profile() { return rig->session.Profile(); }

    // Puts one window on wall 1, so that a switch which empties the window list can be told from
    // one that leaves it alone.
    void AddWindow()
    {
        WindowRecord record;
        record.wallNumber = 1;
        record.source = {0, 1, 1};
        Session().Wall().m_pWindowList->Append(std::make_unique<CRectangle>(record));
    }

    // The model frame with nothing recorded of what came before.
    ModelTest::RecordingFrame& FreshFrame()
    {
        // Clearing matters to tests that read the newest plan: without it, a plan left from an
        // earlier step could be taken for the result of the switch.
        modelFrame.m_plans.clear();
        modelFrame.m_shown.clear();
        modelFrame.m_recalcs = 0;
        return modelFrame;
    }

    TestDataFolder folder;
    ScenePersistence persistence;
    FakeFrameTrees trees;
    ModelTest::RecordingFrame modelFrame;
    // Declared last, so it is destroyed first, while the folder, persistence and frames it points
    // to still exist.
    std::unique_ptr<SessionRig> rig;
};

// The current kind asks nothing; a cancelled question changes nothing at all.
TEST_F(KindSwitchTest, TheSameKindAsksNothingAndACancelChangesNothing)
{
    AddWindow();
    // A copy, not a reference: a reference would follow the session's layout, and the comparison
    // after the cancelled switches would hold whatever happened.
    const ScreenLayout before = Session().Wall().m_screenLayout;
    {
        const RecordingMessageBox boxes(MessageBoxSeam::IDCANCEL);
        // The rig starts in the processor kind, so this command is handled and returns true
        // without putting a question to the operator.
        EXPECT_TRUE(Session().Device().Commands().Dispatch(WallSession::ID_SWITCH_PROCESSOR));
        EXPECT_TRUE(boxes.Requests().empty());
        for (const int command :
             {WallSession::ID_SWITCH_VIDEO_WALL, WallSession::ID_SWITCH_SEPARATION,
              WallSession::ID_SWITCH_EDGE_BLENDING}) {
            EXPECT_TRUE(Session().Device().Commands().Dispatch(command));
        }
        // One question for each of the three other kinds, with the same text key. The assertion
        // stops the test here if there are none, since the next check reads the first request.
        ASSERT_EQ(boxes.TextKeys(), std::vector<QString>(3, QStringLiteral("SDeviceText")));
        EXPECT_EQ(boxes.Requests()[0].type,
                  MessageBoxSeam::MB_OKCANCEL | MessageBoxSeam::MB_ICONINFORMATION);
    }
    EXPECT_EQ(Profile().Kind(), DeviceKind::Processor);
    EXPECT_EQ(Profile().Model(), 9);
    EXPECT_EQ(Session().Wall().m_screenLayout, before);
    EXPECT_FALSE(Session().Wall().m_pWindowList->IsEmpty());
    // The separation kind's file must not exist after a cancel, so the question has to be answered
    // before anything is written to disk.
    EXPECT_FALSE(QFileInfo::exists(folder.Path(QStringLiteral("Config/ConfigInfo_S.ini"))));
}

// Walks processor, separation, video wall, edge blending and back to processor in a single
// session, so each step also shows that nothing of the previous kind sticks.
TEST_F(KindSwitchTest, EachKindTakesItsFileItsWallAndItsCheckMark)
{
    const RecordingMessageBox boxes(MessageBoxSeam::IDOK);
    AddWindow();
    // Only growth of this count is checked, so a switch may refresh the views more than once.
    const int refreshes = rig->refreshes;
    ASSERT_TRUE(Session().Device().Commands().Dispatch(WallSession::ID_SWITCH_SEPARATION));
    EXPECT_EQ(Profile().Kind(), DeviceKind::Separation);
    EXPECT_EQ(Profile().Model(), 105);
    EXPECT_GT(rig->refreshes, refreshes);
    EXPECT_EQ(Profile().KindIniSection(), QLatin1String("SPLICE_CONFIG"));
    // A reference on purpose: after the video wall switch below, the same name reads the new
    // layout, and the width goes from 5760 to 3840 without fetching it again.
    const ScreenLayout& layout = Session().Wall().m_screenLayout;
    EXPECT_EQ(layout.totalWidthText, QLatin1String("5760"));
    EXPECT_EQ(layout.totalHeightText, QLatin1String("2160"));
    EXPECT_EQ(layout.maxWindowsPerOutput, 2048);
    EXPECT_EQ(Session().Running().UsableSources(), 8);
    EXPECT_TRUE(Session().WindowModify());
    // The window added at the start belonged to the processor's wall and goes with it.
    EXPECT_TRUE(Session().Wall().m_pWindowList->IsEmpty());
    // The check mark moves: the new kind's command has it and the old kind's has lost it, so both
    // sides are read.
    EXPECT_TRUE(Session().Device().Commands().State(WallSession::ID_SWITCH_SEPARATION)->checked);
    EXPECT_FALSE(Session().Device().Commands().State(WallSession::ID_SWITCH_PROCESSOR)->checked);

    ASSERT_TRUE(Session().Device().Commands().Dispatch(WallSession::ID_SWITCH_VIDEO_WALL));
    EXPECT_EQ(Profile().Kind(), DeviceKind::VideoWall);
    EXPECT_EQ(layout.cellCount, 16);
    EXPECT_EQ(layout.totalWidthText, QLatin1String("3840"));

    ASSERT_TRUE(Session().Device().Commands().Dispatch(WallSession::ID_SWITCH_EDGE_BLENDING));
    EXPECT_EQ(Profile().Kind(), DeviceKind::EdgeBlending);
    EXPECT_EQ(Profile().KindIniSection(), QLatin1String("FUSION_CONFIG"));

    // Moves the code off 9 first. Without this, the 9 expected after the return could simply be a
    // value that was never touched; now the switch has to turn 20 into 9.
    Session().Profile().SetModelCode(20);
    ASSERT_TRUE(Session().Device().Commands().Dispatch(WallSession::ID_SWITCH_PROCESSOR));
    EXPECT_EQ(Profile().Kind(), DeviceKind::Processor);
    EXPECT_EQ(Profile().Model(), 9);
    // The processor kind works through a model object, so the return has to create one; a
    // separation set-up leaves this pointer null.
    ASSERT_NE(Session().Profile().DeviceType(), nullptr);
    const QString processorFile = folder.Path(QStringLiteral("Config/ConfigInfo_P.ini"));
    EXPECT_EQ(Profile().KindIniPath(), processorFile);
    // The fallback of -1 makes a missing key fail, because it can't be mistaken for model 9.
    EXPECT_EQ(ProfileIni::GetInt(processorFile, QStringLiteral("PROCESSOR_CONFIG"),
                                 QStringLiteral("Device_Model"), -1),
              9);
    // Four switches went through and each asked exactly once.
    EXPECT_EQ(boxes.TextKeys(), std::vector<QString>(4, QStringLiteral("SDeviceText")));
}

// The device's answer switches without asking: the status bar says so, once per change, and the
// operator's own switch does not.
TEST_F(KindSwitchTest, ASwitchByTheDevicesAnswerIsShownInTheStatusBar)
{
    const RecordingMessageBox boxes(MessageBoxSeam::IDOK);
    // The code is set before the set-up is run, because the set-up works from the model already in
    // the profile.
    Session().Profile().SetModelCode(103);
    Session().Connection().SetupSeparationWall();
    // The second call finds the separation kind already current, so it adds no status message and
    // the count stays at 1.
    Session().Connection().SetupSeparationWall();
    ASSERT_EQ(trees.statusMessages.size(), 1);
    EXPECT_FALSE(trees.statusMessages[0].isEmpty());
    EXPECT_EQ(Profile().Kind(), DeviceKind::Separation);

    Session().Connection().ApplyProcessorKind();
    ASSERT_EQ(trees.statusMessages.size(), 2);
    // The two messages differ, so the text depends on the kind that was entered.
    EXPECT_NE(trees.statusMessages[1], trees.statusMessages[0]);

    ASSERT_TRUE(Session().Device().Commands().Dispatch(WallSession::ID_SWITCH_SEPARATION));
    EXPECT_EQ(Profile().Kind(), DeviceKind::Separation);
    // Still 2 messages after the operator's switch, and the single box below belongs to that
    // switch: the three calls on the connection asked nothing.
    EXPECT_EQ(trees.statusMessages.size(), 2);
    EXPECT_TRUE(boxes.Requests().size() == 1);
}

// Both ways into a kind show its categories: the ribbon of a separation wall is that of its model.
TEST_F(KindSwitchTest, TheFrameTakesTheCategoriesOfTheKind)
{
    const RecordingMessageBox boxes(MessageBoxSeam::IDOK);
    ModelTest::RecordingFrame& frame = FreshFrame();
    // Looks a category up in the newest plan. The last entry for an index wins, and an index the
    // plan doesn't mention gives an empty optional, which equals neither true nor false, so a
    // missing category fails both kinds of check. It needs at least one recorded plan.
    const auto shows = [&frame](int category) {
        std::optional<bool> shown;
        for (const auto& [index, show] : frame.m_plans.back().categories) {
            if (index == category) {
                shown = show;
            }
        }
        return shown;
    };
    ASSERT_TRUE(Session().Device().Commands().Dispatch(WallSession::ID_SWITCH_SEPARATION));
    // Guards the lookups below, which take the last plan without checking that there is one.
    ASSERT_FALSE(frame.m_plans.empty());
    EXPECT_EQ(shows(15), true);
    EXPECT_EQ(shows(18), false);
    EXPECT_EQ(shows(20), true);
    EXPECT_EQ(frame.m_plans.back().activePage, 3);

    // Stays in the separation kind and changes only the model, from 105 to 107: category 15 goes
    // and 18 comes, so the ribbon follows the model as well as the kind.
    Session().Profile().SetModelCode(107);
    Session().Connection().SetupSeparationWall();
    EXPECT_EQ(shows(15), false);
    EXPECT_EQ(shows(18), true);
}

// The video wall reads its own input names once it is the kind, names the six roots of its source
// tree after them and starts from the default device address; the caption bar names the
// operating area.
TEST_F(KindSwitchTest, TheVideoWallTakesItsNamesItsSourceRootsAndTheDefaultAddress)
{
    // Written after the session was built, so the names can only be found if the switch reads the
    // file itself. The seventh name is there to show that the tree still stops at six roots.
    folder.Write(QStringLiteral("Config/Setting.ini"),
                 "[SignalName_E]\nsignal_E1=Wall in 1\nsignal_E6=Wall in 6\nsignal_E7=Wall in 7\n");
    const RecordingMessageBox boxes(MessageBoxSeam::IDOK);
    ModelTest::RecordingFrame& frame = FreshFrame();
    Session().Device().SetDeviceIp(QStringLiteral("127.0.0.9"));
    ASSERT_TRUE(Session().Device().Commands().Dispatch(WallSession::ID_SWITCH_VIDEO_WALL));

    EXPECT_EQ(Session().Names().m_signalNames[0], QLatin1String("Wall in 1"));
    ASSERT_FALSE(frame.m_plans.empty());
    // Refers to an entry inside the recorded plans. Finish reading it before the next switch,
    // which may add plans and move the entries.
    const ModelUiPlan& plan = frame.m_plans.back();
    ASSERT_TRUE(plan.captionBar.has_value());
    EXPECT_EQ(plan.captionBar->text, QLatin1String("Simulation of operating area"));
    EXPECT_FALSE(plan.captionBar->rightAligned);
    ASSERT_EQ(plan.trees.size(), 1u);
    EXPECT_EQ(plan.trees[0].tree, Session().GetSourceTreeId());
    EXPECT_EQ(plan.trees[0].kind, ModelTreeChange::Kind::Rebuild);
    ASSERT_EQ(plan.trees[0].items.size(), 6u);
    EXPECT_EQ(plan.trees[0].items[0], (ModelTreeItem{QStringLiteral("Wall in 1"), -1, -1, 0}));
    EXPECT_EQ(plan.trees[0].items[5].text, QLatin1String("Wall in 6"));
    EXPECT_EQ(Session().Device().Connection().m_deviceIp, QLatin1String("192.168.1.100"));

    // Back in the processor kind the names are the model's, not the video wall's.
    ASSERT_TRUE(Session().Device().Commands().Dispatch(WallSession::ID_SWITCH_PROCESSOR));
    // The first name must be read again for the processor; a name left over from the video wall
    // would still say "Wall in 1".
    EXPECT_NE(Session().Names().m_signalNames[0], QLatin1String("Wall in 1"));
}

// Edge blending starts every fusion channel afresh; its caption is the fixed version text on the
// right; the device address stays.
TEST_F(KindSwitchTest, EdgeBlendingStartsTheFusionChannelsAfresh)
{
    const RecordingMessageBox boxes(MessageBoxSeam::IDOK);
    ModelTest::RecordingFrame& frame = FreshFrame();
    FusionTestLinks links(Session().Device(), nullptr);
    // Built on the same device context as the session and before the switch, so that a command
    // given to the session reaches this controller's channels.
    FusionController fusion(Session().Device().Context(), links.Links(), {});
    // Edits a copy and hands it back through SetChannel. Both values have to be undone by the
    // switch: 99 returns to 8, and the last curve point goes from 5 to 1024.
    FusionChannel changed = fusion.Channel(15);
    changed.brightBandParam = 99;
    changed.blendCurves[3][3][15] = 5;
    fusion.SetChannel(15, changed);
    FusionDeviceOptions options;
    options.flags[7] = true;
    fusion.SetDeviceOptions(options);
    // Channel 5 is chosen so that the return to channel 1 is a real change.
    fusion.SetCurrentChannel(5);
    Session().Device().SetDeviceIp(QStringLiteral("127.0.0.9"));
    ASSERT_TRUE(Session().Device().Commands().Dispatch(WallSession::ID_SWITCH_EDGE_BLENDING));

    EXPECT_EQ(fusion.CurrentChannel(), 1);
    EXPECT_EQ(fusion.MapSendCount(), 0);
    EXPECT_EQ(fusion.State(), FusionWorkingState());
    // The comparison above would still hold if the defaults themselves were altered, so two of
    // them are pinned to their numbers here.
    EXPECT_EQ(fusion.State().mapPacing, 20000);
    EXPECT_EQ(fusion.State().channelCount, 2);
    // Goes over the whole range of channels, not just the changed channel 15, because the others
    // must come out with the same start values.
    for (int index = 0; index < kFusionChannelCount; ++index) {
        const FusionChannel& channel = fusion.Channel(index);
        EXPECT_EQ(channel.gridAccuracy, 1);
        EXPECT_EQ(channel.blendLeftWidth, 0);
        EXPECT_EQ(channel.blendBottomGamma, 18);
        EXPECT_EQ(channel.brightBandParam, 8);
        EXPECT_EQ(channel.contrastGreen, 128);
        // 64 to 1024 in steps of 64 on every row of every side.
        EXPECT_EQ(channel.blendCurves[0][0][0], 64);
        EXPECT_EQ(channel.blendCurves[0][3][15], 1024);
        EXPECT_EQ(channel.blendCurves[2][1][0], 64);
        EXPECT_EQ(channel.blendCurves[3][3][15], 1024);
        EXPECT_EQ(channel.controllerAddress, QLatin1String("192.168.1.100"));
        EXPECT_EQ(channel.controllerPort, QLatin1String("1001"));
        EXPECT_EQ(channel.rotationAngle, QLatin1String("0"));
        EXPECT_EQ(channel.zoomWidth, 640);
        EXPECT_EQ(channel.zoomHeight, 360);
        EXPECT_EQ(channel.rampGreen, (std::array<int, 8>{255, 224, 192, 160, 128, 96, 64, 32}));
    }
    ASSERT_FALSE(frame.m_plans.empty());
    EXPECT_EQ(frame.m_plans.back().captionBar, (ModelCaptionBar{QStringLiteral("V 4.1"), true}));
    EXPECT_EQ(Session().Device().Connection().m_deviceIp, QLatin1String("127.0.0.9"));
}

} // namespace

// The switches keep their captions in every language; the separation kind's reads as the video
// wall's, also while it is checked.
TEST_F(KindSwitchTest, TheSwitchesShowTheirKindsCaptions)
{
    // No answer is given here, and the default one lets the switch through: the separation row
    // below expects its check mark.
    const RecordingMessageBox boxes;
    ASSERT_TRUE(Session().Device().Commands().Dispatch(WallSession::ID_SWITCH_SEPARATION));
    const CommandRegistry& commands = Session().Device().Commands();
    const struct
    {
        int command;
        const char* caption;
        bool checked;
    } rows[] = {
        {WallSession::ID_SELECT_KIND, "Select", false},
        {WallSession::ID_SWITCH_PROCESSOR, "Processor", false},
        {WallSession::ID_SWITCH_VIDEO_WALL, "Video Wall", false},
        {WallSession::ID_SWITCH_SEPARATION, "Video Wall", true},
        {WallSession::ID_SWITCH_EDGE_BLENDING, "Edge Blending", false},
    };
    for (const auto& row : rows) {
        const std::optional<CommandState> state = commands.State(row.command);
        // Stops before the optional is read if a command has no state, and names the command that
        // failed.
        ASSERT_TRUE(state) << row.command;
        EXPECT_EQ(state->caption, QLatin1String(row.caption)) << row.command;
        EXPECT_EQ(state->checked, row.checked) << row.command;
    }
    // The language switch refills the tables through the main frame, which this rig has not.
    Session().Device().SetLanguage(1);
    Session().Device().Texts().FillCaptionTables(1);
    // Equal captions alone would prove little, since both read "Video Wall" before the language
    // changed. The check that follows shows that the new table is really in use.
    EXPECT_EQ(commands.State(WallSession::ID_SWITCH_SEPARATION)->caption,
              commands.State(WallSession::ID_SWITCH_VIDEO_WALL)->caption);
    EXPECT_NE(commands.State(WallSession::ID_SWITCH_VIDEO_WALL)->caption,
              QLatin1String("Video Wall"));
}
