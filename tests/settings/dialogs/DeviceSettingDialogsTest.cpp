/*
 * Builds the device setting dialogs with stored values, works their controls through the control
 * IDs and reads back the answer, without running a dialog modally. The language file has to be
 * written before a dialog is built, as labels and list entries take their words from it. Several
 * cases pass a stored value outside the list or too few names, to pin what the dialog falls back
 * to.
 */
#include "DialogPictures.h"
#include "RecordingMessageBox.h"
#include "TestDataFolder.h"
#include "settings/dialogs/AudioCheckGrid.h"
#include "settings/dialogs/CBCGPAudioSettingDlg.h"
#include "settings/dialogs/CBCGPBackupDlg.h"
#include "settings/dialogs/CBCGPDelayFrameDlg.h"
#include "settings/dialogs/CBCGPMulitMachineSyncDlg.h"
#include "settings/dialogs/CProductTypeConfigDlg.h"
#include "settings/dialogs/ProductTypePictures.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

// Types the text into the edit as key presses, as the operator would.
void Type(QWidget* edit, const QString& text)
{
    // Sends one key press per UTF-16 unit, with the text in the event and no key code. sendEvent
    // returns after the event has been handled, so a message box raised by a key is already
    // recorded when Type returns.
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(edit, &press);
    }
}

QStringList Entries(const QComboBox* list)
{
    QStringList entries;
    for (int i = 0; i < list->count(); ++i) {
        entries << list->itemText(i);
    }
    return entries;
}

class DeviceSettingDialogsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The sections serve different backup dialogs: NameTemp gives the word after an input
        // number, as in "1 Input" or "3 In", Param1_1 the no-backup entry, and 1155 the label of
        // the control with that ID.
        folder.Write(QStringLiteral("Languages/English.ini"),
                     "[IDD376]\nNameTemp=Input\nNumber1=1\nParam1_1=None\n"
                     "[IDD276]\nNumber1=1\nParam1_1=None\n1155=Channel B\n"
                     "[IDD248]\nNameTemp=In\nNumber1=1\nParam1_1=None\n");
    }

    TestDataFolder folder;
    RecordingMessageBox boxes;
};

} // namespace

// Each list starts with the no-backup entry and lists every other input, leaving out its own.
TEST_F(DeviceSettingDialogsTest, BackupListsLeaveOutTheirOwnInput)
{
    // The third list belongs to input 3 and skips it, so index 3 is "4 Input", not "3 Input". The
    // stored 9 lies past the last entry and reads back as 0. Rows hold list positions, not input
    // numbers.
    CBCGPBackupDlg four({BackupDialogKind::Backup3100, 0, {0, 0, 3, 9}, {}});
    EXPECT_EQ(four.ResourceId(), CBCGPBackupDlg::IDD_3100);
    const auto* third = four.Control<QComboBox>(CBCGPBackupDlg::kLists[2]);
    EXPECT_EQ(Entries(third), (QStringList{"None", "1 Input", "2 Input", "4 Input"}));
    EXPECT_EQ(third->currentIndex(), 3);
    EXPECT_EQ(four.Control<QLabel>(CBCGPBackupDlg::kLabels[2])->text(), QStringLiteral("3 Input"));
    EXPECT_EQ(four.Answer().rows, (std::vector<int>{0, 0, 3, 0}))
        << "an index past the list opens on no backup";
    EXPECT_EQ(four.Control<QComboBox>(CBCGPBackupDlg::kLists[4]), nullptr);

    // The channels' lists name letters; the letter chosen gives the channel's code.
    CBCGPBackupDlg channels({BackupDialogKind::Backup713, 0, {0, 0, 0}, {}});
    EXPECT_EQ(channels.Control<QLabel>(1155)->text(), QStringLiteral("Channel B"));
    auto* b = channels.Control<QComboBox>(CBCGPBackupDlg::kLists[1]);
    EXPECT_EQ(Entries(b), (QStringList{"None", "A", "C"}));
    // Index 2 is C in this list because B is left out. The row keeps the position 2, while the
    // code for C is 1; the lists left on None give code 3.
    b->setCurrentIndex(2);
    EXPECT_EQ(channels.Answer().rows, (std::vector<int>{0, 2, 0}));
    EXPECT_EQ(channels.Answer().codes, (std::vector<int>{3, 1, 3}));

    // The source tree names the inputs; the inputs it lacks are named by number.
    CBCGPBackupDlg named({BackupDialogKind::Backup727, 0, {}, {"DVI", "HDMI"}});
    EXPECT_EQ(Entries(named.Control<QComboBox>(CBCGPBackupDlg::kLists[0])),
              (QStringList{"None", "HDMI", "3 In", "4 In", "5 In", "6 In"}));
}

