/*
 * Checks the text rules for addresses and ports, then the setup dialogs that take such values:
 * network configuration, adding a card, wall channels and baud rates. Each dialog is built from
 * handed-in values, changed through its controls and read back, with accept() called directly
 * where OK matters. A refused accept() leaves the result at Rejected, and the same dialog is then
 * corrected and accepted. The message recorder tells a refusal with a box from a silent one.
 */
#include "RecordingMessageBox.h"
#include "TestDataFolder.h"
#include "setup/NetAddressRules.h"
#include "setup/dialogs/CAddCardIpAddressDlg.h"
#include "setup/dialogs/CBCGPChannelSetDlg.h"
#include "setup/dialogs/CCOMBaudRateDlg.h"
#include "setup/dialogs/CNetIpConfigfDlg.h"
#include "shell/dialogs/Ipv4Edit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

// Only a whole dotted address is an address: the half-read forms a lenient reading takes (a fifth
// part, letters read as 0, a sign) would send the device somewhere else.
TEST(NetAddressRules, TakeOnlyWholeAddressesAndPorts)
{
    // The refused texts each break one rule: the number of parts, the limit of 255, digits only,
    // no blank at the end, no empty part, and no part of four digits even when its value is small.
    const std::pair<const char*, bool> addresses[] = {
        {"192.168.0.10", true},
        {"0.0.0.0", true},
        {"255.255.255.255", true},
        {"192.168.0", false},
        {"256.1.1.1", false},
        {"1.2.3.4.5", false},
        {"a.b.c.d", false},
        {"-1.2.3.4", false},
        {"+1.2.3.4", false},
        {"1.2.3.4 ", false},
        {"1..3.4", false},
        {"0001.2.3.4", false},
        {"", false},
    };
    for (const auto& [text, valid] : addresses) {
        EXPECT_EQ(NetAddressRules::IsValidIpText(QLatin1String(text)), valid) << text;
    }
    // The first part lands in the highest byte, so 127 becomes the leading 0x7F and the last 1 the
    // lowest byte.
    EXPECT_EQ(NetAddressRules::ParseIpv4(QStringLiteral("127.0.0.1")), 0x7F000001U);

    // The pairs 0 and 1, and 65535 and 65536, mark both ends of the range. 000001 is worth 1 and
    // still refused, so the value alone does not decide.
    const std::pair<const char*, bool> ports[] = {
        {"1", true}, {"1024", true}, {"65535", true}, {"0", false},     {"65536", false},
        {"", false}, {"-1", false},  {"12a", false},  {"000001", false}};
    for (const auto& [text, valid] : ports) {
        EXPECT_EQ(NetAddressRules::IsValidPortText(QLatin1String(text)), valid) << text;
    }
    // No mask is passed. Addresses that differ in the last part share a network, and a different
    // third part separates them.
    EXPECT_TRUE(NetAddressRules::SameNetwork(QStringLiteral("192.168.1.20"),
                                             QStringLiteral("192.168.1.1")));
    EXPECT_FALSE(NetAddressRules::SameNetwork(QStringLiteral("192.168.1.20"),
                                              QStringLiteral("192.168.2.1")));
}

// OK holds while the gateway is outside the address's network; a handed-in text that is no
// address shows as 255.255.255.255.
TEST(NetConfigDialog, RefusesAGatewayOutsideTheNetwork)
{
    TestDataFolder folder;
    RecordingMessageBox boxes;
    // The device is in 127.0.0 and the gateway in 127.0.1, which is what accept() must refuse. The
    // mask has three parts and so is replaced on showing.
    CNetIpConfigfDlg dialog(0, {QStringLiteral("127.0.0.20"), QStringLiteral("127.0.1.1"),
                                QStringLiteral("255.255.0")});
    EXPECT_EQ(dialog.Texts().subnetMask, QStringLiteral("255.255.255.255"));
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(boxes.TextKeys(), std::vector<QString>{QStringLiteral("IpAndGatewayIpStateText")});

    dialog.Control<Ipv4Edit>(CNetIpConfigfDlg::IDC_GATEWAY)->SetAddress(0x7F000001);
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Texts().deviceIp, QStringLiteral("127.0.0.20"));
    EXPECT_EQ(dialog.Texts().gateway, QStringLiteral("127.0.0.1"));
    // Still the one box from the first try; the accepted one adds none.
    EXPECT_EQ(boxes.TextKeys().size(), 1U);
}

// Unlike the network dialog, this one refuses without a message: the result stays Rejected and no
// box is recorded.
TEST(AddCardDialog, OkDoesNothingUntilTheAddressIsWhole)
{
    TestDataFolder folder;
    RecordingMessageBox boxes;
    CAddCardIpAddressDlg dialog(0, QStringLiteral("1.2.3"));
    EXPECT_TRUE(dialog.Address().isEmpty());
    // setText() bypasses a line edit's validator, so the check has to take place in accept().
    dialog.Control<QLineEdit>(CAddCardIpAddressDlg::IDC_ADDRESS)
        ->setText(QStringLiteral("1.2.3.4.5"));
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    dialog.Control<QLineEdit>(CAddCardIpAddressDlg::IDC_ADDRESS)
        ->setText(QStringLiteral("127.0.0.9"));
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(boxes.TextKeys().empty());
}

