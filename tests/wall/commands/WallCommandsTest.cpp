/*
 * Runs the wall's commands by number through the device's OnCommand and checks what they leave
 * behind: the wall state, the frames at the simulated device, the message keys and the command
 * states in the registry. Dialogs are replaced by callbacks in the environment or by a factory in
 * the models, set before the rig is built; they record what they were offered and play the
 * operator's answer. Where nothing may be sent, the tests first wait with Delivered and then count
 * the frames.
 */
#include "CommandsRig.h"
#include "HexBytes.h"
#include "SessionChannel.h"
#include "models/ModelHost.h"
#include "models/ScreenDialogFactory.h"
#include "screens/rules/GridScreenForm.h"

namespace {

// Enough of a window to be counted. The tests here ask whether the list was emptied, so one left
// over or gone tells whether a command touched the wall.
CRectangle* AddWindow(WallState& wall, int number)
{
    WindowRecord record;
    record.wallNumber = 1;
    record.windowNumber = number;
    record.source = {0, 1, 0, 0, 0};
    record.wallRect = {0, 0, 1920, 1080};
    return wall.m_pWindowList->Append(std::make_unique<CRectangle>(record));
}

void AddPicture(WallState& wall)
{
    wall.m_pPictureList->Append(std::make_unique<CBMPPicture>(
        0, 0, 100, 50, 1, 0, 1, 0, 0, 0, 0, false, 0, 0, 0, 0, QStringLiteral("osd.bmp")));
}

// A screen dialog whose operator picks another output resolution and confirms.
class ResolutionDialog : public ScreenDialogFactory
{
public:
    // Changes the resolution alone and returns true, which stands for OK. The run counter lets a
    // test prove that the dialog was not opened at all, which an unchanged wall would not show.
    bool RunModal(ScreenDialogKind, int, ScreenDialogValues& values) override
    {
        ++runs;
        values.resolutionIndex = resolutionIndex;
        return true;
    }
    // Must differ from the 13 the first group starts with, or the command would see no change of
    // resolution.
    int resolutionIndex = 12;
    int runs = 0;
};

} // namespace

TEST_F(CommandsTest, APresetCommandOnItsOwnModeDoesNothing)
{
    CommandsRig& r = Rig();
    ASSERT_TRUE(r.OpenLink(device));
    // The 727N starts in mode 3.
    ASSERT_EQ(r.session.Wall().m_screenLayout.modeId, 3);
    AddWindow(r.session.Wall(), 1);
    const ScreenLayout before = r.session.Wall().m_screenLayout;
    // 33093 stands for mode 3, the mode already in use. Had it been carried out, the window would
    // be gone, as the next test shows for a real change of mode.
    r.session.Device().OnCommand(33093);
    EXPECT_EQ(r.session.Wall().m_screenLayout, before);
    EXPECT_EQ(r.session.Wall().m_pWindowList->Count(), 1);
    // An empty frame list proves something only after a wait, since frames arrive through the
    // event loop.
    ASSERT_TRUE(Delivered(r.session, device, 100));
    EXPECT_TRUE(device.Frames().empty());
}

