/*
 * Runs whole sessions against a temporary data folder and checks how they start, what they save on
 * closing, what a device-state reset restores and how commands, device kinds and model codes
 * change them. A session reads its stored settings while it is built and saves while it is
 * destroyed, so a test writes its files before making the rig and reads the saved ones after
 * letting it go. Between those points the tests set state directly, trigger one action and
 * compare. The rig counts the wall refreshes asked for, and the fake trees record what the session
 * tells the frame.
 */
#include "DeviceSimulator.h"
#include "ProfileIni.h"
#include "SessionRig.h"
#include "SpinEventLoop.h"
#include "TestDataFolder.h"
#include "models/ModelFactory.h"
#include "scenes/ScenePersistence.h"
#include "wall/session/ViewFrameServices.h"
#include "wall/session/WallRefresh.h"
#include "wall/sources/SourceTreeIds.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace {

// Holds what a session borrows: the data folder, the persistence and the frame's trees. The rigs
// are locals of the tests, so they are destroyed before these members and can still read the trees
// and write to the folder while closing.
class WallSessionTest : public testing::Test
{
protected:
    // Builds the rig on demand instead of as a member, so a test can prepare files first and can
    // end the session early with reset(). Sessions made by one test share the same folder,
    // persistence and trees.
    std::unique_ptr<SessionRig> MakeRig()
    {
        ViewEnvironment environment;
        environment.persistence = &persistence;
        environment.frameServices = &trees;
        return std::make_unique<SessionRig>(environment);
    }
    // Asks the model itself for the section name, so the tests do not repeat its format. The
    // suffix selects the language: _E goes with language 0 and _C with language 1.
    QString SignalSection727N(const QString& suffix) const
    {
        QString section;
        return CreateDeviceType(9)->GetSignalNameSection(section, suffix, true);
    }

    TestDataFolder folder;
    ScenePersistence persistence;
    FakeFrameTrees trees;
};

} // namespace