// Only wall 1 starts enabled; a wall's radios follow its box, its address and port its network
// mode, its two lists its serial mode. Wall 1's Advance opens the display-wall operation.
TEST(ChannelSetDialog, EnablesEachWallsControlsByItsBoxAndMode)
{
    TestDataFolder folder;
    RecordingMessageBox boxes;
    int advanced = 0;
    // The callback stands in for the display-wall operation and counts how often it is asked for.
    CBCGPChannelSetDlg dialog(0, [&](int, QWidget*) { ++advanced; });
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Multi-Screen Setting"));
    // A control that does not exist counts as disabled here, so a wrong id shows up where a
    // control is expected to be enabled.
    const auto enabled = [&](int id) {
        const QWidget* control = dialog.Control<QWidget>(id);
        return control != nullptr && control->isEnabled();
    };
    for (const CBCGPChannelSetDlg::WallControls& wall : CBCGPChannelSetDlg::kWallControls) {
        // The check box id identifies the wall, since the loop has no index.
        const bool first = wall.enable == CBCGPChannelSetDlg::kWallControls[0].enable;
        EXPECT_EQ(enabled(wall.networkRadio), first) << wall.enable;
        EXPECT_EQ(enabled(wall.address), first) << wall.enable;
        EXPECT_EQ(enabled(wall.port), first) << wall.enable;
        EXPECT_FALSE(enabled(wall.serialPort)) << wall.enable;
        EXPECT_FALSE(enabled(wall.baud)) << wall.enable;
    }
    const CBCGPChannelSetDlg::WallControls& third = CBCGPChannelSetDlg::kWallControls[2];
    // The box must be clicked first: a disabled radio button ignores click(), and the third wall's
    // radios are off until its box is checked.
    dialog.Control<QCheckBox>(third.enable)->click();
    dialog.Control<QRadioButton>(third.serialRadio)->click();
    EXPECT_TRUE(enabled(third.serialPort));
    EXPECT_TRUE(enabled(third.baud));
    EXPECT_FALSE(enabled(third.address));
    EXPECT_FALSE(enabled(third.port));
    // The second wall was not touched, so the third wall's serial mode must not reach its lists.
    EXPECT_FALSE(enabled(CBCGPChannelSetDlg::kWallControls[1].serialPort));
    // The usual ports are listed beside the system's, sorted as text; the first is chosen.
    auto* ports = dialog.Control<QComboBox>(third.serialPort);
    EXPECT_GE(ports->findText(QStringLiteral("/dev/ttyS5")), 0);
    EXPECT_EQ(ports->currentIndex(), 0);
    EXPECT_EQ(dialog.Control<QComboBox>(third.baud)->itemText(0), QStringLiteral("115200"));

    // The second wall's box is unchecked and its Advance must leave the count at 0. The first
    // wall's Advance then raises it to 1.
    dialog.Control<QPushButton>(CBCGPChannelSetDlg::kWallControls[1].advance)->click();
    EXPECT_EQ(advanced, 0);
    dialog.Control<QPushButton>(CBCGPChannelSetDlg::kWallControls[0].advance)->click();
    EXPECT_EQ(advanced, 1);
}

// A network wall's port outside 1 to 65535 keeps the dialog open and says which wall.
TEST(ChannelSetDialog, RefusesAPortOutsideItsRange)
{
    TestDataFolder folder;
    RecordingMessageBox boxes;
    // An empty callback is enough, as this test never presses Advance.
    CBCGPChannelSetDlg dialog(0, {});
    auto* port = dialog.Control<QLineEdit>(CBCGPChannelSetDlg::kWallControls[0].port);
    EXPECT_EQ(port->text(), QStringLiteral("1024"));
    // One above the highest port. The first wall starts enabled and in network mode, so accept()
    // checks its port without further clicks.
    port->setText(QStringLiteral("65536"));
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(boxes.TextKeys(), std::vector<QString>{QStringLiteral("ChannelPortRangeText")});
    port->setText(QStringLiteral("65535"));
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

// The one-port dialog hands the second port's values back as it got them; the two-port dialog
// edits both and the second port's use.
TEST(BaudRateDialogs, EditTheirPortsAndPassTheRestThrough)
{
    TestDataFolder folder;
    // First port's rate index, second port's rate index, and whether the second port is used for
    // control.
    const DeviceBaudChoice stored{7, 2, true};
    CCOMBaudRateDlg one(0, false, stored);
    EXPECT_EQ(one.ResourceId(), CCOMBaudRateDlg::IDD_COM1);
    // Control() gives null for an id the dialog does not have, which shows that the one-port form
    // has no second list.
    EXPECT_EQ(one.Control<QComboBox>(CCOMBaudRateDlg::IDC_COM2_BAUD), nullptr);
    one.Control<QComboBox>(CCOMBaudRateDlg::IDC_COM1_BAUD)->setCurrentIndex(3);
    EXPECT_EQ(one.Choice().com1Baud, 3);
    EXPECT_EQ(one.Choice().com2Baud, 2);
    EXPECT_TRUE(one.Choice().com2Control);

    // Index 9 is not kept. The list falls back to 115200, and the untouched first port is later
    // handed back as 7, the index of that rate.
    CCOMBaudRateDlg both(0, true, {9, 0, false});
    EXPECT_EQ(both.ResourceId(), CCOMBaudRateDlg::IDD_BOTH_PORTS);
    EXPECT_EQ(both.Control<QComboBox>(CCOMBaudRateDlg::IDC_COM1_BAUD)->currentText(),
              QStringLiteral("115200"))
        << "an index outside the table shows the default rate";
    EXPECT_TRUE(both.Control<QRadioButton>(CCOMBaudRateDlg::IDC_LOOP_OUT)->isChecked());
    both.Control<QComboBox>(CCOMBaudRateDlg::IDC_COM2_BAUD)->setCurrentIndex(5);
    // Checking Control releases Loop Out, the choice that the stored false had set, and
    // com2Control becomes true.
    both.Control<QRadioButton>(CCOMBaudRateDlg::IDC_CONTROL)->click();
    EXPECT_EQ(both.Choice().com1Baud, 7);
    EXPECT_EQ(both.Choice().com2Baud, 5);
    EXPECT_TRUE(both.Choice().com2Control);
}