TEST_F(CommandsTest, APresetOfAnotherModeEmptiesTheWallAndChecksItsCommands)
{
    CommandsRig& r = Rig();
    // Leaves the starting mode 3 for mode 1, so that 33093 further down is a real change.
    r.session.Device().OnCommand(33090);
    EXPECT_EQ(r.session.Wall().m_screenLayout.modeId, 1);
    AddWindow(r.session.Wall(), 1);
    // Taken after the first command, so the comparison below counts the refreshes of the second
    // one alone.
    const int refreshes = r.refreshes;
    r.session.Device().OnCommand(33093);
    EXPECT_EQ(r.session.Wall().m_screenLayout.modeId, 3);
    EXPECT_TRUE(r.session.Wall().m_pWindowList->IsEmpty());
    // The list owns its windows, so a selection kept past the emptying would point at a destroyed
    // one.
    EXPECT_EQ(r.session.Wall().m_pSelectedWindow, nullptr);
    EXPECT_GT(r.refreshes, refreshes);
    // The screen groups follow the new layout: group 1 takes its grid.
    EXPECT_EQ(r.session.Wall().GetScreenGroup(1).columnCountText, QLatin1String("2"));
    const CommandRegistry& registry = r.session.Device().Commands();
    // In mode 3 the entries 33092 and 33093 are checked together, while 33090, the entry of the
    // mode just left, has lost its check.
    EXPECT_TRUE(registry.State(33092)->checked);
    EXPECT_TRUE(registry.State(33093)->checked);
    EXPECT_FALSE(registry.State(33090)->checked);
    EXPECT_FALSE(registry.State(33095)->checked);
    EXPECT_EQ(registry.State(33093)->caption, QLatin1String("Monitoring mode"));
    EXPECT_EQ(registry.State(33094)->caption, QLatin1String("Copy Mode"));
    EXPECT_EQ(registry.State(32782)->caption, QLatin1String("Screen Config"));
}

TEST_F(CommandsTest, ModelsTakeTheModeAsAModeByteOrAsTheirGrid)
{
    CommandsRig& r = Rig();
    ASSERT_TRUE(r.OpenLink(device));
    // The 711A starts in mode 1.
    r.UseModel(13);
    r.session.Device().OnCommand(33094);
    r.session.Device().OnCommand(33092);
    // Both frames are awaited before the model changes. The record is not cleared in between, so
    // the next wait asks for three frames in total.
    ASSERT_TRUE(device.WaitForFrames(2, 5000));
    // The Z9 starts in mode 3; mode 1 is one row of four.
    r.UseModel(30);
    r.session.Device().OnCommand(33090);
    ASSERT_TRUE(device.WaitForFrames(3, 5000));
    const std::vector<QByteArray> frames = device.Frames();
    // The byte before 0D 0A is the low byte of the sum of those ahead of it: E9 + 01 + 07 + 00 +
    // 00 = F1. The fourth byte is the mode byte, 00 for 33094 and 02 for 33092 in the next frame.
    EXPECT_EQ(frames[0], HexBytes(QStringLiteral("E9 01 07 00 00 F1 0D 0A")));
    EXPECT_EQ(frames[1], HexBytes(QStringLiteral("E9 01 07 02 00 F3 0D 0A")));
    // This model gets the grid instead of a mode byte: 01 04 is one row of four columns. The sum
    // is E9 + 01 + 03 + 00 + 02 + 01 + 04 = F4.
    EXPECT_EQ(frames[2], HexBytes(QStringLiteral("E9 01 03 00 02 01 04 F4 0D 0A")));
}

TEST_F(CommandsTest, TheOtherModeIsChosenInItsDialog)
{
    std::vector<int> offered;
    std::optional<int> answer = 5;
    // The answer is captured by reference, so the test can change it or reset it to a cancel
    // between two commands without building a new rig.
    environment.otherModeDialog = [&](int, int current) {
        offered.push_back(current);
        return answer;
    };
    CommandsRig& r = Rig();
    r.UseModel(20);
    r.session.Device().OnCommand(33095);
    EXPECT_EQ(offered, std::vector<int>{3});
    EXPECT_EQ(r.session.Wall().m_screenLayout.modeId, 5);
    EXPECT_EQ(r.session.Wall().m_screenLayout.columns, 2);
    EXPECT_TRUE(r.session.Device().Commands().State(33095)->checked);

    // The window is a marker. Taking a layout anew would empty the list, so a count of 1 after
    // both commands shows that neither choosing mode 5 again nor cancelling touched the wall.
    AddWindow(r.session.Wall(), 1);
    r.session.Device().OnCommand(33095); // the current mode again
    answer.reset();
    r.session.Device().OnCommand(33095); // cancelled
    EXPECT_EQ(r.session.Wall().m_pWindowList->Count(), 1);
    EXPECT_EQ(r.session.Wall().m_screenLayout.modeId, 5);
}

