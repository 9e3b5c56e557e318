/*
 * Runs the set-up commands through a connector linked to a simulated device, over UDP or a pty
 * pair. Each test connects first where it needs a link, puts the dialog's answer into the fake
 * view, issues a command, then compares the frames the device received with the settings, the link
 * state and the calls made on the view. The connect helpers empty the records at their end, so a
 * test sees only what its own command caused.
 */
#include "link/session/SetupCommands.h"

#include "ConnectorRig.h"
#include "DeviceSimulator.h"
#include "HexBytes.h"
#include "PtyPair.h"
#include "SpinEventLoop.h"
#include "SpinUntilDelivered.h"

#include <gtest/gtest.h>

namespace {

const QByteArray kHelloAnswer727 = HexBytes(QStringLiteral("E9 00 01 00 00 EA 0D 0A"));

// A console connected to the simulated device, with the set-up commands on top.
class SetupCommandsTest : public testing::Test
{
protected:
    void ConnectOverUdp()
    {
        ASSERT_TRUE(m_device.ListenUdp());
        // The rule has to be in place before ConnectDevice, or the first hello would go
        // unanswered.
        m_device.AddRule(
            {FramePattern(QStringLiteral("E9 01 01")), {DeviceReply(kHelloAnswer727)}});
        m_rig.ChooseNetwork(m_device.UdpPort());
        m_rig.connector->ConnectDevice();
        ASSERT_TRUE(SpinEventLoop([&] { return m_device.Frames().size() >= 2; }));
        // The watchdog's last step passes.
        ASSERT_TRUE(SpinUntilDelivered(*m_rig.netLink, m_device, 150));
        // Forgets the frames and view calls of connecting, so that FramesAfter(1) means the first
        // frame of the command.
        m_device.ClearRecord();
        m_rig.view.calls.clear();
    }

    void ConnectOverPty()
    {
        if (!m_pty.IsReady()) {
            GTEST_SKIP() << m_pty.Error().toStdString();
        }
        ASSERT_TRUE(m_device.OpenSerial(m_pty.DeviceSide()));
        m_device.AddRule(
            {FramePattern(QStringLiteral("E9 01 01")), {DeviceReply(kHelloAnswer727)}});
        m_rig.ChooseSerial(m_pty.ConsoleSide());
        m_rig.connector->ConnectDevice();
        ASSERT_TRUE(SpinEventLoop([&] { return m_device.Frames().size() >= 2; }));
        // The watchdog's last step passes.
        ASSERT_TRUE(SpinUntilDelivered(m_rig.serialLink, m_device, 150));
        m_device.ClearRecord();
        m_rig.view.calls.clear();
    }

    // The frames of the command, each as spaced hexadecimal text.
    QStringList FramesAfter(std::size_t count)
    {
        // The commands may send from a timer: the event loop runs while the frames come in.
        EXPECT_TRUE(SpinEventLoop([&] { return m_device.Frames().size() >= count; }));
        // Waits a little longer after the expected number has arrived, so that a surplus frame
        // ends up in the list and fails the comparison.
        EXPECT_TRUE(SpinUntilDelivered(m_rig.links.InUse(), m_device, 50));
        QStringList frames;
        for (const QByteArray& frame : m_device.Frames()) {
            frames.append(HexText(frame));
        }
        return frames;
    }

