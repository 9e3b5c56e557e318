/*
 * Runs console commands while the link is closed and checks that the status bar names the reason
 * nothing was sent, network or serial port, by the connect mode. A table row gives a command, the
 * mode, an optional step that prepares the session and an optional check of what the command still
 * did locally. The fixture builds a whole console on a fake frame that collects the status
 * messages, and one test body runs all the rows.
 */
#include "../osd/ShippedLanguages.h"
#include "../wall/session/SessionRig.h"
#include "RecordingMessageBox.h"
#include "SessionChannel.h"
#include "TestDataFolder.h"
#include "app/Console.h"
#include "osd/OsdController.h"
#include "scenes/ScenePersistence.h"
#include "settings/DeviceSyncCommand.h"
#include "settings/FactoryDefaultCommand.h"
#include "settings/OpenWindowCommand.h"
#include "settings/OutputPlaybackCommands.h"
#include "wall/commands/WallCommands.h"
#include "wall/commands/WindowStackCommands.h"
#include "wall/model/CBMPPicture.h"
#include "wall/view/CMURALINEView.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// A command run with the link never opened: what it still does on the console, and the reason
// the status bar gives for sending nothing.
struct ClosedLinkRow
{
    const char* name;
    int command;
    bool serial;
    std::function<void(WallSession&)> prepare;
    std::function<bool(WallSession&)> keptLocally;
};

// The message is compared in full, so a change of its wording has to be made here too.
const QString kNetworkReason =
    QStringLiteral("Nothing was sent to the device. The network is not connected!");
const QString kSerialReason =
    QStringLiteral("Nothing was sent to the device. The serial port is not open!");

void AddPicture(WallSession& session)
{
    session.Wall().m_pPictureList->Append(std::make_unique<CBMPPicture>(
        0, 0, 64, 32, 1, 0, 1, 4, 1, 0, 0, true, 0, 0, 0, 0, QString()));
}

class LinkClosedCommandsTest : public testing::TestWithParam<ClosedLinkRow>
{
protected:
    // The languages go in before the console is built. The environment holds pointers to
    // persistence and frame, which are declared before view and so outlive it.
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(InstallShippedLanguages(folder));
        ViewEnvironment environment;
        environment.persistence = &persistence;
        environment.frameServices = &frame;
        view = std::make_unique<Console>(environment);
        view->View().resize(1000, 600);
        view->Session().Wall().m_screenLayout.maxWindows = 16;
        // Grabbing renders the widget, so layout and painting have run once before a command
        // arrives.
        view->View().grab();
        // A command that asks for confirmation gets OK, so that it goes on to the point of
        // sending.
        boxes.SetAnswer(MessageBoxSeam::IDOK);
    }

    TestDataFolder folder;
    ScenePersistence persistence;
    FakeFrameTrees frame;
    RecordingMessageBox boxes;
    std::unique_ptr<Console> view;
};

} // namespace

TEST_P(LinkClosedCommandsTest, TheStatusBarSaysWhyNothingWasSent)
{
    const ClosedLinkRow& row = GetParam();
    WallSession& session = view->Session();
    SessionChannel(session.Device()).SetConnectMode(row.serial ? 1 : 0);
    if (row.prepare) {
        row.prepare(session);
    }
    // Messages from building the console or from prepare must not count, as the check below reads
    // the last message of the command itself. The list is tested for being empty first because
    // back() needs an element.
    frame.statusMessages.clear();
    view->OnCommand(row.command);
    ASSERT_FALSE(frame.statusMessages.isEmpty());
    EXPECT_EQ(frame.statusMessages.back(), row.serial ? kSerialReason : kNetworkReason);
    // An empty function means the row has nothing to check on the console; calling an empty
    // std::function would throw.
    if (row.keptLocally) {
        EXPECT_TRUE(row.keptLocally(session));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Commands, LinkClosedCommandsTest,
    testing::Values(
        ClosedLinkRow{"Sync", DeviceSyncCommand::ID_SYNC_DEVICE, false, {}, {}},
        // The window stays on the wall, as one drawn with the link closed does.
        ClosedLinkRow{"OpenWin",
                      OpenWindowCommand::ID_OPEN_WINDOW,
                      false,
                      {},
                      [](WallSession& session) {
                          return session.Wall().m_pWindowList->Count() == 1;
                      }},
        ClosedLinkRow{"OpenWinOverSerial", OpenWindowCommand::ID_OPEN_WINDOW, true, {}, {}},
        ClosedLinkRow{"FactoryDefault", FactoryDefaultCommand::ID_FACTORY_DEFAULT, false, {}, {}},
        ClosedLinkRow{"OutputTiming", WallCommands::ID_OUTPUT_TIMING, true, {}, {}},
        // The settings commands' one send.
        ClosedLinkRow{"BlackScreen", OutputPlaybackCommands::ID_BLACK_SCREEN, false, {}, {}},
        ClosedLinkRow{"CloseAllWindows",
                      WindowStackCommands::ID_CLOSE_ALL,
                      false,
                      {},
                      [](WallSession& session) {
                          return session.Wall().m_pWindowList->IsEmpty();
                      }},
        // The layer is closed on the console and stored all the same.
        ClosedLinkRow{"CloseOsd", OsdController::ID_CLOSE_OSD, false, AddPicture,
                      [](WallSession& session) {
                          return !session.OsdFlags().OsdOpen();
                      }}),
    [](const testing::TestParamInfo<ClosedLinkRow>& row) { return row.param.name; });