TEST(BackupChannelCodes, FollowTheLetterWithoutRegardToCase)
{
    // The codes do not follow the alphabet: A is 0, C is 1 and B is 2. Text that names no channel,
    // such as None, gives 3.
    const std::pair<const char*, int> cases[] = {
        {"A", 0}, {"c", 1}, {"B", 2}, {"None", 3}, {"", 3}};
    for (const auto& [text, code] : cases) {
        EXPECT_EQ(CBCGPBackupDlg::ChannelCodeFromText(QLatin1String(text)), code) << text;
    }
}

// The two boxes act as a pair of radios; the name is edited for the neutral product only, and a
// seventh character is refused whole, with the message.
TEST_F(DeviceSettingDialogsTest, ProductTypeBoxesPairAndTheNameKeepsSixCharacters)
{
    CProductTypeConfigDlg dialog(0, {true, QStringLiteral("XXXXX")});
    auto* name = dialog.Control<QLineEdit>(CProductTypeConfigDlg::IDC_NAME);
    EXPECT_FALSE(name->isEnabled());
    dialog.Control<QCheckBox>(CProductTypeConfigDlg::IDC_NEUTRAL)->click();
    EXPECT_FALSE(dialog.Control<QCheckBox>(CProductTypeConfigDlg::IDC_MAKER)->isChecked());
    EXPECT_TRUE(name->isEnabled());
    name->clear();
    // Six characters, one of them outside ASCII. It counts as one, so the name just fits and no
    // message appears; the 7 typed next is the seventh.
    Type(name, QStringLiteral("P\u554A2345"));
    EXPECT_TRUE(boxes.TextKeys().empty());
    Type(name, QStringLiteral("7"));
    EXPECT_EQ(boxes.TextKeys(), std::vector<QString>{QStringLiteral("PModelLengthLimitText")});
    EXPECT_EQ(dialog.Choice().name, QStringLiteral("P\u554A2345"));
    EXPECT_FALSE(dialog.Choice().firstType);
    // A click on a ticked QCheckBox would normally clear it and leave neither box ticked, so the
    // dialog has to keep the tick itself.
    dialog.Control<QCheckBox>(CProductTypeConfigDlg::IDC_NEUTRAL)->click();
    EXPECT_FALSE(dialog.Choice().firstType) << "clicking the ticked box keeps its choice";
    EXPECT_TRUE(dialog.Control<QCheckBox>(CProductTypeConfigDlg::IDC_NEUTRAL)->isChecked());
    dialog.Control<QCheckBox>(CProductTypeConfigDlg::IDC_MAKER)->click();
    EXPECT_TRUE(dialog.Choice().firstType);
    EXPECT_FALSE(name->isEnabled());
}

// Each choice stands under its own picture: the maker's front with the emblem, the neutral one
// with a blank plate.
TEST_F(DeviceSettingDialogsTest, ProductTypeChoicesStandUnderTheirPictures)
{
    CProductTypeConfigDlg dialog(0, {true, QString()});
    dialog.show();
    const std::pair<int, int> pairs[] = {
        {ProductTypePictures::kMakerBitmap, CProductTypeConfigDlg::IDC_MAKER},
        {ProductTypePictures::kNeutralBitmap, CProductTypeConfigDlg::IDC_NEUTRAL}};
    for (const auto& [bitmap, box] : pairs) {
        const auto* picture = dialog.Control<QLabel>(bitmap);
        ASSERT_NE(picture, nullptr) << bitmap;
        EXPECT_TRUE(IsDrawn(picture->pixmap())) << bitmap;
        const QRect place = PlaceInWindow(picture);
        const QRect choice = PlaceInWindow(dialog.Control<QCheckBox>(box));
        // Under its picture means that the box starts below the picture's bottom edge and that its
        // centre lies within the picture's width.
        EXPECT_LT(place.bottom(), choice.top()) << bitmap;
        EXPECT_TRUE(place.left() <= choice.center().x() && choice.center().x() <= place.right())
            << bitmap;
    }
    EXPECT_NE(dialog.Control<QLabel>(ProductTypePictures::kMakerBitmap)->pixmap().toImage(),
              dialog.Control<QLabel>(ProductTypePictures::kNeutralBitmap)->pixmap().toImage());
}

