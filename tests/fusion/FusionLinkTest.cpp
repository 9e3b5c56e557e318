#include "ControllerRig.h"
#include "FusionTestLinks.h"
#include "SessionChannel.h"
#include "StampedUdpPeer.h"
#include "fusion/FusionController.h"
#include "fusion/warp/WarpEngine.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

// The controller over the rig's device link, channel 1's controller at the fake one, reached
// over a device channel of its own with a real UDP link.
class FusionLinkTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (int channel = 0; channel < 2; ++channel) {
            ASSERT_TRUE(warp.CreateGrid(channel));
            warp.ResetChannel(channel);
        }
        FusionDialogs dialogs;
        dialogs.repaintPreview = [] {
        };
        dialogs.showStatus = [](const QString&) {
        };
        fusion.emplace(rig.session.Device().Context(), links.Links(), std::move(dialogs));
        GiveOwnController(0, controller);
    }
    // The channel sends to a controller of its own, the peer on loopback.
    void GiveOwnController(int index, StampedUdpPeer& peer)
    {
        FusionChannel channel = fusion->Channel(index);
        channel.ownLink = true;
        channel.controllerAddress = QStringLiteral("127.0.0.1");
        channel.controllerPort = QString::number(peer.Port());
        fusion->SetChannel(index, channel);
    }
    void TearDown() override
    {
        fusion.reset();
        warp.DeleteGrid(0);
        warp.DeleteGrid(1);
    }

    ControllerRig rig;
    FusionTestLinks links{rig.session.Device(), &rig.context};
    StampedUdpPeer controller;
    WarpEngine warp;
    std::optional<FusionController> fusion;
};

} // namespace

TEST_F(FusionLinkTest, TheConnectGreetsTheChannelsControllerWithF9AndTheHello200msLater)
{
    fusion->FusionLinkConnect(0);
    ASSERT_TRUE(controller.Received(2));
    EXPECT_EQ(controller.received[0].bytes, QByteArray::fromHex("E901F9F9F9D50D0A"));
    EXPECT_EQ(controller.received[1].bytes, QByteArray::fromHex("E9010100 00EB0D0A"));
    EXPECT_GE(controller.received[1].atUs - controller.received[0].atUs, 200000);
    EXPECT_TRUE(SpinEventLoop([&] { return fusion->Pushes().Idle(); }));
    EXPECT_TRUE(rig.Written().empty()) << "the device's link took none of the greeting";
    EXPECT_TRUE(rig.boxes.Requests().empty());
}

// A channel without its own controller, or the console on the serial port, leaves the sends on
// the device's network link: the controller is not greeted.
TEST_F(FusionLinkTest, OnlyAChannelWithItsOwnControllerOverTheNetworkReconnects)
{
    fusion->FusionLinkConnect(1);
    SessionChannel(rig.session.Device()).SetConnectMode(1);
    fusion->FusionLinkConnect(0);
    ASSERT_TRUE(fusion->PushRecord(0));
    ASSERT_TRUE(SpinEventLoop([&] { return rig.network.Writes().size() == 1; }));
    EXPECT_EQ(rig.network.Writes()[0], *warp.Record(0));
    EXPECT_TRUE(controller.received.empty());
}

TEST_F(FusionLinkTest, TheMapAndTheRecordsArriveInOrderAndTheSecondUnitsCopyAbout20msLater)
{
    fusion->FusionLinkConnect(0);
    ASSERT_TRUE(controller.Received(2));
    FusionDeviceOptions options;
    options.flags[FusionDeviceOptions::kSecondUnitFlag] = true;
    fusion->SetDeviceOptions(options);
    ASSERT_TRUE(fusion->PushCurrent(true));

    const WarpMap map = warp.Map(0);
    const std::size_t pieces = std::size_t((map.size + 1023) / 1024);
    ASSERT_TRUE(controller.Received(2 + pieces + 2));
    for (std::size_t piece = 0; piece < pieces; ++piece) {
        EXPECT_EQ(controller.received[2 + piece].bytes,
                  QByteArray(map.buffer.data() + piece * 1024, 1024))
            << piece;
    }
    const auto& first = controller.received[2 + pieces];
    const auto& second = controller.received[3 + pieces];
    ASSERT_EQ(first.bytes.size(), 180);
    EXPECT_EQ(std::uint8_t(first.bytes[7]), 0);
    EXPECT_EQ(std::uint8_t(second.bytes[7]), 128);
    EXPECT_GE(second.atUs - first.atUs, 20000);
}