TEST_F(WallSessionTest, FreshStartIsThe727NOnWallOneInEnglishAndUnconnected)
{
    const auto rig = MakeRig();
    EXPECT_EQ(rig->session.Profile().Kind(), DeviceKind::Processor);
    EXPECT_EQ(rig->session.Profile().Model(), 9);
    ASSERT_NE(rig->session.Profile().DeviceType(), nullptr);

    // The expected grid comes from the model's own default layout, so this test follows a change
    // of that layout and checks only that the session adopted it.
    ScreenLayout expected;
    CreateDeviceType(9)->GetDefaultLayout(expected);
    const ScreenLayout& layout = rig->session.Wall().m_screenLayout;
    EXPECT_EQ(layout.rows, expected.rows);
    EXPECT_EQ(layout.columns, expected.columns);
    EXPECT_EQ(layout.resolutionIndex, expected.resolutionIndex);
    EXPECT_EQ(layout.cellWidthTexts, expected.cellWidthTexts);
    EXPECT_EQ(layout.currentWall, 1);
    EXPECT_EQ(layout.previousWall, 1);
    // The device-state reset shows the wall at scale 10 with no scroll extent.
    EXPECT_EQ(layout.zoomX, 10);
    EXPECT_EQ(layout.scrollWidth, 0);

    EXPECT_TRUE(rig->session.Wall().m_pWindowList->IsEmpty());
    EXPECT_TRUE(rig->session.Wall().m_pPictureList->IsEmpty());
    EXPECT_EQ(rig->session.Wall().m_pSelectedWindow, nullptr);
    EXPECT_EQ(rig->session.Device().Language(), 0);
    // Arrays count from 0 and the names from 1, so index 0 is source 1 and, below, index 11 is
    // user mode 12.
    EXPECT_EQ(rig->session.Names().m_signalNames[0], QLatin1String("Signal Source 1"));
    EXPECT_EQ(rig->session.Names().m_sceneNames[11], QLatin1String("User Mode 12"));
    EXPECT_FALSE(rig->session.Device().Sender().IsLinkOpen());
    EXPECT_EQ(rig->session.Device().Connection().m_connected, 0);

    // The screen groups: group 1 carries the layout's grid, the others 1 x 1, all at 1080p60.
    const ScreenGroupInfo first = rig->session.Wall().GetScreenGroup(1);
    EXPECT_TRUE(first.enabled);
    EXPECT_EQ(first.columnCountText, QString::number(expected.columns));
    // 1080p60 has 2200 x 1125 pixels per frame with blanking; times 60 that is 148,500,000 a
    // second, or 148500 kHz.
    EXPECT_EQ(first.pixelClockKHz, 148500);
    const ScreenGroupInfo eighth = rig->session.Wall().GetScreenGroup(8);
    EXPECT_FALSE(eighth.enabled);
    EXPECT_EQ(eighth.rowCountText, QLatin1String("1"));
    // The 2200 pixels of a line less 1920 visible, 88 front porch and 44 sync leave 148.
    EXPECT_EQ(eighth.hBackPorch, 148);
    // Groups are numbered 1 to 8; asking for 9 yields a default record, not an error.
    EXPECT_EQ(rig->session.Wall().GetScreenGroup(9), ScreenGroupInfo{});

    EXPECT_EQ(rig->session.Inputs().SizeAt(23).width, expected.cellWidth);
    // Index 23 is the last of the 24 inputs. Index 24 lies past the end and reads as width 0.
    EXPECT_EQ(rig->session.Inputs().SizeAt(24).width, 0);
    EXPECT_EQ(rig->session.InputTypes().Names().size(), 24);
    EXPECT_EQ(rig->session.InputTypes().Names().value(23), QLatin1String("DVI"));
    EXPECT_EQ(rig->session.Wall().m_signalFlags[7], 1);
    EXPECT_EQ(rig->session.Wall().m_signalFlags[8], 0);
    EXPECT_EQ(rig->session.Programs().Programs()[9].number, 9);
    EXPECT_EQ(rig->session.Profile().KindIniSection(), QLatin1String("PROCESSOR_CONFIG"));
    EXPECT_TRUE(
        rig->session.Profile().KindIniPath().endsWith(QLatin1String("/Config/ConfigInfo_P.ini")));
}

TEST_F(WallSessionTest, StartsInTheStoredLanguageWithTheStoredNames)
{
    // Both files have to exist before MakeRig, because the language and the names are read while
    // the session is built.
    folder.Write(QStringLiteral("Config/Config.ini"), "[Language]\nLanguage=1\n");
    folder.Write(
        QStringLiteral("727/Config/Setting.ini"),
        ("[" + SignalSection727N(QStringLiteral("_C")) + "]\nsignal_C2=Camera\n").toUtf8());
    // The device-kind file is a record of the last state; the model is the device's to say.
    folder.Write(QStringLiteral("Config/ConfigInfo_P.ini"), "[PROCESSOR_CONFIG]\nDevice_Model=5\n");
    const auto rig = MakeRig();
    EXPECT_EQ(rig->session.Device().Language(), 1);
    EXPECT_EQ(rig->session.Names().m_signalNames[1], QLatin1String("Camera"));
    // Only source 2 has a stored name. Source 1 falls back to the default name, in the stored
    // language and not in English.
    EXPECT_EQ(rig->session.Names().m_signalNames[0], QStringLiteral("信号源 1"));
    EXPECT_EQ(rig->session.Profile().Model(), 9);
}

