/*
 * Checks the wall's right-click menu through real mouse events: which items it lists, which are
 * enabled or checked, and when no menu opens. Each test starts from a console whose wall holds one
 * drawn window; a right click then makes a menu that appears as a child of the view, and the tests
 * look its items up by their text. What the menu shows follows from state the tests change
 * beforehand: the command registry, the rights level, the position lock and the saved user modes.
 * That state has to be set before the click.
 */
#include "RecordingMessageBox.h"
#include "TestDataFolder.h"
#include "ViewMouse.h"
#include "app/Console.h"
#include "commands/CommandRegistry.h"
#include "wall/view/CMURALINEView.h"

#include <QAction>
#include <QMenu>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The start wall (model 9 of the processor kind) in a view of 1000 x 600, with one window drawn
// from (100, 100) to (300, 250); no link is open.
class WallContextMenuTest : public testing::Test
{
protected:
    void SetUp() override
    {
        WallEnvironment wall;
        // The callback reads the fixture's field when it is called, so a test can change the
        // rights after the console has been built.
        wall.rightsLevel = [this] {
            return rights;
        };
        view = std::make_unique<Console>(ViewEnvironment{}, wall);
        view->View().resize(1000, 600);
        view->Session().Wall().m_screenLayout.maxWindows = 16;
        view->View().grab();
        Mouse(QEvent::MouseButtonPress, {100, 100}, Qt::LeftButton, Qt::LeftButton);
        Mouse(QEvent::MouseMove, {200, 180}, Qt::LeftButton, Qt::LeftButton);
        Mouse(QEvent::MouseMove, {300, 250}, Qt::LeftButton, Qt::LeftButton);
        Mouse(QEvent::MouseButtonRelease, {300, 250}, Qt::LeftButton, Qt::NoButton);
        // A fatal failure here keeps the test body from running, so the tests can rely on the
        // window at index 0.
        ASSERT_EQ(view->Session().Wall().m_pWindowList->Count(), 1);
    }

    void TearDown() override
    {
        for (QMenu* menu : view->View().findChildren<QMenu*>()) {
            menu->close();
        }
    }

    void Mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        SendMouse(view->View(), type, at, button, buttons);
    }

    // The menu a right click at the point opens, or null.
    QMenu* RightClick(QPoint at)
    {
        // Menus of earlier clicks are deleted at once, so pointers to them or their actions must
        // not be used after another right click. Only direct children are taken: a submenu goes
        // with the menu that owns it, and a recursive list would delete it twice.
        qDeleteAll(view->View().findChildren<QMenu*>(Qt::FindDirectChildrenOnly));
        Mouse(QEvent::MouseButtonPress, at, Qt::RightButton, Qt::RightButton);
        Mouse(QEvent::MouseButtonRelease, at, Qt::RightButton, Qt::NoButton);
        const QList<QMenu*> menus = view->View().findChildren<QMenu*>(Qt::FindDirectChildrenOnly);
        // Anything but exactly one menu counts as none, so two menus from one click also give
        // null.
        return menus.size() == 1 ? menus.front() : nullptr;
    }

    static QAction* ActionOf(QMenu& menu, const QString& text)
    {
        // The text must match exactly, down to the trailing space of "Save Mode ", and items
        // inside submenus are not searched.
        for (QAction* action : menu.actions()) {
            if (action->text() == text) {
                return action;
            }
        }
        return nullptr;
    }

    static QStringList Texts(const QMenu& menu)
    {
        QStringList texts;
        for (const QAction* action : menu.actions()) {
            texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
        }
        return texts;
    }

    // Members are destroyed in reverse order, so the console goes first, while the folder, the
    // message boxes and the rights its callback reads still exist.
    TestDataFolder folder;
    RecordingMessageBox boxes;
    int rights = 0;
    std::unique_ptr<Console> view;
};

} // namespace

TEST_F(WallContextMenuTest, ARightClickOnAWindowOffersItsMenuAndRunsRegisteredCommands)
{
    CommandRegistry& commands = view->Session().Device().Commands();
    std::vector<int> ran;
    commands.Unregister(33220);
    ASSERT_TRUE(commands.Register(33220, [&ran](int command) { ran.push_back(command); }));
    commands.Unregister(33226);
    // Cleared so that the check after the click proves that the right click itself selects the
    // window.
    view->Session().Wall().m_pSelectedWindow = nullptr;

    QMenu* menu = RightClick({200, 180});
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(view->Session().Wall().m_pSelectedWindow,
              view->Session().Wall().m_pWindowList->At(0));
    EXPECT_EQ(Texts(*menu),
              (QStringList{"Save Mode ", "-", "Top", "Bottom", "Property", "-", "Locked Position",
                           "Window Name", "Full→Part", "3D Config (2D)", "-", "FullScreen",
                           "MaximumInunit", "Restore", "Close", "-", "CloseAll"}));
    QAction* top = ActionOf(*menu, "Top");
    ASSERT_NE(top, nullptr);
    EXPECT_TRUE(top->isEnabled());
    // Commands nobody registered are shown grayed rather than offered.
    EXPECT_FALSE(ActionOf(*menu, "CloseAll")->isEnabled());
    top->trigger();
    EXPECT_EQ(ran, std::vector<int>{33220});

    // The 3D popup checks the window's mode.
    QMenu* popup3D = ActionOf(*menu, "3D Config (2D)")->menu();
    ASSERT_NE(popup3D, nullptr);
    EXPECT_TRUE(ActionOf(*popup3D, "2D")->isChecked());

    // Off the window the window items are grayed even where a handler exists.
    QMenu* empty = RightClick({800, 500});
    ASSERT_NE(empty, nullptr);
    EXPECT_FALSE(ActionOf(*empty, "Top")->isEnabled());
    // The handler holds a reference to the local vector, while the registry lives on until the
    // fixture's console is destroyed.
    commands.Unregister(33220);
}

TEST_F(WallContextMenuTest, APlainUserOrTheWallLockOpensNoMenu)
{
    rights = CanvasGestures::kPlainUserLevel;
    EXPECT_EQ(RightClick({200, 180}), nullptr);
    // Back to 0 so that the lock alone has to stop the menu; the last click, with both lifted,
    // shows that the point itself does offer one.
    rights = 0;
    view->Session().Wall().m_positionLock = true;
    EXPECT_EQ(RightClick({200, 180}), nullptr);
    view->Session().Wall().m_positionLock = false;
    EXPECT_NE(RightClick({200, 180}), nullptr);
}

// The save popup checks the user modes whose flag the user-mode facts hold: mode n in the table's
// slot n - 1.
TEST_F(WallContextMenuTest, TheSavePopupChecksTheModesTheFlagTableHolds)
{
    UserModeFacts& userModes = view->Session().UserModes();
    userModes.ClearSaved(UserModeTable::Other);
    userModes.SetSaved(UserModeTable::Other, 1, 1);
    userModes.SetSaved(UserModeTable::Other, 12, 1);
    QMenu* menu = RightClick({200, 180});
    ASSERT_NE(menu, nullptr);
    QMenu* popup = ActionOf(*menu, "Save Mode ")->menu();
    ASSERT_NE(popup, nullptr);
    QStringList checked;
    for (const QAction* action : popup->actions()) {
        if (action->isChecked()) {
            checked << action->text();
        }
    }
    EXPECT_EQ(checked, (QStringList{"Save Mode 1", "Save Mode 12"}));
}