TEST_F(CommandsTest, LockedScreenParametersShowTheLockMessage)
{
    ResolutionDialog dialog;
    models.screenDialogs = &dialog;
    CommandsRig& r = Rig();
    // Function 0 is the lock that command 32782 asks for before it opens its dialog.
    r.session.Running().SetFunctionLock(0, true);
    r.session.Device().OnCommand(32782);
    EXPECT_EQ(boxes.TextKeys(), std::vector<QString>{QStringLiteral("LockFunctionText")});
    EXPECT_EQ(dialog.runs, 0);
}

TEST_F(CommandsTest, ChangedScreenParametersRelayTheWallAndGoToTheDevice)
{
    ResolutionDialog dialog;
    models.screenDialogs = &dialog;
    CommandsRig& r = Rig();
    ASSERT_TRUE(r.OpenLink(device));
    WallState& wall = r.session.Wall();
    r.session.Device().OnCommand(32782);
    EXPECT_EQ(dialog.runs, 1);
    // The command just marks the relayout. The windows are fitted at the next Prepare, so both
    // flags can still be read here.
    EXPECT_TRUE(wall.m_relayoutPending);
    // Group 1 had resolution 13: every window is rebuilt at the next fit.
    EXPECT_TRUE(wall.m_forceRebuild);
    // The confirmed value has to reach the layout and the first group alike, so that the two do
    // not disagree about the outputs.
    EXPECT_EQ(wall.m_screenLayout.resolutionIndex, 12);
    EXPECT_EQ(wall.GetScreenGroup(1).resolutionIndex, 12);
    ASSERT_TRUE(device.WaitForFrames(1, 5000));
    const QByteArray frame = device.Frames().front();
    // The screen parameters: a long frame of command 55.
    ASSERT_GT(frame.size(), 8);
    EXPECT_EQ(std::uint8_t(frame[0]), 0xEA);
    EXPECT_EQ(std::uint8_t(frame[2]), 0x55);
    EXPECT_EQ(frame.right(2), QByteArray("\r\n"));

    // Without a screen dialog nothing is confirmed: nothing pending.
    r.session.Profile().DeviceType()->SetHost({});
    r.session.Device().OnCommand(32782);
    // The confirmed run above set this flag, and the test has not called Prepare since. The run
    // without a dialog is therefore expected to bring it back to false, not just to leave it
    // alone.
    EXPECT_FALSE(wall.m_relayoutPending);
}

TEST_F(CommandsTest, PicturesAreClearedOrSentToTheOutputs)
{
    int osdIndex = 3;
    environment.selectedOsdIndex = [&] {
        return osdIndex;
    };
    CommandsRig& r = Rig();
    // Without pictures, or without a link, nothing goes out.
    r.session.Device().OnCommand(33248);
    AddPicture(r.session.Wall());
    r.session.Device().OnCommand(33248);
    ASSERT_TRUE(r.OpenLink(device));
    r.session.Device().OnCommand(33248);
    ASSERT_TRUE(device.WaitForFrames(1, 5000));
    ASSERT_TRUE(Delivered(r.session, device, 50));
    // Exactly one frame: the two earlier commands were dropped without a message, not kept back
    // until the link opened. The sum E9 + 01 + 55 + 02 + 00 is 141 in hexadecimal, and its low
    // byte 41 is sent.
    EXPECT_EQ(device.Frames(),
              std::vector<QByteArray>{HexBytes(QStringLiteral("E9 01 55 02 00 41 0D 0A"))});
    EXPECT_TRUE(boxes.TextKeys().empty());

    const int refreshes = r.refreshes;
    r.session.Device().OnCommand(33246);
    EXPECT_TRUE(r.session.Wall().m_pPictureList->IsEmpty());
    EXPECT_GT(r.refreshes, refreshes);
    // The link is still open, so it is the emptied picture list that stops this one.
    r.session.Device().OnCommand(33248);
    ASSERT_TRUE(Delivered(r.session, device, 50));
    EXPECT_EQ(device.Frames().size(), 1u);
}

