/*
 * Checks the pages of the outlook bars, their trees and buttons, and the menus that open on them.
 * Tests that only read contents use a frame that is never shown; those that need positions or
 * clicks take one from ShownFrame. A context menu is reached in two ways: BuildContextMenu takes a
 * global point and returns the menu unopened, while RightClickMenu sends a real click and closes
 * what opens. Which menu comes, and what is in it, depends on the active page, the selected item,
 * the model code and the language configured at that moment.
 */
#include "outlook/OutlookBar.h"

#include "ScreenshotFolder.h"
#include "TestDataFolder.h"
#include "commands/CommandRegistry.h"
#include "outlook/CBCGPOutlookButton.h"
#include "outlook/CEidtTreeCtrl.h"
#include "outlook/CLoopViewBar.h"
#include "outlook/OutlookBarPane.h"
#include "shell/frame/CMainFrame.h"
#include "shell/frame/ContextMenuFilter.h"
#include "shell/frame/OutlookPages.h"
#include "shell/frame/PaneTree.h"
#include "shell/language/LanguageText.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QSettings>
#include <QSignalSpy>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

using namespace OutlookPages;

// The frame's outlook bars: the pages at start, the trees' contents, the context menus, the
// label rule of the editable source tree, and pictures of the pages for looking at.
class OutlookBarTest : public QObject
{
    Q_OBJECT

private:
    // Made anew for each test with an English Config.ini. Tests that need another language write
    // the file again.
    std::unique_ptr<TestDataFolder> m_folder;

    // Returns null when the window does not appear in time, so callers verify the pointer before
    // they use it. The size is fixed to give the pages room for the items that are clicked.
    std::unique_ptr<CMainFrame> ShownFrame(QSettings* workspace = nullptr) const
    {
        auto frame = std::make_unique<CMainFrame>(0, workspace);
        frame->AttachView(new QWidget);
        frame->resize(1280, 800);
        frame->show();
        if (!QTest::qWaitForWindowExposed(frame.get())) {
            return nullptr;
        }
        // Without animation a page stands in its final place as soon as it is activated, and item
        // positions taken afterwards are right.
        frame->OutlookBarWidget()->EnableAnimation(false);
        return frame;
    }

    // A submenu counts with its title only; its own items are not listed. Separators are left out,
    // so the lists can be compared with plain texts.
    static QStringList ActionTexts(const QMenu& menu)
    {
        QStringList texts;
        for (const QAction* action : menu.actions()) {
            if (!action->isSeparator()) {
                texts << action->text();
            }
        }
        return texts;
    }

    // Right-clicks the window at point and returns the texts of the menu that opened, which it
    // closes unchosen; none when no menu opened.
    static QStringList RightClickMenu(QWidget& window, const QPoint& point)
    {
        QStringList texts;
        // The texts are returned as soon as the click is done, so the timer has to fire during the
        // click, in the event loop of the open menu. It must be running before the click, or
        // nothing would close the menu.
        QTimer watch;
        watch.setInterval(5);
        // The timer is destroyed before texts, which the lambda holds by reference, and the
        // connection ends with it.
        QObject::connect(&watch, &QTimer::timeout, &watch, [&texts] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                texts = ActionTexts(*menu);
                menu->close();
            }
        });
        watch.start();
        // The point is in the window's coordinates, because the click goes to the window and not
        // to the widget under it.
        QTest::mouseClick(window.windowHandle(), Qt::RightButton, {}, point);
        return texts;
    }

    // The middle of the selected item in global coordinates. The tree needs a current item and has
    // to be laid out, or the rectangle is of no use.
    static QPoint CaretPoint(const QTreeWidget& tree)
    {
        return tree.viewport()->mapToGlobal(tree.visualItemRect(tree.currentItem()).center());
    }

