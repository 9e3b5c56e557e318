#include "screens/rules/SixPortMap.h"

#include "link/protocol/HexText.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

PortPresence Presence(int cards, int portsPerCard, int presentPorts)
{
    PortPresence presence;
    presence.cards = cards;
    presence.portsPerCard = portsPerCard;
    for (int flag = 0; flag < presentPorts; ++flag) {
        presence.flags[static_cast<std::size_t>(flag)] = 1;
    }
    return presence;
}

// The frame's bytes up to its checksum, sealed with the checksum computed here.
Bytes Sealed(Bytes bytes)
{
    const int sum = std::accumulate(bytes.begin(), bytes.end(), 0);
    bytes.push_back(static_cast<std::uint8_t>(sum & 0xFF));
    bytes.push_back(0x0D);
    bytes.push_back(0x0A);
    return bytes;
}

Bytes FrameBytes(const QString& text)
{
    const QByteArray bytes = FrameTextToBytes(text).value_or(QByteArray());
    return {bytes.begin(), bytes.end()};
}

TEST(SixPortMapTest, FrameOfTwoRowsOfThreeOnFiveCards)
{
    Bytes expected = {0xEA, 0x01, 0x31, 0x00, 0x2F, 0x06, 0x00,
                      0x01, 0x02, 0x03, 0x04, 0x05, 0x05, 0x06};
    expected.insert(expected.end(), 12, 0x01);
    expected.insert(expected.end(), 18, 0x00);
    expected = Sealed(expected);
    ASSERT_EQ(expected.size(), 47U);
    EXPECT_EQ(expected[44], 0x77);

    const std::vector<int> ports = {1, 2, 3, 4, 5, 6};
    const QString text = SixPortMap::Frame(ports, Presence(5, 6, 12));
    EXPECT_EQ(FrameBytes(text), expected);
    EXPECT_TRUE(text.startsWith(QStringLiteral("EA0131002F06")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("0d0a")));
}

TEST(SixPortMapTest, FrameCarriesEachScreensPortAndTheFlagsAsReceived)
{
    PortPresence presence = Presence(2, 6, 0);
    presence.flags = {1, 0, 1, 1, 0, 1, 0, 0, 1, 1, 1, 1};
    const std::vector<int> ports = {12, 3, 1, 10, 4};
    Bytes expected = {0xEA, 0x01, 0x31, 0x00, 28, 0x05, 11, 2, 0, 9, 3, 0x02, 0x06,
                      1,    0,    1,    1,    0,  1,    0,  0, 1, 1, 1, 1};
    EXPECT_EQ(FrameBytes(SixPortMap::Frame(ports, presence)), Sealed(expected));
}

TEST(SixPortMapTest, FrameIsRefusedForAPortItCannotCarry)
{
    const PortPresence presence = Presence(1, 6, 6);
    EXPECT_TRUE(SixPortMap::Frame(std::vector<int>{1, 0}, presence).isEmpty());
    EXPECT_TRUE(SixPortMap::Frame(std::vector<int>{257}, presence).isEmpty());
    EXPECT_FALSE(SixPortMap::Frame(std::vector<int>{256}, presence).isEmpty());
    EXPECT_TRUE(SixPortMap::Frame(std::vector<int>(33, 1), presence).isEmpty());
}

