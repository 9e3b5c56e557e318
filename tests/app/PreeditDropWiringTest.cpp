/*
 * Drops a display-pane thumbnail on the wall and checks who takes it, the pre-edit pane or the
 * live wall. The fixture joins frame, console and live-mode commands, takes a model and draws one
 * window; the test then sends the same drop with live mode open and again with it closed. Both
 * drops hit the middle of that window, so its source number shows whether the live wall reacted.
 */
#include "RecordingMessageBox.h"
#include "TestDataFolder.h"
#include "ViewMouse.h"
#include "app/Console.h"
#include "app/ConsoleWiring.h"
#include "app/MainFrameServices.h"
#include "commands/CommandRegistry.h"
#include "models/ModelCodes.h"
#include "preedit/LiveModeCommands.h"
#include "scenes/ScenePersistence.h"
#include "shell/frame/CMainFrame.h"
#include "shell/frame/CPreeditOutlookPane.h"
#include "shell/frame/MainFrameModelUi.h"
#include "sources/dialogs/VgaAutoDialogs.h"
#include "sources/edid/EdidBurnSelection.h"
#include "wall/commands/DropSource.h"
#include "wall/model/CRectangle.h"
#include "wall/view/CMURALINEView.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

// The main frame, the console and the pre-edit pane wired as the program wires them, on a 729
// with one window drawn in the middle of the wall; no link is open.
class PreeditDropWiringTest : public testing::Test
{
protected:
    void SetUp() override
    {
        frame.AttachCommands(registry);
        ViewEnvironment environment;
        environment.persistence = &persistence;
        environment.frameLabels = &frame;
        environment.frameServices = &services;
        environment.commands = &registry;
        environment.models.frame = &modelUi;
        WallEnvironment wall;
        wall.displayPane = &services;
        console = std::make_unique<Console>(environment, wall);
        frame.AttachView(&console->View());
        const ProgramParts parts{frame,
                                 services,
                                 persistence,
                                 registry,
                                 vgaDialogs,
                                 edidBurn,
                                 {&modelUi, nullptr},
                                 [this] {
                                     // Looks the console up at each call, so the callback follows
                                     // the member and yields null once TearDown has reset it.
                                     return console.get();
                                 }};
        // Needs the finished console, which it takes by reference; the returned commands are kept
        // for as long as the test runs.
        liveMode = ConsoleWiring::WirePreedit(*console, parts, wall);

        console->OnCommand(Model729Command());
        // Also catches a failed search in Model729Command, whose 0 would leave the console without
        // model code 20.
        ASSERT_EQ(console->Session().Profile().Model(), 20);
        frame.resize(1800, 1200);
        CMURALINEView& view = console->View();
        console->Session().Wall().m_screenLayout.maxWindows = 16;
        // Rendering makes Qt settle pending layout without the window being shown, so the
        // rectangle read next has its final size.
        view.grab();
        middle = view.rect().center();
        // The drag spans 120 by 80 pixels with middle at its centre, so a later drop at middle
        // falls inside the new window.
        DragWithLeftButton(view, middle - QPoint(60, 40), middle + QPoint(60, 40));
        ASSERT_EQ(Windows().Count(), 1);
    }

    void TearDown() override
    {
        // The live-mode commands were wired over the console, so they go first.
        liveMode.reset();
        console.reset();
    }

    static int Model729Command()
    {
        for (int command = WallSession::ID_FIRST_MODEL; command <= WallSession::ID_LAST_MODEL;
             ++command) {
            // A command without a model code gives an empty optional, which never equals 20, so
            // the search passes over it.
            if (ModelCodeFromCommand(command) == std::optional<ModelCode>(20)) {
                return command;
            }
        }
        return 0;
    }

    // Thumbnail 3 of the display pane (card 3, input 3) dropped on the wall at the view point.
    void DropThumbnail(QPoint at)
    {
        // The events keep only a pointer to the data; it can live on the stack because sendEvent
        // returns after the event is handled.
        QMimeData data;
        DropSourceMime::Write(DropSource{3, 1, 3}, data);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&console->View(), &enter);
        QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&console->View(), &drop);
        // A failed ASSERT leaves only this helper; the calling test would run on.
        ASSERT_TRUE(drop.isAccepted());
    }

    const WindowList& Windows() { return *console->Session().Wall().m_pWindowList; }
    // Needs at least one window, which SetUp asserts.
    int WallSource() { return Windows().At(0)->GetSource().sourceNumber; }

    TestDataFolder folder;
    RecordingMessageBox boxes;
    ScenePersistence persistence;
    CommandRegistry registry;
    // Declared before the members built over it, since members are constructed in this order and
    // destroyed in reverse.
    CMainFrame frame{0, nullptr};
    MainFrameModelUi modelUi{frame};
    MainFrameServices services{frame};
    VgaAutoDialogs vgaDialogs{&frame};
    EdidBurnSelection edidBurn;
    std::unique_ptr<Console> console;
    std::unique_ptr<LiveModeCommands> liveMode;
    QPoint middle;
};

// While the operator edits offline, a thumbnail dropped on the wall goes to the pre-edit pane at
// the same place on the screen; the live wall keeps its sources. Without live mode the wall's
// window takes the thumbnail's source.
TEST_F(PreeditDropWiringTest, ADropGoesToThePreeditPaneWhileLiveModeIsOpen)
{
    CPreeditOutlookPane& pane = *frame.PreeditPane();
    const int source = WallSource();
    console->OnCommand(LiveModeCommands::ID_OPEN_LIVE);
    ASSERT_TRUE(pane.Pane().m_liveMode);
    const QPoint at = middle;
    DropThumbnail(at);
    EXPECT_EQ(WallSource(), source);
    // The view and the pane have different origins, so the drop point goes through screen
    // coordinates before it is compared.
    EXPECT_EQ(pane.Pane().Wall().m_lastMousePoint,
              pane.mapFromGlobal(console->View().mapToGlobal(at)));

    console->OnCommand(LiveModeCommands::ID_CLOSE_LIVE);
    ASSERT_FALSE(pane.Pane().m_liveMode);
    DropThumbnail(at);
    // Checks only that the source changed, so the window must not start out on the thumbnail's
    // source.
    EXPECT_NE(WallSource(), source);
}

} // namespace