// The link to a controller is made once per endpoint and kept: going back to a channel greets
// its controller again over the same link.
TEST_F(FusionLinkTest, EachEndpointsLinkIsMadeOnceAndKept)
{
    StampedUdpPeer other;
    GiveOwnController(1, other);
    fusion->FusionLinkConnect(0);
    fusion->FusionLinkConnect(1);
    fusion->FusionLinkConnect(0);
    ASSERT_TRUE(controller.Received(4));
    ASSERT_TRUE(other.Received(2));
    for (const std::size_t greeting : {0u, 2u}) {
        EXPECT_EQ(controller.received[greeting].bytes, QByteArray::fromHex("E901F9F9F9D50D0A"));
        EXPECT_EQ(controller.received[greeting + 1].bytes, QByteArray::fromHex("E901010000EB0D0A"));
    }
    EXPECT_EQ(links.made, 2);
    EXPECT_TRUE(rig.Written().empty());
    EXPECT_TRUE(rig.boxes.Requests().empty());
}

// A channel without a controller of its own sends where the last connect pointed, until the
// device's connection ends: then to the device again.
TEST_F(FusionLinkTest, TheSendsGoBackToTheDeviceOnceItsConnectionEnded)
{
    fusion->FusionLinkConnect(0);
    ASSERT_TRUE(controller.Received(2));
    ASSERT_TRUE(fusion->PushRecord(1));
    ASSERT_TRUE(controller.Received(3));
    QByteArray second = *warp.Record(1);
    second[7] = 1;
    EXPECT_EQ(controller.received[2].bytes, second);

    DeviceEvents& events = rig.session.Device().Events();
    events.NotifyConnected();
    events.NotifyDisconnected();
    ASSERT_TRUE(fusion->PushRecord(1));
    ASSERT_TRUE(SpinEventLoop([&] { return rig.network.Writes().size() == 1; }));
    EXPECT_EQ(rig.network.Writes()[0], second);
    EXPECT_EQ(controller.received.size(), 3u);
}

TEST_F(FusionLinkTest, AControllerThatCannotBeReachedShowsTheFailure)
{
    FusionChannel channel = fusion->Channel(0);
    channel.controllerAddress = QStringLiteral("not an address");
    fusion->SetChannel(0, channel);
    fusion->FusionLinkConnect(0);
    ASSERT_EQ(rig.boxes.Requests().size(), 1u);
    EXPECT_EQ(rig.boxes.Requests()[0].textKey, QLatin1String("NetConnectFailText"));
    EXPECT_FALSE(fusion->PushRecord(0));
    EXPECT_TRUE(rig.Written().empty());
}

// Moving to a channel with its own controller while channel 1's map and record are still going
// out: they reach channel 1's controller, and only then does the link move on to greet the other
// controller and send channel 2's record there.
TEST_F(FusionLinkTest, PushesQueuedBeforeAChannelSwitchReachTheirOwnController)
{
    StampedUdpPeer other;
    GiveOwnController(1, other);
    fusion->FusionLinkConnect(0);
    ASSERT_TRUE(controller.Received(2));
    ASSERT_TRUE(SpinEventLoop([&] { return fusion->Pushes().Idle(); }));

    ASSERT_TRUE(fusion->PushCurrent(true));
    ASSERT_FALSE(fusion->Pushes().Idle());
    fusion->FusionLinkConnect(1);
    warp.RebuildRecord(1);
    ASSERT_TRUE(fusion->PushRecord(1));

    const std::size_t pieces = std::size_t((warp.Map(0).size + 1023) / 1024);
    ASSERT_TRUE(other.Received(3));
    EXPECT_EQ(other.received[0].bytes, QByteArray::fromHex("E901F9F9F9D50D0A"));
    ASSERT_EQ(other.received[2].bytes.size(), 180);
    EXPECT_EQ(std::uint8_t(other.received[2].bytes[7]), 1);
    ASSERT_TRUE(controller.Received(2 + pieces + 1));
    ASSERT_EQ(controller.received.size(), 2 + pieces + 1);
    EXPECT_EQ(controller.received.back().bytes.size(), 180);
    EXPECT_EQ(std::uint8_t(controller.received.back().bytes[7]), 0);
    EXPECT_TRUE(rig.boxes.Requests().empty());
}
