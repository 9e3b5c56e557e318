/*
 * Drives the scene commands through a wall session wired to a simulated device on loopback, so a
 * call can be judged by the frames received, the message boxes shown and the state left in the
 * session. The rig is built on the first call of Rig and takes the dialogs and the main frame
 * pointer at that moment, so a test has to set those first. The two tests about sending then open
 * the link; the others work on files, settings, dialogs and recorded plans without one.
 */
#include "scenes/SceneCommands.h"

#include "../wall/session/LoopbackSession.h"
#include "DeviceSimulator.h"
#include "ProfileIni.h"
#include "RecordingMessageBox.h"
#include "ScenePartsOf.h"
#include "SessionStack.h"
#include "SpinEventLoop.h"
#include "TestDataFolder.h"
#include "models/ModelFrame.h"
#include "scenes/ScenePersistence.h"
#include "scenes/SceneSection.h"
#include "wall/session/WallRefresh.h"
#include "wall/session/WallSession.h"

#include <QDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <iterator>
#include <memory>

namespace {

// A frame that keeps the plans applied to it.
class RecordingModelFrame final : public ModelFrame
{
public:
    // The categories expected in the ribbon test, 10 true and 11 false, rest on this level.
    int UserType() const override { return 2; }
    std::vector<ModelTreeItem> TreeRootItems(int) const override { return {}; }
    TreeSelection SelectedItem(int) const override { return {}; }
    // Keeps every plan in order of arrival, whatever it is for, so a test has to clear or filter
    // the list before it counts.
    bool ApplyModelUi(const ModelUiPlan& plan) override
    {
        plans.push_back(plan);
        return true;
    }
    std::vector<ModelUiPlan> plans;
};

// The session of model 729 with the scene commands over a plain widget; the link opens on a
// simulated device on loopback.
class ScenesRig : private WallRefresh
{
    // First, so that it outlives the session, which saves through it when it closes.
    ScenePersistence files;

public:
    // The order of the members carries this list: files and window exist before the stack that is
    // given their addresses, and session and scenes are bound to the finished stack. Destruction
    // runs the other way, so the scene commands go before the session and the session before its
    // window.
    ScenesRig(SceneFileDialogs dialogs, ModelFrame* modelFrame)
        : stack(Environment(modelFrame), *this, ViewWindow{&window, &window}),
          scenes(stack.wall.Device().Context(), ScenePartsOf(stack), &window, std::move(dialogs))
    {
        // Code 20 stands for model 729 here; the application state test reads it back as
        // Device_Model=20.
        UseModelLayout(session, 20);
    }

    bool OpenLink(const DeviceSimulator& device)
    {
        return OpenLoopbackLink(session, window, device);
    }

    // Appends straight to the window list, so no placement rule is consulted. The number serves as
    // window number, layer and part of the source alike, so each call on a wall needs a number of
    // its own.
    void AddWindow(int number, const IntRect& wallRect)
    {
        WindowRecord record;
        record.wallNumber = 1;
        record.windowNumber = number;
        record.layerIndex = number;
        record.source = {0, number, number, 0, 0};
        record.wallRect = wallRect;
        session.Wall().m_pWindowList->Append(std::make_unique<CRectangle>(record));
    }

    // Asks the profile on every call, so the path follows the current device kind and model. Mode
    // 1 gives Config/UseConfig1.ini below the model's folder.
    QString SceneFile(int mode) const
    {
        return session.Profile().GetModelConfigFolder() +
               QStringLiteral("/Config/UseConfig%1.ini").arg(mode);
    }

    QWidget window;
    SessionStack stack;
    // A reference into stack, so it must stay declared after it.
    WallSession& session = stack.wall;
    SceneCommands scenes;

private:
    // Runs inside the constructor's initialiser list, so it may touch only members declared before
    // stack.
    ViewEnvironment Environment(ModelFrame* modelFrame) const
    {
        ViewEnvironment environment;
        environment.persistence = &files;
        environment.models.frame = modelFrame;
        return environment;
    }
    void RefreshWall(int, int) override {}
};

class SceneCommandsTest : public testing::Test
{
protected:
    // A failed assertion here keeps the test body from running, so no test starts without a
    // listening device.
    void SetUp() override { ASSERT_TRUE(device.ListenUdp()); }