TEST_F(WallSessionTest, ClosingSavesNamesAndStateWithoutAConnection)
{
    auto rig = MakeRig();
    // Set after the session has started, so finding these texts in the file shows that the tree is
    // read at closing.
    trees.sources.texts = {QStringLiteral("Stage"), QStringLiteral("Desk")};
    // Destroying the session is what triggers the save; the files are read only after this.
    rig.reset();
    const QString setting = folder.Path(QStringLiteral("727/Config/Setting.ini"));
    // The session runs in language 0, hence the _E section. Keys count from 1, so the second tree
    // text, Desk, is signal_E2.
    EXPECT_EQ(ProfileIni::GetString(setting, SignalSection727N(QStringLiteral("_E")),
                                    QStringLiteral("signal_E2")),
              QLatin1String("Desk"));
    const QString config = folder.Path(QStringLiteral("Config/Config.ini"));
    EXPECT_EQ(ProfileIni::GetString(config, QStringLiteral("CONNECT_CONFIG"),
                                    QStringLiteral("Connect_State")),
              QLatin1String("0"));
    EXPECT_EQ(
        ProfileIni::GetString(config, QStringLiteral("CONNECT_CONFIG"), QStringLiteral("BaudRate")),
        QLatin1String("7"));
    const QString kindFile = folder.Path(QStringLiteral("Config/ConfigInfo_P.ini"));
    const auto kindKey = [&](const char* key) {
        return ProfileIni::GetString(kindFile, QStringLiteral("PROCESSOR_CONFIG"),
                                     QLatin1String(key));
    };
    EXPECT_EQ(kindKey("Device_Model"), QLatin1String("9"));
    EXPECT_EQ(kindKey("Language"), QLatin1String("0"));
    EXPECT_EQ(kindKey("OSD_State"), QLatin1String("1"));
    EXPECT_EQ(kindKey("Picture"), QLatin1String("0"));
    EXPECT_EQ(kindKey("Advanced_effect"), QLatin1String("3"));
    EXPECT_EQ(kindKey("nSourceNum"), QLatin1String("2"));
    // The twelfth scene name was never changed, yet it is written out too: default names are saved
    // as well as edited ones.
    EXPECT_EQ(kindKey("UserMode12_Name"), QLatin1String("User Mode 12"));
}

TEST_F(WallSessionTest, TheDeviceStateResetRestoresTheWallDrawingsPointerState)
{
    const auto rig = MakeRig();
    WallState& wall = rig->session.Wall();
    // From here on each value is moved off its default first; a field the reset misses then keeps
    // its odd value and fails below.
    wall.m_selectedLayer = wall.m_layerCounter = 4;
    wall.m_canvasZoom = wall.m_gridPenWidth = 3;
    wall.m_ctrlDown = wall.m_shiftDown = true;
    // This flag and the window-modify flag are true by default, so they are set to false here
    // while the other flags are set to true.
    wall.m_inputSelection = false;
    rig->session.SetWindowModify(false);
    wall.m_positionLock = true;
    wall.m_gridPenColour = 0xFF;
    wall.m_screenLayout.currentWall = wall.m_screenLayout.previousWall = 5;
    wall.m_selectionMarks[7] = 1;
    rig->session.SetWallScale(3, 4);
    rig->session.SetScrollExtent(500, 600);

    rig->session.Profile().ResetDeviceState();

    // Comparing arrays checks several fields in one step. Their elements must share one type, so
    // the int fields and the bool fields are compared separately.
    EXPECT_EQ((std::array{wall.m_selectedLayer, wall.m_layerCounter, wall.m_canvasZoom,
                          wall.m_gridPenWidth}),
              (std::array{0, 0, 1, 1}));
    EXPECT_EQ((std::array{wall.m_ctrlDown, wall.m_shiftDown, wall.m_inputSelection,
                          rig->session.WindowModify()}),
              (std::array{false, false, true, true}));
    EXPECT_FALSE(wall.m_positionLock);
    EXPECT_EQ(wall.m_gridPenColour, 0u);
    // Walls are counted from 1, so the reset value is 1 and not 0.
    EXPECT_EQ(wall.m_screenLayout.currentWall, 1);
    EXPECT_EQ(wall.m_screenLayout.previousWall, 1);
    EXPECT_EQ(wall.m_selectionMarks[7], 0);
    // The scale of 3 by 4 returns to 10 on both axes, and the extent of 500 by 600 to nothing.
    EXPECT_EQ((std::array{wall.m_screenLayout.zoomX, wall.m_screenLayout.zoomY,
                          wall.m_screenLayout.scrollWidth, wall.m_screenLayout.scrollHeight}),
              (std::array{10, 10, 0, 0}));
}

