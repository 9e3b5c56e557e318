/*
 * Drives the dialogs for output timing, custom format, sync source and further modes as an
 * operator would, by typing, clicking and picking, and checks what each one hands back. One case
 * follows a timing record all the way: a simulated device answers over UDP, the bytes are parsed,
 * a modal dialog edits the record, and the frame built from it goes back and is compared byte for
 * byte. A modal dialog blocks its opener until it closes, so the work to do inside it is
 * registered with OnNextModal before the opening call.
 */
#include "screens/dialogs/OutputDialogs.h"

#include "DeviceSimulator.h"
#include "HexBytes.h"
#include "ScreenDialogFixture.h"
#include "SpinEventLoop.h"
#include "link/protocol/HexText.h"
#include "link/transport/UdpLink.h"
#include "models/TimingBlock.h"
#include "screens/dialogs/CBCGDefineOutputFormatDlg.h"
#include "screens/dialogs/COutputSyncSourceSettingDlg.h"
#include "screens/dialogs/COutputTimingSettingDlg.h"
#include "wall/view/COtherApplyModeChoiceDlg.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using Timing = COutputTimingSettingDlg;

// The totals are 1920 + 88 + 44 + 148 = 2200 by 1080 + 4 + 5 + 36 = 1125, so the clock of 148500
// kHz gives 148500000 / (2200 x 1125) = 60.00 Hz.
TimingFieldTexts Timing1080p60()
{
    return {QStringLiteral("1920"), QStringLiteral("1080"), QStringLiteral("148500"),
            QStringLiteral("88"),   QStringLiteral("44"),   QStringLiteral("148"),
            QStringLiteral("4"),    QStringLiteral("5"),    QStringLiteral("36")};
}

// Types the text instead of setting it, so the edit's validator and its textEdited signal take
// part. It returns void because ASSERT_NE can only be used in a function without a result.
void Retype(QWidget* dialog, int id, const char* text)
{
    auto* edit = dialog->findChild<QLineEdit*>(ControlId::ObjectName(id));
    ASSERT_NE(edit, nullptr);
    // The typed digits replace the selection; without it they would be added to the old value.
    edit->selectAll();
    QTest::keyClicks(edit, QLatin1String(text));
}

// Group 2; 1920 x 1080 with 88, 44, 148 and 4, 5, 36; 148500 kHz; tenth 0x0A0B0C0D.
const QByteArray kTimingReply = HexBytes(QStringLiteral(
    "EA 01 EC 00 31 02 00 00 07 80 00 00 00 58 00 00 00 2C 00 00 00 94 00 00 04 38 00 00 00 04"
    " 00 00 00 05 00 00 00 24 00 02 44 14 0A 0B 0C 0D 9A 0D 0A"));

class OutputDialogsTest : public testing::Test
{
protected:
    // The members exist before this body runs, and the body runs before the test's, so the
    // language file is in place when a dialog is built.
    OutputDialogsTest() { WriteScreenLanguage(folder); }

    TestDataFolder folder;
    RecordingMessageBox boxes;
};

} // namespace

TEST_F(OutputDialogsTest, TheRefreshRateFollowsTheTyping)
{
    Timing dialog(0, Timing1080p60());
    dialog.show();
    auto* refresh = dialog.Control<QLineEdit>(Timing::IDC_REFRESH);
    EXPECT_EQ(refresh->text(), QStringLiteral("60.00"));
    // The rate is derived from the other fields, so it cannot be typed; the active size is shown
    // here but not edited either.
    EXPECT_FALSE(refresh->isEnabled());
    EXPECT_FALSE(dialog.Control<QLineEdit>(Timing::IDC_WIDTH)->isEnabled());
    // The line grows to 1920 + 528 + 44 + 148 = 2640, and 148500000 / (2640 x 1125) = 50.00.
    Retype(&dialog, Timing::IDC_H_FRONT, "528"); // the 50 Hz blanking
    EXPECT_EQ(refresh->text(), QStringLiteral("50.00"));
    Retype(&dialog, Timing::IDC_CLOCK, "0");
    EXPECT_EQ(refresh->text(), QStringLiteral("0.00"));
    // Letters never enter the edits.
    QTest::keyClicks(dialog.Control<QLineEdit>(Timing::IDC_CLOCK), QStringLiteral("x"));
    EXPECT_EQ(dialog.Texts().clock, QStringLiteral("0"));
    // Index 0 is the negative and index 1 the positive polarity; the same numbers stand in a
    // TimingBlock.
    EXPECT_EQ(dialog.Control<QComboBox>(Timing::IDC_H_POLARITY)->itemText(0),
              QStringLiteral("NEGTIVE"));
    EXPECT_EQ(dialog.Control<QComboBox>(Timing::IDC_V_POLARITY)->itemText(1),
              QStringLiteral("POSITIVE"));
}

