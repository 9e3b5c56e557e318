/*
 * Drives the screen parameter dialog through its combo box, edits and grid, and checks what it
 * shows, which message boxes it raises and which values it hands back. A test fills
 * ScreenDialogValues, opens the dialog on them, picks or types, calls accept and then compares the
 * dialog's own Values(). The fixture supplies the language file and a message box recorder, so a
 * refusal is recognised by its text key. Where a step opens a further modal dialog, the code that
 * answers it has to be registered before that step.
 */
#include "ScreenDialogFixture.h"
#include "ScreenGridTyping.h"
#include "screens/dialogs/CBCGDefineOutputFormatDlg.h"
#include "screens/dialogs/CScreenParamConfigDlg.h"
#include "screens/dialogs/ScreenDialogs.h"
#include "screens/dialogs/ScreenGrid.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace {

using Dlg = CScreenParamConfigDlg;

// The tests rely on how the dialog differs by code: 20 gives a list of 21 resolutions and a
// refresh list, while 23 gives 14 resolutions, a hidden refresh list and an enabled columns edit.
constexpr ModelCode k729 = 20;
constexpr ModelCode k719 = 22;
constexpr ModelCode k3100 = 23;
constexpr ModelCode k713P = 25;
constexpr ModelCode k717P = 26;

// The constructor body runs after the members exist and before a test body starts, so the language
// texts are in the folder by the time a dialog looks up its captions.
class ScreenParamDialogTest : public testing::Test
{
protected:
    ScreenParamDialogTest() { WriteScreenLanguage(m_folder); }

    // columns x rows screens of 1024 x 768 at entry 0.
    static ScreenDialogValues Values(ModelCode model, int columns, int rows)
    {
        ScreenDialogValues values;
        values.modelCode = model;
        values.columns = columns;
        values.rows = rows;
        values.cellCount = 16;
        values.outputWidth = 1024;
        values.outputHeight = 768;
        // Shows up again as the chosen entry 1 of the refresh list, and comes back unchanged after
        // accept.
        values.frameRateChoice = 1;
        // Fills the whole array and not just columns times rows, so a test can enlarge the wall
        // without meeting empty sizes.
        values.cellWidthTexts.fill(QStringLiteral("1024"));
        values.cellHeightTexts.fill(QStringLiteral("768"));
        return values;
    }

    // Qt emits activated for a choice made by the user but not for setCurrentIndex, so the signal
    // is sent by hand. The index is already the new one when the dialog's handler runs, which
    // means a refused choice has to be put back by the dialog itself.
    static void Pick(Dlg& dialog, int index)
    {
        auto* list = dialog.Control<QComboBox>(Dlg::IDC_RESOLUTION);
        list->setCurrentIndex(index);
        emit list->activated(index);
    }

    // setText emits textChanged but not textEdited, so the second line plays the part of a
    // keystroke. The text is set first because the dialog may correct it while handling the
    // signal, and that correction must stay.
    static void Type(QLineEdit* edit, const QString& text)
    {
        edit->setText(text);
        emit edit->textEdited(text);
    }

    TestDataFolder m_folder;
    // Answers Yes to a question unless a test puts a recorder of its own in front of it.
    RecordingMessageBox m_boxes{MessageBoxSeam::IDYES};
};

