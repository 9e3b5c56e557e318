/*
 * Drives the four-screen dialog as an operator would and checks its limits, the links between
 * screens, the totals and the values it hands back. The dialog tests start from values whose four
 * screens are 1000 by 600, change them through Pick and Type, and read the controls afterwards.
 * Message boxes are recorded instead of shown, so a refusal is checked by its text key. Calls that
 * block in a modal dialog have their answer queued with OnNextModal beforehand. The last test
 * opens no dialog and reads the shipped language files.
 */
#include "ScreenDialogFixture.h"
#include "screens/dialogs/CBCGDefineOutputFormatDlg.h"
#include "screens/dialogs/CBCGPScreenConfigDlg.h"
#include "screens/dialogs/ScreenDialogs.h"

#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Dlg = CBCGPScreenConfigDlg;
// FourScreenForm counts screens from 0, so Width(2) is the width of screen 3 and Width(3) that of
// screen 4.
constexpr int kW3 = FourScreenForm::Width(2);
constexpr int kW4 = FourScreenForm::Width(3);

// The language file of the fixture with the four-screen section: one custom entry.
void WriteConfigLanguage(const TestDataFolder& folder)
{
    WriteScreenLanguage(folder);
    // The fixture's text is read back and written again as a whole, so the new section joins the
    // existing ones instead of replacing them.
    QByteArray text = folder.Read(QStringLiteral("Languages/English.ini"));
    text += "[IDD223]\nTitle=Four\n2=Cancel\nNumber1=1\nParam1_1=Custom\n";
    folder.Write(QStringLiteral("Languages/English.ini"), text);
}

// All four screens get the same size, which makes the totals easy to predict: four in a row give
// 4000, two in a row give 2000.
ScreenDialogValues Values(ModelCode code, int mode, int format)
{
    ScreenDialogValues values;
    values.modelCode = code;
    values.modeId = mode;
    values.resolutionIndex = format;
    for (std::size_t cell = 0; cell < 4; ++cell) {
        values.cellWidthTexts[cell] = QStringLiteral("1000");
        values.cellHeightTexts[cell] = QStringLiteral("600");
    }
    return values;
}

// QLineEdit::setText does not emit textEdited, the signal Qt keeps for user input, so it is
// emitted by hand to reach the dialog's handling of typed text.
void Type(QLineEdit* edit, const QString& text)
{
    edit->setText(text);
    emit edit->textEdited(text);
}

// As with Type, a change of index made by code does not emit activated, so the signal has to
// follow the new index. The order matters, because a handler that reads the list must find the new
// entry selected.
void Pick(Dlg& dialog, int index)
{
    dialog.List()->setCurrentIndex(index);
    emit dialog.List()->activated(index);
}

class ScreenConfigDialogTest : public testing::Test
{
protected:
    // The members are built before this body runs, so the folder exists when the language file
    // goes into it, and the file is ready before a test builds its dialog.
    ScreenConfigDialogTest() { WriteConfigLanguage(m_folder); }

    TestDataFolder m_folder;
    RecordingMessageBox m_boxes;
};

TEST_F(ScreenConfigDialogTest, OpensWithTheModelsListTheModesLinksAndTotals)
{
    Dlg dialog(0, Values(0, 1, 4));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Four"));
    EXPECT_EQ(dialog.List()->count(), 14);
    EXPECT_EQ(dialog.List()->currentText(), QStringLiteral("1280*1024"));
    EXPECT_EQ(dialog.Control<QLineEdit>(1153), dialog.Edit(kW3));
    EXPECT_EQ(dialog.Control<QSpinBox>(1158), dialog.Spin(kW4));
    EXPECT_TRUE(dialog.Edit(kW3)->isEnabled());
    EXPECT_FALSE(dialog.Control<QLineEdit>(1155)->isEnabled()); // screen 3 height follows
    EXPECT_FALSE(dialog.TotalWidth()->isEnabled());
    // Mode 1 adds up all four widths: 4 * 1000 = 4000.
    EXPECT_EQ(dialog.TotalWidth()->text(), QStringLiteral("4000"));
    // The limits come from the chosen entry, 1280*1024, and not from the 1000 by 600 the screens
    // start with.
    EXPECT_EQ(dialog.Spin(kW4)->maximum(), 1280);
    EXPECT_EQ(dialog.Spin(FourScreenForm::Height(3))->maximum(), 1024);

    // Model 9 lists 20 entries where model 0 lists 14, and the last, index 19, is the language
    // file's custom entry. In mode 2 the width of screen 2 is locked and its height is free.
    Dlg custom(0, Values(9, 2, 0));
    EXPECT_EQ(custom.List()->count(), 20);
    EXPECT_EQ(custom.List()->itemText(19), QStringLiteral("Custom"));
    EXPECT_FALSE(custom.Edit(FourScreenForm::Width(1))->isEnabled());
    EXPECT_TRUE(custom.Edit(FourScreenForm::Height(1))->isEnabled());
}

