/*
 * Drives a Ribbon as a program and its operator would: it builds categories, panels and elements,
 * then checks lookup, signals, shown states, menus and layout. A category holds panels and a panel
 * holds elements, each known by a command number that the ribbon's CommandTriggered signal carries
 * when the element is used. Every test builds its own ribbon, so no state passes from one to the
 * next. Tests that click or measure first show the ribbon and wait for its window, because
 * positions and sizes are settled only then.
 */
#include "ribbon/Ribbon.h"

#include "ribbon/RibbonCategory.h"
#include "ribbon/RibbonPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QScreen>
#include <QSignalSpy>
#include <QTabBar>
#include <QtTest>

#include <map>
#include <optional>

class RibbonTest : public QObject
{
    Q_OBJECT

private:
    // Each spy entry is the argument list of one emission, and its first argument is the command.
    // The spy must have recorded at least one signal.
    static int LastCommand(const QSignalSpy& spy) { return spy.last().at(0).toInt(); }

    // Three categories: two share command 7 in their first panel.
    static void Fill(Ribbon& ribbon)
    {
        for (int c = 1; c <= 3; ++c) {
            RibbonCategory* category = ribbon.AddCategory(QStringLiteral("C%1").arg(c));
            RibbonPanel* panel = category->AddPanel(QStringLiteral("P%1").arg(c));
            // Category 3 gets an empty first panel, so command 7 stands exactly twice. The second
            // panels hold the commands 101 to 103, one in each.
            if (c < 3) {
                panel->AddButton(7, QStringLiteral("Seven"), QIcon(), RibbonButton::Size::Large);
            }
            category->AddPanel(QStringLiteral("Q%1").arg(c))
                ->AddButton(100 + c, QStringLiteral("Own"), QIcon(), RibbonButton::Size::Small);
        }
    }

private slots:

    void categoriesAreAddressedByIndex()
    {
        Ribbon ribbon;
        // A new ribbon already has category 0, which is hidden and active, so the first one added
        // gets index 1.
        QCOMPARE(ribbon.CategoryCount(), 1);
        QVERIFY(ribbon.Category(0) != nullptr);
        QVERIFY(!ribbon.IsCategoryVisible(0));
        QCOMPARE(ribbon.ActiveCategory(), 0);

        Fill(ribbon);
        QCOMPARE(ribbon.CategoryCount(), 4);
        QCOMPARE(ribbon.Category(2)->Name(), QStringLiteral("C2"));
        QVERIFY(ribbon.Category(4) == nullptr);
        QVERIFY(ribbon.Category(-1) == nullptr);
        QCOMPARE(ribbon.ActiveCategory(), 1);

        // Neither call has an effect: category 0 cannot be shown, and an index without a category
        // is ignored.
        ribbon.ShowCategory(0, true);
        ribbon.ShowCategory(99, false);
        QVERIFY(!ribbon.IsCategoryVisible(0));

        // Hiding the active category moves the choice to one that is still visible, here from 1 to
        // 2. A hidden category cannot be made active, so the next call leaves 2 in place.
        ribbon.ShowCategory(1, false);
        QCOMPARE(ribbon.ActiveCategory(), 2);
        ribbon.SetActiveCategory(1);
        QCOMPARE(ribbon.ActiveCategory(), 2);
        // With the last visible category gone the ribbon falls back to category 0, and the first
        // one shown again becomes active at once.
        ribbon.ShowCategory(2, false);
        ribbon.ShowCategory(3, false);
        QCOMPARE(ribbon.ActiveCategory(), 0);
        ribbon.ShowCategory(3, true);
        QCOMPARE(ribbon.ActiveCategory(), 3);
        ribbon.ShowCategory(1, true);
        ribbon.SetActiveCategory(1);
        QCOMPARE(ribbon.ActiveCategory(), 1);

        ribbon.Category(1)->SetName(QStringLiteral("Renamed"));
        // Category 0 has no tab, so tab 0 belongs to category 1.
        QCOMPARE(ribbon.findChild<QTabBar*>()->tabText(0), QStringLiteral("Renamed"));
        ribbon.Category(1)->Panel(0)->SetName(QStringLiteral("Panel"));
        QCOMPARE(ribbon.Category(1)->Panel(0)->Name(), QStringLiteral("Panel"));
        QVERIFY(ribbon.Category(1)->Panel(2) == nullptr);
    }