// The session's facts return to their defaults on the profile's device-state reset; the running
// state and the programs stay as the device reported them.
TEST_F(WallSessionTest, TheDeviceStateResetReturnsTheSessionsResetFacts)
{
    const auto rig = MakeRig();
    WallSession& session = rig->session;
    session.Effects().SetEffect(7);
    session.ChosenSource().SetCurrentSource({1, 4, 0, 0, 0});
    session.ChosenSource().SetInputSelect(3);
    session.WindowFlags().SetWindowFreeze(true);
    // The frame rate and the current program come from the device. They are set here to prove that
    // the reset leaves them alone.
    session.Running().SetFrameRate(50);
    session.Programs().SetCurrent(2);

    session.Profile().ResetDeviceState();

    EXPECT_EQ(session.Effects().Effect(), 2);
    // The last shaped effect has a default of its own, 3, and does not follow the current effect,
    // which returns to 2.
    EXPECT_EQ(session.Effects().LastShapedEffect(), 3);
    // The default source is not all zero: its second field is 1.
    EXPECT_EQ(session.ChosenSource().CurrentSource(), (SourceRef{0, 1, 0, 0, 0}));
    EXPECT_EQ(session.ChosenSource().InputSelect(), 0);
    EXPECT_FALSE(session.WindowFlags().WindowFreeze());
    EXPECT_EQ(session.Running().FrameRate(), 50);
    EXPECT_EQ(session.Programs().CurrentIndex(), 2);
}

// The device-state reset of the profile reaches the facts the session reads: the OSD picture
// flags to idle, scaled and shown, both output colour records to their default, every audio value
// 0, the multi-machine sync off and the monitor mode 0.
TEST_F(WallSessionTest, TheDeviceStateResetRestoresTheOsdAndSettingsFacts)
{
    const auto rig = MakeRig();
    // The values are set through the stack's own objects, while the reset goes through the profile
    // and the OSD flags are read back through the session. The test fails if these are not the
    // same objects.
    SessionStack& stack = rig->stack;
    stack.osdPictureFlags.SetUploadIdle(false);
    stack.osdPictureFlags.SetOriginalSize(true);
    stack.osdPictureFlags.SetOsdOpen(false);
    OutputColour ones;
    ones.fill(1);
    // Only record 1 is changed, but both are compared below, so the reset must restore the one and
    // leave the other at the same default.
    stack.outputColours.SetColour(1, ones);
    AudioSync::AudioValues twos;
    twos.fill(2);
    stack.audioSync.SetAudioSettings(twos);
    stack.audioSync.SetMultiMachineSync(true);
    stack.monitorMode.SetMode(1);

    rig->session.Profile().ResetDeviceState();

    const OsdPictureFlags& flags = rig->session.OsdFlags();
    EXPECT_EQ((std::array{flags.UploadIdle(), flags.OriginalSize(), flags.OsdOpen()}),
              (std::array{true, false, true}));
    const OutputColour colour = {128, 128, 128, 128, 128, 128, 50, 50, 50, 0, 128, 128, 128};
    EXPECT_EQ(stack.outputColours.Colour(0), colour);
    EXPECT_EQ(stack.outputColours.Colour(1), colour);
    EXPECT_EQ(stack.audioSync.AudioSettings(), AudioSync::AudioValues{});
    EXPECT_FALSE(stack.audioSync.MultiMachineSync());
    EXPECT_EQ(stack.monitorMode.Mode(), 0);
}

