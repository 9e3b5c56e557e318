/*
 * Builds the real main frame and checks what passes between it and the view. The view reaches the
 * frame's trees, status bar and display pane through MainFrameServices, which some tests call
 * directly with no view at all; in the other direction the frame reaches the view by ribbon
 * commands and the command registry. Every test makes its data folder before the frame, and where
 * there is a view it is made after the frame and destroyed before it, because the view still uses
 * the frame's trees while it closes.
 */
#include "DeviceSimulator.h"
#include "HexBytes.h"
#include "LoopbackViewSetup.h"
#include "ProfileIni.h"
#include "SpinEventLoop.h"
#include "TestDataFolder.h"
#include "app/Console.h"
#include "app/MainFrameServices.h"
#include "app/ProgramDialogs.h"
#include "commands/CommandRegistry.h"
#include "link/session/DeviceConnector.h"
#include "models/ModelFactory.h"
#include "ribbon/Ribbon.h"
#include "ribbon/RibbonCategory.h"
#include "scenes/ScenePersistence.h"
#include "shell/accounts/CAdminManagerDlg.h"
#include "shell/frame/CDisplayOutlookPane.h"
#include "shell/frame/CMainFrame.h"
#include "shell/frame/FrameStatusBar.h"
#include "shell/frame/RibbonLayout.h"
#include "wall/sources/SourceTreeIds.h"
#include "wall/view/CMURALINEView.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

// The view in the real frame: it counts and names the sources from the frame's source tree, and
// saves the tree's texts when it goes while the frame is whole.
TEST(ViewFrameWiringTest, ViewReadsAndSavesTheFramesSourceTree)
{
    TestDataFolder folder;
    ScenePersistence persistence;
    CMainFrame frame(0, nullptr);
    MainFrameServices trees(frame);
    ViewEnvironment environment;
    environment.persistence = &persistence;
    environment.frameLabels = &frame;
    environment.frameServices = &trees;
    // Held by a raw pointer so that the test picks the moment of destruction: the delete below has
    // to run while the frame and its services still exist, and before the settings file is read.
    auto* view = new Console(environment);
    frame.AttachView(&view->View());

    QTreeWidget* sourceTree = frame.FindTree(SourceTreeIds::ID_SOURCE_TREE);
    ASSERT_NE(sourceTree, nullptr);
    EXPECT_EQ(view->Session().GetSourceTreeItemCount(), sourceTree->topLevelItemCount());
    // The view named the frame's trees when it was made.
    EXPECT_EQ(sourceTree->topLevelItem(5)->text(0), QLatin1String("Signal Source 6"));
    // Rows count from 0 and the default names from 1, so row 0 is mode 1 and row 15 is OSD 16.
    EXPECT_EQ(frame.FindTree(SourceTreeIds::ID_USER_MODE_TREE)->topLevelItem(0)->text(0),
              QLatin1String("1.User Mode 1"));
    EXPECT_EQ(frame.FindTree(SourceTreeIds::ID_OSD_TREE)->topLevelItem(15)->text(0),
              QLatin1String("OSD 16"));
    // Makes the fourth source current in the widget alone. The view is expected to answer from the
    // tree's current item, with no command sent in between.
    sourceTree->setCurrentItem(sourceTree->topLevelItem(3));
    EXPECT_EQ(view->Session().SourceTrees().GetSelectedSource(), (SourceRef{0, 4, 3, 0, 0}));
    // The new name goes into the tree's row only; nothing is called on the view. The file is
    // expected to hold it once the view is gone.
    sourceTree->topLevelItem(1)->setText(0, QStringLiteral("Desk"));
    delete view;

    QString section;
    // The names are stored under a section that depends on the model and the language suffix.
    // Asking device type 9, the model of a fresh view, for it keeps the test free of a spelled-out
    // section name; the call fills the variable that the checks below read.
    CreateDeviceType(9)->GetSignalNameSection(section, QStringLiteral("_E"), true);
    const QString setting = folder.Path(QStringLiteral("727/Config/Setting.ini"));
    // Keys count from 1, so the text of row 1 is stored as signal_E2.
    EXPECT_EQ(ProfileIni::GetString(setting, section, QStringLiteral("signal_E2")),
              QLatin1String("Desk"));
    // A row nobody edited is saved as well, with the text the tree shows for it.
    EXPECT_EQ(ProfileIni::GetString(setting, section, QStringLiteral("signal_E1")),
              sourceTree->topLevelItem(0)->text(0));
}

