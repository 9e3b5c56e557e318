/*
 * Feeds device replies byte by byte to the assembler that turns them into baud or network
 * settings, and checks the helpers that fill and preselect the port and adapter lists. Feed()
 * collects the finished replies, so a test sees missing ones as well as surplus ones. The
 * assembler keeps its state between calls, which the tests for damaged frames rely on.
 */
#include "HexBytes.h"
#include "setup/CommunicateLists.h"
#include "setup/ConfigReplyAssembler.h"

#include <gtest/gtest.h>

namespace {

// An empty result means that no byte completed a reply. Calling it again with the same assembler
// continues from whatever the earlier bytes left behind.
std::vector<ConfigReply> Feed(ConfigReplyAssembler& assembler, const QByteArray& bytes)
{
    std::vector<ConfigReply> replies;
    for (char byte : bytes) {
        if (std::optional<ConfigReply> reply = assembler.OnByte(static_cast<std::uint8_t>(byte))) {
            replies.push_back(*reply);
        }
    }
    return replies;
}

const QByteArray kNetReply48 =
    HexBytes(QStringLiteral("EA 01 48 00 15 B7 C0 00 02 14 C0 00 02 01 FF FF FF 00 95 0D 0A"));

TEST(ConfigReplyAssembler, ABaudAnswerNamesItsOwnIndexAfterLeadingNoise)
{
    ConfigReplyAssembler assembler;
    // The three bytes before E9 start no frame and must be skipped. The fifth byte of the frame,
    // 05, is the baud index.
    const std::vector<ConfigReply> replies =
        Feed(assembler, HexBytes(QStringLiteral("00 31 FF E9 01 18 00 05 07 0D 0A")));
    ASSERT_EQ(replies.size(), 1U);
    EXPECT_EQ(replies[0].kind, ConfigReply::Kind::BaudRate);
    EXPECT_EQ(replies[0].baudIndex, 5);
}

TEST(ConfigReplyAssembler, TheNetworkSettingsOfBothCommandsAndNoOther)
{
    for (const char command : {'\x48', '\x1A', '\x20'}) {
        ConfigReplyAssembler assembler;
        QByteArray reply = kNetReply48;
        // Only the command byte changes, so it alone decides whether the reply is taken: 48 and 1A
        // are, 20 is not.
        reply[2] = command;
        const std::vector<ConfigReply> replies = Feed(assembler, reply);
        if (command == '\x20') {
            EXPECT_TRUE(replies.empty());
            continue;
        }
        ASSERT_EQ(replies.size(), 1U);
        EXPECT_EQ(replies[0].kind, ConfigReply::Kind::NetSettings);
        EXPECT_EQ(replies[0].deviceIp, QLatin1String("192.0.2.20"));
        EXPECT_EQ(replies[0].gateway, QLatin1String("192.0.2.1"));
        EXPECT_EQ(replies[0].subnetMask, QLatin1String("255.255.255.0"));
    }
}

TEST(ConfigReplyAssembler, DamagedFramesAreDroppedAndTheNextOneIsRead)
{
    // Each entry fails at a different point. A length of 3 is already exceeded when it is read, as
    // five bytes have arrived, and a frame of 8 bytes has no room for three addresses of four.
    const struct
    {
        const char* name;
        const char* bytes;
    } damaged[] = {
        {"length below what arrived", "EA 01 48 00 03"},
        {"too short for the addresses", "EA 01 48 00 08 00 0D 0A"},
        {"baud index outside the table", "E9 01 18 00 08 0A 0D 0A"},
        {"another short reply", "E9 01 05 00 00 EF 0D 0A"},
    };
    for (const auto& d : damaged) {
        ConfigReplyAssembler assembler;
        EXPECT_TRUE(Feed(assembler, HexBytes(QLatin1String(d.bytes))).empty()) << d.name;
        // The same assembler goes on, so bytes kept from the damaged frame would spoil this one.
        const std::vector<ConfigReply> next = Feed(assembler, kNetReply48);
        ASSERT_EQ(next.size(), 1U) << d.name;
        EXPECT_EQ(next[0].deviceIp, QLatin1String("192.0.2.20")) << d.name;
    }
}

TEST(CommunicateLists, TheUsualPortsFollowTheSystemsOnes)
{
    EXPECT_EQ(CommunicateLists::SerialPortList({}),
              (QStringList{"/dev/ttyS0", "/dev/ttyS1", "/dev/ttyS2", "/dev/ttyS3", "/dev/ttyS4",
                           "/dev/ttyS5"}));
    // The system's ports come first in their given order. Names are compared without regard to
    // case, so TTYS1 keeps ttyS1 from being added: three and six less two shared make seven.
    EXPECT_EQ(CommunicateLists::SerialPortList({"/dev/ttyS3", "/dev/TTYS1", "/dev/ttyUSB0"}),
              (QStringList{"/dev/ttyS3", "/dev/TTYS1", "/dev/ttyUSB0", "/dev/ttyS0", "/dev/ttyS2",
                           "/dev/ttyS4", "/dev/ttyS5"}));
    // The arguments are an index and the number of entries. An index below 0 or not below the
    // count becomes 0, also for an empty list.
    EXPECT_EQ(CommunicateLists::SerialPortIndex(2, 2), 0);
    EXPECT_EQ(CommunicateLists::SerialPortIndex(1, 2), 1);
    EXPECT_EQ(CommunicateLists::SerialPortIndex(-1, 2), 0);
    EXPECT_EQ(CommunicateLists::SerialPortIndex(0, 0), 0);
}

TEST(CommunicateLists, AdaptersAreChosenByName)
{
    using NetworkAdapters::Adapter;
    // Four adapters go in and three come out: eth0, whose last field is false, is dropped, and
    // loopback moves behind the others.
    const std::vector<CommunicateLists::AdapterEntry> entries =
        CommunicateLists::AdapterEntries({{"lo", 0x7F000001, 0xFF000000, true},
                                          {"eth0", 0xC0000202, 0xFFFFFF00, false},
                                          {"enp3s0", 0xC0000203, 0xFFFFFF00, true},
                                          {"wlp2s0", 0x0A000005, 0xFF000000, true}});
    ASSERT_EQ(entries.size(), 3U);
    EXPECT_EQ(entries[0].name, QLatin1String("enp3s0"));
    EXPECT_EQ(entries[0].address, QLatin1String("192.0.2.3"));
    EXPECT_EQ(entries[2].name, QLatin1String("lo"));
    EXPECT_EQ(entries[2].address, QLatin1String("127.0.0.1"));

    // At the start a part of the name is enough. After a refresh the whole name must match, though
    // its case may differ, so wlp finds index 1 here and falls back to 0 there.
    EXPECT_EQ(CommunicateLists::InitialAdapterIndex(entries, QStringLiteral("wlp")), 1);
    EXPECT_EQ(CommunicateLists::InitialAdapterIndex(entries, QStringLiteral("eth9")), 0);
    EXPECT_EQ(CommunicateLists::RefreshedAdapterIndex(entries, QStringLiteral("WLP2S0")), 1);
    EXPECT_EQ(CommunicateLists::RefreshedAdapterIndex(entries, QStringLiteral("wlp")), 0);
    EXPECT_EQ(CommunicateLists::AdapterAddress(entries, QStringLiteral("Wlp2s0")),
              QLatin1String("10.0.0.5"));
    // An adapter that was left out of the entries has no address to give.
    EXPECT_TRUE(CommunicateLists::AdapterAddress(entries, QStringLiteral("eth0")).isEmpty());
}

} // namespace
