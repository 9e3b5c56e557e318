#include "link/channel/DeviceChannel.h"

#include "ChannelRig.h"
#include "SpinEventLoop.h"
#include "link/transport/MemoryLink.h"
#include "shell/language/LanguageText.h"

#include <QObject>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// A channel over its own pair of in-memory links, its network link open and sending, that notes
// the setting results it receives.
struct NotingRig : ChannelRig
{
    NotingRig()
    {
        route =
            channel.Routes().Route(ReplyHandlerId::SettingResult, [this](const ByteReader& frame) {
                results.push_back(frame.U8(3).value_or(-1));
            });
    }

    std::vector<int> results;
    ReplyRoute route;
};

QByteArray SettingResult(std::uint8_t value)
{
    return QByteArray::fromHex("E90004") + char(value) + QByteArray::fromHex("00000D0A");
}

} // namespace

TEST(DeviceChannel, TwoChannelsKeepTheirFramesAndRepliesApart)
{
    NotingRig first;
    NotingRig second;
    ASSERT_TRUE(first.channel.IsLinkOpen());
    ASSERT_TRUE(second.channel.IsLinkOpen());

    first.channel.CurrentLink().SendFrameTextQuiet(QStringLiteral("E9 00 10 01 00 00 0D 0A"));
    second.channel.CurrentLink().SendFrameTextQuiet(QStringLiteral("E9 00 11 02 00 00 0D 0A"));
    ASSERT_EQ(first.network.Writes().size(), 1u);
    ASSERT_EQ(second.network.Writes().size(), 1u);
    EXPECT_EQ(first.network.Writes()[0], QByteArray::fromHex("E90010010000 0D0A"));
    EXPECT_EQ(second.network.Writes()[0], QByteArray::fromHex("E90011020000 0D0A"));
    EXPECT_TRUE(first.serial.Writes().empty());

    first.network.Feed(SettingResult(0x51));
    second.network.Feed(SettingResult(0x62));
    second.network.Feed(SettingResult(0x63));
    ASSERT_TRUE(SpinEventLoop([&] { return first.results.size() + second.results.size() == 3; }));
    EXPECT_EQ(first.results, (std::vector<int>{0x51}));
    EXPECT_EQ(second.results, (std::vector<int>{0x62, 0x63}));
}

TEST(DeviceChannel, AChannelOfItsOwnStartsClosed)
{
    const LanguageText texts;
    DeviceChannel channel(texts);
    EXPECT_FALSE(channel.IsLinkOpen());
    EXPECT_EQ(channel.CurrentLink().SendFrameTextQuiet(QStringLiteral("E9")), 0);
}

// Whoever reports it, the status announces each connection once when it comes up and once when
// it goes, however often the same state is reported.
TEST(DeviceChannel, TheStatusAnnouncesEachConnectionOnceUpAndOnceDown)
{
    NotingRig rig;
    int ups = 0;
    int downs = 0;
    const LinkStatus& status = rig.channel.Status();
    QObject::connect(&status, &LinkStatus::linkUp, &rig.window, [&ups] { ++ups; });
    QObject::connect(&status, &LinkStatus::linkDown, &rig.window, [&downs] { ++downs; });
    struct Step
    {
        const char* name;
        bool connected;
        int ups;
        int downs;
    };
    const Step steps[] = {
        {"the device answers", true, 1, 0},  {"it answers again", true, 1, 0},
        {"the link goes", false, 1, 1},      {"it is dropped again", false, 1, 1},
        {"the next connection", true, 2, 1},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        rig.channel.SetConnected(step.connected);
        EXPECT_EQ(status.IsConnected(), step.connected);
        EXPECT_EQ(ups, step.ups);
        EXPECT_EQ(downs, step.downs);
    }

    // A network link that dies by itself ends the connection and its sends.
    rig.network.InjectError(LinkError{"recvmsg", 104});
    ASSERT_TRUE(SpinEventLoop([&downs] { return downs == 2; }));
    EXPECT_FALSE(status.IsConnected());
    EXPECT_FALSE(status.NetLinked());
    EXPECT_EQ(ups, 2);
}

// Pointed at another peer, the channel is not connected until that peer answers; its frames go
// out on the new link at once.
TEST(DeviceChannel, PointingTheNetworkLinkElsewhereEndsTheConnection)
{
    NotingRig rig;
    int downs = 0;
    QObject::connect(&rig.channel.Status(), &LinkStatus::linkDown, &rig.window,
                     [&downs] { ++downs; });
    rig.channel.SetConnected(true);

    ASSERT_TRUE(rig.channel.OpenNetwork(
        UdpLinkSettings{QStringLiteral("127.0.0.2"), QStringLiteral("5000"), QString(), 0},
        &rig.window));
    EXPECT_EQ(downs, 1);
    EXPECT_FALSE(rig.channel.Status().IsConnected());
    EXPECT_TRUE(rig.channel.Status().NetLinked());
    EXPECT_EQ(rig.channel.Sender().SendFrameTextQuiet(QStringLiteral("E9 00 10 01 00 00 0D 0A")),
              8);
    ASSERT_EQ(rig.network.Writes().size(), 1u);
    EXPECT_EQ(rig.network.Writes()[0], QByteArray::fromHex("E90010010000 0D0A"));
}

// A network link that does not open leaves the channel's sends off: nothing goes out.
TEST(DeviceChannel, ANetworkLinkThatDoesNotOpenSendsNothing)
{
    NotingRig rig;
    rig.network.RefuseOpen(LinkOpenError{});
    EXPECT_FALSE(rig.channel.OpenNetwork(UdpLinkSettings{}, &rig.window));
    EXPECT_FALSE(rig.channel.Status().NetLinked());
    EXPECT_FALSE(rig.channel.Status().IsOpen(LinkPath::Network));
    EXPECT_EQ(rig.channel.Sender().SendFrameTextQuiet(QStringLiteral("E9 00 10 01 00 00 0D 0A")),
              0);
    EXPECT_TRUE(rig.network.Writes().empty());
}
