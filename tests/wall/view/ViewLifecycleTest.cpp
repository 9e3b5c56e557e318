/*
 * Follows a view from construction to destruction over a temporary data folder: the state it
 * starts in, what it takes from the ini files, what it writes back on closing, and how resets,
 * commands and a change of device kind move its state. The fixture owns the folder, the
 * persistence and a fake of the frame's trees, and the views it makes point at them, so a view
 * must be gone before the fixture is. Stored files are written before the view is made, because it
 * reads them while it starts. One test drives the view's timers alone, without a view.
 */
#include "ProfileIni.h"
#include "TestDataFolder.h"
#include "models/ModelFactory.h"
#include "scenes/ScenePersistence.h"
#include "wall/view/CMURALINEView.h"
#include "wall/view/ViewFrameServices.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>

#include <gtest/gtest.h>

#include <array>
#include <csignal>
#include <memory>
#include <utility>
#include <vector>

namespace {

// The main frame's trees: one source tree whose top-level texts the test sets.
class FakeFrameTrees : public ViewFrameServices
{
public:
    // Only the default source tree has texts. Any other id gets an empty list, and ItemCount,
    // which is built on this method, then gives 0.
    QStringList TopLevelTexts(int treeId) const override
    {
        return treeId == CMURALINEView::kSourceTreeDefault ? texts : QStringList();
    }
    int ItemCount(int treeId, bool) const override { return TopLevelTexts(treeId).size(); }
    bool IsChildItem(int, int) const override { return false; }
    void ShowLinkStatus(bool connected) override { linkShown = connected; }
    void SetModelCode(int code) override { modelCode = code; }