TEST_F(ScreenConfigDialogTest, ControlsTheLanguageFileLeavesOutKeepTheDialogsOwnTexts)
{
    // Writes the language file anew without the IDD223 section that the fixture added. This must
    // come before the dialog is built, so that it finds no entries for its controls.
    WriteScreenLanguage(m_folder);
    Dlg dialog(0, Values(0, 1, 4));
    const std::pair<int, const char*> texts[] = {{1162, "Screen Resolution:"},
                                                 {1163, "Screen Total Parameters:"},
                                                 {1166, "Vertical Size:"},
                                                 {1173, "Horizontal Size:"}};
    for (const auto& [control, text] : texts) {
        EXPECT_EQ(dialog.Control<QLabel>(control)->text(), QLatin1String(text)) << control;
    }
    EXPECT_EQ(dialog.Control<QGroupBox>(1172)->title(), QStringLiteral("Screen 4"));
    EXPECT_EQ(dialog.Control<QPushButton>(IdDialog::IDCANCEL)->text(), QStringLiteral("Canel"));
    EXPECT_EQ(dialog.Control<QPushButton>(IdDialog::IDOK)->text(), QStringLiteral("OK"));
}

TEST_F(ScreenConfigDialogTest, TypingFollowsTheLimitsAndTheLinks)
{
    Dlg dialog(0, Values(0, 1, 4));
    // Picking an entry gives every screen its full size, so the total becomes 4 * 1280 = 5120.
    // Narrowing screen 3 to 1000 then leaves 3 * 1280 + 1000 = 4840.
    Pick(dialog, 4);
    EXPECT_EQ(dialog.TotalWidth()->text(), QStringLiteral("5120"));
    Type(dialog.Edit(kW3), QStringLiteral("1000"));
    EXPECT_EQ(dialog.TotalWidth()->text(), QStringLiteral("4840"));
    // A height above the limit is reported and cut to 1024, and the linked height box 1159 shows
    // the corrected value, not the 2000 that was typed.
    Type(dialog.Edit(FourScreenForm::Height(0)), QStringLiteral("2000"));
    EXPECT_EQ(m_boxes.TextKeys(), std::vector<QString>{QStringLiteral("VSizeLimitText")});
    EXPECT_EQ(dialog.Edit(FourScreenForm::Height(0))->text(), QStringLiteral("1024"));
    EXPECT_EQ(dialog.Control<QLineEdit>(1159)->text(), QStringLiteral("1024"));
    // A negative width becomes 0 without a message, so the count of boxes stays at one. The total
    // is now 1280 + 1280 + 1000 + 0 = 3560.
    Type(dialog.Edit(kW4), QStringLiteral("-5"));
    EXPECT_EQ(dialog.Edit(kW4)->text(), QStringLiteral("0"));
    EXPECT_EQ(m_boxes.TextKeys().size(), 1U);
    EXPECT_EQ(dialog.TotalWidth()->text(), QStringLiteral("3560"));
}

