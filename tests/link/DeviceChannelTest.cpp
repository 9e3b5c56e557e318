#include "link/channel/DeviceChannel.h"

#include "SpinEventLoop.h"
#include "link/transport/MemoryLink.h"
#include "shell/language/LanguageText.h"

#include <QObject>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// One channel over its own pair of in-memory links, its network link open and sending.
struct ChannelOnMemory
{
    explicit ChannelOnMemory(const LanguageText& texts) : channel(texts, &serial, &network)
    {
        EXPECT_FALSE(network.Open(UdpLinkSettings{}, channel.OwnerOf(&context, {})));
        channel.m_linkState.SetNetLinked(true);
        channel.m_dispatcher.SetHandler(
            ReplyHandlerId::SettingResult,
            [this](const ByteReader& frame) { results.push_back(frame.U8(3).value_or(-1)); });
    }

    QObject context;
    MemoryLink serial{LinkPath::Serial};
    MemoryLink network{LinkPath::Network};
    DeviceChannel channel;
    std::vector<int> results;
};

QByteArray SettingResult(std::uint8_t value)
{
    return QByteArray::fromHex("E90004") + char(value) + QByteArray::fromHex("00000D0A");
}

} // namespace

TEST(DeviceChannel, TwoChannelsKeepTheirFramesAndRepliesApart)
{
    const LanguageText texts;
    ChannelOnMemory first(texts);
    ChannelOnMemory second(texts);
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