    PtyPair m_pty;
    DeviceSimulator m_device;
    ConnectorRig m_rig;
    // Holds on to the rig's connector and view, so it is declared after m_rig and destroyed before
    // it.
    SetupCommands m_commands{*m_rig.connector, m_rig.view};
};

TEST_F(SetupCommandsTest, ResetNetGoesOutOnlyOnTheLinkedNetwork)
{
    ConnectOverUdp();
    m_commands.OnNetCommand(SetupCommands::ID_RESET_NET);
    // The byte before 0D 0A is the low byte of the sum of those before it: E9 + 01 + 3 * F9 = 3D5,
    // hence D5.
    EXPECT_EQ(FramesAfter(1), QStringList{"E9 01 F9 F9 F9 D5 0D 0A"});

    // The socket is still open; only the chosen mode changes, and that alone must hold the command
    // back.
    m_rig.settings.m_connectMode = 1;
    m_commands.OnNetCommand(SetupCommands::ID_RESET_NET);
    ASSERT_TRUE(SpinUntilDelivered(*m_rig.netLink, m_device, 100));
    // The one frame is still the first command's, as the record was not emptied in between.
    EXPECT_EQ(m_device.Frames().size(), 1U);
    EXPECT_TRUE(m_rig.boxes.TextKeys().empty());
}

TEST_F(SetupCommandsTest, NetConfigSendsTheAddressesAndFollowsAMovedDevice)
{
    ConnectOverUdp();
    m_rig.view.netConfigAnswer = NetAddressTexts{
        QStringLiteral("192.0.2.20"), QStringLiteral("192.0.2.1"), QStringLiteral("255.255.255.0")};
    m_commands.OnNetCommand(SetupCommands::ID_NET_CONFIG);
    EXPECT_EQ(FramesAfter(1),
              QStringList{"EA 01 48 00 15 B7 C0 00 02 14 C0 00 02 01 FF FF FF 00 95 0D 0A"});
    EXPECT_EQ(m_rig.settings.m_deviceIp, QLatin1String("192.0.2.20"));
    EXPECT_EQ(m_rig.settings.m_gateway, QLatin1String("192.0.2.1"));
    // The device left the address the link was opened to.
    EXPECT_EQ(m_rig.view.calls.back(), QLatin1String("status disconnected"));
    EXPECT_FALSE(m_rig.netLink->IsOpen());
}

TEST_F(SetupCommandsTest, NetConfigWithTheSameAddressKeepsTheLink)
{
    ConnectOverUdp();
    // The device address is the loopback one the link already uses; the gateway and mask do not
    // decide whether the link is kept.
    m_rig.view.netConfigAnswer = NetAddressTexts{
        QStringLiteral("127.0.0.1"), QStringLiteral("127.0.0.254"), QStringLiteral("255.0.0.0")};
    m_commands.OnNetCommand(SetupCommands::ID_NET_CONFIG);
    EXPECT_EQ(FramesAfter(1),
              QStringList{"EA 01 48 00 15 B7 7F 00 00 01 7F 00 00 FE FF 00 00 00 FB 0D 0A"});
    EXPECT_TRUE(m_rig.netLink->IsOpen());
    EXPECT_EQ(m_rig.view.Count(QStringLiteral("status disconnected")), 0);
}

TEST_F(SetupCommandsTest, NetControlOpensTheLinkAndOffersTheConfiguration)
{
    ConnectOverUdp();
    // Linked with the socket open: only the flag changes, both ways.
    m_commands.OnNetCommand(SetupCommands::ID_NET_CONTROL);
    EXPECT_FALSE(m_rig.links.NetLinked());
    EXPECT_FALSE(m_commands.CommandState(SetupCommands::ID_NET_CONTROL).checked);
    m_commands.OnNetCommand(SetupCommands::ID_NET_CONTROL);
    EXPECT_TRUE(m_rig.links.NetLinked());
    // The exact list shows that each toggle asks once, the disconnect question first.
    EXPECT_EQ(m_rig.boxes.TextKeys(),
              (std::vector<QString>{QStringLiteral("DisConnectCommunicationText"),
                                    QStringLiteral("ConnectCommunicationText")}));

    // Closes the socket, so that the next command has to open the link again instead of just
    // changing the flag.
    m_rig.connector->OnDisconnect();
    m_rig.view.screenParamFrames = {QStringLiteral("EA015500090102031A0D0A"),
                                    QStringLiteral("EA015500090405061E0D0A")};
    m_rig.view.layoutFrame = QStringLiteral("EA016600080000590D0A");
    m_rig.view.hasWindows = true;
    m_commands.OnNetCommand(SetupCommands::ID_NET_CONTROL);
    EXPECT_TRUE(m_rig.netLink->IsOpen());
    EXPECT_TRUE(m_rig.links.NetLinked());
    EXPECT_EQ(m_rig.boxes.TextKeys().back(), QLatin1String("SendCConfigText"));
    // The screen frames come first, in their order, and the layout last. The record was not
    // emptied since connecting, so the list also shows that neither toggle sent a frame.
    EXPECT_EQ(FramesAfter(3),
              (QStringList{"EA 01 55 00 09 01 02 03 1A 0D 0A", "EA 01 55 00 09 04 05 06 1E 0D 0A",
                           "EA 01 66 00 08 00 00 59 0D 0A"}));
    EXPECT_TRUE(m_commands.CommandState(SetupCommands::ID_NET_CONTROL).checked);
    EXPECT_EQ(m_commands.CommandState(SetupCommands::ID_NET_CONTROL).caption,
              QLatin1String("Net Control"));
}

TEST_F(SetupCommandsTest, NetControlCancelledChangesNothing)
{
    RecordingMessageBox cancel(MessageBoxSeam::IDCANCEL);
    // No link was opened beforehand, so a command that ignored the cancel would show up as a
    // linked flag or an open socket.
    m_commands.OnNetCommand(SetupCommands::ID_NET_CONTROL);
    EXPECT_FALSE(m_rig.links.NetLinked());
    EXPECT_FALSE(m_rig.netLink->IsOpen());
}

TEST_F(SetupCommandsTest, ComConfigOfTheSerialLinkDropsTheLinkWhenARateChanges)
{
    ConnectOverPty();
    // Unchanged rates: the frame goes out and the link stays.
    m_rig.view.comConfigAnswer = DeviceBaudChoice{7, 7, false};
    m_commands.OnComConfig();
    // The two rate indexes follow 17, and the checksum is the low byte of the sum: E9 + 01 + 17 +
    // 07 + 07 = 10F, hence 0F.
    EXPECT_EQ(FramesAfter(1), QStringList{"E9 01 17 07 07 0F 0D 0A"});
    EXPECT_TRUE(m_rig.serialLink.IsOpen());

    m_device.ClearRecord();
    m_rig.view.comConfigAnswer = DeviceBaudChoice{3, 7, false};
    m_commands.OnComConfig();
    EXPECT_EQ(FramesAfter(1), QStringList{"E9 01 17 03 07 0B 0D 0A"});
    // The frame has to reach the device over the old link first; the link closes while the event
    // loop runs, so the test waits for it.
    ASSERT_TRUE(SpinEventLoop([&] { return !m_rig.serialLink.IsOpen(); }));
    EXPECT_EQ(m_rig.view.calls, (QStringList{"com1 dialog", "com1 dialog", "reset reception",
                                             "status disconnected"}));
    EXPECT_FALSE(m_rig.serialLink.IsOpen());
    // The console's own rate index follows the device's first port, besides the stored device
    // setting.
    EXPECT_EQ(m_rig.settings.m_baudIndex, 3);
    EXPECT_EQ(m_rig.settings.m_deviceCom1Baud, 3);
}

TEST_F(SetupCommandsTest, NetConfigOnTheSerialLinkNeverDisconnects)
{
    ConnectOverPty();
    m_rig.view.netConfigAnswer = NetAddressTexts{
        QStringLiteral("192.0.2.20"), QStringLiteral("192.0.2.1"), QStringLiteral("255.255.255.0")};
    m_commands.OnNetCommand(SetupCommands::ID_NET_CONFIG);
    EXPECT_EQ(FramesAfter(1),
              QStringList{"EA 01 48 00 15 B7 C0 00 02 14 C0 00 02 01 FF FF FF 00 95 0D 0A"});
    // The same new address closes the link in the UDP test, but a serial link does not depend on
    // it.
    EXPECT_TRUE(m_rig.serialLink.IsOpen());
}

TEST_F(SetupCommandsTest, ComConfigOfTheSeparationWallSetsTheControlMode)
{
    ConnectOverUdp();
    m_rig.device.kind = DeviceKind::Separation;
    m_rig.view.comConfigAnswer = DeviceBaudChoice{5, 2, true};
    m_commands.OnComConfig();
    // The second byte is 00 here, where the serial test above has 01: E9 + 00 + 17 + 05 + 02 =
    // 107, hence 07.
    EXPECT_EQ(FramesAfter(1), QStringList{"E9 00 17 05 02 07 0D 0A"});
    EXPECT_EQ(m_rig.view.calls, QStringList{"two-port dialog"});
    EXPECT_TRUE(m_rig.settings.m_deviceCom2Control);
    EXPECT_EQ(m_rig.settings.m_deviceCom2Baud, 2);
    EXPECT_TRUE(m_rig.netLink->IsOpen()) << "a network link is kept";

    m_rig.device.kind = DeviceKind::VideoWall;
    m_commands.OnComConfig();
    // The calls are not cleared after the first dialog, so a count of 1 means that nothing was
    // added.
    EXPECT_EQ(m_rig.view.calls.size(), 1) << "no dialog in the other kinds";
}

} // namespace