    // Tabs hidden before the ribbon was first shown, shown afterwards in a run of calls that ends
    // with calls changing nothing: each shown tab gets its own place on the visible tab row.
    void tabsShownLaterTakeTheirPlaceOnTheRow_data()
    {
        QTest::addColumn<QList<int>>("shown");
        QTest::addColumn<QList<int>>("hidden");
        // With 1, 3, 6 and 9 visible at the start, this row ends with 1, 4, 6 and 9.
        QTest::newRow("setting category") << QList<int>{4} << QList<int>{3, 5};
        // Leaves only 1, 15 and 20 visible, so the tabs that remain have long runs of hidden ones
        // between them.
        QTest::newRow("separation")
            << QList<int>{15, 20}
            << QList<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 17, 18, 21};
        // Ends with 1 to 12 all visible, the fullest tab row of the three.
        QTest::newRow("many more") << QList<int>{2, 4, 5, 7, 8, 10, 11, 12} << QList<int>{13, 21};
    }

    // Qt Test runs this once for each row of the function above with the suffix _data; the fetched
    // names must match its column names.
    void tabsShownLaterTakeTheirPlaceOnTheRow()
    {
        QFETCH(QList<int>, shown);
        QFETCH(QList<int>, hidden);
        Ribbon ribbon;
        constexpr int kCount = 21;
        for (int c = 1; c <= kCount; ++c) {
            ribbon.AddCategory(QStringLiteral("Category %1").arg(c));
        }
        const QList<int> atStart{1, 3, 6, 9};
        for (int c = 1; c <= kCount; ++c) {
            ribbon.ShowCategory(c, atStart.contains(c));
        }
        ribbon.resize(1600, 150);
        ribbon.show();
        // The tab row must have been laid out once with the starting set, as the changes below are
        // meant to hit an existing layout.
        QVERIFY(QTest::qWaitForWindowExposed(&ribbon));

        // Each category is named once in the order the set-ups name them, so the last calls
        // leave categories as they already were.
        for (int c = 1; c <= kCount; ++c) {
            if (shown.contains(c) || hidden.contains(c)) {
                ribbon.ShowCategory(c, shown.contains(c));
            }
        }
        // Lets layout work that was queued by the calls above run before the tabs are measured.
        QCoreApplication::processEvents();

        const auto* tabs = ribbon.findChild<QTabBar*>();
        int right = 0;
        for (int c = 1; c <= kCount; ++c) {
            // A category named in neither list keeps its state from the start, such as 19 in the
            // second row, which stays hidden.
            const bool visible = shown.contains(c) || (atStart.contains(c) && !hidden.contains(c));
            QCOMPARE(ribbon.IsCategoryVisible(c), visible);
            if (!visible) {
                continue;
            }
            const QRect rect = tabs->tabRect(c - 1);
            // right() is the last column inside a rectangle, so neighbouring tabs pass and
            // overlapping ones fail. An empty rectangle would mean a visible tab without a place.
            QVERIFY2(!rect.isEmpty() && rect.left() >= right, qPrintable(QString::number(c)));
            QVERIFY2(rect.right() < tabs->width(), qPrintable(QString::number(c)));
            // A point in the middle of the tab must lead back to the same tab, so that clicks
            // reach the category that is drawn there.
            QCOMPARE(tabs->tabAt(rect.center()), c - 1);
            right = rect.right();
        }
    }

    // The ribbon is never shown in this test, so isVisible() would be false for all its widgets.
    // The lookup must therefore go by what was hidden explicitly: a category, a panel or the
    // element itself. With false as second argument it finds hidden elements too.
    void findByCommandSkipsWhatIsHidden()
    {
        Ribbon ribbon;
        Fill(ribbon);
        RibbonButton* about = ribbon.AddTabRowButton(57664, QString(), QIcon());
        QWidget* first = ribbon.Category(1)->Panel(0)->FindByCommand(7, false);
        QWidget* second = ribbon.Category(2)->Panel(0)->FindByCommand(7, false);
        QVERIFY(first != nullptr && second != nullptr && first != second);

        // Both buttons match, and the one in the earlier category wins.
        QCOMPARE(ribbon.FindByCommand(7), first);
        ribbon.ShowCategory(1, false);
        QCOMPARE(ribbon.FindByCommand(7), second);
        QCOMPARE(ribbon.FindByCommand(7, false), first);
        ribbon.Category(2)->ShowPanel(0, false);
        QVERIFY(ribbon.FindByCommand(7) == nullptr);
        ribbon.Category(2)->ShowPanel(0, true);
        // Category 1 is still hidden, so hiding this button takes away the last match.
        second->hide();
        QVERIFY(ribbon.FindByCommand(7) == nullptr);

        QCOMPARE(ribbon.FindByCommand(57664), about);
        QVERIFY(ribbon.FindByCommand(12345, false) == nullptr);
    }

    // The first flag of SetMenu makes a split button, with a command of its own beside the menu;
    // without it a click anywhere only opens the menu.
    void everyElementSendsItsCommand()
    {
        Ribbon ribbon;
        RibbonPanel* panel = ribbon.AddCategory(QStringLiteral("C"))->AddPanel(QStringLiteral("P"));
        RibbonButton* plain =
            panel->AddButton(1, QStringLiteral("Plain"), QIcon(), RibbonButton::Size::Large);
        RibbonButton* split =
            panel->AddButton(2, QStringLiteral("Split"), QIcon(), RibbonButton::Size::Large);
        split->SetMenu({{21, QStringLiteral("A")}, {22, QStringLiteral("B")}}, true, false);
        RibbonButton* popup =
            panel->AddButton(3, QStringLiteral("Popup"), QIcon(), RibbonButton::Size::Small);
        popup->SetMenu({{31, QStringLiteral("C")}}, false, false);
        QCheckBox* check = panel->AddCheckBox(4, QStringLiteral("0.2s"));
        QComboBox* combo = panel->AddComboBox(5, 100);
        combo->addItems({QStringLiteral("x"), QStringLiteral("y")});
        ribbon.resize(800, 150);
        ribbon.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ribbon));

        // The spy records from here on, so it has to exist before the first click.
        QSignalSpy spy(&ribbon, &Ribbon::CommandTriggered);
        QTest::mouseClick(plain, Qt::LeftButton);
        QCOMPARE(LastCommand(spy), 1);

        // The icon part of a split button keeps its command, the text part opens its menu.
        QTest::mouseClick(split, Qt::LeftButton, {}, QPoint(split->width() / 2, 8));
        QCOMPARE(LastCommand(spy), 2);
        const qsizetype before = spy.size();
        QTest::mouseClick(split, Qt::LeftButton, {},
                          QPoint(split->width() / 2, split->height() - 6));
        // Opening the menu sends nothing; the count stays at two, from the plain button and the
        // icon part.
        QCOMPARE(spy.size(), before);
        QTRY_VERIFY(split->Menu()->isVisible());
        split->MenuAction(22)->trigger();
        QCOMPARE(LastCommand(spy), 22);
        // Triggering an action from code does not close the menu, so it is hidden by hand before
        // the next element is clicked.
        split->Menu()->hide();
        QVERIFY(split->MenuAction(99) == nullptr);

        QTest::mouseClick(popup, Qt::LeftButton, {}, QPoint(4, popup->height() / 2));
        // The one signal more is item 22 from above; the popup button itself has sent nothing.
        QCOMPARE(spy.size(), before + 1);
        QTRY_VERIFY(popup->Menu()->isVisible());
        popup->Menu()->hide();

        QTest::mouseClick(check, Qt::LeftButton);
        QCOMPARE(LastCommand(spy), 4);
        QVERIFY(check->isChecked());

        // Only the operator's choice sends, not a selection made by the program.
        const qsizetype sent = spy.size();
        combo->setCurrentIndex(1);
        QCOMPARE(spy.size(), sent);
        // Qt emits activated for a choice by the user and not for setCurrentIndex, so emitting it
        // here stands for the operator's choice.
        emit combo->activated(0);
        QCOMPARE(LastCommand(spy), 5);
    }

    // Elements follow the states the query reports, in hidden categories too and wherever a
    // command stands twice; what it reports nothing for keeps its own state and text.
    void elementsShowTheStatesTheQueryReports()
    {
        Ribbon ribbon;
        Fill(ribbon);
        // Hidden on purpose: its button for command 7 must follow the query all the same.
        ribbon.ShowCategory(2, false);
        RibbonPanel* panel = ribbon.Category(3)->Panel(0);
        QCheckBox* check = panel->AddCheckBox(8, QStringLiteral("Check"));
        RibbonButton* menu =
            panel->AddButton(9, QStringLiteral("Menu"), QIcon(), RibbonButton::Size::Small);
        menu->SetMenu({{91, QStringLiteral("Item")}, {92, QStringLiteral("Other")}}, false, false);
        RibbonButton* about = ribbon.AddTabRowButton(57664, QStringLiteral("About"), QIcon());
        // Looks the button up afresh within one category, as a search over the whole ribbon would
        // stop at the first match. The false lets it find the one in the hidden category.
        const auto seven = [&ribbon](int category) {
            return qobject_cast<RibbonButton*>(
                ribbon.Category(category)->Panel(0)->FindByCommand(7, false));
        };

        // The fields are enabled, checked and an optional text. Commands 9 and 92 are left out, so
        // the query reports nothing for them.
        std::map<int, CommandState> states = {
            {7, {false, true, QStringLiteral("Renamed")}},
            {8, {true, true, std::nullopt}},
            {91, {false, true, QStringLiteral("First")}},
            {57664, {false, false, std::nullopt}},
        };
        // The map is captured by reference, so the changes made to it further down reach the next
        // ApplyCommandStates without a new query.
        const RibbonStateQuery query = [&states](int command) -> std::optional<CommandState> {
            const auto found = states.find(command);
            return found == states.end() ? std::nullopt : std::optional(found->second);
        };
        ribbon.ApplyCommandStates(query);
        for (int category : {1, 2}) {
            QVERIFY(!seven(category)->isEnabled());
            QVERIFY(seven(category)->isChecked());
            QCOMPARE(seven(category)->text(), QStringLiteral("Renamed"));
        }
        QVERIFY(check->isChecked());
        QCOMPARE(check->text(), QStringLiteral("Check"));
        QVERIFY(!menu->MenuAction(91)->isEnabled());
        QVERIFY(menu->MenuAction(91)->isChecked());
        QCOMPARE(menu->MenuAction(91)->text(), QStringLiteral("First"));
        QVERIFY(menu->MenuAction(92)->isEnabled());
        QCOMPARE(menu->MenuAction(92)->text(), QStringLiteral("Other"));
        QVERIFY(!about->isEnabled());
        // The disabled item 91 does not disable the button that carries the menu, and the button
        // does not become checkable either.
        QVERIFY(menu->isEnabled());
        QVERIFY(!menu->isCheckable());

        states[7] = {true, false, std::nullopt};
        states[8] = {false, false, QStringLiteral("Unchecked")};
        ribbon.ApplyCommandStates(query);
        QVERIFY(seven(1)->isEnabled());
        QVERIFY(!seven(1)->isChecked());
        // Without a text in the new state the one from the first round stays.
        QCOMPARE(seven(1)->text(), QStringLiteral("Renamed"));
        QVERIFY(!check->isEnabled());
        QVERIFY(!check->isChecked());
        QCOMPARE(check->text(), QStringLiteral("Unchecked"));

        // A command that runs without telling a state is enabled, whatever it showed before, and
        // keeps its check and text.
        states[8] = {false, true, QStringLiteral("Kept")};
        ribbon.ApplyCommandStates(query);
        // The call before has left the box disabled, checked and named "Kept". Without an entry
        // the next call switches it on again and touches neither the check nor the text.
        states.erase(8);
        ribbon.ApplyCommandStates(query);
        QVERIFY(check->isEnabled());
        QVERIFY(check->isChecked());
        QCOMPARE(check->text(), QStringLiteral("Kept"));
    }

    // The menu is a window of its own, so its geometry is in screen coordinates and the button's
    // edge must be mapped to them. The last column of a widget is width() - 1, which matches what
    // right() gives for the menu.
    void rightAlignedMenuOpensUnderTheRightEdge()
    {
        Ribbon ribbon;
        ribbon.AddCategory(QStringLiteral("C"));
        RibbonButton* style = ribbon.AddTabRowButton(33250, QStringLiteral("UI Style"), QIcon());
        style->SetMenu({{1, QStringLiteral("A rather long menu item")}}, false, true);
        ribbon.resize(600, 150);
        ribbon.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ribbon));
        QTest::mouseClick(style, Qt::LeftButton);
        QTRY_VERIFY(style->Menu()->isVisible());
        QCOMPARE(style->Menu()->geometry().right(),
                 style->mapToGlobal(QPoint(style->width() - 1, 0)).x());
        style->Menu()->hide();
    }

    // Aligned to the right edge, a menu wider than the room to its left would start off the
    // screen: with the edge at 60, a menu of 300 would begin at -240. It must start at the left
    // edge of the screen's usable area instead.
    void rightAlignedMenuStaysOnTheScreenNearItsLeftEdge()
    {
        Ribbon ribbon;
        ribbon.AddCategory(QStringLiteral("C"));
        RibbonButton* style = ribbon.AddTabRowButton(33250, QStringLiteral("S"), QIcon());
        style->SetMenu({{1, QStringLiteral("A menu item much wider than the narrow ribbon")}},
                       false, true);
        ribbon.setGeometry(0, 0, 60, 150);
        ribbon.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ribbon));
        QTest::mouseClick(style, Qt::LeftButton);
        QTRY_VERIFY(style->Menu()->isVisible());
        // Makes sure the case really occurs: if the menu fitted beside the edge, the next
        // comparison would not test the correction.
        QVERIFY(style->Menu()->width() > style->mapToGlobal(QPoint(style->width(), 0)).x());
        QCOMPARE(style->Menu()->geometry().left(), style->screen()->availableGeometry().left());
        style->Menu()->hide();
    }

    // Elements 0 to 2 fill the first column from the top and 3 opens the second. The separator
    // ends that column early, so 9 starts a third one at the top instead of standing under 3.
    void smallElementsStandThreeToAColumn()
    {
        Ribbon ribbon;
        RibbonPanel* panel = ribbon.AddCategory(QStringLiteral("C"))->AddPanel(QStringLiteral("P"));
        QList<QWidget*> small;
        for (int i = 0; i < 4; ++i) {
            small << panel->AddCheckBox(i, QStringLiteral("%1").arg(i));
        }
        panel->AddSeparator();
        small << panel->AddCheckBox(9, QStringLiteral("after"));
        RibbonButton* large =
            panel->AddButton(10, QStringLiteral("Large"), QIcon(), RibbonButton::Size::Large);
        ribbon.resize(800, 150);
        ribbon.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ribbon));

        QCOMPARE(small[1]->x(), small[0]->x());
        QCOMPARE(small[2]->x(), small[0]->x());
        QVERIFY(small[1]->y() > small[0]->y() && small[2]->y() > small[1]->y());
        QVERIFY(small[3]->x() > small[0]->x());
        QCOMPARE(small[3]->y(), small[0]->y());
        QVERIFY(small[4]->x() > small[3]->x());
        QCOMPARE(small[4]->y(), small[0]->y());
        QVERIFY(large->x() > small[4]->x());
        // A large button takes at least the height of a full column of three small elements.
        QVERIFY(large->height() >= small[2]->geometry().bottom() - small[0]->y());
    }

    // A removed element's followers close up: the small ones fill the columns again from where it
    // stood, and a separator still starts a new column.
    void removedElementsLeaveTheColumnsAsIfNeverAdded()
    {
        Ribbon ribbon;
        RibbonPanel* panel = ribbon.AddCategory(QStringLiteral("C"))->AddPanel(QStringLiteral("P"));
        RibbonButton* first =
            panel->AddButton(1, QStringLiteral("First"), QIcon(), RibbonButton::Size::Large);
        QList<QWidget*> small;
        for (int i = 2; i <= 5; ++i) {
            small << panel->AddCheckBox(i, QStringLiteral("%1").arg(i));
        }
        panel->AddSeparator();
        small << panel->AddCheckBox(7, QStringLiteral("after"));
        ribbon.resize(800, 150);
        ribbon.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ribbon));
        QVERIFY(small[3]->x() > small[0]->x());

        // Seven elements have the indexes 0 to 6, the separator included, so 7 and -1 are refused
        // and change nothing.
        QVERIFY(!panel->RemoveElement(7));
        QVERIFY(!panel->RemoveElement(-1));
        // Takes out the check box of command 2, which is small[0]; the pointer must not be used
        // from here on.
        QVERIFY(panel->RemoveElement(1));
        // The separator stood at index 5 and moved to 4 with the removal before, so the order of
        // these two calls matters.
        QVERIFY(panel->RemoveElement(4)); // the separator
        QCoreApplication::processEvents();
        std::vector<int> commands;
        for (const RibbonPanel::Element& element : panel->Elements()) {
            commands.push_back(element.command);
        }
        QCOMPARE(commands, (std::vector<int>{1, 3, 4, 5, 7}));
        QVERIFY(panel->FindByCommand(2, false) == nullptr);
        // 3, 4 and 5 fill one column after the large button, 7 starts the next.
        QVERIFY(small[1]->x() > first->x());
        QCOMPARE(small[2]->x(), small[1]->x());
        QCOMPARE(small[3]->x(), small[1]->x());
        QVERIFY(small[3]->y() > small[2]->y() && small[2]->y() > small[1]->y());
        // With the separator gone, 7 moves on to a new column only because 3, 4 and 5 have filled
        // theirs.
        QVERIFY(small[4]->x() > small[1]->x());
        QCOMPARE(small[4]->y(), small[1]->y());
    }

    // Follows one panel through collapsing, use in its popup and expanding again. The commands are
    // ten times the panel number plus the button number, so 23 is the fourth button of the last
    // panel.
    void panelsCollapseFromTheRightWhenNarrow()
    {
        Ribbon ribbon;
        RibbonCategory* category = ribbon.AddCategory(QStringLiteral("C"));
        for (int p = 0; p < 3; ++p) {
            RibbonPanel* panel = category->AddPanel(QStringLiteral("Panel %1").arg(p));
            for (int b = 0; b < 6; ++b) {
                panel->AddButton(p * 10 + b, QStringLiteral("Button %1").arg(b), QIcon(),
                                 RibbonButton::Size::Large);
            }
        }
        ribbon.resize(2000, 150);
        ribbon.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ribbon));
        QVERIFY(!category->Panel(2)->IsCollapsed());

        // Room for two open panels and the closed form of the third, with 10 pixels to spare, so
        // exactly one panel has to give way.
        const int needed = category->Panel(0)->ExpandedWidth() +
                           category->Panel(1)->ExpandedWidth() +
                           category->Panel(2)->CollapsedWidth() + 10;
        ribbon.resize(needed, 150);
        // The layout may follow the resize only after some events, so the check is repeated while
        // the event loop runs.
        QTRY_VERIFY(category->Panel(2)->IsCollapsed());
        QVERIFY(!category->Panel(0)->IsCollapsed());
        QVERIFY(!category->Panel(1)->IsCollapsed());
        // A collapsed panel's elements still count as present for a lookup.
        QWidget* element = category->Panel(2)->FindByCommand(23, true);
        QVERIFY(element != nullptr);

        // A collapsed panel shows one button with the panel's name in place of its content. The
        // search is kept to direct children, and value(0) gives null rather than failing on an
        // empty list.
        auto* opener = qobject_cast<RibbonButton*>(
            category->Panel(2)
                ->findChildren<RibbonButton*>(QString(), Qt::FindDirectChildrenOnly)
                .value(0));
        QVERIFY(opener != nullptr);
        QCOMPARE(opener->text(), QStringLiteral("Panel 2"));
        QTest::mouseClick(opener, Qt::LeftButton);
        QTRY_VERIFY(element->isVisible());
        QSignalSpy spy(&ribbon, &Ribbon::CommandTriggered);
        QTest::mouseClick(element, Qt::LeftButton);
        QCOMPARE(LastCommand(spy), 23);
        // Using an element closes the popup it was shown in.
        QTRY_VERIFY(!element->isVisible());
        // isAncestorOf does not look across window borders, so this holds only when the button is
        // back inside the panel and no longer in the popup's window.
        QVERIFY(category->Panel(2)->isAncestorOf(element));

        ribbon.resize(2000, 150);
        QTRY_VERIFY(!category->Panel(2)->IsCollapsed());
        QTRY_VERIFY(element->isVisible());
    }
};

// Supplies a main function that creates the application object and runs the private slots as
// tests. The moc output is included after the class because Q_OBJECT is used in a source file here
// and not in a header.
QTEST_MAIN(RibbonTest)
#include "RibbonTest.moc"