TEST_F(CommandsTest, StatusPanes)
{
    CommandsRig& r = Rig();
    const CommandRegistry& registry = r.session.Device().Commands();
    EXPECT_EQ(registry.State(33260),
              (CommandState{false, false, QStringLiteral("Communicate State:")}));
    // An absent caption is something other than an empty text: the state carries no wording at
    // all.
    EXPECT_EQ(registry.State(33261), (CommandState{true, true, std::nullopt}));
    EXPECT_EQ(registry.State(33262)->caption, QLatin1String("DisConnect!"));
    // Sets the connection state directly, so the pane can be checked without opening a link to the
    // simulator.
    SessionChannel(r.session.Device()).SetConnected(true);
    EXPECT_EQ(registry.State(33262)->caption, QLatin1String("Connect Success!"));
    EXPECT_EQ(registry.State(33263)->caption, QLatin1String("User-Mode"));
    r.session.UserModes().SetCurrentUserMode(2);
    // User modes count from 1 and the names from 0, so mode 2 takes its caption from index 1. The
    // name is set after the mode, which shows that the caption is worked out when the state is
    // asked for.
    r.session.Names().m_sceneNames[1] = QStringLiteral("Evening");
    EXPECT_EQ(registry.State(33263)->caption, QLatin1String("Evening"));
    r.session.Profile().SetDeviceKind(DeviceKind::Separation);
    r.session.Profile().SetModelCode(106);
    // The name "Evening" is still set, but on this kind and model the pane shows the hardware ID
    // instead.
    EXPECT_EQ(registry.State(33263)->caption, QLatin1String("Hardware ID:A0-05"));
    r.session.UserModes().SetModeSwitchEffect(1);
    EXPECT_EQ(registry.State(33264)->caption, QLatin1String("  Cut   "));
    r.session.UserModes().SetModeSwitchEffect(2);
    EXPECT_EQ(registry.State(33264)->caption, QLatin1String("  Fade  "));
    r.session.UserModes().SetModeSwitchEffect(7);
    // An effect without a wording, such as 7, gives no caption; the one of the effect before is
    // not left standing.
    EXPECT_EQ(registry.State(33264)->caption, std::nullopt);
}

TEST_F(CommandsTest, TheCommandsLeaveTheRegistryWithTheirPart)
{
    CommandRegistry registry;
    // This registry belongs to the test and outlives the rig, so it can still be asked after the
    // commands are gone.
    rig = std::make_unique<CommandsRig>(environment, &registry);
    EXPECT_TRUE(registry.IsRegistered(33095));
    EXPECT_TRUE(registry.IsRegistered(33264));
    rig.reset();
    EXPECT_FALSE(registry.IsRegistered(32782));
    EXPECT_FALSE(registry.IsRegistered(33260));
    // A new view registers them again without a clash.
    rig = std::make_unique<CommandsRig>(environment, &registry);
    EXPECT_TRUE(registry.IsRegistered(32782));
    // The registry is a local of this test while the rig belongs to the fixture. The rig has to go
    // first, or it would later take its commands out of a registry already destroyed.
    rig.reset();
}

