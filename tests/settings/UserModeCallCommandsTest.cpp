/*
 * Sends menu command numbers to a console and checks what comes out: frames at a simulated device,
 * files and ini keys, menu item states and message boxes. The fixture gives the console dialog
 * callbacks that record how they were opened and answer from a queue, so a test fills the queue
 * before it sends the command. The model's Config folder is made after the console, because its
 * path comes from the session's profile. Tests that expect frames open the loopback link first;
 * the others leave it down.
 */
#include "settings/UserModeCallCommands.h"

#include "../wall/session/LoopbackSession.h"
#include "ProfileIni.h"
#include "SettingsRig.h"
#include "app/Console.h"
#include "scenes/ScenePersistence.h"
#include "wall/view/CMURALINEView.h"

#include <QDir>

#include <deque>

namespace {

using namespace SourceTreeIds;
using UserModeChoice::ChosenMode;
using UserModeChoice::NumberDialogSetup;

// The view with the mode trees as real trees, the number dialogs answering from a queue (none:
// Cancel) and recording what they opened on; a simulated device on loopback.
class UserModeCallTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(device.ListenUdp());
        SettingsEnvironment settings;
        settings.callMode = Dialog(callOpenings);
        settings.saveMode = Dialog(saveOpenings);
        // Both callbacks write to one list: the channel dialog leaves an empty string, the
        // operation dialog the path it was given. The list thus shows which of them opened and in
        // what order.
        settings.screenPower.channelSetting = [this](int, const QString&) {
            channelDialogs.push_back(QString());
        };
        settings.screenPower.screenOperation = [this](int, const QString& path) {
            channelDialogs.push_back(path);
        };
        view = std::make_unique<Console>(FrameEnvironment(frame, &persistence), WallEnvironment{},
                                         settings);
        // The model's folder, where the scene and screen files live.
        QDir().mkpath(Session().Profile().GetModelConfigFolder() + QStringLiteral("/Config"));
        for (int n = 1; n <= 8; ++n) {
            frame.AddRoot(ID_USER_MODE_TREE_32, QStringLiteral("%1.Mode").arg(n));
        }
    }

    // The callback keeps a reference to the given list and a pointer to the fixture, so both must
    // outlive the console. It records an opening before it looks for an answer, so cancelled
    // openings count too. Call and save take from the same queue, so answers must be queued in the
    // order of the commands.
    UserModeNumberDialog Dialog(std::vector<NumberDialogSetup>& openings)
    {
        return [this, &openings](int, const NumberDialogSetup& setup) {
            openings.push_back(setup);
            std::optional<ChosenMode> answer;
            if (!answers.empty()) {
                answer = answers.front();
                answers.pop_front();
            }
            return answer;
        };
    }

    WallSession& Session() { return view->Session(); }
    DeviceProfile& Profile() { return Session().Profile(); }
    bool OpenLink() { return OpenLoopbackLink(Session(), view->View(), device); }
    CommandState StateOf(int command) { return *Session().Device().Commands().State(command); }
    QString ModelFile(const QString& name)
    {
        return Session().Profile().GetModelConfigFolder() + QStringLiteral("/Config/") + name;
    }
    QString KindKey(const QString& key)
    {
        // Without dropping the cache, a key read earlier in a test could come back with its old
        // value.
        ProfileIni::ClearCache();
        return ProfileIni::GetString(Profile().KindIniPath(), Profile().KindIniSection(), key);
    }
    void AddWindow(int number, const IntRect& wallRect)
    {
        WindowRecord record;
        record.wallNumber = 1;
        record.windowNumber = number;
        record.layerIndex = number;
        record.source = {0, number, number, 0, 0};
        record.wallRect = wallRect;
        record.attributes.name = QStringLiteral("Win%1").arg(number);
        Session().Wall().m_pWindowList->Append(std::make_unique<CRectangle>(record));
    }
    std::vector<QString> Frames(std::size_t count)
    {
        const QStringList frames = FramesAfter(device, count);
        EXPECT_TRUE(Delivered(Session(), device, 100));
        return {frames.begin(), frames.end()};
    }

    TestDataFolder folder;
    RecordingMessageBox boxes;
    DeviceSimulator device;
    ScenePersistence persistence;
    SettingsFrame frame{ID_USER_MODE_TREE, ID_USER_MODE_TREE_32};
    std::deque<ChosenMode> answers;
    std::vector<NumberDialogSetup> callOpenings;
    std::vector<NumberDialogSetup> saveOpenings;
    std::vector<QString> channelDialogs;
    // Declared last so that it is destroyed first: the callbacks and environments given to the
    // console refer to members above it, such as the answer queue, the frame and the persistence.
    std::unique_ptr<Console> view;
};

