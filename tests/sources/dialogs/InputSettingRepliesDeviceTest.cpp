/*
 * Drives two input settings end to end: a view command sends a request to the simulated device, a
 * rule there answers it, the answer opens the matching modal dialog, and accepting that dialog
 * sends the values back. A test adds its rule, connects the view, queues a callback for the next
 * modal, then issues the command and spins the event loop until two frames of that command have
 * arrived. The callback runs inside that loop, so what it captured is compared afterwards.
 */
#include "../../screens/dialogs/ScreenDialogFixture.h"
#include "../../wall/session/OneTreeFrame.h"
#include "../../wall/view/ConnectedViewTest.h"
#include "FramedHex.h"
#include "app/Console.h"
#include "settings/InputSourceCommands.h"
#include "shell/language/ControlId.h"
#include "sources/dialogs/CSourceEQValueSettingDlg.h"
#include "sources/dialogs/CSourceSDRToHDRDlg.h"
#include "sources/dialogs/InputSettingDialogs.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTreeWidget>

namespace {

// Finds the control by the object name derived from its numeric id; an id that is absent, or
// belongs to another widget type, gives null.
template <class T>
T* ControlOf(QWidget* dialog, int id)
{
    return dialog->findChild<T*>(ControlId::ObjectName(id));
}

// The view connected to the simulated device with the program's input dialogs: the device's EQ
// and SDR-to-HDR answers open them.
class InputSettingRepliesDeviceTest : public ConnectedViewTest
{
protected:
    void ConnectWithInputDialogs()
    {
        AnswerHello(kHelloAnswer729);
        ViewEnvironment environment = LoopbackViewEnvironment(folder, device.UdpPort());
        environment.frameServices = &frame;
        // Both sets of dialogs are filled before the Console is built, because it receives them
        // through its constructor.
        InputSettingDialogs::FillReplyDialogs(environment.inputDialogs, nullptr);
        SettingsEnvironment settings;
        InputSettingDialogs::FillSourceDialogs(settings.inputDialogs, nullptr);
        view = std::make_unique<Console>(environment, WallEnvironment{}, settings);
        // A failed ASSERT leaves just the function it stands in, so each nested call is wrapped to
        // stop the caller too.
        ASSERT_NO_FATAL_FAILURE(Connect());
        ASSERT_NO_FATAL_FAILURE(ForgetStartFrames());
        // The processor's third source.
        for (int n = 1; n <= 4; ++n) {
            new QTreeWidgetItem(&frame.tree, QStringList{QStringLiteral("Signal %1").arg(n)});
        }
        // The index counts from zero: item 2 is "Signal 3", and the requests expected below carry
        // 02 for it.
        frame.tree.setCurrentItem(frame.tree.topLevelItem(2));
    }

    // The frames of the command the device received, as spaced hex.
    QStringList Received(std::uint8_t command) const
    {
        QStringList frames;
        for (const QByteArray& bytes : FramesOf(command)) {
            frames << HexText(bytes);
        }
        return frames;
    }

    OneTreeFrame frame;
};

} // namespace

// The request goes out and the device's answer opens the dialog on its code; OK echoes the
// answer's input with the chosen code.
TEST_F(InputSettingRepliesDeviceTest, EqEditsTheDevicesValue)
{
    // The bytes 00 0B give the length of the whole frame: the 8 bytes written here and 3 closing
    // ones make 11.
    device.AddRule({FramePattern(QStringLiteral("E9 01 B5")),
                    {DeviceReply(HexBytes(Framed("EA 01 B5 00 0B 01 02 07")))}});
    ASSERT_NO_FATAL_FAILURE(ConnectWithInputDialogs());
    QString shown;
    OnNextModal(
        [&](QWidget* dialog) {
            auto* list = ControlOf<QComboBox>(dialog, CSourceEQValueSettingDlg::IDC_EQ_VALUE);
            shown = list->currentText();
            list->setCurrentIndex(0);
            static_cast<QDialog*>(dialog)->accept();
        },
        200);
    view->OnCommand(InputSourceCommands::ID_EQ_VALUE);
    ASSERT_TRUE(SpinEventLoop([&] { return Received(0xB5).size() == 2; }));
    EXPECT_EQ(shown, QLatin1String("0x07"));
    // The request names the input as FF 02, while the reply repeats 01 02 from the device's
    // answer; 9F is the code of the list's first entry and replaces 07.
    EXPECT_EQ(Received(0xB5),
              (QStringList{Framed("E9 01 B5 FF 02"), Framed("EA 01 B5 00 0B 01 02 9F")}));
}

TEST_F(InputSettingRepliesDeviceTest, SdrToHdrShowsTheDevicesAreaAndSendsItBack)
{
    // On, no demo, partial, left 64, top 32, width 200, height 100, level 5.
    device.AddRule({FramePattern(QStringLiteral("E9 01 BD")),
                    {DeviceReply(HexBytes(
                        Framed("EA 01 BD 00 16 01 02 01 00 01 00 40 00 20 00 C8 00 64 05")))}});
    ASSERT_NO_FATAL_FAILURE(ConnectWithInputDialogs());
    QStringList shown;
    OnNextModal(
        [&](QWidget* dialog) {
            // The area arrives as two-byte numbers, high byte first: 00 C8 is shown as 200 and 00
            // 64 as 100.
            for (const int id : CSourceSDRToHDRDlg::IDC_AREA) {
                shown << ControlOf<QLineEdit>(dialog, id)->text();
            }
            shown << ControlOf<QComboBox>(dialog, CSourceSDRToHDRDlg::IDC_LEVEL)->currentText();
            EXPECT_TRUE(
                ControlOf<QRadioButton>(dialog, CSourceSDRToHDRDlg::IDC_PARTIAL)->isChecked());
            static_cast<QDialog*>(dialog)->accept();
        },
        200);
    view->OnCommand(InputSourceCommands::ID_SDR_TO_HDR);
    ASSERT_TRUE(SpinEventLoop([&] { return Received(0xBD).size() == 2; }));
    EXPECT_EQ(shown, (QStringList{"64", "32", "200", "100", "5"}));
    // The frame sent back is six zero bytes longer than the answer, so its length field grows from
    // 16 to 1C hex, 22 to 28 bytes.
    EXPECT_EQ(Received(0xBD),
              (QStringList{Framed("E9 01 BD FF 02"),
                           Framed("EA 01 BD 00 1C 01 02 01 00 01 00 40 00 20 00 C8 00 64 05 "
                                  "00 00 00 00 00 00")}));
}
