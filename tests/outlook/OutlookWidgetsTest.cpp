/*
 * Drives the outlook widgets with simulated mouse, key and context menu events and checks their
 * state, signals and painted pixels. Qt Test runs each private slot as a test case, and each
 * builds its own widgets, so no state passes from one to the next. Where positions or painting on
 * screen matter, the window is shown and waited for before events are sent. Results that arrive
 * through the event loop are polled with the QTRY macros, the others are compared at once.
 */
#include "outlook/CBCGPOutlookButton.h"
#include "outlook/CButtonBCGPOutlookBarPane.h"
#include "outlook/CColorStatic.h"
#include "outlook/CEidtTreeCtrl.h"
#include "outlook/CMultiLineListCtrl.h"
#include "outlook/CMyFontDialog.h"
#include "outlook/MultiLineListModel.h"
#include "outlook/OutlookBar.h"

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// What a window system delivers for a double-click: a click, then a press with the double-click.
void DoubleClick(QWidget* widget, const QPoint& pos)
{
    // The position is in the widget's own coordinates, so for an item view the caller passes the
    // viewport and not the view. The last release leaves no button held down for the next call.
    QTest::mouseClick(widget, Qt::LeftButton, {}, pos);
    QTest::mousePress(widget, Qt::LeftButton, {}, pos);
    QTest::mouseDClick(widget, Qt::LeftButton, {}, pos);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, pos);
}

} // namespace

class OutlookWidgetsTest : public QObject
{
    Q_OBJECT

private:
    // A dialog holding an editable tree, with a default button and a Delete shortcut of its own,
    // so that keys that leak out of the label editor show.
    struct EditDialog
    {
        // Must stay the first member, because the action below takes its address as parent. The
        // tree and the button start without a parent; the layout hands them to the dialog, which
        // deletes them, so the struct needs no destructor.
        QDialog dialog;
        CEidtTreeCtrl* tree = new CEidtTreeCtrl;
        QPushButton* ok = new QPushButton(QStringLiteral("OK"));
        QAction* deleteAction = new QAction(&dialog);

        EditDialog()
        {
            auto* layout = new QVBoxLayout(&dialog);
            layout->addWidget(tree);
            layout->addWidget(ok);
            ok->setDefault(true);
            // An Enter that leaked from the editor would press this button, hide the dialog and
            // set its result to 1, which the test can see.
            QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
            deleteAction->setShortcut(QKeySequence::Delete);
            // A shortcut works only once its action belongs to a widget; on the dialog it covers
            // the whole window, the tree included.
            dialog.addAction(deleteAction);
            for (const char* text : {"First", "Second", "Third"}) {
                new QTreeWidgetItem(tree, QStringList(QLatin1String(text)));
            }
            tree->setCurrentItem(tree->topLevelItem(1));
        }

        // Double-clicks the middle of the second item and looks for the editor among the
        // viewport's children. The dialog must be visible first, so that the item has a real
        // position. Returns null if no editor opened, which callers check before use.
        QLineEdit* OpenEditor()
        {
            const QRect rect = tree->visualItemRect(tree->topLevelItem(1));
            DoubleClick(tree->viewport(), rect.center());
            return tree->viewport()->findChild<QLineEdit*>();
        }
    };

private slots:
    void pagesAreShownHiddenAndActivatedByIndex()
    {
        OutlookBar bar;
        bar.resize(220, 400);
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(bar.AddPage(new QWidget, QStringLiteral("Page %1").arg(i), 0), i);
        }
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        QCOMPARE(bar.ActivePage(), 0);

        // Attached after the pages were added, so only the calls below are counted.
        QSignalSpy changed(&bar, &OutlookBar::ActivePageChanged);
        bar.ShowPage(2, false);
        QVERIFY(!bar.IsPageVisible(2));
        QCOMPARE(bar.ActivePage(), 0); // hiding never activates
        bar.SetActivePage(2);          // a hidden page cannot become active
        QCOMPARE(bar.ActivePage(), 0);
        QCOMPARE(changed.count(), 0);