// The item number is 34000 plus the mode. The fourth byte of a frame is the mode, and the sixth is
// the low byte of the sum of the first five: for mode 32, E9 + 01 + 11 + 20 + 00 is 11B in hex,
// sent as 1B. The check stays on 32 after modes 1 and 3 are called, since it follows the session's
// current mode, not the last item chosen.
TEST_F(UserModeCallTest, DeviceModeItemsCallTheirOwnNumberAndCheckTheCurrentOne)
{
    ASSERT_TRUE(OpenLink());
    Session().UserModes().SetCurrentUserMode(32);
    for (const int command : {34001, 34003, 34032}) {
        view->OnCommand(command);
        EXPECT_EQ(StateOf(command).checked, command == 34032) << command;
        EXPECT_TRUE(StateOf(command).enabled);
    }
    EXPECT_EQ(Frames(3), (std::vector<QString>{QStringLiteral("E9 01 11 01 00 FC 0D 0A"),
                                               QStringLiteral("E9 01 11 03 00 FE 0D 0A"),
                                               QStringLiteral("E9 01 11 20 00 1B 0D 0A")}));
}

TEST_F(UserModeCallTest, SceneCallTakesTheDeviceWhileLinkedElseTheFile)
{
    // Scene 5 saved with the link down: one window, which the wall then loses.
    AddWindow(1, IntRect{0, 0, 960, 540});
    // Save items are 33065 plus the scene and call items 33050 plus the scene, so 33070 writes the
    // file that 33055 loads below.
    view->OnCommand(33070);
    ASSERT_TRUE(QFileInfo::exists(ModelFile(QStringLiteral("UseConfig5.ini"))));
    Session().Wall().ClearWindows();
    // The 7 is a marker. Loading a scene stores the wall in the kind section and overwrites it, so
    // a 7 that survives a later call shows that no file was loaded.
    ProfileIni::WriteString(Profile().KindIniPath(), Profile().KindIniSection(),
                            QStringLiteral("configFlag"), QStringLiteral("7"));

    view->OnCommand(33055);
    EXPECT_EQ(Session().Wall().m_pWindowList->Count(), 1) << "the file's wall is loaded";
    EXPECT_NE(KindKey(QStringLiteral("configFlag")), QLatin1String("7"))
        << "the loaded wall is kept in the kind section";

    // A scene without data: its message, and the kind section keeps what it holds.
    ProfileIni::WriteString(Profile().KindIniPath(), Profile().KindIniSection(),
                            QStringLiteral("configFlag"), QStringLiteral("7"));
    view->OnCommand(33056);
    EXPECT_EQ(boxes.TextKeys().back(), QLatin1String("UseModeNoneDataText"));
    EXPECT_EQ(KindKey(QStringLiteral("configFlag")), QLatin1String("7"));

    // Linked: the device calls its own copy (the sum wraps to 00); no file is read or written.
    ASSERT_TRUE(OpenLink());
    Session().Wall().ClearWindows();
    view->OnCommand(33055);
    EXPECT_EQ(Frames(1), std::vector<QString>{QStringLiteral("E9 01 11 05 00 00 0D 0A")});
    EXPECT_EQ(Session().Wall().m_pWindowList->Count(), 0);
    EXPECT_EQ(KindKey(QStringLiteral("configFlag")), QLatin1String("7"));
}

