#include "RecordingMessageBox.h"
#include "TestDataFolder.h"
#include "maintenance/dialogs/CHardwareUpgradeDlg.h"

#include <QCheckBox>
#include <QFile>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

QCheckBox* Box(const CHardwareUpgradeDlg& dialog, int id)
{
    return dialog.Control<QCheckBox>(id);
}

} // namespace

// Four input cards: only their boxes are shown; the input kind checks and enables them, the
// output kind then takes over, and the monitor kind leaves every card box disabled.
TEST(HardwareUpgradeDialog, TheKindsExcludeEachOtherAndTheCardBoxesFollow)
{
    TestDataFolder folder;
    HardwareUpgradeChoice choice(0, 4, 2, {});
    CHardwareUpgradeDlg dialog(choice);
    for (int card = 0; card < 15; ++card) {
        EXPECT_EQ(!Box(dialog, CHardwareUpgradeDlg::IDC_INPUT_CARDS[card])->isHidden(), card < 4);
        EXPECT_EQ(!Box(dialog, CHardwareUpgradeDlg::IDC_OUTPUT_CARDS[card])->isHidden(), card < 2);
        EXPECT_FALSE(Box(dialog, CHardwareUpgradeDlg::IDC_INPUT_CARDS[card])->isEnabled());
    }
    const auto visibleInputs = [&](bool checked, bool enabled) {
        for (int card = 0; card < 4; ++card) {
            QCheckBox* box = Box(dialog, CHardwareUpgradeDlg::IDC_INPUT_CARDS[card]);
            if (box->isChecked() != checked || box->isEnabled() != enabled) {
                return false;
            }
        }
        return true;
    };
    Box(dialog, CHardwareUpgradeDlg::IDC_KIND[0])->click();
    EXPECT_TRUE(visibleInputs(true, true));
    EXPECT_TRUE(dialog.Control<QPushButton>(CHardwareUpgradeDlg::IDC_BROWSE[0])->isEnabled());

    Box(dialog, CHardwareUpgradeDlg::IDC_KIND[1])->click();
    EXPECT_FALSE(Box(dialog, CHardwareUpgradeDlg::IDC_KIND[0])->isChecked());
    EXPECT_TRUE(visibleInputs(false, false));
    EXPECT_TRUE(Box(dialog, CHardwareUpgradeDlg::IDC_OUTPUT_CARDS[0])->isChecked());
    EXPECT_FALSE(dialog.Control<QPushButton>(CHardwareUpgradeDlg::IDC_BROWSE[0])->isEnabled());

    Box(dialog, CHardwareUpgradeDlg::IDC_KIND[2])->click();
    EXPECT_FALSE(Box(dialog, CHardwareUpgradeDlg::IDC_KIND[1])->isChecked());
    EXPECT_FALSE(Box(dialog, CHardwareUpgradeDlg::IDC_OUTPUT_CARDS[0])->isEnabled());
    EXPECT_FALSE(Box(dialog, CHardwareUpgradeDlg::IDC_OUTPUT_CARDS[0])->isChecked());
}

// OK with a kind whose file does not exist names the kind and keeps the dialog open; with no
// kind checked it says that a card must be chosen and stays open too; with the file it closes.
TEST(HardwareUpgradeDialog, OkNeedsTheFileOfTheCheckedKind)
{
    TestDataFolder folder;
    RecordingMessageBox boxes;
    HardwareUpgradeChoice choice(0, 0, 0, {});
    CHardwareUpgradeDlg dialog(choice);
    dialog.show();
    Box(dialog, CHardwareUpgradeDlg::IDC_KIND[3])->click();
    dialog.accept();
    EXPECT_EQ(boxes.TextKeys(), std::vector<QString>{QStringLiteral("SyncUpgradeFileErrorText")});
    EXPECT_TRUE(dialog.isVisible());

    Box(dialog, CHardwareUpgradeDlg::IDC_KIND[3])->click();
    dialog.accept();
    EXPECT_EQ(boxes.TextKeys().back(), QLatin1String("UpgradeCardNotChosenText"));
    EXPECT_TRUE(dialog.isVisible());

    const QString file = folder.Path(QStringLiteral("sync.bin"));
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::WriteOnly));
    written.write("fpga");
    written.close();
    Box(dialog, CHardwareUpgradeDlg::IDC_KIND[3])->click();
    choice.SetFile(3, file);
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}
