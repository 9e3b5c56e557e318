/*
 * Opens the dialog over a config file in a test data folder, works its controls by id and compares
 * the outcome with what the dialog hands back or has saved. The fixture writes a language file and
 * a config file before each test, so the tests start from the same stored values and may change
 * them freely. Settings() is read for the state on screen, while Key() reads the file again after
 * accept() to show what was saved. Message boxes go to a recorder, which lets a test check both a
 * refusal and the absence of one.
 */
#include "ProfileIni.h"
#include "RecordingMessageBox.h"
#include "TestDataFolder.h"
#include "settings/dialogs/CLargeScreenOperationDlg.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

using Dlg = CLargeScreenOperationDlg;

const QString kIni = QStringLiteral("Model/Config/ScrConfig.ini");

// Passes a default that no test expects, so a key that was never written cannot pass for a saved
// value.
QString Key(const TestDataFolder& folder, const char* key)
{
    return ProfileIni::GetString(folder.Path(kIni), QStringLiteral("Operation"), QLatin1String(key),
                                 QStringLiteral("<none>"));
}

class ScreenOperationDialogTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The types are numbered from 1 here but from 0 in the config file, so the stored Type=1
        // shows Param1_2, Custom.
        folder.Write(QStringLiteral("Languages/English.ini"),
                     "[IDD349]\nTitle=Large Screen Operation\nNumber1=3\nParam1_1=Standard\n"
                     "Param1_2=Custom\nParam1_3=Other\n");
        // ScreenID counts from 1 and the order buttons from 0, so the stored 3 checks
        // kOrderButtons[2].
        folder.Write(kIni, "[Operation]\nType=1\nScreenID=3\nBaudRate=2\nSwitch=1\nDelay=250\n"
                           "OCount=1\nOData1=A1 B2 33 55\nCCount=0\n");
    }

    TestDataFolder folder;
    RecordingMessageBox boxes;
};

} // namespace

// The dialog shows what the file holds; a reopened list ends each line with a line break.
TEST_F(ScreenOperationDialogTest, ShowsTheFile)
{
    Dlg dialog(0, folder.Path(kIni));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Large Screen Operation"));
    EXPECT_EQ(dialog.Control<QComboBox>(Dlg::IDC_TYPE)->currentText(), QStringLiteral("Custom"));
    EXPECT_EQ(dialog.Control<QComboBox>(Dlg::IDC_BAUD)->currentText(), QStringLiteral("4800"));
    EXPECT_TRUE(dialog.Control<QRadioButton>(Dlg::kOrderButtons[2])->isChecked());
    EXPECT_EQ(dialog.Control<QLabel>(Dlg::IDC_EXAMPLE_1)->text(), QStringLiteral("11  12  13"));
    EXPECT_EQ(dialog.Control<QPlainTextEdit>(Dlg::IDC_OPEN_TEXT)->toPlainText(),
              QStringLiteral("A1 B2 33 55\n"));
    EXPECT_TRUE(dialog.Control<QPlainTextEdit>(Dlg::IDC_OPEN_TEXT)->isEnabled());
    const ScreenOperationSettings shown = dialog.Settings();
    EXPECT_TRUE(shown.switchOn);
    EXPECT_EQ(shown.delay, QStringLiteral("250"));

    // The example text and Settings() follow the click at once, with no accept() in between.
    // Button 1 comes back as order 2.
    dialog.Control<QRadioButton>(Dlg::kOrderButtons[1])->click();
    EXPECT_EQ(dialog.Control<QLabel>(Dlg::IDC_EXAMPLE_1)->text(), QStringLiteral(" 1   3   5"));
    EXPECT_EQ(dialog.Settings().screenIdOrder, 2);
    // Index 2 is Other. The lists were enabled under Custom and both must now be disabled.
    dialog.Control<QComboBox>(Dlg::IDC_TYPE)->setCurrentIndex(2);
    EXPECT_FALSE(dialog.Control<QPlainTextEdit>(Dlg::IDC_OPEN_TEXT)->isEnabled());
    EXPECT_FALSE(dialog.Control<QPlainTextEdit>(Dlg::IDC_CLOSE_TEXT)->isEnabled());
}

// With the custom type, a line that is not whole byte pairs keeps the dialog open and the file as
// it was, though the digits of all lines together are even; good lines are saved as typed.
TEST_F(ScreenOperationDialogTest, CustomListsMustBeWholeBytePairsPerLine)
{
    Dlg dialog(0, folder.Path(kIni));
    // The lines hold three digits and one, four in all, so a check over the joined text would let
    // them pass.
    dialog.Control<QPlainTextEdit>(Dlg::IDC_OPEN_TEXT)->setPlainText(QStringLiteral("A1B\nC"));
    dialog.accept();
    // Rejected is also a QDialog's result before it finishes, so this shows that accept() did not
    // go through.
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(boxes.TextKeys(), std::vector<QString>{QStringLiteral("LScreenOperationLimitText")});
    EXPECT_EQ(Key(folder, "OData1"), QStringLiteral("A1 B2 33 55"));

    // The empty line and the line of blanks are left out of the count and the numbering, so the
    // fourth line is saved as OData2 and OCount is 2.
    dialog.Control<QPlainTextEdit>(Dlg::IDC_OPEN_TEXT)
        ->setPlainText(QStringLiteral("a1 b2\n\n  \nC3 D4 E5"));
    dialog.Control<QPlainTextEdit>(Dlg::IDC_CLOSE_TEXT)->setPlainText(QStringLiteral("FF"));
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(Key(folder, "OData1"), QStringLiteral("a1 b2"));
    EXPECT_EQ(Key(folder, "OData2"), QStringLiteral("C3 D4 E5"));
    EXPECT_EQ(Key(folder, "OCount"), QStringLiteral("2"));
    EXPECT_EQ(Key(folder, "CData1"), QStringLiteral("FF"));
    // The delay was never touched, so saving must write back the value that was loaded.
    EXPECT_EQ(Key(folder, "Delay"), QStringLiteral("250"));
}

// Another type saves its settings too and keeps the lists as they stand, unchecked.
TEST_F(ScreenOperationDialogTest, AnotherTypeSavesItsSettingsAndKeepsTheListsAsTyped)
{
    Dlg dialog(0, folder.Path(kIni));
    // The same three digits would be refused under Custom. The type is changed afterwards, so the
    // list is already disabled when its text is saved.
    dialog.Control<QPlainTextEdit>(Dlg::IDC_OPEN_TEXT)->setPlainText(QStringLiteral("A1B"));
    dialog.Control<QComboBox>(Dlg::IDC_TYPE)->setCurrentIndex(0);
    dialog.Control<QComboBox>(Dlg::IDC_BAUD)->setCurrentIndex(7);
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(boxes.TextKeys().empty());
    EXPECT_EQ(Key(folder, "Type"), QStringLiteral("0"));
    EXPECT_EQ(Key(folder, "BaudRate"), QStringLiteral("7"));
    EXPECT_EQ(Key(folder, "OData1"), QStringLiteral("A1B"));
}