TEST_F(WallSessionTest, ReplacingTheSelectedWindowMovesTheSelection)
{
    const auto rig = MakeRig();
    WallState& wall = rig->session.Wall();
    WindowRecord record;
    record.wallNumber = 1;
    record.windowNumber = 1;
    wall.m_pWindowList->Append(std::make_unique<CRectangle>(record));
    record.windowNumber = 2;
    // The list owns the window. The selection is a plain pointer into it, so it has to be kept in
    // step whenever that window is replaced or removed.
    wall.m_pSelectedWindow = wall.m_pWindowList->Append(std::make_unique<CRectangle>(record));

    record.attributes.freeze = 1;
    // Index 1 is the second window, the selected one. Were the selection not moved to the
    // replacement, it would still point at the window that has left the list.
    CRectangle* replaced = wall.ReplaceWindow(1, std::make_unique<CRectangle>(record));
    ASSERT_NE(replaced, nullptr);
    EXPECT_EQ(wall.m_pSelectedWindow, replaced);
    EXPECT_EQ(wall.m_pWindowList->At(1), replaced);
    EXPECT_EQ(wall.m_pWindowList->Count(), 2);
    // With two windows the valid indexes are 0 and 1; index 2 replaces nothing and returns null.
    EXPECT_EQ(wall.ReplaceWindow(2, std::make_unique<CRectangle>(record)), nullptr);

    // Removing the selected window clears the selection; it does not pass to the window that
    // remains.
    wall.RemoveWindow(1);
    EXPECT_EQ(wall.m_pSelectedWindow, nullptr);
    EXPECT_EQ(wall.m_pWindowList->Count(), 1);
}