TEST(SixPortMapTest, DuplicatesAndOfferedPorts)
{
    EXPECT_FALSE(SixPortMap::HasDuplicate(std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_TRUE(SixPortMap::HasDuplicate(std::vector<int>{1, 3, 2, 3}));
    EXPECT_FALSE(SixPortMap::HasDuplicate(std::vector<int>{}));

    PortPresence presence = Presence(2, 6, 0);
    presence.flags[0] = 1;
    presence.flags[4] = 1;
    presence.flags[11] = 1;
    presence.flags[2] = 2; // only a flag of 1 offers its port
    EXPECT_EQ(SixPortMap::OfferedPorts(presence), (std::vector<int>{1, 5, 12}));
}

TEST(SixPortMapTest, SetupHoldsTheGridToThirtyTwoScreens)
{
    struct Case
    {
        int rows, columns, keptRows, keptColumns;
    };
    for (const Case& c : {Case{2, 3, 2, 3}, Case{6, 6, 5, 6}, Case{0, 4, 1, 4}, Case{3, 40, 1, 32},
                          Case{-1, -1, 1, 1}, Case{32, 1, 32, 1}}) {
        const SixPortSetup setup = SixPortMap::Setup(c.rows, c.columns);
        EXPECT_EQ(setup.rows, c.keptRows) << c.rows << "x" << c.columns;
        EXPECT_EQ(setup.columns, c.keptColumns) << c.rows << "x" << c.columns;
        EXPECT_LE(setup.ScreenCount(), SixPortSetup::kMostScreens);
    }
    EXPECT_EQ(SixPortMap::Setup(1, 1).ports[31], 32);
}

TEST(SixPortMapTest, ReplyFillsTheScreensItCarries)
{
    SixPortSetup setup = SixPortMap::Setup(2, 2);
    // EA 01 31 L L, three screens on ports 6, 1, 2, then one card of six, ports 1 to 4 present.
    SixPortMap::ReadReply(Bytes{0xEA, 0x01, 0x31, 0, 0, 3, 5, 0, 1, 1, 6, 1, 1, 1, 1, 0, 0}, setup);
    EXPECT_EQ(setup.ports[0], 6);
    EXPECT_EQ(setup.ports[2], 2);
    EXPECT_EQ(setup.ports[3], 4); // past the reply's count: its own number
    EXPECT_EQ(setup.presence.cards, 1);
    EXPECT_EQ(setup.presence.portsPerCard, 6);
    EXPECT_EQ(SixPortMap::OfferedPorts(setup.presence), (std::vector<int>{1, 2, 3, 4}));
}

TEST(SixPortMapTest, ReplyLongerOrShorterThanTheGridStaysInside)
{
    SixPortSetup small = SixPortMap::Setup(1, 2);
    Bytes reply = {0xEA, 0x01, 0x31, 0, 0, 200};
    for (int screen = 0; screen < 200; ++screen) {
        reply.push_back(9);
    }
    SixPortMap::ReadReply(reply, small); // the count claims 200 screens, the grid holds 2
    EXPECT_EQ(small.ports[0], 10);
    EXPECT_EQ(small.ports[2], 3);
    EXPECT_EQ(small.presence.cards, 0);

    SixPortSetup cut = SixPortMap::Setup(2, 2);
    SixPortMap::ReadReply(Bytes{0xEA, 0x01, 0x31, 0, 0, 4, 7}, cut);
    EXPECT_EQ(cut.ports[0], 8);
    EXPECT_EQ(cut.ports[1], 2);
    SixPortMap::ReadReply(Bytes{0xEA, 0x01}, cut);
    EXPECT_EQ(cut.ports[0], 8);
}

TEST(SixPortMapTest, CellsSpreadByColumnsThenByRowsAtSixteenByNine)
{
    const QSize combo = SixPortMap::kComboMapCell;
    const QSize processor = SixPortMap::kProcessorMapCell;
    const struct
    {
        QSize client;
        int rows;
        int columns;
        QSize start;
        QSize cell;
    } cases[] = {
        {{960, 540}, 2, 3, combo, {320, 180}},     // the width shared; rows leave it
        {{960, 200}, 2, 3, combo, {320, 180}},     // rows never shrink a cell
        {{288, 540}, 2, 3, combo, {160, 90}},      // 96 per column is no room: the rows spread it
        {{200, 100}, 4, 8, combo, {96, 54}},       // no room either way
        {{400, 2000}, 2, 2, combo, {592, 333}},    // the width shared, then a third of the height
        {{400, 900}, 3, 1, combo, {533, 300}},     // one column: its share of the height
        {{1000, 600}, 1, 4, combo, {250, 140}},    // one row: its share of the width
        {{480, 270}, 1, 1, combo, {480, 270}},     // one cell: the client width decides last
        {{0, 0}, 1, 3, combo, {96, 54}},           // not laid out yet
        {{150, 900}, 2, 2, combo, {266, 150}},     // 54 high leaves room in the height
        {{150, 900}, 2, 2, processor, {100, 200}}, // 200 high does not, and 100 wide is no room
        {{300, 500}, 2, 2, processor, {150, 84}},  // 100 per column is room: 16:9 from the width
        {{0, 0}, 2, 2, processor, {100, 200}},     // not laid out yet
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SixPortMap::CellSize(c.client, c.rows, c.columns, c.start), c.cell)
            << c.client.width() << "x" << c.client.height() << " " << c.rows << "x" << c.columns;
    }
}

} // namespace