TEST_F(UserModeCallTest, SceneSaveStoresFileFlagKeyAndSendsTheSaveFrame)
{
    ASSERT_TRUE(OpenLink());
    AddWindow(1, IntRect{0, 0, 960, 540});
    // A scene file that cannot be written: reported, and the mode is neither marked nor sent.
    const QString modelFolder =
        Session().Profile().GetModelConfigFolder() + QStringLiteral("/Config");
    // A plain file takes over the folder's name, so no scene file can be created beneath it and
    // saving mode 4 fails. It has to be removed before the folder can be made again for the next
    // save.
    ASSERT_TRUE(QDir(modelFolder).removeRecursively());
    ASSERT_TRUE(QFile(modelFolder).open(QIODevice::WriteOnly));
    view->OnCommand(33069);
    EXPECT_EQ(boxes.TextKeys().back(), QLatin1String("SceneSaveFailText"));
    // The table is indexed from 0, so mode 4 is entry 3. LastSceneFileMode holds the mode number
    // itself and is still 0, as no scene file has been saved yet.
    EXPECT_EQ(Session().UserModes().SavedTable(UserModeTable::Other)[3], 0);
    EXPECT_EQ(Session().UserModes().LastSceneFileMode(), 0);
    ASSERT_TRUE(QFile::remove(modelFolder));
    ASSERT_TRUE(QDir().mkpath(modelFolder));

    view->OnCommand(33068);
    EXPECT_EQ(Frames(1), std::vector<QString>{QStringLiteral("E9 01 10 03 00 FD 0D 0A")});
    EXPECT_TRUE(QFileInfo::exists(ModelFile(QStringLiteral("UseConfig3.ini"))));
    EXPECT_EQ(Session().UserModes().SavedTable(UserModeTable::Other)[2], 1);
    EXPECT_EQ(Session().UserModes().LastSceneFileMode(), 3);
    EXPECT_TRUE(StateOf(33068).checked);
    EXPECT_FALSE(StateOf(33067).checked);
    EXPECT_EQ(KindKey(QStringLiteral("SaveMode3_State")), QLatin1String("1"));
    EXPECT_EQ(KindKey(QStringLiteral("Mode3_StatesourceId_1")), QLatin1String("1"))
        << "the wall under the mode's prefix";
}

TEST_F(UserModeCallTest, NumberDialogsOpenOnTheirDefaultModesAndActOnOk)
{
    // With no answers queued, the first five openings end in Cancel and just show the number they
    // start on. With 4 and 10 saved, call opens on 4 and save on 10 + 1 = 11. Once 32 is saved the
    // next would be 33, past the maximum, so save stays on 32.
    ASSERT_TRUE(OpenLink());
    // No saved mode: both open on mode 1.
    view->OnCommand(UserModeCallCommands::ID_CALL_MODE);
    view->OnCommand(UserModeCallCommands::ID_SAVE_MODE);
    UserModeFacts& userModes = Session().UserModes();
    userModes.SetSaved(UserModeTable::NewGeneration, 4, 1);
    userModes.SetSaved(UserModeTable::NewGeneration, 10, 1);
    view->OnCommand(UserModeCallCommands::ID_CALL_MODE);
    view->OnCommand(UserModeCallCommands::ID_SAVE_MODE);
    userModes.SetSaved(UserModeTable::NewGeneration, 32, 1);
    view->OnCommand(UserModeCallCommands::ID_SAVE_MODE);
    ASSERT_EQ(callOpenings.size(), 2U);
    ASSERT_EQ(saveOpenings.size(), 3U);
    EXPECT_EQ(callOpenings[0].fields.number, QLatin1String("1"));
    EXPECT_EQ(saveOpenings[0].fields.number, QLatin1String("1"));
    EXPECT_EQ(callOpenings[1].fields.number, QLatin1String("4")) << "the lowest saved";
    EXPECT_EQ(saveOpenings[1].fields.number, QLatin1String("11")) << "after the highest saved";
    EXPECT_EQ(saveOpenings[2].fields.number, QLatin1String("32")) << "the last one itself";
    EXPECT_EQ(callOpenings[1].maxNumber, 32);
    ASSERT_TRUE(Delivered(Session(), device, 100));
    EXPECT_TRUE(device.Frames().empty()) << "Cancel sends nothing";

    // The first answer goes to the call, the second to the save. Both sums wrap: FB + 09 is 104 in
    // hex and gives 04, FA + 07 is 101 and gives 01. Mode 7 is entry 6 in the table, the names and
    // the tree; item 5 is read to show that its neighbour keeps its caption.
    answers = {ChosenMode{9, QString()}, ChosenMode{7, QStringLiteral("Lobby")}};
    view->OnCommand(UserModeCallCommands::ID_CALL_MODE);
    view->OnCommand(UserModeCallCommands::ID_SAVE_MODE);
    EXPECT_EQ(Frames(2), (std::vector<QString>{QStringLiteral("E9 01 11 09 00 04 0D 0A"),
                                               QStringLiteral("E9 01 10 07 00 01 0D 0A")}));
    EXPECT_EQ(userModes.SavedTable(UserModeTable::NewGeneration)[6], 1);
    EXPECT_EQ(Session().Names().m_userModeNames[6], QLatin1String("Lobby"));
    EXPECT_EQ(frame.TopLevelTexts(ID_USER_MODE_TREE_32)[6], QLatin1String("7.Lobby"));
    EXPECT_EQ(frame.TopLevelTexts(ID_USER_MODE_TREE_32)[5], QLatin1String("6.Mode"));
}