// The tour pages hold the tour trees, and the view sees which page is active.
TEST(ViewFrameWiringTest, TheTourTreesAndTheActivePage)
{
    TestDataFolder folder;
    CMainFrame frame(0, nullptr);
    MainFrameServices services(frame);
    for (const int id : {SourceTreeIds::ID_LAYOUT_LOOP_TREE, SourceTreeIds::ID_SOURCE_GROUP_TREE}) {
        // A tour tree that is present but empty must still be found: a null result means that the
        // frame has no such tree, not that the tree has no rows.
        const FrameTree* tree = services.FindTree(id);
        ASSERT_NE(tree, nullptr) << id;
        EXPECT_EQ(tree->RootCount(), 0);
    }
    frame.ShowOutlookPage(SourceTreeIds::kSourceGroupPage, true);
    frame.ActivateOutlookPage(SourceTreeIds::kSourceGroupPage);
    EXPECT_EQ(services.ActiveOutlookPage(), SourceTreeIds::kSourceGroupPage);
    // An id that belongs to no tree gives null, so callers have to check the result.
    EXPECT_EQ(services.FindTree(12345), nullptr);
}

// The label is read before any report, after a link and after its loss, so the text for no link is
// both the starting state and the one the pane returns to.
TEST(ViewFrameWiringTest, TheStatusBarShowsTheLinkState)
{
    TestDataFolder folder;
    CMainFrame frame(0, nullptr);
    MainFrameServices services(frame);
    const auto* state =
        qobject_cast<QLabel*>(frame.StatusBar()->FindElement(CMainFrame::ID_STATUS_LINK_STATE));
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->text(), QLatin1String("DisConnect!"));
    services.ShowLinkStatus(true);
    EXPECT_EQ(state->text(), QLatin1String("Connect Success!"));
    services.ShowLinkStatus(false);
    EXPECT_EQ(state->text(), QLatin1String("DisConnect!"));
    // The model code passes through the services into the frame, which keeps it.
    services.SetModelCode(20);
    EXPECT_EQ(frame.ModelCode(), 20);
}

// "User" on the frame's ribbon reaches the view, which opens the program's account dialog over
// itself, in its language, on the data folder's accounts.
TEST(ViewFrameWiringTest, TheUserButtonOpensTheAccountDialog)
{
    TestDataFolder folder;
    folder.Write(QStringLiteral("Config/Config.ini"), "[Language]\nLanguage=1\n");
    // The account file is a chain: a count, a numbered entry that names a section, and that
    // section with the account's own values. The name "ops" is what the first cell of the dialog's
    // list must show.
    folder.Write(QStringLiteral("Config/UserConfig.ini"),
                 "[UserNum]\nUserNum=1\n[UserInfo]\nUserInfo1=UserInfo-ops\n"
                 "[UserInfo-ops]\nName=ops\nPassword=x\nType=2\n");
    CMainFrame frame(0, nullptr);
    ViewEnvironment environment;
    // The view supplies its language and itself as the parent; the user type is fixed here.
    environment.accountDialog = [](int language, QWidget* parent) {
        ProgramDialogs::Accounts(language, kUserTypeAdministrator, parent);
    };
    environment.accountsAllowed = [] {
        return true;
    };
    const auto view = std::make_unique<Console>(environment);
    frame.AttachView(&view->View());
    // Without this connection a click on the ribbon would end in the frame's signal, as this test
    // gives the frame no registry.
    QObject::connect(&frame, &CMainFrame::RibbonCommand, &view->View(), &CMURALINEView::OnCommand);

    bool shown = false;
    QString title;
    QString firstName;
    bool overTheView = false;
    // Queued before the click because the dialog is modal: click() returns only when the dialog
    // has closed, and the timer fires inside the dialog's own event loop. The lambda only records
    // what it sees, and the checks follow after the click.
    QTimer::singleShot(0, &view->View(), [&] {
        if (const auto* dialog =
                qobject_cast<CAdminManagerDlg*>(QApplication::activeModalWidget())) {
            shown = true;
            title = dialog->windowTitle();
            firstName =
                dialog->Control<QTableWidget>(CAdminManagerDlg::IDC_LIST)->item(0, 0)->text();
            overTheView = dialog->parentWidget() == &view->View();
        }
        // Closes whatever modal widget is up, even one of another type; otherwise a wrong dialog
        // would keep click() from returning and the test would hang instead of failing.
        if (QWidget* modal = QApplication::activeModalWidget()) {
            modal->close();
        }
    });
    auto* button = qobject_cast<QAbstractButton*>(
        frame.RibbonBar()->FindByCommand(WallSession::ID_USER_ADMIN, false));
    ASSERT_NE(button, nullptr);
    button->click();
    ASSERT_TRUE(shown);
    EXPECT_EQ(title, QStringLiteral("用户管理-ADMIN"));
    EXPECT_EQ(firstName, QLatin1String("ops"));
    EXPECT_TRUE(overTheView);
}