    // Builds the rig once and hands out the same one afterwards; later changes to dialogs or
    // modelFrame no longer reach it. The Config folder is created here because the tests write
    // scene files into it directly.
    ScenesRig& Rig()
    {
        if (!rig) {
            rig = std::make_unique<ScenesRig>(dialogs, modelFrame);
            QDir().mkpath(rig->session.Profile().GetModelConfigFolder() +
                          QStringLiteral("/Config"));
        }
        return *rig;
    }

    TestDataFolder folder;
    RecordingMessageBox boxes;
    DeviceSimulator device;
    SceneFileDialogs dialogs;
    // The main frame the session's models reach; none unless a test sets it before the rig.
    ModelFrame* modelFrame = nullptr;
    RecordingModelFrame recordingFrame;
    // Declared last so that it is destroyed first: the session still saves and closes its link
    // while the data folder, message boxes, device and recording frame exist.
    std::unique_ptr<ScenesRig> rig;
};

// The command is the third byte of a frame; a frame of two bytes or fewer gives -1, which matches
// no command. The cast keeps a byte above 0x7F from turning negative where char is signed.
int CommandOf(const QByteArray& frame)
{
    return frame.size() > 2 ? std::uint8_t(frame[2]) : -1;
}

// As the device saw it: the screen parameters, the layout at least half a second after them,
// then the same pair again, and nothing after.
TEST_F(SceneCommandsTest, CallingASceneSendsTheScreenParametersThenTheLayoutHalfASecondLaterTwice)
{
    // The 500 ms pause less what a loaded machine may add to the device thread's timestamp of the
    // frame before it.
    constexpr std::chrono::milliseconds kLeastLayoutGap(450);
    ScenesRig& r = Rig();
    r.AddWindow(1, {0, 0, 960, 540});
    r.AddWindow(2, {960, 0, 1920, 1080});
    ASSERT_TRUE(r.scenes.Controller().ExportScene(r.SceneFile(1)));
    // With the wall emptied, the two windows counted after the call can only have come from the
    // file.
    r.session.Wall().ClearWindows();
    ASSERT_TRUE(r.OpenLink(device));

    ASSERT_TRUE(r.scenes.Controller().CallScene(r.SceneFile(1)));
    EXPECT_EQ(r.session.Wall().m_pWindowList->Count(), 2);
    // Takes a fresh look at the device's frames on each call, since it is polled while the event
    // loop runs.
    const auto layouts = [this] {
        const std::vector<QByteArray> frames = device.Frames();
        return std::count_if(frames.begin(), frames.end(),
                             [](const QByteArray& frame) { return CommandOf(frame) == 0x66; });
    };
    ASSERT_TRUE(SpinEventLoop([&] { return layouts() >= 2; }));
    // Waits on after the second layout, so that a third send would have time to turn up in the
    // frames examined below.
    ASSERT_TRUE(Delivered(r.session, device, 1000));
    const std::vector<QByteArray> frames = device.Frames();
    const auto times = device.FrameTimes();
    // The gaps are computed by index, so time i has to belong to frame i.
    ASSERT_EQ(times.size(), frames.size());
    std::vector<int> commands;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const int command = CommandOf(frames[i]);
        if (command == 0x66) {
            // A layout in first place has no frame before it, and i - 1 would wrap round to a huge
            // index.
            ASSERT_GT(i, 0U);
            EXPECT_GE(times[i] - times[i - 1], kLeastLayoutGap) << i;
        }
        // Runs of one command count once: 55 55 66 55 55 66 reads as 55 66 55 66, so the screen
        // parameters may take several frames. An extra layout cannot hide in a run, because each
        // 0x66 must also keep its gap to the frame before.
        if (commands.empty() || commands.back() != command) {
            commands.push_back(command);
        }
    }
    EXPECT_EQ(commands, (std::vector<int>{0x55, 0x66, 0x55, 0x66}));
    EXPECT_TRUE(boxes.TextKeys().empty());
}