TEST_F(CommandsTest, TheScreenGroupsAreSentOnlyWhenTheirDialogChangedThem)
{
    // The first value says whether the dialog changed the groups, the second is the group count it
    // ends with.
    std::optional<ScreenGroupAnswer> answer = ScreenGroupAnswer{false, 1};
    std::vector<int> offered;
    environment.screenGroupDialog = [&](int, ModelCode code, int count, ScreenLayout&,
                                        ScreenGroups& groups) {
        // Model and count are packed into one number, so 106 with 3 groups gives 1063 and one
        // comparison checks both.
        offered.push_back(code * 10 + count);
        // Written into the wall's groups whatever the answer is. The layout below takes its 2 rows
        // from here.
        groups[0].rowCountText = QStringLiteral("2");
        return answer;
    };
    CommandsRig& r = Rig();
    ASSERT_TRUE(r.OpenLink(device));
    r.session.Device().OnCommand(WallCommands::ID_SCREEN_GROUPS); // not a separation wall
    EXPECT_TRUE(offered.empty());

    r.session.Profile().SetDeviceKind(DeviceKind::Separation);
    r.session.Profile().SetModelCode(106);
    AddWindow(r.session.Wall(), 1);
    r.session.Device().OnCommand(WallCommands::ID_SCREEN_GROUPS);
    ASSERT_EQ(offered, std::vector<int>{1061}); // model 106, one group
    // Unchanged and the same count: the layout takes the current group's grid, nothing is sent.
    EXPECT_EQ(r.session.Wall().m_screenLayout.rows, 2);
    EXPECT_EQ(r.session.Wall().m_pWindowList->Count(), 1);
    EXPECT_FALSE(r.session.Device().Timers().IsActive(ViewTimers::kScreenGroupsWait));

    // The groups are still reported as unchanged, but the count goes from 1 to 3, and that alone
    // is enough to empty the wall and send.
    answer = ScreenGroupAnswer{false, 3};
    AddPicture(r.session.Wall());
    r.session.Device().OnCommand(WallCommands::ID_SCREEN_GROUPS);
    EXPECT_EQ(r.session.Wall().m_screenGroupCount, 3);
    EXPECT_TRUE(r.session.Wall().m_pWindowList->IsEmpty());
    EXPECT_TRUE(r.session.Wall().m_pPictureList->IsEmpty());
    EXPECT_TRUE(r.session.Device().Timers().IsActive(ViewTimers::kScreenGroupsWait));
    ASSERT_TRUE(device.WaitForFrames(1, 5000));
    EXPECT_EQ(static_cast<std::uint8_t>(device.Frames()[0].at(2)), 0x55);
    // Stopped by hand, so that the last check can tell whether the cancelled command started the
    // wait again.
    r.session.Device().Timers().Stop(ViewTimers::kScreenGroupsWait);

    answer.reset(); // cancelled
    r.session.Device().OnCommand(WallCommands::ID_SCREEN_GROUPS);
    EXPECT_EQ(offered.back(), 1063);
    EXPECT_EQ(r.session.Wall().m_screenGroupCount, 3);
    EXPECT_FALSE(r.session.Device().Timers().IsActive(ViewTimers::kScreenGroupsWait));
}

TEST_F(CommandsTest, TheGroupCountComesFirstAndTheGapDialogEditsTheWallsGroups)
{
    std::vector<int> counts; // count x 100 + most
    std::optional<int> chosen = 4;
    int offered = 0;
    environment.screenGroupCountDialog = [&](int, int count, int most) {
        counts.push_back(count * 100 + most);
        return chosen;
    };
    environment.screenGroupDialog = [&](int, ModelCode, int count, ScreenLayout&, ScreenGroups&) {
        offered = count;
        // An empty answer cancels, so the count chosen just before is passed on to this dialog but
        // not kept by the wall.
        return std::optional<ScreenGroupAnswer>();
    };
    std::vector<int> gapCalls; // current x 10 + count
    environment.screenGapDialog = [&](int, ScreenGroups& groups, int current, int count,
                                      const DeviceLinkRef&) {
        gapCalls.push_back(current * 10 + count);
        groups[1].gapVertical = 7;
    };
    CommandsRig& r = Rig();
    r.session.Profile().SetDeviceKind(DeviceKind::Separation);
    WallState& wall = r.session.Wall();
    r.session.Profile().SetModelCode(107);
    wall.m_screenLayout.cardCount = 3;
    r.session.Device().OnCommand(WallCommands::ID_SCREEN_GROUPS);
    EXPECT_EQ(counts, std::vector<int>{103}); // one group now, at most the 3 output cards
    // The dialog gets the 4 just chosen, not the wall's present count of 1.
    EXPECT_EQ(offered, 4);
    chosen.reset();
    offered = 0;
    r.session.Profile().SetModelCode(101);
    r.session.Device().OnCommand(WallCommands::ID_SCREEN_GROUPS);
    // 108 is one group, at most 8. The 4 of the cancelled run was not kept, and the limit is not
    // the card count, which is still 3.
    EXPECT_EQ(counts.back(), 108);
    EXPECT_EQ(offered, 0); // cancelled: no group dialog

    wall.m_screenGroupCount = 3;
    wall.m_screenLayout.currentWall = 2;
    r.session.Device().OnCommand(WallCommands::ID_SCREEN_GAP);
    EXPECT_EQ(gapCalls, std::vector<int>{23});
    // This dialog gives back no answer, so its edits stand as soon as they are made. Index 1 is
    // group 2, the current one.
    EXPECT_EQ(wall.m_screenGroups[1].gapVertical, 7);
}