// The ribbon's language combo switches the view and the frame to the language chosen in it.
TEST(ViewFrameWiringTest, TheLanguageComboSwitchesTheViewAndTheFrame)
{
    TestDataFolder folder;
    ScenePersistence persistence;
    CommandRegistry registry;
    CMainFrame frame(0, nullptr);
    frame.AttachCommands(registry);
    MainFrameServices trees(frame);
    ViewEnvironment environment;
    environment.persistence = &persistence;
    environment.frameLabels = &frame;
    environment.frameServices = &trees;
    environment.commands = &registry;
    auto* view = new Console(environment);
    frame.AttachView(&view->View());

    auto* combo = qobject_cast<QComboBox*>(
        frame.RibbonBar()->FindByCommand(RibbonLayout::ID_LANGUAGE_COMBO, true));
    ASSERT_NE(combo, nullptr);
    combo->setCurrentIndex(2);
    // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the test
    // emits it itself.
    emit combo->activated(2);

    EXPECT_EQ(view->Session().Device().Language(), 2);
    EXPECT_EQ(frame.Language(), 2);
    // The fallback of -1 tells a key that was never written from a stored language.
    EXPECT_EQ(ProfileIni::GetInt(folder.Path(QStringLiteral("Config/Config.ini")),
                                 QStringLiteral("Language"), QStringLiteral("Language"), -1),
              2);
    EXPECT_EQ(frame.RibbonBar()->Category(1)->Name(), QString::fromUtf8("設備"));
    // The names of the new language, which no file holds yet, are its defaults.
    EXPECT_EQ(frame.FindTree(SourceTreeIds::ID_SOURCE_TREE)->topLevelItem(5)->text(0),
              QString::fromUtf8("訊號源 6"));
    EXPECT_EQ(frame.FindTree(SourceTreeIds::ID_USER_MODE_TREE)->topLevelItem(0)->text(0),
              QString::fromUtf8("1.記憶模式 1"));
    delete view;
}

// The status panes show the states the view's commands give them, through the registry.
TEST(ViewFrameWiringTest, TheStatusPanesFollowTheViewsStates)
{
    TestDataFolder folder;
    CommandRegistry registry;
    CMainFrame frame(0, nullptr);
    frame.AttachCommands(registry);
    ViewEnvironment environment;
    environment.commands = &registry;
    auto* view = new Console(environment);
    frame.AttachView(&view->View());
    QWidget* label = frame.StatusBar()->FindElement(CMainFrame::ID_STATUS_LINK_LABEL);
    auto* userMode =
        qobject_cast<QLabel*>(frame.StatusBar()->FindElement(CMainFrame::ID_STATUS_USER_MODE));
    ASSERT_NE(userMode, nullptr);
    EXPECT_FALSE(label->isEnabled());
    EXPECT_EQ(userMode->text(), QLatin1String("User-Mode"));
    // Mode numbers count from 1 and the names from 0, so mode 3 shows the name at index 2. The
    // pane picks both up when the registry announces a change, hence the call after the two
    // assignments.
    view->Session().UserModes().SetCurrentUserMode(3);
    view->Session().Names().m_sceneNames[2] = QStringLiteral("Night");
    registry.NotifyStateChanged();
    EXPECT_EQ(userMode->text(), QLatin1String("Night"));
    delete view;
}