private slots:
    void init()
    {
        m_folder = std::make_unique<TestDataFolder>();
        m_folder->Write(QStringLiteral("Config/Config.ini"), "[Language]\nLanguage=0\n");
    }
    void cleanup() { m_folder.reset(); }

    void onlyThreePagesAreVisibleAtStart()
    {
        auto frame = ShownFrame();
        QVERIFY(frame);
        OutlookBar* bar = frame->OutlookBarWidget();
        QCOMPARE(bar->PageCount(), kPageCount);
        QList<int> visible;
        for (int page = 0; page < bar->PageCount(); ++page) {
            if (bar->IsPageVisible(page)) {
                visible << page;
            }
        }
        // These are page numbers counted from 0, out of kPageCount pages in the bar.
        QCOMPARE(visible, (QList<int>{0, 4, 11}));
        QCOMPARE(bar->ActivePage(), 0);
        QCOMPARE(bar->PageName(4), QStringLiteral("Monitor Setting"));
        QVERIFY(!frame->IsDisplayBarVisible());
        QVERIFY(!frame->IsPreeditBarVisible());
        // The bar is hidden at this point, but it exists and its page already has a name.
        QCOMPARE(frame->PreeditBar()->PageName(0), QStringLiteral("Preedit"));
    }

    void animationFollowsTheWorkspace()
    {
        // Without a workspace the animation is on. The unnamed frame lives until the end of this
        // statement, long enough for the question.
        QVERIFY(CMainFrame(0, nullptr).OutlookBarWidget()->IsAnimationEnabled());
        QSettings workspace(m_folder->Path(QStringLiteral("workspace.ini")), QSettings::IniFormat);
        // The value has to be stored before the frame is built, as the frame takes it over at the
        // start.
        workspace.setValue(QStringLiteral("OutlookAnimation"), 0);
        CMainFrame frame(0, &workspace);
        QVERIFY(!frame.OutlookBarWidget()->IsAnimationEnabled());
    }

    void treesStartWithTheirPlaceholders()
    {
        CMainFrame frame(0, nullptr);
        // For each tree: its number, how many top-level items it has, and the texts of the first
        // and the last one. Together they show a wrong count or a shifted numbering without
        // listing each item.
        const struct
        {
            int id;
            int roots;
            const char* first;
            const char* last;
        } trees[] = {
            {ID_SOURCE_EDIT_TREE, 6, "Signal Source 1", "Signal Source 6"},
            {ID_SOURCE_TREE, 8, "S1_1", "S6_1"},
            {ID_SOURCE_CHECK_TREE, 12, "S1_1", "S4_3"},
            {ID_CARD_TREE, 6, "C1", "C6"},
            {ID_USER_MODE_TREE, 200, "1", "200"},
            {ID_USER_MODE_TREE_32, 32, "1", "32"},
            {ID_OSD_TREE, 16, "OSD 1", "OSD 16"},
            {ID_LIVE_SOURCE_TREE, 8, "S1_1", "S6_1"},
            {ID_PRESET_TREE, 32, "1", "32"},
            {ID_LIVE_OSD_TREE, 16, "OSD 1", "OSD 16"},
        };
        for (const auto& expected : trees) {
            QTreeWidget* tree = frame.FindTree(expected.id);
            QVERIFY2(tree != nullptr, qPrintable(QString::number(expected.id)));
            QCOMPARE(tree->topLevelItemCount(), expected.roots);
            QCOMPARE(tree->topLevelItem(0)->text(0), QLatin1String(expected.first));
            // The last item has index roots - 1, for example 199 for the 200 user modes, whose
            // text is "200".
            QCOMPARE(tree->topLevelItem(expected.roots - 1)->text(0), QLatin1String(expected.last));
        }
        // This tree has to be the class with the label rule that sourceLabelsKeepTheirPrefix
        // relies on.
        QVERIFY(qobject_cast<CEidtTreeCtrl*>(frame.FindTree(ID_SOURCE_EDIT_TREE)) != nullptr);
        QCOMPARE(PaneTree::Data(*frame.FindTree(ID_SOURCE_TREE)->topLevelItem(1)), 21);
        QCOMPARE(PaneTree::Image(*frame.FindTree(ID_SOURCE_TREE)->topLevelItem(1)), 4);
        // The data counts from 1 while the rows count from 0, so row 199 carries 200.
        QCOMPARE(PaneTree::Data(*frame.FindTree(ID_USER_MODE_TREE)->topLevelItem(199)), 200);

        QTreeWidget* cards = frame.FindTree(ID_CARD_TREE);
        QVERIFY(cards->topLevelItem(0)->isExpanded());
        QVERIFY(cards->topLevelItem(2)->child(0)->isExpanded());
        // The tree starts on an input, not on a card: the current item is the first input below
        // the first card.
        QCOMPARE(cards->currentItem()->text(0), QStringLiteral("S1_1"));
        QCOMPARE(PaneTree::Data(*cards->topLevelItem(2)->child(0)->child(3)), 4031);
        // Selecting a card selects its first input.
        cards->setCurrentItem(cards->topLevelItem(1));
        // The tree moves the selection on by itself: choosing the second card ends at S2_1, so the
        // current item is not the one just set.
        QCOMPARE(cards->currentItem()->text(0), QStringLiteral("S2_1"));
        // An unknown number gives null and no substitute tree.
        QVERIFY(frame.FindTree(12345) == nullptr);
        QCOMPARE(frame.UserModeButtons()->ButtonCount(), 12);
        QCOMPARE(frame.InputPaneA()->Button(9)->text(), QStringLiteral("Output Port1"));
    }

    void userModeButtonMenuRefersToTheButtonClicked()
    {
        auto frame = ShownFrame();
        QVERIFY(frame);
        frame->ActivateOutlookPage(kUserModeButtonsPage);
        QCoreApplication::processEvents();
        // Counted from 0, so this is the fifth button and ContextItem must give 4. The value left
        // when nothing is hit is 0, so the first button could not show the difference.
        CBCGPOutlookButton* fifth = frame->UserModeButtons()->Button(4);
        std::unique_ptr<QMenu> menu =
            frame->BuildContextMenu(fifth->mapToGlobal(fifth->rect().center()));
        QVERIFY(menu);
        QCOMPARE(ActionTexts(*menu), QStringList{QStringLiteral("Rename")});
        QCOMPARE(menu->actions()[0]->data().toInt(), ContextMenuFilter::ID_RENAME_MODE);
        QCOMPARE(frame->ContextItem(), 4);

        // A click beside every button shows nothing and forgets the item.
        const QRect pane = frame->UserModeButtons()->viewport()->rect();
        // The bottom right corner of the pane lies beside the buttons, so no menu is built.
        QVERIFY(!frame->BuildContextMenu(
            frame->UserModeButtons()->viewport()->mapToGlobal(pane.bottomRight())));
        QCOMPARE(frame->ContextItem(), 0);
    }

    void treeMenusHitTheSelectedItemOnly()
    {
        auto frame = ShownFrame();
        QVERIFY(frame);
        // The page is made visible before it is activated, and the events are processed so that
        // the item rectangles used below are up to date.
        frame->ShowOutlookPage(kUserModePage, true);
        frame->ActivateOutlookPage(kUserModePage);
        QCoreApplication::processEvents();
        QTreeWidget* modes = frame->FindTree(ID_USER_MODE_TREE);
        modes->setCurrentItem(modes->topLevelItem(6));
        std::unique_ptr<QMenu> menu = frame->BuildContextMenu(CaretPoint(*modes));
        QVERIFY(menu);
        QCOMPARE(ActionTexts(*menu),
                 (QStringList{QStringLiteral("Invoke Mode"), QStringLiteral("Rename")}));
        // The item is given as its row, counted from 0, and not as the mode's number, which would
        // be 7 here.
        QCOMPARE(frame->ContextItem(), 6);
        const QRect other = modes->visualItemRect(modes->topLevelItem(1));
        // Row 1 lies under the point, but row 6 is selected. BuildContextMenu does not select by
        // itself; with a real right click the press has done so before.
        QVERIFY(!frame->BuildContextMenu(modes->viewport()->mapToGlobal(other.center())));
        QCOMPARE(frame->ContextItem(), 0);

        // The card tree's menu depends on the model.
        frame->ShowOutlookPage(kCardPage, true);
        frame->ActivateOutlookPage(kCardPage);
        QCoreApplication::processEvents();
        QTreeWidget* cards = frame->FindTree(ID_CARD_TREE);
        // The menu is built anew by each call, so a change of the model code shows in the next
        // menu: code 107 offers both entries and code 101 neither.
        frame->SetModelCode(107);
        menu = frame->BuildContextMenu(CaretPoint(*cards));
        QVERIFY(menu);
        QVERIFY(ActionTexts(*menu).contains(QStringLiteral("Q-HDR")));
        QVERIFY(ActionTexts(*menu).contains(QStringLiteral("Hot Backup")));
        frame->SetModelCode(101);
        menu = frame->BuildContextMenu(CaretPoint(*cards));
        QVERIFY(menu);
        QVERIFY(!ActionTexts(*menu).contains(QStringLiteral("Q-HDR")));
        QVERIFY(!ActionTexts(*menu).contains(QStringLiteral("Hot Backup")));

        // The menu speaks the language configured now.
        m_folder->Write(QStringLiteral("Config/Config.ini"), "[Language]\nLanguage=1\n");
        menu = frame->BuildContextMenu(CaretPoint(*cards));
        QVERIFY(menu);
        QVERIFY(ActionTexts(*menu).contains(QStringLiteral("重命名")));

        // The page that starts active has no menu.
        frame->ActivateOutlookPage(kSourceEditPage);
        QTreeWidget* edit = frame->FindTree(ID_SOURCE_EDIT_TREE);
        QVERIFY(!frame->BuildContextMenu(CaretPoint(*edit)));
    }

    void menuItemsShowTheirCommandsCheckMark()
    {
        CommandRegistry registry;
        // Makes a state function that reports the given check mark whatever command it is asked
        // about.
        const auto checked = [](bool on) {
            return [on](int) {
                return CommandState{true, on, std::nullopt};
            };
        };
        // The handlers stay empty because no item is chosen here; the menu only asks for the
        // states.
        registry.Register(
            ContextMenuFilter::ID_WORK_MODE_MANUAL_DP, [](int) {}, checked(false));
        registry.Register(
            ContextMenuFilter::ID_WORK_MODE_MANUAL_HDMI, [](int) {}, checked(true));
        auto frame = ShownFrame();
        QVERIFY(frame);
        // The menu takes its check marks from the attached registry, so this has to come before
        // the menu is built.
        frame->AttachCommands(registry);
        frame->ShowOutlookPage(kCardPage, true);
        frame->ActivateOutlookPage(kCardPage);
        QCoreApplication::processEvents();
        QTreeWidget* cards = frame->FindTree(ID_CARD_TREE);
        // An HDMI input of a card, which offers the work modes.
        PaneTree::SetImage(*cards->currentItem(), 47);
        frame->SetModelCode(107);
        const std::unique_ptr<QMenu> menu = frame->BuildContextMenu(CaretPoint(*cards));
        QVERIFY(menu);
        const QMenu* modes = nullptr;
        for (const QAction* action : menu->actions()) {
            // The work modes form a submenu, which is found by being one and not by its title.
            if (action->menu() != nullptr) {
                modes = action->menu();
            }
        }
        QVERIFY(modes != nullptr);
        QCOMPARE(ActionTexts(*modes),
                 (QStringList{QStringLiteral("Manual DP"), QStringLiteral("Manual HDMI")}));
        // The two commands differ only in their check mark, so each item must have asked for its
        // own state.
        QVERIFY(!modes->actions()[0]->isChecked());
        QVERIFY(modes->actions()[1]->isChecked());
    }

    void rightClickOpensTheMenuOfTheItemUnderIt_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("tree");
        // Rows count from 0 among the top-level items. None of them may be selected at start,
        // which the test checks before it clicks.
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("menu");
        QTest::newRow("source") << kSourcePage << ID_SOURCE_TREE << 2
                                << QStringList{QStringLiteral("Rename"),
                                               QStringLiteral("Brightness Contrast Control")};
        QTest::newRow("user mode")
            << kUserModePage << ID_USER_MODE_TREE << 6
            << QStringList{QStringLiteral("Invoke Mode"), QStringLiteral("Rename")};
        QTest::newRow("osd") << kOsdPage << ID_OSD_TREE << 3
                             << QStringList{QStringLiteral("Invoke OSD"), QStringLiteral("Rename"),
                                            QStringLiteral("Insert Image"),
                                            QStringLiteral("Multicolor subtitles"),
                                            QStringLiteral("Insert Text")};
        // The tour trees show no menu; the click selects all the same.
        QTest::newRow("layout loop")
            << kLayoutLoopPage << ID_LAYOUT_LOOP_TREE << 1 << QStringList();
    }

    // The click goes through the window, as the window system delivers it, so that the context
    // menu event follows the press.
    void rightClickOpensTheMenuOfTheItemUnderIt()
    {
        QFETCH(int, page);
        QFETCH(int, tree);
        QFETCH(int, row);
        QFETCH(QStringList, menu);
        auto frame = ShownFrame();
        QVERIFY(frame);
        frame->ShowOutlookPage(page, true);
        frame->ActivateOutlookPage(page);
        QTreeWidget* items = frame->FindTree(tree);
        // This tree has no items of its own at start, so two are added to have a row 1 to click.
        // The tree owns items that are created with it as their parent.
        if (tree == ID_LAYOUT_LOOP_TREE) {
            for (const char* name : {"Loop 1", "Loop 2"}) {
                new QTreeWidgetItem(items, QStringList{QLatin1String(name)});
            }
        }
        QTRY_VERIFY(items->isVisible());
        QTreeWidgetItem* clicked = items->topLevelItem(row);
        // If the item were already selected, the later comparison would not prove that the click
        // selected it.
        QVERIFY(items->currentItem() != clicked);
        QSignalSpy commands(frame.get(), &CMainFrame::PaneCommand);

        // From the tree's viewport to the frame, since the click is sent to the frame's window.
        const QPoint point =
            items->viewport()->mapTo(frame.get(), items->visualItemRect(clicked).center());
        QCOMPARE(RightClickMenu(*frame, point), menu);
        QCOMPARE(items->currentItem(), clicked);
        if (page == kUserModePage) {
            QCOMPARE(frame->ContextItem(), row);
        }
        // The keyboard's menu, at the selected item, is the same.
        const std::unique_ptr<QMenu> keyboard = frame->BuildContextMenu(CaretPoint(*items));
        // For the tour tree BuildContextMenu returns null, which counts as the empty list that the
        // row expects.
        QCOMPARE(keyboard ? ActionTexts(*keyboard) : QStringList(), menu);

        // A right double click is no double click of the tree's.
        QSignalSpy doubleClicks(items, &QTreeWidget::itemDoubleClicked);
        // Sent straight to the viewport. Qt would report a double click of any button on an item,
        // so the tree has to hold this one back.
        QTest::mouseDClick(items->viewport(), Qt::RightButton, {},
                           items->visualItemRect(clicked).center());
        QCOMPARE(doubleClicks.count(), 0);
        // Covers the whole test: neither a menu closed without a choice nor the right double click
        // may send a command.
        QCOMPARE(commands.count(), 0);
    }

    void sourceLabelsKeepTheirPrefix()
    {
        auto frame = ShownFrame();
        QVERIFY(frame);
        auto* tree = qobject_cast<CEidtTreeCtrl*>(frame->FindTree(ID_SOURCE_EDIT_TREE));
        QVERIFY(tree);
        // The edits follow each other on the same item, the third source. "Camera" gets the prefix
        // S3_, "S3_Hall" has it already and is not given a second one, and an empty text leaves
        // the label of the edit before. The third case therefore depends on the second.
        const struct
        {
            const char* typed;
            const char* label;
        } edits[] = {{"Camera", "S3_Camera"}, {"S3_Hall", "S3_Hall"}, {"", "S3_Hall"}};
        for (const auto& edit : edits) {
            tree->setCurrentItem(tree->topLevelItem(2));
            QVERIFY(tree->EditSelectedLabel());
            // While a label is edited, Qt places the line edit inside the tree's viewport. Finding
            // it there shows that editing has begun.
            auto* editor = tree->viewport()->findChild<QLineEdit*>();
            QVERIFY(editor);
            // The old label is removed first. In the empty case this deletion is the whole edit,
            // as no characters are typed after it.
            editor->selectAll();
            QTest::keyClick(editor, Qt::Key_Delete);
            QTest::keyClicks(editor, QString::fromUtf8(edit.typed));
            QTest::keyClick(editor, Qt::Key_Return);
            // The editor goes away only after Return has been handled, so the test waits for it
            // before it reads the label and starts the next edit.
            QTRY_VERIFY(tree->viewport()->findChild<QLineEdit*>() == nullptr);
            QCOMPARE(tree->topLevelItem(2)->text(0), QString::fromUtf8(edit.label));
        }
        QCOMPARE(frame->LabelPrefix(), QStringLiteral("S3_"));
        // The Return keys were meant for the editor and must not have closed the frame.
        QVERIFY(frame->isVisible());
    }

    // The tour pages: their tool bars follow the registry's states and send their commands to it,
    // the loop page's combo box holds the two loop modes, and a double click on a loop sends the
    // loop tree's command.
    void tourPagesCarryTheirToolBars()
    {
        CMainFrame frame(0, nullptr);
        CommandRegistry registry;
        // Records the commands in the order in which they ran, for the comparison at the end.
        std::vector<int> ran;
        bool loopsRunning = false;
        for (const int command : {33580, 33601, 33602, 33603, 33605, 33606, 33607, 33608, 32683}) {
            registry.Register(
                command, [&ran](int id) { ran.push_back(id); },
                [&loopsRunning](int id) {
                    CommandState state;
                    // Stop and the rest exclude each other. With no loop running, 33601 gives
                    // false == false and is on, while 33608 gives true == false and is off; once
                    // loopsRunning is true, both turn round.
                    state.enabled = (id == 33608) == loopsRunning;
                    return state;
                });
        }
        frame.AttachCommands(registry);
        // Each tool bar action has its command number as its object name, so the enabled ones can
        // be listed as numbers.
        const auto enabledOf = [](const CLoopViewBar& bar) {
            QStringList enabled;
            for (QAction* action : bar.ToolBar()->actions()) {
                if (!action->isSeparator() && action->isEnabled()) {
                    enabled << action->objectName();
                }
            }
            return enabled;
        };
        CLoopViewBar& loops = *frame.LoopBar();
        // 33580 is enabled as well but missing here, because it belongs to the combo box and not
        // to a button.
        QCOMPARE(enabledOf(loops),
                 (QStringList{"33601", "33602", "33603", "33605", "33606", "33607"}));
        QCOMPARE(loops.ToolBar()->actions().size(), 11);
        // No state for the group commands: their buttons are off.
        QCOMPARE(enabledOf(*frame.GroupBar()), QStringList());
        QVERIFY(frame.GroupBar()->LoopModeCombo() == nullptr);
        QComboBox& modes = *loops.LoopModeCombo();
        QCOMPARE(modes.count(), 2);
        QCOMPARE(modes.itemText(0), QStringLiteral("Single Loop Cycel"));
        QCOMPARE(frame.LoopModeSelection(), 1);
        QVERIFY(modes.isEnabled());

        // The bars do not watch this variable. They ask for the states again only when the
        // registry announces a change.
        loopsRunning = true;
        registry.NotifyStateChanged();
        QCOMPARE(enabledOf(loops), QStringList{"33608"});
        // The combo box follows the state of 33580, which is off while a loop runs.
        QVERIFY(!modes.isEnabled());
        // The last action is 33608, the only one enabled now, so triggering it reaches the
        // registry.
        loops.ToolBar()->actions().last()->trigger();
        // Selecting a mode from the program sends no command. The 33580 recorded at the end comes
        // from the activated signal on the next line.
        frame.ShowLoopMode(0);
        modes.activated(0);
        QCOMPARE(frame.LoopModeSelection(), 0);
        // The texts are renewed with the states and the selection stays.
        registry.NotifyStateChanged();
        QCOMPARE(frame.LoopModeSelection(), 0);
        // One entry for the button and one for the combo box, in this order. A command sent by
        // ShowLoopMode or by a renewal of the states would show up as an extra entry.
        QCOMPARE(ran, (std::vector<int>{33608, 33580}));
    }

    // Pictures of the pages with the source, card, mode, OSD, live-mode and tour trees and panes.
    void screenshots()
    {
        const ScreenshotFolder pictures(QStringLiteral("outlook"));
        QVERIFY(pictures.IsUsable());
        for (const int language : {LanguageText::kEnglish, LanguageText::kSimplifiedChinese}) {
            // Written before the frame is built, because the frame reads its language from the
            // file.
            m_folder->Write(QStringLiteral("Config/Config.ini"),
                            QStringLiteral("[Language]\nLanguage=%1\n").arg(language).toUtf8());
            auto frame = ShownFrame();
            QVERIFY(frame);
            LanguageText texts;
            texts.SetLanguage(language, frame.get());
            texts.ApplyLanguage(language, *frame);
            OutlookBar* bar = frame->OutlookBarWidget();
            for (int page = 0; page < bar->PageCount(); ++page) {
                // Brings the bar to the same small set of visible pages for each language. The
                // loop below then adds its pages one by one, and they stay visible for the later
                // pictures.
                bar->ShowPage(page, page == kInputButtonsPage || page == kUserModeButtonsPage ||
                                        page == kCardPage || page == 0);
            }
            for (const int page :
                 {kSourceEditPage, kSourcePage, kSourceCheckPage, kCardPage, kInputButtonsPage,
                  kInputPaneAPage, kUserModePage, kUserModeButtonsPage, kOsdPage, kLiveSourcePage,
                  kPresetPage, kLiveOsdPage, kLayoutLoopPage, kSourceGroupPage}) {
                bar->ShowPage(page, true);
                bar->SetActivePage(page);
                // The layout and painting that the page change has queued must be done before the
                // bar is grabbed.
                QCoreApplication::processEvents();
                // The page number is padded to two digits, so page 4 becomes "page04" and the
                // files sort in page order.
                QVERIFY(pictures.Save(bar->grab(), QStringLiteral("outlook-language%1-page%2")
                                                       .arg(language)
                                                       .arg(page, 2, 10, QLatin1Char('0'))));
            }
        }
    }
};

QTEST_MAIN(OutlookBarTest)
#include "OutlookBarTest.moc"