TEST_F(UserModeCallTest, SceneItemsFourToTwelveFollowTheModelsModeCount)
{
    // For model 2 the limit falls between 33053 and 33054 for calling and between 33068 and 33069
    // for saving; for model 4 all twelve of both are enabled.
    const struct
    {
        ModelCode code;
        int enabledUpTo;
    } cases[] = {{2, 3}, {4, 12}};
    for (const auto& model : cases) {
        UseModelLayout(Session(), model.code);
        for (int n = 1; n <= 12; ++n) {
            EXPECT_EQ(StateOf(33050 + n).enabled, n <= model.enabledUpTo) << model.code << n;
            EXPECT_EQ(StateOf(33065 + n).enabled, n <= model.enabledUpTo) << model.code << n;
        }
    }
    // Outside the processor kind all twelve are in use.
    Session().Profile().SetDeviceKind(DeviceKind::VideoWall);
    EXPECT_TRUE(StateOf(33077).enabled);
    EXPECT_EQ(*StateOf(33066).caption, QLatin1String("Save Mode 1"));
}

TEST_F(UserModeCallTest, ScreenPowerAsksOnlyWhenSwitchedOnAndRunsTheSequence)
{
    const QString ini = ModelFile(QStringLiteral("ScrConfig.ini"));
    view->OnCommand(ScreenPowerCommands::ID_OPEN_SCREENS);
    EXPECT_TRUE(boxes.Requests().empty()) << "no file: nothing asked";

    ProfileIni::WriteString(ini, QStringLiteral("Operation"), QStringLiteral("Switch"),
                            QStringLiteral("1"));
    // Close is cancelled and open is confirmed. Since the two have separate timers, the checks
    // show that asking alone starts nothing and that OK starts the sequence.
    boxes.SetAnswer(MessageBoxSeam::IDCANCEL);
    view->OnCommand(ScreenPowerCommands::ID_CLOSE_SCREENS);
    EXPECT_FALSE(Session().Device().Timers().IsActive(ViewTimers::kScreenClose));
    boxes.SetAnswer(MessageBoxSeam::IDOK);
    view->OnCommand(ScreenPowerCommands::ID_OPEN_SCREENS);
    EXPECT_TRUE(Session().Device().Timers().IsActive(ViewTimers::kScreenOpen));
    EXPECT_EQ(boxes.TextKeys(), (std::vector<QString>{QStringLiteral("CloseScreensText"),
                                                      QStringLiteral("OpenScreensText")}));
    ASSERT_EQ(boxes.Requests().size(), 2U);
    EXPECT_EQ(boxes.Requests()[0].type,
              unsigned(MessageBoxSeam::MB_OKCANCEL | MessageBoxSeam::MB_ICONINFORMATION));

    // Channel Setting: the operation dialog on the file, the channel dialog in the video wall.
    EXPECT_TRUE(StateOf(ScreenPowerCommands::ID_CHANNEL_SETTING).enabled);
    // The same command is sent under two device kinds: first it opens the operation dialog with
    // the path of the screen file, then the channel dialog, recorded as an empty string.
    view->OnCommand(ScreenPowerCommands::ID_CHANNEL_SETTING);
    Session().Profile().SetDeviceKind(DeviceKind::VideoWall);
    view->OnCommand(ScreenPowerCommands::ID_CHANNEL_SETTING);
    EXPECT_EQ(channelDialogs, (std::vector<QString>{ini, QString()}));
    EXPECT_EQ(*StateOf(ScreenPowerCommands::ID_OPEN_SCREENS).caption,
              QLatin1String("Open Screens"));
}