// The switch starts from what the file holds now, and its check runs only where it can report
// something: on the network link, outside edge blending, with the device connected.
TEST_F(WallSessionTest, ConnectionReminderTogglesItsKeyAndRunsOnlyOnAConnectedNetworkLink)
{
    struct Case
    {
        const char* name;
        int connectMode;
        DeviceKind kind;
        int connected;
        bool runs;
    };
    // The first row meets every condition. Each later row breaks just one of them, so a wrong
    // result points at that condition.
    const Case cases[] = {
        {"network", 0, DeviceKind::Processor, 1, true},
        {"serial", 1, DeviceKind::Processor, 1, false},
        {"edge blending", 0, DeviceKind::EdgeBlending, 1, false},
        {"not connected", 0, DeviceKind::Processor, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Written anew for each case, before the session is built, because the console takes its
        // starting value from here and the previous case ended with the switch off.
        folder.Write(QStringLiteral("727/Config/Config.ini"),
                     "[Infomation]\nConnectStateSwitch=1\n");
        const auto rig = MakeRig();
        ConnectionSettings& settings = rig->session.Device().Connector().Settings();
        // Mode and connection are set by hand, so no real link or device is needed to reach the
        // four combinations.
        settings.m_connectMode = c.connectMode;
        settings.m_connected = c.connected;
        rig->session.Profile().SetDeviceKind(c.kind);
        const DeviceConnector& connector = rig->session.Device().Connector();
        // The kind chooses the model folder, whose file says off while the console still holds
        // on: the file decides.
        const QString modelConfig =
            rig->session.Profile().GetModelConfigFolder() + QStringLiteral("/Config/Config.ini");
        // The kind may have chosen a folder that does not exist yet, so it is created before the
        // key is written.
        QDir().mkpath(QFileInfo(modelConfig).path());
        ProfileIni::WriteInt(modelConfig, QStringLiteral("Infomation"),
                             QStringLiteral("ConnectStateSwitch"), 0);
        // The fallback of -1 keeps a missing key apart from a stored 0.
        const auto stored = [&modelConfig] {
            return ProfileIni::GetInt(modelConfig, QStringLiteral("Infomation"),
                                      QStringLiteral("ConnectStateSwitch"), -1);
        };
        ASSERT_TRUE(rig->session.Device().Reminder().IsOn());
        // The file holds 0, so this toggle writes 1 and the reminder stays on. A toggle based on
        // the console's own value would have turned it off.
        rig->session.Device().OnCommand(WallSession::ID_CONNECT_STATE_SWITCH);
        EXPECT_TRUE(rig->session.Device().Reminder().IsOn());
        EXPECT_EQ(stored(), 1);
        EXPECT_EQ(connector.IsReminderActive(), c.runs);
        // The file now holds 1, so the second toggle writes 0 and stops the check in the one case
        // where it was running.
        rig->session.Device().OnCommand(WallSession::ID_CONNECT_STATE_SWITCH);
        EXPECT_FALSE(rig->session.Device().Reminder().IsOn());
        EXPECT_EQ(stored(), 0);
        EXPECT_FALSE(connector.IsReminderActive());
    }
    // A command without a handler is ignored.
    MakeRig()->session.Device().OnCommand(1);
}

TEST_F(WallSessionTest, UserCommandRunsTheAccountDialogInTheViewsLanguage)
{
    folder.Write(QStringLiteral("Config/Config.ini"), "[Language]\nLanguage=2\n");
    // Records each opening with the language and the parent window passed to it; the size shows
    // whether a command got through.
    std::vector<std::pair<int, QWidget*>> opened;
    bool allowed = true;
    ViewEnvironment environment;
    environment.persistence = &persistence;
    environment.accountDialog = [&opened](int language, QWidget* parent) {
        opened.emplace_back(language, parent);
    };
    // Captures the flag by reference, so the test can withdraw the right while the session is
    // running.
    environment.accountsAllowed = [&allowed] {
        return allowed;
    };
    SessionRig rig(environment);
    EXPECT_TRUE(rig.session.Device().Commands().State(WallSession::ID_USER_ADMIN)->enabled);
    rig.session.Device().OnCommand(WallSession::ID_USER_ADMIN);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].first, 2);
    EXPECT_EQ(opened[0].second, &rig.window);

    // A user who may not manage accounts finds the command disabled, and it opens nothing.
    allowed = false;
    // The same session now reports the command as disabled: the right is asked for again when the
    // state is read, not fixed when the session starts.
    EXPECT_FALSE(rig.session.Device().Commands().State(WallSession::ID_USER_ADMIN)->enabled);
    rig.session.Device().OnCommand(WallSession::ID_USER_ADMIN);
    EXPECT_EQ(opened.size(), 1u);

    // Without the rights check handed in, nobody may.
    environment.accountsAllowed = nullptr;
    // The dialog is still handed in here, so an unchanged count below can only come from the
    // absent rights check.
    SessionRig unchecked(environment);
    EXPECT_FALSE(unchecked.session.Device().Commands().State(WallSession::ID_USER_ADMIN)->enabled);
    unchecked.session.Device().OnCommand(WallSession::ID_USER_ADMIN);
    EXPECT_EQ(opened.size(), 1u);

    // Without a dialog handed in, the command does nothing.
    MakeRig()->session.Device().OnCommand(WallSession::ID_USER_ADMIN);
}