TEST_F(SceneCommandsTest, ASceneWithAWrongTagSendsNothingAndSaysSo)
{
    ScenesRig& r = Rig();
    r.AddWindow(1, {0, 0, 960, 540});
    ASSERT_TRUE(r.OpenLink(device));
    // Write expects a path relative to the data folder while SceneFile gives a full one, hence the
    // conversion. The section is the right one for the model, but its tag names 713 instead of
    // 729.
    folder.Write(QDir(folder.Path(QString())).relativeFilePath(r.SceneFile(2)),
                 "[PROCESSOR_TYPE_729]\nconfigFlag=QuenzaPROCESSOR_TYPE_713\nrectnum=0\n");
    EXPECT_FALSE(r.scenes.Controller().CallScene(r.SceneFile(2)));
    EXPECT_EQ(boxes.TextKeys(), std::vector<QString>{QStringLiteral("UseModeNoneDataText")});
    // The layout goes out late by design, so an empty device means something only once that delay
    // and a margin have passed.
    ASSERT_TRUE(Delivered(r.session, device, SceneController::kLayoutDelayMs + 300));
    EXPECT_TRUE(device.Frames().empty());
    // The window placed beforehand is still there: the tag is checked before the wall is cleared.
    EXPECT_EQ(r.session.Wall().m_pWindowList->Count(), 1);
}

TEST_F(SceneCommandsTest, ImportHonoursTheFileImportLockAndCallsTheChosenFile)
{
    int opened = 0;
    QString startFolder;
    // Set before Rig is called, because the rig keeps its own copy of the dialogs. Returning
    // nullopt plays an operator who cancels, so no scene is called.
    dialogs.openScene = [&](const QString& at) -> std::optional<QString> {
        ++opened;
        startFolder = at;
        return std::nullopt;
    };
    ScenesRig& r = Rig();
    r.session.Running().SetFunctionLock(SceneCommands::kFileImportLock, true);
    // Goes through the device's command routing and not to SceneCommands directly, so the test
    // also shows that the command arrives there. The second round differs only in the lock.
    r.session.Device().OnCommand(SceneCommands::ID_IMPORT_SCENE);
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(boxes.TextKeys(), std::vector<QString>{QStringLiteral("LockFunctionText")});

    r.session.Running().SetFunctionLock(SceneCommands::kFileImportLock, false);
    r.session.Device().OnCommand(SceneCommands::ID_IMPORT_SCENE);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(startFolder, r.session.Profile().GetModelConfigFolder());
}

TEST_F(SceneCommandsTest, ExportAddsTheExtensionUnlessThePathEndsInExactlyIni)
{
    struct Case
    {
        const char* chosen;
        const char* written;
    };
    // The comparison is case-sensitive: "/a/scene.INI" does not count as having the extension and
    // gets a second one.
    for (const Case& c : {Case{"/a/scene", "/a/scene.ini"}, Case{"/a/scene.ini", "/a/scene.ini"},
                          Case{"/a/scene.INI", "/a/scene.INI.ini"}}) {
        EXPECT_EQ(SceneCommands::ExportPath(QLatin1String(c.chosen)), QLatin1String(c.written));
    }
    // Chosen without an extension, so the file has to be looked for as backup.ini below.
    const QString chosen = folder.Path(QStringLiteral("backup"));
    dialogs.saveScene = [&](const QString&) -> std::optional<QString> {
        return chosen;
    };
    ScenesRig& r = Rig();
    r.AddWindow(1, {0, 0, 960, 540});
    r.session.Device().OnCommand(SceneCommands::ID_EXPORT_SCENE);
    EXPECT_TRUE(SceneSection::HasValidTag(chosen + QStringLiteral(".ini"),
                                          QStringLiteral("PROCESSOR_TYPE_729")));
}