TEST_F(ScreenParamDialogTest, ListsAndControlsByModel)
{
    Dlg wide(0, Values(k729, 4, 1));
    auto* list = wide.Control<QComboBox>(Dlg::IDC_RESOLUTION);
    ASSERT_EQ(list->count(), 21);
    EXPECT_EQ(list->itemText(18), QStringLiteral("3840*660"));
    // Custom is at index 19 of 21 entries, so one more entry, index 20, follows it; a later test
    // picks that one.
    EXPECT_EQ(list->itemText(19), QStringLiteral("Custom"));
    EXPECT_EQ(wide.windowTitle(), QStringLiteral("Screens"));
    auto* refresh = wide.Control<QComboBox>(Dlg::IDC_REFRESH);
    EXPECT_EQ(refresh->count(), 4);
    EXPECT_EQ(refresh->currentIndex(), 1);
    EXPECT_FALSE(refresh->isHidden());
    EXPECT_FALSE(wide.Control<QLineEdit>(Dlg::IDC_ROWS)->isEnabled());
    EXPECT_FALSE(wide.Control<QSpinBox>(Dlg::IDC_COLUMNS_SPIN)->isEnabled());
    ScreenGrid* grid = wide.Grid();
    // The table has one row and one column more than the wall, for the headers: 4 x 1 screens give
    // 5 columns and 2 rows.
    EXPECT_EQ(grid->rowCount(), 2);
    EXPECT_EQ(grid->columnCount(), 5);
    // CellText counts screens from 0 without the headers, so (0, 3) is the fourth screen, whereas
    // item() below counts table cells with the headers included.
    EXPECT_EQ(grid->CellText(0, 3), QStringLiteral("#4 1024*768"));
    // Table cell (0, 1) is the header over the first screen column and takes a width; (1, 1) is
    // the first screen itself and can't be edited.
    EXPECT_TRUE(grid->item(0, 1)->flags().testFlag(Qt::ItemIsEditable));
    EXPECT_FALSE(grid->item(1, 1)->flags().testFlag(Qt::ItemIsEditable));

    Dlg narrow(0, Values(k3100, 2, 2));
    EXPECT_EQ(narrow.Control<QComboBox>(Dlg::IDC_RESOLUTION)->count(), 14);
    EXPECT_TRUE(narrow.Control<QComboBox>(Dlg::IDC_REFRESH)->isHidden());
    EXPECT_TRUE(narrow.Control<QLabel>(Dlg::IDC_REFRESH_LABEL)->isHidden());
    EXPECT_TRUE(narrow.Control<QLineEdit>(Dlg::IDC_COLUMNS)->isEnabled());
    // With this model the headers are locked as well, both the one for widths and the one for
    // heights.
    EXPECT_FALSE(narrow.Grid()->item(0, 1)->flags().testFlag(Qt::ItemIsEditable));
    EXPECT_FALSE(narrow.Grid()->item(1, 0)->flags().testFlag(Qt::ItemIsEditable));
}

TEST_F(ScreenParamDialogTest, AHeaderTypedInTheGridFillsItsColumnWithinTheOutputWidth)
{
    Dlg dialog(0, Values(k729, 2, 2));
    dialog.show();
    ScreenGrid& grid = *dialog.Grid();
    // Table column 2 is screen column 1 because of the header column. Screen 4 sits at row 1,
    // column 1 of the 2 x 2 wall (1 * 2 + 1 + 1 = 4), so its text shows that the width reached the
    // lower row too.
    TypeIntoGrid(grid, 0, 2, QStringLiteral("800"));
    EXPECT_TRUE(m_boxes.TextKeys().empty());
    EXPECT_EQ(grid.CellText(1, 1), QStringLiteral("#4 800*768"));
    // Letters never reach the cell: the editor takes digits only.
    TypeIntoGrid(grid, 0, 1, QStringLiteral("1025x"));
    // Without the x the typed width is 1025, one more than the output width of 1024: the limit is
    // reported and the header goes back to its former value.
    EXPECT_EQ(m_boxes.TextKeys(), std::vector<QString>{QStringLiteral("HSizeLimitText")});
    EXPECT_EQ(grid.ColumnHeader(0), QStringLiteral("1024"));
    // Column 0 of the table holds the row heights. Table row 2 is screen row 1, whose first screen
    // is number 3.
    TypeIntoGrid(grid, 2, 0, QStringLiteral("500"));
    EXPECT_EQ(grid.RowHeader(1), QStringLiteral("500"));
    EXPECT_EQ(grid.CellText(1, 0), QStringLiteral("#3 1024*500"));
    dialog.accept();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    // The texts are stored row by row: index 3 is row 1, column 1 (1 * 2 + 1), and index 2 is row
    // 1, column 0.
    EXPECT_EQ(dialog.Values().cellWidthTexts[3], QStringLiteral("800"));
    EXPECT_EQ(dialog.Values().cellHeightTexts[2], QStringLiteral("500"));
    EXPECT_EQ(dialog.Values().frameRateChoice, 1);
}