// The device answers the read of group 2's timing; the console shows it and, on OK, echoes it
// with the edited clock. A second answer that comes while the dialog is open changes nothing of
// what goes back.
TEST_F(OutputDialogsTest, ATimingReplyIsEchoedFromItsOwnCopyWithTheSumRecomputed)
{
    DeviceSimulator device;
    ASSERT_TRUE(device.ListenUdp());
    // The simulator answers a frame that starts with these bytes, the read of group 2.
    device.AddRule({FramePattern(QStringLiteral("E9 01 EC 02 00")), {DeviceReply(kTimingReply)}});
    QObject owner;
    QByteArray received;
    UdpLink link;
    ASSERT_FALSE(link.Open(UdpLinkSettings{QStringLiteral("127.0.0.1"),
                                           QString::number(device.UdpPort()), QString(), 0},
                           {&owner,
                            [&](std::span<const std::uint8_t> bytes, LinkPath) {
                                received = QByteArray(reinterpret_cast<const char*>(bytes.data()),
                                                      qsizetype(bytes.size()));
                            },
                            {}}));
    // D8 is the low byte of the sum E9 + 01 + EC + 02 + 00 = 1D8.
    ASSERT_TRUE(link.Write(HexBytes(QStringLiteral("E9 01 EC 02 00 D8 0D 0A"))));
    ASSERT_TRUE(SpinEventLoop([&] { return !received.isEmpty(); }));
    const std::optional<OutputTimingRecord> reply = OutputTimingFrames::Parse(received);
    ASSERT_TRUE(reply);

    // The second answer differs only in its group, 5 instead of 2, so its sum rises by 3 from 9A
    // to 9D.
    QByteArray other = kTimingReply;
    other[5] = char(0x05);
    other[46] = char(0x9D);
    OnNextModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<Timing*>(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->Texts().width, QStringLiteral("1920"));
        EXPECT_EQ(dialog->Control<QComboBox>(Timing::IDC_H_POLARITY)->currentIndex(), 0);
        dialog->Control<QComboBox>(Timing::IDC_H_POLARITY)->setCurrentIndex(1);
        Retype(dialog, Timing::IDC_CLOCK, "148352");
        device.Send(DeviceReply(other));
        // The loop must run here, while the dialog is still open, so that the second answer really
        // arrives before OK.
        SpinEventLoop([&] { return received == other; });
        dialog->accept();
    });
    const std::optional<OutputTimingRecord> edited =
        OutputDialogs::EditTimingReply(0, *reply, nullptr);
    ASSERT_TRUE(edited);
    // Shows that the second answer did arrive; otherwise the comparison below would prove nothing
    // about it.
    EXPECT_EQ(received, other);
    // Drops the recorded read request, so the first frame in the record is the echoed timing.
    device.ClearRecord();
    ASSERT_TRUE(link.Write(FrameTextToBytes(OutputTimingFrames::Frame(*edited)).value()));
    ASSERT_TRUE(device.WaitForFrames(1, 5000));
    // Group 2 as first answered; the clock 148352 = 00 02 43 80; the tenth as received; the sum
    // recomputed, 9A - 44 - 14 + 43 + 80 = 05. No polarity travels.
    EXPECT_EQ(device.Frames().front(),
              HexBytes(QStringLiteral(
                  "EA 01 EC 00 31 02 00 00 07 80 00 00 00 58 00 00 00 2C 00 00 00 94 00 00 04 38"
                  " 00 00 00 04 00 00 00 05 00 00 00 24 00 02 43 80 0A 0B 0C 0D 05 0D 0A")));

    // Cancel yields an empty result, so the caller has nothing to send.
    OnNextModal([](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
    EXPECT_FALSE(OutputDialogs::EditTimingReply(0, *reply, nullptr));
}

TEST_F(OutputDialogsTest, TheCustomFormatsTimingButtonEditsAllElevenValues)
{
    CBCGDefineOutputFormatDlg::Setup setup;
    // The timing button is shown for models 106 to 109 only, so the model must be one of these for
    // the click to work.
    setup.modelCode = 107;
    setup.mostWidth = 4095;
    setup.mostHeight = 4000;
    setup.widthText = QStringLiteral("1920");
    setup.heightText = QStringLiteral("1080");
    // The order is width, its front porch, sync and back porch, the same four for the height, then
    // the two polarities and the clock in kHz.
    setup.timing = {1920, 88, 44, 148, 1080, 4, 5, 36, 1, 1, 148500};
    CBCGDefineOutputFormatDlg dialog(setup);
    dialog.show();
    OnNextModal([](QWidget* modal) {
        auto* timing = qobject_cast<Timing*>(modal);
        ASSERT_NE(timing, nullptr);
        EXPECT_EQ(timing->HPolarity(), 1);
        EXPECT_EQ(timing->RefreshText(), QStringLiteral("60.00"));
        Retype(timing, Timing::IDC_V_BACK, "40");
        timing->Control<QComboBox>(Timing::IDC_V_POLARITY)->setCurrentIndex(0);
        timing->accept();
    });
    QTest::mouseClick(dialog.Control<QPushButton>(CBCGDefineOutputFormatDlg::IDC_OUTPUT_TIMING),
                      Qt::LeftButton);
    // Just the two edited values differ from the setup: the vertical back porch is 40 and the
    // vertical polarity 0.
    const TimingBlock expected{1920, 88, 44, 148, 1080, 4, 5, 40, 1, 0, 148500};
    EXPECT_EQ(dialog.Timing(), expected);
}

TEST_F(OutputDialogsTest, TheSyncSourceListsFollowTheCard)
{
    using Dlg = COutputSyncSourceSettingDlg;
    // SyncSwitch gives the number of entries and the numbered keys their names, so switch 2 of the
    // choice below shows C. The file must be written before the dialog reads it.
    folder.Write(
        QStringLiteral("Languages/English.ini"),
        "[IDD414]\nTitle=Sync\nSyncSwitch=3\nSyncSwitch0=A\nSyncSwitch1=B\nSyncSwitch2=C\n");
    SyncSource::Cards cards;
    // The arrays count from 0 and the choice from 1: these are cards 1 and 4, and with "None" the
    // card list has three entries.
    cards.present[0] = cards.present[3] = true;
    cards.portCounts[0] = 2;
    cards.portCounts[3] = 12;
    cards.count = 2;
    Dlg dialog(0, cards, {2, 4, 1});
    auto* card = dialog.Control<QComboBox>(Dlg::IDC_CARD);
    auto* port = dialog.Control<QComboBox>(Dlg::IDC_PORT);
    EXPECT_EQ(dialog.Control<QComboBox>(Dlg::IDC_SWITCH)->currentText(), QStringLiteral("C"));
    EXPECT_EQ(card->count(), 3);
    EXPECT_EQ(card->currentText(), QStringLiteral("4"));
    EXPECT_EQ(port->count(), 12);
    EXPECT_EQ(port->currentText(), QStringLiteral("1"));
    EXPECT_EQ(dialog.Choice(), (SyncSource::Choice{2, 4, 1}));
    // Choosing "None" leaves only "None" for the port: 0 and 0.
    card->setCurrentIndex(0);
    emit card->activated(0);
    EXPECT_EQ(port->count(), 1);
    EXPECT_EQ(dialog.Choice(), (SyncSource::Choice{2, 0, 0}));
    card->setCurrentIndex(1);
    emit card->activated(1);
    // The port list is rebuilt for card 1, which has two ports, and starts on port 1.
    EXPECT_EQ(port->count(), 2);
    EXPECT_EQ(dialog.Choice(), (SyncSource::Choice{2, 1, 1}));

    // A stored card without sources any more opens on "None".
    Dlg gone(0, cards, {0, 2, 1});
    EXPECT_EQ(gone.Control<QComboBox>(Dlg::IDC_CARD)->currentIndex(), 0);
    EXPECT_EQ(gone.Choice(), (SyncSource::Choice{0, 0, 0}));
}

TEST_F(OutputDialogsTest, TheModeChoiceChecksOnlyTheCurrentFurtherMode)
{
    using Dlg = COtherApplyModeChoiceDlg;
    // Gives one digit per button in the order of modes 4, 5 and 6, so "010" means that mode 5
    // alone is checked.
    const auto checks = [](const Dlg& dialog) {
        std::string marks;
        for (const int id : {Dlg::IDC_MODE_4, Dlg::IDC_MODE_5, Dlg::IDC_MODE_6}) {
            marks += dialog.Control<QToolButton>(id)->isChecked() ? '1' : '0';
        }
        return marks;
    };
    Dlg five(0, 5);
    EXPECT_EQ(checks(five), "010");
    EXPECT_EQ(five.Mode(), 5);
    // Mode 2 is none of the three: nothing is checked, and OK without a click keeps mode 2, so
    // the opener sees no change.
    Dlg two(0, 2);
    EXPECT_EQ(checks(two), "000");
    EXPECT_EQ(two.Mode(), 2);
    QTest::mouseClick(two.Control<QToolButton>(Dlg::IDC_MODE_6), Qt::LeftButton);
    EXPECT_EQ(checks(two), "001");
    EXPECT_EQ(two.Mode(), 6);
}