TEST_F(SceneCommandsTest, TheModelFolderFollowsTheKindAndTheModelCode)
{
    struct Case
    {
        DeviceKind kind;
        ModelCode code;
        const char* folder; // below the program folder
    };
    // An empty folder stands for the program folder itself. It applies to codes without a folder
    // of their own, such as 14 and 110, and to the VideoWall and EdgeBlending rows.
    const Case cases[] = {
        {DeviceKind::Processor, 13, "/706"},    {DeviceKind::Processor, 14, ""},
        {DeviceKind::Processor, 0, ""},         {DeviceKind::Processor, 9, "/727"},
        {DeviceKind::Processor, 30, "/Z9"},     {DeviceKind::Separation, 101, "/3300"},
        {DeviceKind::Separation, 105, "/3700"}, {DeviceKind::Separation, 109, "/3550"},
        {DeviceKind::Separation, 110, ""},      {DeviceKind::VideoWall, 20, ""},
        {DeviceKind::EdgeBlending, 20, ""},
    };
    ScenesRig& r = Rig();
    // The VideoWall kind adds no folder, so the path taken here is the base that each row's folder
    // is appended to.
    r.session.Profile().SetDeviceKind(DeviceKind::VideoWall);
    const QString program = r.session.Profile().GetModelConfigFolder();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        r.session.Profile().SetDeviceKind(c.kind);
        r.session.Profile().SetModelCode(c.code);
        EXPECT_EQ(r.session.Profile().GetModelConfigFolder(), program + QLatin1String(c.folder));
    }
}

TEST_F(SceneCommandsTest, TheApplicationStateCarriesTheWallAsASceneInOneFileReplacement)
{
    ScenesRig& r = Rig();
    r.AddWindow(1, {0, 0, 960, 540});
    r.AddWindow(2, {960, 0, 1920, 1080});
    r.session.Profile().SetDeviceKind(DeviceKind::Processor);
    const QString kindFile = r.session.Profile().KindIniPath();
    const QString section = QStringLiteral("PROCESSOR_CONFIG");
    // The application's own keys and the wall's scene go into one section, which is why the checks
    // below find the tag, rectnum and Device_Model side by side.
    r.session.SaveAppState(kindFile);
    EXPECT_TRUE(SceneSection::HasValidTag(kindFile, section));
    // The default of -1 tells an absent key from a stored 0.
    EXPECT_EQ(ProfileIni::GetInt(kindFile, section, QStringLiteral("rectnum"), -1), 2);
    EXPECT_EQ(ProfileIni::GetInt(kindFile, section, QStringLiteral("Device_Model"), -1), 20);
    const QStringList keys = ProfileIni::KeyNames(kindFile, section);
    EXPECT_LT(keys.indexOf(QStringLiteral("UserMode12_Name")),
              keys.indexOf(QStringLiteral("configFlag")));
}