// A tick clears the rest of its row; a click on a ticked cell clears it.
TEST_F(DeviceSettingDialogsTest, AudioGridKeepsOneTickPerRow)
{
    // A value is the ticked column plus one, with 0 for no tick. Row 3 starts with 2, the tick in
    // column 1; clicking column 2 makes it 3, and clicking there again makes it 0. Row 7 keeps its
    // 4 throughout.
    CBCGPAudioSettingDlg dialog(0, {0, 0, 0, 2, 0, 0, 0, 4});
    auto* grid = dialog.Control<AudioCheckGrid>(CBCGPAudioSettingDlg::IDC_GRID);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->verticalHeaderItem(3)->text(), QStringLiteral("VGA1"));
    EXPECT_EQ(grid->horizontalHeaderItem(2)->text(), QStringLiteral("A3"));
    grid->ClickCell(3, 2);
    EXPECT_EQ(dialog.Choices(), (AudioChoices{0, 0, 0, 3, 0, 0, 0, 4}));
    EXPECT_EQ(grid->item(3, 1)->checkState(), Qt::Unchecked);
    grid->ClickCell(3, 2);
    EXPECT_EQ(dialog.Choices(), (AudioChoices{0, 0, 0, 0, 0, 0, 0, 4}));
}

// "N" is a check cell in the HDMI row only; switching outputs keeps both outputs' edits.
TEST_F(DeviceSettingDialogsTest, TwoOutputAudioKeepsBothTables)
{
    AudioChoices707 stored = {};
    stored[1][5] = 3;
    CBCGPAudioSetting707Dlg dialog(0, stored);
    auto* grid = dialog.Control<AudioCheckGrid>(CBCGPAudioSetting707Dlg::IDC_GRID);
    auto* output = dialog.Control<QComboBox>(CBCGPAudioSetting707Dlg::IDC_OUTPUT);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(output->currentIndex(), 0);
    grid->ClickCell(0, 0);
    // Row 2 is the HDMI row and column 0 is N, so this tick is stored as 0 + 1 = 1.
    grid->ClickCell(2, 0);
    EXPECT_EQ(dialog.Answer().choices[0][0], 0) << "no N cell outside the HDMI row";
    EXPECT_EQ(dialog.Answer().choices[0][2], 1);

    output->setCurrentIndex(1);
    EXPECT_EQ(grid->Values()[5], 3);
    // The stored 3 is the tick in column 2, so the first click clears the row and the second sets
    // column 3, stored as 4. Switching to the other output and back shows that the edit is kept.
    grid->ClickCell(5, 2);
    grid->ClickCell(5, 3);
    output->setCurrentIndex(0);
    output->setCurrentIndex(1);
    const AudioAnswer707 answer = dialog.Answer();
    EXPECT_EQ(answer.output, 1);
    EXPECT_EQ(answer.choices[0][2], 1);
    EXPECT_EQ(answer.choices[1][5], 4) << "DVI of output 2: the last tick, IN3";
}

TEST_F(DeviceSettingDialogsTest, DelayAndSyncShowTheStoredChoice)
{
    // Just one source name is given, so the sixth label falls back to S6. The stored 9 is not in
    // the list and reads back as 0, while the valid 3 is kept.
    CBCGPDelayFrameDlg delays(0, {3, 0, 0, 0, 0, 9}, {"CVBS"});
    EXPECT_EQ(delays.Control<QLabel>(CBCGPDelayFrameDlg::kLabels[0])->text(),
              QStringLiteral("CVBS"));
    EXPECT_EQ(delays.Control<QLabel>(CBCGPDelayFrameDlg::kLabels[5])->text(), QStringLiteral("S6"));
    EXPECT_EQ(delays.Rows(), (FrameDelayRows{3, 0, 0, 0, 0, 0}));
    delays.Control<QComboBox>(CBCGPDelayFrameDlg::kLists[1])->setCurrentIndex(2);
    EXPECT_EQ(delays.Rows()[1], 2);

    CBCGPMulitMachineSyncDlg sync(0, 1);
    EXPECT_EQ(sync.Choice(), 1);
    sync.Control<QRadioButton>(CBCGPMulitMachineSyncDlg::IDC_FIRST)->click();
    EXPECT_EQ(sync.Choice(), 0);
}