TEST_F(ScreenParamDialogTest, RowsAndColumnsTypedAsTextAreRefused)
{
    ScreenDialogValues values = Values(k3100, 2, 2);
    // Eight cells with two rows leave room for four columns: 4 * 2 = 8 fits, while the 5 tried
    // below would need 10.
    values.cellCount = 8;
    Dlg dialog(0, values);
    dialog.show();
    auto* columns = dialog.Control<QLineEdit>(Dlg::IDC_COLUMNS);
    // Covers no number at all, zero, a count that is too large and a number with a trailing
    // letter. After each the edit shows 2 again and the grid is unchanged.
    for (const char* text : {"abc", "0", "5", "3a"}) {
        Type(columns, QLatin1String(text));
        EXPECT_EQ(columns->text(), QStringLiteral("2")) << text;
        EXPECT_EQ(dialog.Grid()->ScreenColumns(), 2) << text;
    }
    Type(columns, QStringLiteral("4"));
    EXPECT_EQ(dialog.Grid()->ScreenColumns(), 4);
    EXPECT_EQ(dialog.Control<QSpinBox>(Dlg::IDC_COLUMNS_SPIN)->value(), 4);
    // An edit emptied for retyping keeps the count and shows it again when left.
    Type(columns, QString());
    EXPECT_EQ(dialog.Grid()->ScreenColumns(), 4);
    // Stands for the operator leaving the edit; until then the empty text is tolerated and the
    // grid keeps its four columns.
    emit columns->editingFinished();
    EXPECT_EQ(columns->text(), QStringLiteral("4"));
    EXPECT_TRUE(m_boxes.TextKeys().empty());
    dialog.accept();
    EXPECT_EQ(dialog.Values().columns, 4);
    EXPECT_EQ(dialog.Values().rows, 2);
}

TEST_F(ScreenParamDialogTest, ChoosingAResolutionReducesTheWallOfThe719)
{
    Dlg dialog(0, Values(k719, 4, 1));
    dialog.show();
    Pick(dialog, 13);
    // Screens 3 and 4 get 996 instead of the picked width of 1920, yet outputWidth still reports
    // 1920 below. The reduction belongs to the cells and not to the output format.
    EXPECT_EQ(dialog.Grid()->ColumnHeader(2), QStringLiteral("996"));
    EXPECT_EQ(dialog.Grid()->CellText(0, 3), QStringLiteral("#4 996*1080"));
    dialog.accept();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Values().resolutionIndex, 13);
    EXPECT_EQ(dialog.Values().outputWidth, 1920);
}

TEST_F(ScreenParamDialogTest, ASizeThatLeavesNoPixelsAfterTheReductionIsRefusedWithTheLimit)
{
    // A custom size of 1612 x 1612 handed in: (2600000 - 2598544) / 1612 leaves no width for
    // screens 3 and 4 of the 717P once the entry after the custom one keeps that size.
    ScreenDialogValues values = Values(k717P, 4, 1);
    values.resolutionIndex = ScreenParamForm::kCustomEntry;
    values.outputWidth = 1612;
    values.outputHeight = 1612;
    Dlg dialog(0, values);
    dialog.show();
    EXPECT_EQ(dialog.Control<QLabel>(Dlg::IDC_CUSTOM_LABEL)->text(), QStringLiteral("1612*1612"));
    Pick(dialog, 20);
    ASSERT_EQ(m_boxes.Requests().size(), 1U);
    EXPECT_EQ(m_boxes.Requests()[0].textKey, QStringLiteral("ScreenPointsLimitText"));
    // The message names 5200000, twice the 2600000 used in the calculation above. There 1456
    // pixels remain, and 1456 / 1612 is 0 in whole numbers.
    EXPECT_TRUE(m_boxes.Requests()[0].text.contains(QStringLiteral("5200000")));
    // Entry 19 is chosen again and the column keeps the 1024 it was opened with, so a refused pick
    // changes neither the list nor the sizes.
    EXPECT_EQ(dialog.Control<QComboBox>(Dlg::IDC_RESOLUTION)->currentIndex(), 19);
    EXPECT_EQ(dialog.Grid()->ColumnHeader(3), QStringLiteral("1024"));
}