TEST_F(CommandsTest, TheScreenGridKeepsItsGridOnOkAndTheLiveValuesAlways)
{
    bool accept = false;
    std::vector<GridScreenValues> offered;
    environment.gridScreenDialog = [&](int, GridScreenValues& values, const DeviceLinkRef&) {
        // Copied before the edits below, so the record shows what the command filled in.
        offered.push_back(values);
        // What the operator left in the dialog: gaps and a brightness sent while editing, and a
        // narrower first column.
        values.gapHorizontal = 6;
        values.gapVertical = 7;
        values.redTexts[1] = QStringLiteral("99");
        values.widthTexts[0] = QStringLiteral("1000");
        return accept;
    };
    CommandsRig& r = Rig();
    ASSERT_TRUE(r.OpenLink(device));
    r.session.Profile().SetDeviceKind(DeviceKind::VideoWall);
    ScreenLayout& layout = r.session.Wall().m_screenLayout;
    layout.cellCount = 4;
    layout.rows = 1;
    layout.columns = 2;
    layout.resolutionIndex = 13;
    for (int cell = 0; cell < 2; ++cell) {
        layout.cellWidthTexts[cell] = QStringLiteral("1920");
        layout.cellHeightTexts[cell] = QStringLiteral("1080");
    }
    // Two different gaps, so that a mix-up of horizontal and vertical would show.
    r.stack.screenGaps.SetGaps(1, 2);
    AddWindow(r.session.Wall(), 1);

    r.session.Device().OnCommand(WallCommands::ID_SCREEN_GROUPS); // cancelled
    ASSERT_EQ(offered.size(), 1u);
    EXPECT_EQ(offered[0].cellLimit, 4);
    EXPECT_EQ(offered[0].gapHorizontal, 1);
    EXPECT_EQ(offered[0].gapVertical, 2);
    // Cancelling drops the grid but not the live values. The gaps 6 and 7 and the red value 99
    // took effect during editing and stay, while the first column keeps its 1920.
    EXPECT_EQ(r.session.Gaps().Horizontal(), 6);
    EXPECT_EQ(r.session.Gaps().Vertical(), 7);
    EXPECT_EQ(layout.cellRedTexts[1], QStringLiteral("99"));
    EXPECT_EQ(layout.cellWidthTexts[0], QStringLiteral("1920"));
    EXPECT_EQ(r.session.Wall().m_pWindowList->Count(), 1);

    accept = true;
    r.session.Device().OnCommand(WallCommands::ID_SCREEN_GROUPS);
    EXPECT_EQ(layout.cellWidthTexts[0], QStringLiteral("1000"));
    // The total follows the new columns: 1000 + 1920 = 2920.
    EXPECT_EQ(layout.totalWidthText, QStringLiteral("2920"));
    EXPECT_EQ(layout.cellWidth, 1920);
    EXPECT_TRUE(r.session.Wall().m_pWindowList->IsEmpty());
    EXPECT_TRUE(r.session.Device().Timers().IsActive(ViewTimers::kScreenGroupsWait));
    ASSERT_TRUE(device.WaitForFrames(1, 5000));
    EXPECT_EQ(static_cast<std::uint8_t>(device.Frames()[0].at(2)), 0x55);
    r.session.Device().Timers().Stop(ViewTimers::kScreenGroupsWait);

    // OK on the same grid: the wall stays, nothing is sent.
    device.ClearRecord();
    AddWindow(r.session.Wall(), 1);
    // The dialog writes 1000 over the 1000 stored by the last OK, so the grid does not differ and
    // the window survives.
    r.session.Device().OnCommand(WallCommands::ID_SCREEN_GROUPS);
    EXPECT_EQ(r.session.Wall().m_pWindowList->Count(), 1);
    ASSERT_TRUE(Delivered(r.session, device, 100));
    EXPECT_TRUE(device.Frames().empty());

    // The separation models without screen groups have the grid too; 106 has its groups.
    r.session.Profile().SetDeviceKind(DeviceKind::Separation);
    r.session.Profile().SetModelCode(103);
    r.session.Device().OnCommand(WallCommands::ID_SCREEN_GROUPS);
    // Three runs on the video wall and this one make four. Model 106 below adds none.
    EXPECT_EQ(offered.size(), 4u);
    EXPECT_EQ(offered.back().modelCode, 103);
    r.session.Profile().SetModelCode(106);
    r.session.Device().OnCommand(WallCommands::ID_SCREEN_GROUPS);
    EXPECT_EQ(offered.size(), 4u);
}