TEST_F(ScreenConfigDialogTest, CustomEntryTakesTheCustomFormatsSize)
{
    Dlg dialog(0, Values(9, 1, 13));
    // Picking the custom entry runs a second dialog that blocks until it closes, so the code that
    // fills it in must be queued before Pick is called.
    OnNextModal([](QWidget* modal) {
        auto* custom = static_cast<CBCGDefineOutputFormatDlg*>(modal);
        EXPECT_EQ(custom->Control<QSpinBox>(CBCGDefineOutputFormatDlg::IDC_HSPIN)->maximum(), 4095);
        EXPECT_EQ(custom->Control<QSpinBox>(CBCGDefineOutputFormatDlg::IDC_VSPIN)->maximum(), 4000);
        custom->Control<QLineEdit>(CBCGDefineOutputFormatDlg::IDC_HSIZE)
            ->setText(QStringLiteral("2000"));
        custom->Control<QLineEdit>(CBCGDefineOutputFormatDlg::IDC_VSIZE)
            ->setText(QStringLiteral("1200"));
        custom->accept();
    });
    Pick(dialog, 19);
    EXPECT_EQ(dialog.CustomLabel()->text(), QStringLiteral("2000*1200"));
    // The accepted size goes to every screen, so the total is 4 * 2000 = 8000.
    EXPECT_EQ(dialog.Edit(kW4)->text(), QStringLiteral("2000"));
    EXPECT_EQ(dialog.TotalWidth()->text(), QStringLiteral("8000"));

    OnNextModal([](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); });
    Pick(dialog, 19);
    EXPECT_EQ(dialog.List()->currentIndex(), 19); // the custom entry stays as it was
    // An ordinary entry blanks the custom label. Cancelling the custom dialog after that returns
    // the list to entry 2, the one in force before, whereas the cancel above had entry 19 to
    // return to.
    Pick(dialog, 2);
    EXPECT_EQ(dialog.CustomLabel()->text(), QStringLiteral(" "));
    OnNextModal([](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); });
    Pick(dialog, 19);
    EXPECT_EQ(dialog.List()->currentIndex(), 2);
}

TEST_F(ScreenConfigDialogTest, FactoryRunsTheDialogAndOkRefusesASizeThatIsNoNumber)
{
    ScreenDialogs factory;
    ScreenDialogValues values = Values(0, 3, 12);
    OnNextModal([this](QWidget* modal) {
        auto* dialog = static_cast<Dlg*>(modal);
        // The text holds two letters O, not zeros. OK must report it and keep the dialog open, so
        // the same callback can correct the text and press OK again; without that second accept
        // RunModal would not return.
        Type(dialog->Edit(kW4), QStringLiteral("7OO"));
        dialog->accept();
        EXPECT_EQ(m_boxes.TextKeys(), std::vector<QString>{QStringLiteral("ScreenSizeNumberText")});
        EXPECT_TRUE(dialog->isVisible());
        Type(dialog->Edit(kW4), QStringLiteral("700"));
        dialog->accept();
    });
    ASSERT_TRUE(factory.RunModal(ScreenDialogKind::CBCGPScreenConfigDlg, 0, values));
    // Mode 3 lays the screens out in two rows of two. Screen 4's width therefore also sets cell 1
    // above it, while cell 2 in the first column keeps 1000. The totals are 1000 + 700 = 1700 and
    // 600 + 600 = 1200.
    EXPECT_EQ(values.cellWidthTexts[1], QStringLiteral("700"));
    EXPECT_EQ(values.cellWidthTexts[2], QStringLiteral("1000"));
    EXPECT_EQ(values.totalWidthText, QStringLiteral("1700"));
    EXPECT_EQ(values.totalHeightText, QStringLiteral("1200"));
    EXPECT_EQ(values.resolutionIndex, 12);
}

// The messages OK gives for a total below its screens' sum are in every shipped language.
TEST(ScreenConfigLanguageTest, ShippedLanguagesHoldTheTotalsMessages)
{
    for (const char* file : {"English.ini", "Chinese.ini", "ChineseTrd.ini"}) {
        QFile shipped(ShippedResource(QStringLiteral("Languages/") + QLatin1String(file)));
        ASSERT_TRUE(shipped.open(QIODevice::ReadOnly)) << file;
        const QList<QByteArray> lines = shipped.readAll().split('\n');
        for (const QByteArray key : {"SSHSizeLimitText=", "SSVSizeLimitText="}) {
            const auto line = std::find_if(lines.begin(), lines.end(), [&key](const QByteArray& l) {
                return l.startsWith(key);
            });
            ASSERT_NE(line, lines.end()) << file << " " << key.constData();
            // Trimming removes a carriage return left by the split at line feeds. A line longer
            // than its key has some text after the equals sign, so an entry with an empty message
            // fails here.
            EXPECT_GT(line->trimmed().size(), key.size()) << file << " " << key.constData();
        }
    }
}

} // namespace