TEST(ViewTimersTest, ATimerTicksWithItsNumberUntilStopped)
{
    ViewTimers timers;
    std::vector<int> ticks;
    // The timers share one signal, and the number it carries tells them apart.
    QObject::connect(&timers, &ViewTimers::Timeout, [&](int id) { ticks.push_back(id); });
    timers.Start(ViewTimers::kDisplayPreview, 5);
    EXPECT_TRUE(timers.IsActive(ViewTimers::kDisplayPreview));
    EXPECT_FALSE(timers.IsActive(ViewTimers::kSourceSwitchFrame));
    QElapsedTimer clock;
    clock.start();
    // Timers fire only while events are processed. Two ticks are awaited, since one would not show
    // that the timer repeats; after 5000 ms the loop stops and the count is judged as it is.
    while (ticks.size() < 2 && clock.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    timers.Stop(ViewTimers::kDisplayPreview);
    // This timer was never started; stopping it has to be harmless.
    timers.Stop(ViewTimers::kFactoryResetWait);
    EXPECT_FALSE(timers.IsActive(ViewTimers::kDisplayPreview));
    ASSERT_GE(ticks.size(), 2u);
    EXPECT_EQ(ticks[0], ViewTimers::kDisplayPreview);
}

TEST_F(WallSessionTest, TheSeparationWallTakesItsKindFileAndTheFamilysLimits)
{
    const auto rig = MakeRig();
    // The model code comes first, because the set-up takes its limits from it: for 103 these are 8
    // sources and 16 cores.
    rig->session.Profile().SetModelCode(103);
    rig->session.Connection().SetupSeparationWall();
    EXPECT_EQ(rig->session.Profile().Kind(), DeviceKind::Separation);
    EXPECT_TRUE(
        rig->session.Profile().KindIniPath().endsWith(QLatin1String("/Config/ConfigInfo_S.ini")));
    EXPECT_EQ(rig->session.Profile().KindIniSection(), QLatin1String("SPLICE_CONFIG"));
    EXPECT_EQ(rig->session.Running().UsableSources(), 8);
    EXPECT_EQ(rig->session.Running().UsableCores(), 16);
    EXPECT_EQ(rig->session.Wall().m_screenLayout.maxWindowsPerOutput, 2);
    EXPECT_EQ(rig->session.Wall().m_screenLayout.cardCount, 1);
    EXPECT_EQ(rig->session.GetSourceTreeId(), SourceTreeIds::ID_SOURCE_TREE_SEPARATION);

    // The way back: the kind and its section return to those of the processor.
    rig->session.Connection().ApplyProcessorKind();
    EXPECT_EQ(rig->session.Profile().Kind(), DeviceKind::Processor);
    EXPECT_EQ(rig->session.Profile().KindIniSection(), QLatin1String("PROCESSOR_CONFIG"));
}

// The opening rules take the limits the separation set-up gave the session.
TEST_F(WallSessionTest, TheOpeningRulesFollowTheSeparationLimits)
{
    const auto rig = MakeRig();
    rig->session.Profile().SetModelCode(103);
    rig->session.Connection().SetupSeparationWall();
    WindowRecord record;
    record.wallNumber = 1;
    record.source = {0, 2, 4};
    // Eight windows of the same source use up the limit of 8 that code 103 brings, so the
    // candidate would be one too many.
    for (int i = 0; i < 8; ++i) {
        rig->session.Wall().m_pWindowList->Append(std::make_unique<CRectangle>(record));
    }
    const CRectangle candidate(record);
    // The refusal carries the text key for the limit of 8 and the number 5, one more than the 4 in
    // the window's source.
    EXPECT_EQ(rig->session.OpeningRules().CheckUsableSources({.candidate = &candidate}),
              RuleVerdict::Refuse(QStringLiteral("UsableSource8Text"), {QStringLiteral("5")}));
    // The wall still holds its eight windows. Only the code and the set-up run after it change,
    // and the same candidate is now allowed, so the rules read the session's current limits.
    rig->session.Profile().SetModelCode(101);
    rig->session.Connection().SetupSeparationWall();
    EXPECT_TRUE(rig->session.OpeningRules().CheckUsableSources({.candidate = &candidate}).allowed);
}

// The 3100, 3150, Z9 and the 7Y7 branch keep their sources in the card tree, the rest of the
// newer models in the 729 branch's tree.
TEST_F(WallSessionTest, TheSourceTreeOfTheNewerModels)
{
    const auto rig = MakeRig();
    const std::pair<ModelCode, int> models[] = {
        {20, SourceTreeIds::ID_SOURCE_TREE_729},   {26, SourceTreeIds::ID_SOURCE_TREE_729},
        {23, SourceTreeIds::ID_SOURCE_TREE_CARDS}, {27, SourceTreeIds::ID_SOURCE_TREE_CARDS},
        {33, SourceTreeIds::ID_SOURCE_TREE_CARDS}, {9, SourceTreeIds::ID_SOURCE_TREE},
    };
    // One session goes through all the codes, so the tree id has to follow the code at once and
    // keep nothing from the model before. Code 9 comes last, as the step back to the older tree.
    for (const auto& [code, tree] : models) {
        rig->session.Profile().SetModelCode(code);
        EXPECT_EQ(rig->session.GetSourceTreeId(), tree) << code;
    }
}

TEST_F(WallSessionTest, AModelChangeEmptiesTheWallAndAsksForItToBeDrawnAfresh)
{
    const auto rig = MakeRig();
    // The window and the extent give the model change something to clear away.
    rig->session.Wall().m_pWindowList->Append(std::make_unique<CRectangle>(WindowRecord{}));
    rig->session.SetScrollExtent(1234, 567);
    // Building the session and setting the extent ask for no refresh, so the one counted below
    // belongs to the model change.
    ASSERT_EQ(rig->refreshes, 0);

    rig->session.RefreshModelUi();

    EXPECT_TRUE(rig->session.Wall().m_pWindowList->IsEmpty());
    EXPECT_EQ(rig->refreshes, 1);
    // The device-state reset gives the drawing its default scale and no extent yet.
    EXPECT_EQ(rig->extent, std::make_pair(0, 0));
    EXPECT_EQ(rig->session.Wall().m_screenLayout.zoomX, 10);
    // The fake frame starts at -1, so 9 shows that the model code was really passed on.
    EXPECT_EQ(trees.modelCode, 9);
}

// The set-up commands reach the wall's dialogs through the session's seams: Net Config shows the
// stored addresses and sends what the operator typed.
TEST_F(WallSessionTest, NetConfigAsksTheWallsDialogAndSendsTheTypedAddresses)
{
    // The simulated device has to be listening before the link is opened to it.
    DeviceSimulator device;
    ASSERT_TRUE(device.ListenUdp());
    std::vector<NetAddressTexts> shown;
    ViewEnvironment environment;
    environment.persistence = &persistence;
    environment.frameServices = &trees;
    // Stands in for the operator: it notes the addresses offered and returns others. The result is
    // optional, and a filled one counts as accepted.
    environment.setupDialogs.netConfig = [&shown](int, const NetAddressTexts& current) {
        shown.push_back(current);
        return std::optional(NetAddressTexts{QStringLiteral("127.0.0.1"),
                                             QStringLiteral("127.0.0.254"),
                                             QStringLiteral("255.0.0.0")});
    };
    SessionRig rig(environment);
    ASSERT_TRUE(rig.OpenLink(device));

    rig.session.Device().OnCommand(DeviceSession::ID_NET_CONFIG);

    // Exactly one dialog is expected, and the checks below read its entry. No file was written in
    // this test, so the addresses offered are the session's defaults.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].deviceIp, QLatin1String("192.168.1.100"));
    EXPECT_EQ(shown[0].gateway, QLatin1String("192.168.1.1"));
    EXPECT_EQ(shown[0].subnetMask, QLatin1String("255.255.255.0"));
    // The device address, gateway and mask follow each other as four bytes each, in that order;
    // the gateway's last part, 254, is the FE.
    const QByteArray expected =
        QByteArray::fromHex("EA014800 15B77F00 00017F00 00FEFF00 0000FB0D 0A");
    // The frame arrives over UDP while the event loop runs, so the test waits for it. It searches
    // all received frames, as the session may have sent others as well.
    EXPECT_TRUE(SpinEventLoop([&] {
        const std::vector<QByteArray> frames = device.Frames();
        return std::find(frames.begin(), frames.end(), expected) != frames.end();
    }));
}