TEST_F(SceneCommandsTest, ACallRestoresTheBlackScreenAndTheInputTypesAndSwitchesTheRibbon)
{
    modelFrame = &recordingFrame;
    ScenesRig& r = Rig();
    QString section;
    r.session.Profile().DeviceType()->GetProcessorTypeKey(section);
    SceneData scene;
    scene.mode = 2;
    scene.black = 1;
    scene.sourceCount = 4;
    // One input for each case: two with a type, one stored with an empty type, and one whose type
    // key is deleted from the file below. The fifth input, checked at the end, lies beyond
    // sourceCount.
    scene.inputs = {{0, QStringLiteral("HDMI"), 1920, 1080},
                    {0, QStringLiteral("SDI"), 1280, 720},
                    {0, QString(), 0, 0},
                    {0, QStringLiteral("VGA"), 0, 0}};
    ASSERT_TRUE(SceneSection::Write(r.SceneFile(1), section, QString(), scene, true));
    // A type the scene lacks reads as the section's name.
    ASSERT_TRUE(ProfileIni::DeleteKey(r.SceneFile(1), section, QStringLiteral("source4_Type")));
    RecordingModelFrame& frame = recordingFrame;
    // Drops what was recorded while the rig was set up, so the plans examined below stem from the
    // call.
    frame.plans.clear();

    EXPECT_TRUE(r.scenes.Controller().CallScene(r.SceneFile(1)));

    EXPECT_EQ(r.session.Running().BlackScreen(), 1);
    // Inputs stored without a type, or lacking one, keep their own.
    EXPECT_EQ(r.session.InputTypes().Names().mid(0, 5),
              (QStringList{QStringLiteral("HDMI"), QStringLiteral("SDI"), QStringLiteral("DVI"),
                           QStringLiteral("DVI"), QStringLiteral("DVI")}));
    // Model 729 keeps the ordinary switching category, here the one of rights level 2; the
    // input pane may take a plan of its own.
    std::vector<ModelUiPlan> ribbon;
    // Plans without categories are not about the ribbon and are left out, so the count of one
    // holds even if other panes are updated.
    std::copy_if(frame.plans.begin(), frame.plans.end(), std::back_inserter(ribbon),
                 [](const ModelUiPlan& plan) { return !plan.categories.empty(); });
    ASSERT_EQ(ribbon.size(), 1U);
    EXPECT_EQ(ribbon[0].categories, (std::vector<std::pair<int, bool>>{{10, true}, {11, false}}));
    EXPECT_EQ(ribbon[0].activeCategory, 10);
    // What the call restored goes into the next save.
    ASSERT_TRUE(r.scenes.Controller().SaveScene(QString(), section, r.SceneFile(2)));
    EXPECT_EQ(ProfileIni::GetInt(r.SceneFile(2), section, QStringLiteral("black"), -1), 1);
}

// A call sets the monitor mode and the first six values of both output colour records, keeping
// the rest of each record; a save writes what the settings hold.
TEST_F(SceneCommandsTest, ACallSetsTheMonitorModeAndTheOutputColoursThatASaveWrites)
{
    ScenesRig& r = Rig();
    QString section;
    r.session.Profile().DeviceType()->GetProcessorTypeKey(section);
    SceneData scene;
    scene.mode = 2;
    scene.monitorMode = 3;
    scene.outputColours = {{{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}}};
    ASSERT_TRUE(SceneSection::Write(r.SceneFile(1), section, QString(), scene, true));
    // Index 12 is the last of the 13 values and lies beyond the six that a scene carries, so the
    // 99 must outlive the call. Only the second output gets it; the first stays at the defaults.
    OutputColour kept = kDefaultOutputColour;
    kept[12] = 99;
    r.stack.outputColours.SetColour(1, kept);

    EXPECT_TRUE(r.scenes.Controller().CallScene(r.SceneFile(1)));

    EXPECT_EQ(r.stack.monitorMode.Mode(), 3);
    // The first six values come from the scene and the other seven from the default record.
    EXPECT_EQ(r.stack.outputColours.Colour(0),
              (OutputColour{1, 2, 3, 4, 5, 6, 50, 50, 50, 0, 128, 128, 128}));
    EXPECT_EQ(r.stack.outputColours.Colour(1),
              (OutputColour{7, 8, 9, 10, 11, 12, 50, 50, 50, 0, 128, 128, 99}));

    // Changed after the call, so the save shows whether it takes the mode from the settings (1) or
    // from the scene called earlier (3).
    r.stack.monitorMode.SetMode(1);
    ASSERT_TRUE(r.scenes.Controller().SaveScene(QString(), section, r.SceneFile(2)));
    const auto saved = [&](const char* key) {
        return ProfileIni::GetInt(r.SceneFile(2), section, QLatin1String(key), -1);
    };
    // The key suffix counts outputs from 1. bright_R is the first value of a record and contrast_B
    // the sixth, so the scene's records give 1 and 6 for output 1, then 7 and 12 for output 2.
    EXPECT_EQ((std::array{saved("Monitormode"), saved("bright_R_1"), saved("contrast_B_1"),
                          saved("bright_R_2"), saved("contrast_B_2")}),
              (std::array{1, 1, 6, 7, 12}));
}

} // namespace