        // Without animation the new page is in its final place when SetActivePage() returns, so
        // the checks below need no waiting.
        bar.EnableAnimation(false);
        bar.SetActivePage(3);
        QCOMPARE(bar.ActivePage(), 3);
        QVERIFY(bar.PageControl(3)->isVisible());
        QVERIFY(!bar.PageControl(0)->isVisible());
        // A child's geometry is relative to its parent, so equality with the parent's rect means
        // that the page fills it.
        QCOMPARE(bar.PageControl(3)->geometry(), bar.PageControl(3)->parentWidget()->rect());

        // Hiding the active page does move the activation: pages 0 and 1 are still shown, and page
        // 0 gets it.
        bar.ShowPage(3, false);
        QCOMPARE(bar.ActivePage(), 0);
        bar.SetPageName(0, QStringLiteral("Renamed"));
        QCOMPARE(bar.PageName(0), QStringLiteral("Renamed"));
        // Only indexes 0 to 3 exist; an index beyond them gives null here and has no effect in
        // ShowPage().
        QVERIFY(bar.PageControl(18) == nullptr);
        bar.ShowPage(18, true); // ignored
    }

    void animatedSwitchEndsWithThePageInPlace()
    {
        OutlookBar bar;
        bar.resize(220, 400);
        bar.AddPage(new QWidget, QStringLiteral("A"), -1);
        bar.AddPage(new QWidget, QStringLiteral("B"), -1);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        QVERIFY(bar.IsAnimationEnabled());
        bar.SetActivePage(1);
        // Just after the call the new page still lies below its place; it then slides up to 0
        // while the event loop runs. The old page may stay visible until the slide ends, so both
        // results are polled.
        QVERIFY(bar.PageControl(1)->y() > 0);
        QTRY_COMPARE(bar.PageControl(1)->y(), 0);
        QTRY_VERIFY(!bar.PageControl(0)->isVisible());
    }

    void rightClickInAPageReachesTheBar()
    {
        OutlookBar bar;
        auto* tree = new QTreeWidget;
        bar.AddPage(tree, QStringLiteral("Tree"), -1);
        bar.resize(220, 300);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        QSignalSpy requested(&bar, &OutlookBar::ContextMenuRequested);
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                                tree->viewport()->mapToGlobal(QPoint(5, 5)));
        // Sent to the tree's viewport, a widget inside the page, so the bar has to notice clicks
        // in the page's descendants too. The signal must carry the global position unchanged.
        QApplication::sendEvent(tree->viewport(), &event);
        QCOMPARE(requested.count(), 1);
        QCOMPARE(requested[0][0].toPoint(), tree->viewport()->mapToGlobal(QPoint(5, 5)));
    }

    void treeLabelIsEditedWithTheKeyboard()
    {
        EditDialog edit;
        QStringList ruleSaw;
        // The rule gets the typed text by reference: it can rewrite it before it is stored, or
        // return false to refuse it. The text is recorded before the prefix goes on, so "Hall" is
        // seen here while "S2_Hall" ends up in the tree.
        edit.tree->SetLabelEditRule([&ruleSaw](QTreeWidgetItem&, QString& text) {
            ruleSaw << text;
            if (text.isEmpty()) {
                return false;
            }
            text = QStringLiteral("S2_") + text;
            return true;
        });
        QSignalSpy deletePressed(edit.deleteAction, &QAction::triggered);
        edit.dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit.dialog));

        // Escape cancels the edit and leaves the dialog open.
        QLineEdit* editor = edit.OpenEditor();
        QVERIFY(editor != nullptr);
        QCOMPARE(edit.tree->EditedItem(), edit.tree->topLevelItem(1));
        QTest::keyClicks(editor, QStringLiteral("x"));
        QTest::keyClick(editor, Qt::Key_Escape);
        // The editor may disappear only once the event loop runs, so its absence is polled for.
        // The same holds after the refused edit below.
        QTRY_VERIFY(edit.tree->viewport()->findChild<QLineEdit*>() == nullptr);
        QVERIFY(edit.dialog.isVisible());
        QCOMPARE(edit.tree->topLevelItem(1)->text(0), QStringLiteral("Second"));
        // A cancelled edit never reaches the rule.
        QVERIFY(ruleSaw.isEmpty());

        // Delete edits the text instead of triggering the dialog's shortcut; Ctrl+A selects all in
        // the editor; Enter ends the edit without pressing the default button.
        editor = edit.OpenEditor();
        QVERIFY(editor != nullptr);
        // With the cursor in front, Delete takes the "S" of "Second".
        editor->setCursorPosition(0);
        QTest::keyClick(editor, Qt::Key_Delete);
        QCOMPARE(editor->text(), QStringLiteral("econd"));
        QCOMPARE(deletePressed.count(), 0);
        // The selection makes the typed "Hall" replace the whole text instead of being inserted
        // into it.
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(editor->selectedText(), QStringLiteral("econd"));
        QTest::keyClicks(editor, QStringLiteral("Hall"));
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_COMPARE(edit.tree->topLevelItem(1)->text(0), QStringLiteral("S2_Hall"));
        QVERIFY(edit.dialog.isVisible());
        // Still 0, as accept() would have set 1.
        QCOMPARE(edit.dialog.result(), 0);
        // One entry in all: Escape added none, and Return asked the rule only once.
        QCOMPARE(ruleSaw, QStringList{QStringLiteral("Hall")});

        // The rule can refuse: an emptied label keeps the old one.
        editor = edit.OpenEditor();
        QVERIFY(editor != nullptr);
        editor->clear();
        // The keypad's Enter, a different key code from the Return used above; both must end the
        // edit.
        QTest::keyClick(editor, Qt::Key_Enter);
        QTRY_VERIFY(edit.tree->viewport()->findChild<QLineEdit*>() == nullptr);
        QCOMPARE(edit.tree->topLevelItem(1)->text(0), QStringLiteral("S2_Hall"));
        QVERIFY(edit.dialog.isVisible());
    }

    void colouredStaticKeepsTheLastColours()
    {
        CColorStatic label(QStringLiteral("Red:"));
        QCOMPARE(label.TextColor(), QColor(Qt::black));
        label.SetBkColor(QColor(227, 239, 255));
        label.SetBkColor(QColor(205, 208, 213));
        label.SetTextColor(QColor(10, 20, 30));
        QCOMPARE(label.BkColor(), QColor(205, 208, 213));
        // The style sheet holds only the latest background: (205, 208, 213) is #cdd0d5, and
        // #e3efff, the earlier (227, 239, 255), must be gone.
        QVERIFY(label.styleSheet().contains(QStringLiteral("#cdd0d5")));
        QVERIFY(!label.styleSheet().contains(QStringLiteral("#e3efff")));
        label.resize(60, 20);
        const QImage image = label.grab().toImage();
        // A pixel near the corner, clear of the text, shows the plain background.
        QCOMPARE(image.pixelColor(1, 1), QColor(205, 208, 213));
    }

    void iconButtonPaneAddsAndClears()
    {
        CButtonBCGPOutlookBarPane pane;
        pane.SetBackgroundColour(QColor(227, 239, 255));
        QSignalSpy clicked(&pane, &OutlookBarPane::ButtonClicked);
        QPixmap square(16, 16);
        square.fill(Qt::red);
        QVERIFY(pane.AddButton(QIcon(square), QString(), 33281));
        QVERIFY(pane.AddButton(QIcon(square), QStringLiteral("S2"), 33282));
        QCOMPARE(pane.ButtonCount(), 2);
        QCOMPARE(pane.Button(0)->text(), QString());
        QCOMPARE(pane.Button(1)->text(), QStringLiteral("S2"));
        // The icon is drawn on the pane's background.
        const QImage picture = pane.Image(0).toImage();
        // A 16 pixel icon drawn at the origin of the 32 pixel picture would cover 0 to 15, which
        // makes the corner red and leaves (16, 16) as background. The two pixel checks rule that
        // out.
        QCOMPARE(picture.size(), QSize(32, 32));
        QCOMPARE(picture.pixelColor(0, 0), QColor(227, 239, 255));
        QCOMPARE(picture.pixelColor(16, 16), QColor(Qt::red));
        pane.Button(1)->click();
        QCOMPARE(clicked.count(), 1);
        // The signal carries the number given to AddButton(), not the button's index, which is 1
        // here.
        QCOMPARE(clicked[0][0].toInt(), 33282);

        // Enough buttons to overfill a pane 150 pixels high. Scrolling to the end before clearing
        // then shows that RemoveAllButtons() also puts the scroll position back to 0.
        for (int i = 0; i < 20; ++i) {
            pane.AddButton(QIcon(square), QStringLiteral("more"), 33300 + i);
        }
        pane.resize(120, 150);
        pane.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pane));
        pane.verticalScrollBar()->setValue(pane.verticalScrollBar()->maximum());
        pane.RemoveAllButtons();
        QCOMPARE(pane.ButtonCount(), 0);
        QCOMPARE(pane.verticalScrollBar()->value(), 0);
        // A refill starts a new list of pictures instead of growing the old one.
        pane.AddButton(QIcon(square), QStringLiteral("again"), 33282);
        QCOMPARE(pane.Image(0).toImage().pixelColor(16, 16), QColor(Qt::red));
        // Only the refilled button has a picture; had the old 22 stayed, index 1 would still give
        // one.
        QVERIFY(pane.Image(1).isNull());
    }

    void fontDialogOffersNoSizeAndNoColour()
    {
        QFont start(QStringLiteral("DejaVu Sans"));
        // The dialog has no control for the size, so the 27 pixels must come through to the chosen
        // font unchanged.
        start.setPixelSize(27);
        CMyFontDialog dialog(start);
        // Controls carry their number in decimal as object name, which is how the test finds them
        // or shows that they are absent.
        for (const int id : {1090, 1138, 1091, 1139}) {
            QVERIFY2(dialog.findChild<QWidget*>(QString::number(id)) == nullptr,
                     qPrintable(QString::number(id)));
        }
        for (const int id : {CMyFontDialog::kFaceBox, CMyFontDialog::kStyleBox,
                             CMyFontDialog::kStrikeout, CMyFontDialog::kUnderline}) {
            QVERIFY(dialog.findChild<QWidget*>(QString::number(id)) != nullptr);
        }
        QVERIFY(dialog.findChildren<QSpinBox*>().isEmpty());
        dialog.findChild<QCheckBox*>(QString::number(CMyFontDialog::kUnderline))->setChecked(true);
        const QFont chosen = dialog.SelectedFont();
        QVERIFY(chosen.underline());
        QCOMPARE(chosen.pixelSize(), 27);
    }

    void multiLineListExpandsOnDoubleClick()
    {
        CMultiLineListCtrl list;
        list.InsertColumn(0, QStringLiteral("Task"), 150);
        list.InsertItem(0, QStringLiteral("one"));
        list.InsertItem(1, QStringLiteral("first\nsecond\nthird"));
        list.resize(300, 200);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QCOMPARE(list.Rows().ItemData(1), 3);

        // Taken while the row is collapsed and used again to collapse it: the new rows go in below
        // row 1, so the row itself does not move.
        const QPoint row1 = list.visualRect(list.model()->index(1, 0)).center();
        DoubleClick(list.viewport(), row1);
        QCOMPARE(list.Rows().ItemCount(), 4);
        QCOMPARE(list.Rows().ItemData(2), -1);
        QCOMPARE(list.Rows().ItemData(3), -2);
        QCOMPARE(list.Rows().ItemText(3, 0), QStringLiteral("third"));

        // Selecting a continuation row highlights the whole group, drawn in highlight colours.
        list.selectRow(3);
        QCOMPARE(list.SelectedRow(), 3);
        QVERIFY(list.Rows().IsHighlighted(1, list.SelectedRow()));
        // Grabs the viewport, not the list, because visualRect() gives viewport coordinates and
        // the two must match.
        const QImage image = list.viewport()->grab().toImage();
        const QRect master = list.visualRect(list.model()->index(1, 0));
        // Two pixels in from the right edge of a 150 pixel column lies beyond the short text
        // "first", so the pixel shows the fill and not a letter.
        QCOMPARE(image.pixelColor(master.right() - 2, master.center().y()),
                 list.palette().color(QPalette::Highlight));

        // The selected row 3 is among the rows this removes.
        DoubleClick(list.viewport(), row1);
        QCOMPARE(list.Rows().ItemCount(), 2);
    }
};

// Supplies main() with the application object that widgets need. The moc output is included after
// it because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(OutlookWidgetsTest)
#include "OutlookWidgetsTest.moc"
