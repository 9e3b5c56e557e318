#include "../wall/session/LoopbackSession.h"
#include "DeviceSimulator.h"
#include "RecordingMessageBox.h"
#include "SpinEventLoop.h"
#include "StampedUdpPeer.h"
#include "TestDataFolder.h"
#include "app/Console.h"
#include "fusion/warp/WarpEngine.h"
#include "scenes/ScenePersistence.h"
#include "wall/view/CMURALINEView.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The console as the program builds it, in edge blending, with the device on one loopback UDP
// peer and channel 2's fusion controller on another; the links bind ports the system chooses.
class FusionChannelsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder.Write(QStringLiteral("Config/Config.ini"), "[CONNECT_CONFIG]\nLocalPort=0\n");
        ASSERT_TRUE(device.ListenUdp());
        ViewEnvironment environment;
        environment.persistence = &persistence;
        console = std::make_unique<Console>(environment);
        console->OnCommand(WallSession::ID_SWITCH_EDGE_BLENDING);
        ASSERT_TRUE(OpenLoopbackLink(console->Session(), console->View(), device));
        FusionChannel second = console->Fusion().Channel(1);
        second.ownLink = true;
        second.controllerAddress = QStringLiteral("127.0.0.1");
        second.controllerPort = QString::number(controller.Port());
        console->Fusion().SetChannel(1, second);
        boxesBefore = boxes.Requests().size();
    }
    void TearDown() override
    {
        console.reset();
        WarpEngine().DeleteGrid(0);
        WarpEngine().DeleteGrid(1);
    }

    // Selects channel (from 1) in the channel panel: its record and the input-size request go.
    void Select(int channel)
    {
        console->OnCommand(FusionController::ID_FUSION_CHANNEL_FIRST + channel - 1);
    }
    QByteArray Record(int channel) const { return *WarpEngine().Record(channel); }

    TestDataFolder folder;
    RecordingMessageBox boxes{MessageBoxSeam::IDOK};
    ScenePersistence persistence;
    DeviceSimulator device;
    StampedUdpPeer controller;
    std::unique_ptr<Console> console;
    // The boxes the kind switch showed.
    std::size_t boxesBefore = 0;
};

const QByteArray kGreeting = QByteArray::fromHex("E901F9F9F9D50D0A");
const QByteArray kHello = QByteArray::fromHex("E901010000EB0D0A");
const QByteArray kInputSizeRequest = QByteArray::fromHex("E901030000ED0D0A");

} // namespace

// Channel 1 has no controller of its own: its record and the input-size request reach the device.
// Channel 2's are for its controller, greeted first over a link of its own; the device's link
// stays where it is and takes none of them.
TEST_F(FusionChannelsTest, TheDeviceAndAControllerEachGetOnlyTheirOwnFrames)
{
    Select(1);
    const QByteArray first = Record(0);
    ASSERT_EQ(first.size(), 180);
    ASSERT_TRUE(device.WaitForBytes(180 + 8, 10000));
    EXPECT_EQ(device.ReceivedBytes(), first + kInputSizeRequest);

    Select(2);
    ASSERT_TRUE(controller.Received(4));
    EXPECT_EQ(controller.received[0].bytes, kGreeting);
    EXPECT_EQ(controller.received[1].bytes, kHello);
    QByteArray second = Record(1);
    second[7] = 1;
    EXPECT_EQ(controller.received[2].bytes, second);
    EXPECT_EQ(controller.received[3].bytes, kInputSizeRequest);

    // A marker behind the channel's frames: once it came, everything sent before it has.
    ASSERT_TRUE(Delivered(console->Session(), device));
    EXPECT_EQ(device.ReceivedBytes(), first + kInputSizeRequest);
    EXPECT_EQ(controller.received.size(), 4u);
    EXPECT_TRUE(console->Device().Status().NetLinked());
    EXPECT_EQ(boxes.Requests().size(), boxesBefore);
}

// What the controller answers on its own link reaches the console: its input size becomes the
// warp library's, and its pacing reset starts the count of map transfers again.
TEST_F(FusionChannelsTest, TheControllersAnswersReachTheConsoleOverItsLink)
{
    Select(2);
    ASSERT_TRUE(controller.Received(4));
    // The reset encodes the channel's first map.
    WarpEngine().ResetChannel(1);
    ASSERT_TRUE(console->Fusion().SendFusionMap(1));
    EXPECT_EQ(console->Fusion().MapSendCount(), 1);

    // E9, width high, 03, width low, height high, height low, two spare bytes, 0D 0A.
    ASSERT_TRUE(controller.Answer(QByteArray::fromHex("E907038004380000 0D0A")));
    EXPECT_TRUE(SpinEventLoop([] { return WarpEngine().InputWidth() == 1920; }));
    EXPECT_EQ(WarpEngine().InputHeight(), 1080);
    ASSERT_TRUE(controller.Answer(QByteArray::fromHex("E9000F0000F80D0A")));
    EXPECT_TRUE(SpinEventLoop([this] { return console->Fusion().MapSendCount() == 0; }));
}