TEST_F(CommandsTest, TheSyncSourceIsKeptAndSentOnOk)
{
    std::optional<SyncSource::Choice> answer = SyncSource::Choice{1, 3, 2};
    std::vector<SyncSource::Choice> stored;
    std::vector<int> cardCounts;
    environment.treeChildren = [](int) {
        // Three cards, the middle one without sources. The dialog is told of two.
        return std::vector<QStringList>{
            {QStringLiteral("S1")}, {}, {QStringLiteral("A"), QStringLiteral("B")}};
    };
    environment.syncSourceDialog = [&](int, const SyncSource::Cards& cards,
                                       const SyncSource::Choice& current) {
        cardCounts.push_back(cards.count);
        stored.push_back(current);
        return answer;
    };
    CommandsRig& r = Rig();
    ASSERT_TRUE(r.OpenLink(device));
    r.session.Device().OnCommand(WallCommands::ID_OUTPUT_SYNC_SOURCE);
    ASSERT_TRUE(device.WaitForFrames(1, 5000));
    EXPECT_EQ(device.Frames()[0], HexBytes(QStringLiteral("E9 01 2D 03 02 1C 0D 0A")));
    EXPECT_EQ(cardCounts, std::vector<int>{2});

    // Cancelled, and a choice without a switch entry: kept or not, nothing goes out.
    answer.reset();
    r.session.Device().OnCommand(WallCommands::ID_OUTPUT_SYNC_SOURCE);
    answer = SyncSource::Choice{-1, 0, 0};
    r.session.Device().OnCommand(WallCommands::ID_OUTPUT_SYNC_SOURCE);
    // Run twice with the same answer, because what the first run stored shows only in what the
    // second is offered.
    r.session.Device().OnCommand(WallCommands::ID_OUTPUT_SYNC_SOURCE);
    ASSERT_TRUE(Delivered(r.session, device, 100));
    EXPECT_EQ(device.Frames().size(), 1u);
    // The first run is offered zeros and stores {1, 3, 2}. The cancelled second run leaves that
    // for the third, which stores {-1, 0, 0} although nothing is sent, and the fourth is offered
    // it.
    EXPECT_EQ(stored,
              (std::vector<SyncSource::Choice>{{0, 0, 0}, {1, 3, 2}, {1, 3, 2}, {-1, 0, 0}}));
}