TEST_F(ScreenParamDialogTest, TheCustomEntryTakesTheSizeOfTheCustomFormat)
{
    Dlg dialog(0, Values(k729, 2, 1));
    dialog.show();
    // Registered before Pick because the custom format dialog opens while Pick is still emitting
    // its signal. A failing ASSERT in here leaves the lambda, not the test around it.
    OnNextModal([](QWidget* modal) {
        auto* custom = qobject_cast<CBCGDefineOutputFormatDlg*>(modal);
        ASSERT_NE(custom, nullptr);
        EXPECT_EQ(custom->Control<QSpinBox>(CBCGDefineOutputFormatDlg::IDC_VSPIN)->maximum(), 4000);
        custom->Control<QLineEdit>(CBCGDefineOutputFormatDlg::IDC_HSIZE)->setText("1200");
        custom->Control<QLineEdit>(CBCGDefineOutputFormatDlg::IDC_VSIZE)->setText("1000");
        custom->accept();
    });
    Pick(dialog, 19);
    EXPECT_EQ(dialog.Control<QLabel>(Dlg::IDC_CUSTOM_LABEL)->text(), QStringLiteral("1200*1000"));
    EXPECT_EQ(dialog.Grid()->CellText(0, 1), QStringLiteral("#2 1200*1000"));
    // Cancelled, the previous entry and sizes stay.
    Pick(dialog, 13);
    OnNextModal([](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
    Pick(dialog, 19);
    // Pick had already moved the list to 19, so index 13 shows that the dialog restored the
    // earlier entry after the cancel.
    EXPECT_EQ(dialog.Control<QComboBox>(Dlg::IDC_RESOLUTION)->currentIndex(), 13);
    EXPECT_EQ(dialog.Grid()->CellText(0, 1), QStringLiteral("#2 1920*1080"));
}

TEST_F(ScreenParamDialogTest, OkOverTheBudgetShowsTheLimitAndStaysOpen)
{
    ScreenDialogValues values = Values(k713P, 2, 1);
    // Entry 13 is what lets 1920 be typed below without a width message, although Values() left
    // outputWidth at 1024.
    values.resolutionIndex = 13;
    Dlg dialog(0, values);
    dialog.show();
    // The two columns now add up to 1920 + 1024 = 2944, above the 2560 named in the message.
    // Typing is accepted; the sum is refused at accept.
    TypeIntoGrid(*dialog.Grid(), 0, 1, QStringLiteral("1920"));
    dialog.accept();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    ASSERT_EQ(m_boxes.Requests().size(), 1U);
    EXPECT_EQ(m_boxes.Requests()[0].textKey, QStringLiteral("ScreenHPointsLimitText"));
    EXPECT_TRUE(m_boxes.Requests()[0].text.contains(QStringLiteral("2560")));
}

TEST_F(ScreenParamDialogTest, WithTheLinkClosedTheOperatorChoosesWhetherToKeepTheChange)
{
    for (const int answer : {MessageBoxSeam::IDNO, MessageBoxSeam::IDYES}) {
        // The newest recorder gets the questions, so m_boxes stays empty during the loop and can
        // be checked for the linked dialog at the end.
        RecordingMessageBox boxes(answer);
        // The third argument tells the dialog whether the link is open; false makes accept ask
        // first. No leaves the dialog open and Yes closes it as accepted.
        Dlg dialog(0, Values(k729, 2, 1), [] { return false; });
        dialog.show();
        Pick(dialog, 13);
        dialog.accept();
        EXPECT_EQ(boxes.TextKeys(), std::vector<QString>{QStringLiteral("ScreenParamNotSentText")});
        EXPECT_EQ(dialog.isVisible(), answer == MessageBoxSeam::IDNO);
        EXPECT_EQ(dialog.result() == QDialog::Accepted, answer == MessageBoxSeam::IDYES);
    }
    Dlg linked(0, Values(k729, 2, 1), [] { return true; });
    linked.show();
    linked.accept();
    EXPECT_TRUE(m_boxes.TextKeys().empty());
    EXPECT_EQ(linked.result(), QDialog::Accepted);
}

TEST_F(ScreenParamDialogTest, TheFactoryOpensTheDialogAndHandsBackItsValues)
{
    ScreenDialogs dialogs;
    bool asked = false;
    // The flag shows that the factory passes the query on to the dialog it builds, and true lets
    // accept close without a question.
    dialogs.SetLinkOpenQuery([&asked] {
        asked = true;
        return true;
    });
    ScreenDialogValues values = Values(k729, 2, 1);
    OnNextModal([](QWidget* modal) {
        auto* dialog = qobject_cast<Dlg*>(modal);
        ASSERT_NE(dialog, nullptr);
        Pick(*dialog, 13);
        dialog->accept();
    });
    // Returns once the modal is closed, so the lambda above has already run. The same object
    // carries the values in and, after an accept, the new ones out.
    ASSERT_TRUE(dialogs.RunModal(ScreenDialogKind::CScreenParamConfigDlg, 0, values));
    EXPECT_TRUE(asked);
    EXPECT_EQ(values.resolutionIndex, 13);
    EXPECT_EQ(values.cellWidthTexts[1], QStringLiteral("1920"));
}

} // namespace