// The display pane as the view feeds it through the frame.
TEST(ViewFrameWiringTest, TheDisplayPaneTakesThePreviewAndItsFrames)
{
    TestDataFolder folder;
    CMainFrame frame(0, nullptr);
    MainFrameServices services(frame);
    services.SetPreview({2, 6, 2, 1, false}, {{0, 0, {0, 0, 1, 1}, {}}, {0, 1, {1, 0, 2, 1}, {}}});
    EXPECT_EQ(frame.DisplayPane()->GetScreenRect(0, 1), (IntRect{1, 0, 2, 1}));
    // One row of two pixels, three bytes each: pixel 1 holds 4, 5, 6, which is blue 4, green 5,
    // red 6 and therefore qRgb(6, 5, 4).
    const std::array<std::uint8_t, 6> pixels = {1, 2, 3, 4, 5, 6};
    services.SetFrame(pixels);
    // B,G,R bytes, as the hand-off gives them.
    EXPECT_EQ(frame.DisplayPane()->GetFrameBitmap().pixel(1, 0), qRgb(6, 5, 4));
    services.ShowDisplayBar(true);
    EXPECT_TRUE(frame.IsDisplayBarVisible());
    services.ShowDisplayBar(false);
    EXPECT_FALSE(frame.IsDisplayBarVisible());
}

// The display pane goes back to its first page when the link goes down and when another model is
// taken; a model refresh that keeps the model (a state read-back) leaves it on its page.
TEST(ViewFrameWiringTest, TheDisplayPaneStartsOverAfterADisconnectAndAModelSwitch)
{
    TestDataFolder folder;
    PrepareLoopbackDataFolder(folder);
    DeviceSimulator device;
    ASSERT_TRUE(device.ListenUdp());
    device.AddRule({FramePattern(QStringLiteral("E9 01 01")),
                    {DeviceReply(HexBytes(QStringLiteral("E9 03 01 11 02 00 0D 0A")))}});
    CMainFrame frame(0, nullptr);
    MainFrameServices services(frame);
    ViewEnvironment environment = LoopbackViewEnvironment(folder, device.UdpPort());
    environment.frameServices = &services;
    WallEnvironment wall;
    // The same services object is handed over twice, once for the view's frame and once as the
    // wall's display pane.
    wall.displayPane = &services;
    Console console(environment, wall);
    frame.AttachView(&console.View());
    CDisplayOutlookPane& pane = *frame.DisplayPane();
    // Twelve thumbnails, six to a page, on their second page.
    const auto secondPage = [&] {
        // Gives the pane two pages and turns to the second. The result lets each caller assert
        // that the pane really left page 1, without which a later check for page 1 would prove
        // nothing.
        services.SetPreview({12, 6, 2, 1, false}, {});
        pane.PageForward();
        return pane.Page() == 2;
    };

    console.OnCommand(DeviceConnector::ID_CONNECT);
    ASSERT_TRUE(SpinEventLoop([&] { return console.Session().Device().Connection().m_connected; }));
    ASSERT_TRUE(secondPage());
    console.OnCommand(DeviceConnector::ID_DISCONNECT);
    EXPECT_EQ(pane.Page(), 1);

    // The disconnect left the pane on page 1, so it has to be turned again before the refresh can
    // show that it keeps the page.
    ASSERT_TRUE(secondPage());
    console.Session().RefreshModelUi();
    EXPECT_EQ(pane.Page(), 2);

    const ModelCode before = console.Session().Profile().Model();
    // The pane is still on page 2 from the refresh. The model is compared with the one before,
    // since a command that kept the model would not test the switch.
    console.OnCommand(WallSession::ID_FIRST_MODEL + 1);
    ASSERT_NE(console.Session().Profile().Model(), before);
    EXPECT_EQ(pane.Page(), 1);
}