// Without the dialog of the kind, Channel Setting would do nothing: it shows disabled.
TEST_F(UserModeCallTest, ChannelSettingWithoutItsDialogIsDisabled)
{
    // The channel dialog alone is supplied. The item is disabled under the starting kind, which
    // needs the operation dialog, and enabled once the kind is VideoWall, although the registry
    // reference was taken before the change.
    SettingsEnvironment settings;
    settings.screenPower.channelSetting = [](int, const QString&) {
    };
    Console bare(FrameEnvironment(frame, &persistence), WallEnvironment{}, settings);
    const CommandRegistry& commands = bare.Session().Device().Commands();
    EXPECT_FALSE(commands.State(ScreenPowerCommands::ID_CHANNEL_SETTING)->enabled);
    bare.Session().Profile().SetDeviceKind(DeviceKind::VideoWall);
    EXPECT_TRUE(commands.State(ScreenPowerCommands::ID_CHANNEL_SETTING)->enabled);
    EXPECT_TRUE(commands.State(ScreenPowerCommands::ID_OPEN_SCREENS)->enabled);
}

TEST_F(UserModeCallTest, WallSelectShowsANewWallOnlyAndFollowsTheWallCount)
{
    // Walls count from 1 in the layout, but screen groups are indexed from 0, so Wall2 sets
    // currentWall to 2 and enables group 1. The zoom of 20 is a marker: showing a new wall puts it
    // back to 10.
    WallState& wall = Session().Wall();
    wall.m_screenGroupCount = 2;
    EXPECT_TRUE(StateOf(33081).enabled);
    EXPECT_FALSE(StateOf(33082).enabled) << "Wall3 with two walls";
    wall.m_screenLayout.zoomX = 20;
    view->OnCommand(33081);
    EXPECT_EQ(wall.m_screenLayout.currentWall, 2);
    EXPECT_EQ(wall.m_screenLayout.previousWall, 1);
    EXPECT_EQ(wall.m_screenLayout.zoomX, 10);
    EXPECT_TRUE(wall.m_screenGroups[1].enabled);
    EXPECT_FALSE(wall.m_screenGroups[0].enabled);
    EXPECT_TRUE(StateOf(33081).checked);
    EXPECT_EQ(*StateOf(33081).caption, QLatin1String("Wall2"));

    // The wall already shown: the numbers change, the drawing does not.
    wall.m_screenLayout.zoomX = 20;
    // Choosing the shown wall again still copies the current number into previousWall, which goes
    // from 1 to 2. The zoom left at 20 shows that the view was not reset.
    view->OnCommand(33081);
    EXPECT_EQ(wall.m_screenLayout.previousWall, 2);
    EXPECT_EQ(wall.m_screenLayout.zoomX, 20);
}

} // namespace