    QStringList texts;
    bool linkShown = false;
    int modelCode = -1;
};

// The tests keep their views in local variables, which go before the fixture's members do, so the
// pointers in the environment stay valid through the view's closing work.
class ViewLifecycleTest : public testing::Test
{
protected:
    std::unique_ptr<CMURALINEView> MakeView()
    {
        ViewEnvironment environment;
        environment.persistence = &persistence;
        environment.frameServices = &trees;
        return std::make_unique<CMURALINEView>(environment);
    }
    // The section in which model 9 keeps its signal names, for a language suffix such as "_E" or
    // "_C". It comes from the device type itself, so the tests write and read the same place as
    // the view.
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

// No file is written first, so all values checked here are built-in defaults.
TEST_F(ViewLifecycleTest, FreshStartIsThe727NOnWallOneInEnglishAndUnconnected)
{
    const auto view = MakeView();
    const DeviceStateMirror& state = view->m_link.m_state;
    EXPECT_EQ(state.m_deviceKind, DeviceKind::Processor);
    EXPECT_EQ(state.m_modelCode, 9);
    ASSERT_NE(view->m_pDeviceType, nullptr);

    // The expected grid is taken from the model's own default layout, not from literals, so a
    // changed default does not break the comparison.
    ScreenLayout expected;
    CreateDeviceType(9)->GetDefaultLayout(expected);
    const ScreenLayout& layout = view->m_wall.m_screenLayout;
    EXPECT_EQ(layout.rows, expected.rows);
    EXPECT_EQ(layout.columns, expected.columns);
    EXPECT_EQ(layout.resolutionIndex, expected.resolutionIndex);
    EXPECT_EQ(layout.cellWidthTexts, expected.cellWidthTexts);
    EXPECT_EQ(layout.currentWall, 1);
    EXPECT_EQ(layout.previousWall, 1);
    // The device-state reset shows the wall at scale 10 with no scroll extent.
    EXPECT_EQ(layout.zoomX, 10);
    EXPECT_EQ(layout.scrollWidth, 0);

    EXPECT_TRUE(view->m_wall.m_pWindowList->IsEmpty());
    EXPECT_TRUE(view->m_wall.m_pPictureList->IsEmpty());
    EXPECT_EQ(view->m_wall.m_pSelectedWindow, nullptr);
    EXPECT_EQ(view->m_language, 0);
    EXPECT_EQ(view->m_names.m_signalNames[0], QLatin1String("Signal Source 1"));
    EXPECT_EQ(view->m_names.m_sceneNames[11], QLatin1String("User Mode 12"));
    EXPECT_FALSE(view->m_link.IsLinkOpen());
    EXPECT_EQ(view->m_link.m_connection.m_connected, 0);

    // The screen groups: group 1 carries the layout's grid, the others 1 x 1, all at 1080p60.
    const ScreenGroupInfo first = view->m_wall.GetScreenGroup(1);
    // Groups are asked for by number from 1 to 8. Number 9 lies past the last one and gives a
    // default-constructed record instead of failing.
    EXPECT_TRUE(first.enabled);
    EXPECT_EQ(first.columnCountText, QString::number(expected.columns));
    EXPECT_EQ(first.pixelClockKHz, 148500);
    const ScreenGroupInfo eighth = view->m_wall.GetScreenGroup(8);
    EXPECT_FALSE(eighth.enabled);
    EXPECT_EQ(eighth.rowCountText, QLatin1String("1"));
    EXPECT_EQ(eighth.hBackPorch, 148);
    EXPECT_EQ(view->m_wall.GetScreenGroup(9), ScreenGroupInfo{});

    // The arrays are larger than the part in use: 24 inputs, index 0 to 23, carry the layout's
    // cell width, and index 24 stays 0. In the same way the signal flags are set up to index 7 and
    // clear from index 8.
    EXPECT_EQ(state.m_inputWidths[23], expected.cellWidth);
    EXPECT_EQ(state.m_inputWidths[24], 0);
    EXPECT_EQ(view->m_inputTypeNames.Names().size(), 24);
    EXPECT_EQ(view->m_inputTypeNames.Names().value(23), QLatin1String("DVI"));
    EXPECT_EQ(view->m_wall.m_signalFlags[7], 1);
    EXPECT_EQ(view->m_wall.m_signalFlags[8], 0);
    EXPECT_EQ(view->m_tools.m_programs[9].number, 9);
    // A full frame of 1920 x 1080 pixels at three bytes each, 6220800 bytes, is allocated from the
    // start.
    EXPECT_EQ(view->m_tools.m_previewFrame.size(), 1920u * 1080u * 3u);
    EXPECT_EQ(state.m_kindIniSection, QLatin1String("PROCESSOR_CONFIG"));
    EXPECT_TRUE(state.m_kindIniPath.endsWith(QLatin1String("/Config/ConfigInfo_P.ini")));
}

TEST_F(ViewLifecycleTest, StartsInTheStoredLanguageWithTheStoredNames)
{
    folder.Write(QStringLiteral("Config/Config.ini"), "[Language]\nLanguage=1\n");
    // Only the second name is stored. Key signal_C2 lands at index 1, while index 0 has no key and
    // falls back to the default of the stored language.
    folder.Write(
        QStringLiteral("727/Config/Setting.ini"),
        ("[" + SignalSection727N(QStringLiteral("_C")) + "]\nsignal_C2=Camera\n").toUtf8());
    // The device-kind file is a record of the last state; the model is the device's to say.
    folder.Write(QStringLiteral("Config/ConfigInfo_P.ini"), "[PROCESSOR_CONFIG]\nDevice_Model=5\n");
    const auto view = MakeView();
    EXPECT_EQ(view->m_language, 1);
    EXPECT_EQ(view->m_names.m_signalNames[1], QLatin1String("Camera"));
    EXPECT_EQ(view->m_names.m_signalNames[0], QStringLiteral("信号源 1"));
    EXPECT_EQ(view->m_link.m_state.m_modelCode, 9);
}

TEST_F(ViewLifecycleTest, ClosingSavesNamesAndStateWithoutAConnection)
{
    // Two names are enough to show that the fake's texts, not the defaults, reach the file.
    trees.texts = {QStringLiteral("Stage"), QStringLiteral("Desk")};
    // The view is made and destroyed in one statement, so whatever the files hold afterwards was
    // written by starting and closing alone.
    MakeView().reset();
    const QString setting = folder.Path(QStringLiteral("727/Config/Setting.ini"));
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
    // The fake tree holds two texts, and its ItemCount passes that number on.
    EXPECT_EQ(kindKey("nSourceNum"), QLatin1String("2"));
    // The last of the twelve mode names, index 11 in memory, has the number 12 in its key.
    EXPECT_EQ(kindKey("UserMode12_Name"), QLatin1String("User Mode 12"));
}

TEST_F(ViewLifecycleTest, ClosingStopsARunningMonitorReceiver)
{
    auto view = MakeView();
    auto receiver = std::make_unique<QProcess>();
    // A child process that runs far longer than the test needs, so it cannot have ended by itself
    // when the check comes.
    receiver->start(QStringLiteral("sleep"), {QStringLiteral("30")});
    ASSERT_TRUE(receiver->waitForStarted(5000));
    // Read now because the next line moves the process object into the view, after which the local
    // pointer is empty.
    const qint64 pid = receiver->processId();
    view->m_monitorReceiver.Adopt(std::move(receiver));
    EXPECT_EQ(view->m_monitorReceiver.m_startCount, 1);
    view.reset();
    // Signal 0 delivers nothing and only asks whether the process exists. An ended child that
    // nobody has waited for still counts as existing, so the view must have both stopped the
    // receiver and collected it.
    EXPECT_NE(::kill(static_cast<pid_t>(pid), 0), 0) << "the receiver outlived the view";
}

TEST_F(ViewLifecycleTest, TheDeviceStateResetRestoresTheWallDrawingsPointerState)
{
    const auto view = MakeView();
    WallState& wall = view->m_wall;
    // Each value is moved away from its reset value first, or the checks below would pass without
    // a reset. Input selection and window modify reset to true, so these two start as false.
    wall.m_selectedLayer = wall.m_layerCounter = 4;
    wall.m_canvasZoom = wall.m_gridPenWidth = 3;
    wall.m_ctrlDown = wall.m_shiftDown = true;
    wall.m_inputSelection = false;
    view->m_windowModify = false;
    wall.m_positionLock = true;
    wall.m_gridPenColour = 0xFF;
    wall.m_screenLayout.currentWall = wall.m_screenLayout.previousWall = 5;
    wall.m_selectionMarks[7] = 1;
    view->m_tools.m_livePreview = true;

    // The reset belongs to the device state but takes the view, through which it also reaches the
    // wall and the tools.
    view->m_link.m_state.ResetDeviceSettings(*view);

    // Selection and layer counter go back to 0, while canvas zoom and pen width go back to 1.
    EXPECT_EQ((std::array{wall.m_selectedLayer, wall.m_layerCounter, wall.m_canvasZoom,
                          wall.m_gridPenWidth}),
              (std::array{0, 0, 1, 1}));
    EXPECT_EQ((std::array{wall.m_ctrlDown, wall.m_shiftDown, wall.m_inputSelection,
                          view->m_windowModify}),
              (std::array{false, false, true, true}));
    EXPECT_FALSE(wall.m_positionLock);
    EXPECT_EQ(wall.m_gridPenColour, 0u);
    EXPECT_EQ(wall.m_screenLayout.currentWall, 1);
    EXPECT_EQ(wall.m_screenLayout.previousWall, 1);
    EXPECT_EQ(wall.m_selectionMarks[7], 0);
    EXPECT_FALSE(view->m_tools.m_livePreview);
}

TEST_F(ViewLifecycleTest, ReplacingTheSelectedWindowMovesTheSelection)
{
    const auto view = MakeView();
    WallState& wall = view->m_wall;
    WindowRecord record;
    record.wallNumber = 1;
    record.windowNumber = 1;
    wall.m_pWindowList->Append(std::make_unique<CRectangle>(record));
    record.windowNumber = 2;
    // The list owns the window and Append hands back a plain pointer to it. The selection is such
    // a pointer, so it has to be moved or cleared whenever the list lets go of that window.
    wall.m_pSelectedWindow = wall.m_pWindowList->Append(std::make_unique<CRectangle>(record));

    record.attributes.freeze = 1;
    // The index counts from 0, so 1 means the window with number 2, which is the selected one. The
    // record still carries that number from above, now with freeze set.
    CRectangle* replaced = wall.ReplaceWindow(1, std::make_unique<CRectangle>(record));
    ASSERT_NE(replaced, nullptr);
    EXPECT_EQ(wall.m_pSelectedWindow, replaced);
    EXPECT_EQ(wall.m_pWindowList->At(1), replaced);
    EXPECT_EQ(wall.m_pWindowList->Count(), 2);
    // With two windows, index 2 is one past the end: nothing is replaced and the result is null.
    EXPECT_EQ(wall.ReplaceWindow(2, std::make_unique<CRectangle>(record)), nullptr);

    // Removing the selected window must also clear the selection, which would otherwise point at a
    // window no longer in the list.
    wall.RemoveWindow(1);
    EXPECT_EQ(wall.m_pSelectedWindow, nullptr);
    EXPECT_EQ(wall.m_pWindowList->Count(), 1);
}

TEST_F(ViewLifecycleTest, ConnectionReminderTogglesItsKeyAndTimer)
{
    const auto view = MakeView();
    // The test relies on the switch being on at the start, since the command flips it: the first
    // call must give 0 and no timer, the second 1 and a running timer.
    ASSERT_TRUE(view->m_link.m_state.m_connectStateSwitch);
    view->OnCommand(CMURALINEView::ID_CONNECT_STATE_SWITCH);
    const QString modelConfig = folder.Path(QStringLiteral("727/Config/Config.ini"));
    EXPECT_FALSE(view->m_link.m_state.m_connectStateSwitch);
    EXPECT_EQ(ProfileIni::GetInt(modelConfig, QStringLiteral("Infomation"),
                                 QStringLiteral("ConnectStateSwitch"), -1),
              0);
    EXPECT_FALSE(view->m_connect->m_connector.IsReminderActive());
    view->OnCommand(CMURALINEView::ID_CONNECT_STATE_SWITCH);
    EXPECT_EQ(ProfileIni::GetInt(modelConfig, QStringLiteral("Infomation"),
                                 QStringLiteral("ConnectStateSwitch"), -1),
              1);
    EXPECT_TRUE(view->m_connect->m_connector.IsReminderActive());
    // A command without a handler is ignored.
    view->OnCommand(1);
}

TEST_F(ViewLifecycleTest, UserCommandRunsTheAccountDialogInTheViewsLanguage)
{
    folder.Write(QStringLiteral("Config/Config.ini"), "[Language]\nLanguage=2\n");
    std::vector<std::pair<int, QWidget*>> opened;
    ViewEnvironment environment;
    environment.persistence = &persistence;
    // Records the arguments and opens nothing, so the command returns at once and no event loop is
    // needed.
    environment.accountDialog = [&opened](int language, QWidget* parent) {
        opened.emplace_back(language, parent);
    };
    CMURALINEView view(environment);
    view.OnCommand(CMURALINEView::ID_USER_ADMIN);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].first, 2);
    // The view itself is the dialog's parent.
    EXPECT_EQ(opened[0].second, &view);

    // Without a dialog handed in, the command does nothing.
    MakeView()->OnCommand(CMURALINEView::ID_USER_ADMIN);
}

TEST(ViewTimersTest, ATimerTicksWithItsNumberUntilStopped)
{
    ViewTimers timers;
    std::vector<int> ticks;
    QObject::connect(&timers, &ViewTimers::Timeout, [&](int id) { ticks.push_back(id); });
    timers.Start(ViewTimers::kDisplayPreview, 5);
    EXPECT_TRUE(timers.IsActive(ViewTimers::kDisplayPreview));
    EXPECT_FALSE(timers.IsActive(ViewTimers::kSourceSwitchFrame));
    QElapsedTimer clock;
    clock.start();
    // Ends at the second tick or after five seconds, so a timer that does not fire makes the count
    // below fail instead of hanging the test.
    while (ticks.size() < 2 && clock.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    timers.Stop(ViewTimers::kDisplayPreview);
    // This timer was not started; stopping it must be harmless.
    timers.Stop(ViewTimers::kFactoryResetWait);
    EXPECT_FALSE(timers.IsActive(ViewTimers::kDisplayPreview));
    // Fatal on purpose, because the next line reads the first element.
    ASSERT_GE(ticks.size(), 2u);
    EXPECT_EQ(ticks[0], ViewTimers::kDisplayPreview);
}

TEST_F(ViewLifecycleTest, TheSeparationWallTakesItsKindFileAndTheFamilysLimits)
{
    const auto view = MakeView();
    // Set by hand in place of a device's answer; the setup that follows works on the model code
    // already in the state.
    view->m_link.m_state.m_modelCode = 103;
    view->m_connect->SetupSeparationWall();
    const DeviceStateMirror& state = view->m_link.m_state;
    EXPECT_EQ(state.m_deviceKind, DeviceKind::Separation);
    EXPECT_TRUE(state.m_kindIniPath.endsWith(QLatin1String("/Config/ConfigInfo_S.ini")));
    EXPECT_EQ(state.m_kindIniSection, QLatin1String("SPLICE_CONFIG"));
    EXPECT_EQ(view->m_tools.m_usableSources, 8);
    EXPECT_EQ(view->m_tools.m_usableCores, 16);
    EXPECT_EQ(view->m_wall.m_screenLayout.maxWindowsPerOutput, 2);
    EXPECT_EQ(view->m_wall.m_screenLayout.cardCount, 1);
    // The tree id follows the device kind, so the view now looks for its sources in another of the
    // frame's trees.
    EXPECT_EQ(view->GetSourceTreeId(), CMURALINEView::kSourceTreeSeparation);

    // Going back to the processor kind must undo both the kind and its ini section. The variable
    // state is a reference to the live object, so the checks below see the new values.
    view->m_connect->ApplyProcessorKind();
    EXPECT_EQ(state.m_deviceKind, DeviceKind::Processor);
    EXPECT_EQ(state.m_kindIniSection, QLatin1String("PROCESSOR_CONFIG"));
}
