/*
 * Feeds hand-made datagrams to the frame assembler and counts silent ticks, without a socket or a
 * real clock. Data packets carry pieces of a frame to their offsets in one buffer, and a command
 * packet marks the border between two frames: it makes the assembler judge the frame before it and
 * answer Publish or Withheld. The tests therefore send one command first, then the pieces, then a
 * second command for the verdict. The tick tests cover the counters that decide on keep-alives and
 * restarts during a pause.
 */
#include "WallStream.h"

#include "IdleTicks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using wallstream::Step;

// Payload of a full data packet; with the 6 header bytes the datagram has 1536 bytes.
constexpr std::uint32_t kPiece = 1530;

// The stated length and the real payload size are separate arguments, so a test can build a header
// that promises more than follows.
std::vector<std::uint8_t> DataPacket(std::uint32_t offset, std::uint16_t length,
                                     std::size_t payload, std::uint8_t fill)
{
    const auto header = wallstream::DataHeader(offset, length);
    std::vector<std::uint8_t> packet(header.begin(), header.end());
    packet.resize(wallstream::kHeaderBytes + payload, fill);
    return packet;
}

// The packets of one whole frame: 1204 of 1530 bytes and one of 1080, each byte filled with fill.
std::vector<std::vector<std::uint8_t>> FramePackets(std::uint8_t fill)
{
    std::vector<std::vector<std::uint8_t>> packets;
    for (std::uint32_t offset = 0; offset < wallstream::kFrameBytes; offset += kPiece) {
        // The last piece is cut to the rest of the frame: 1843200 - 1842120 = 1080 bytes.
        const std::uint32_t length = std::min(kPiece, wallstream::kFrameBytes - offset);
        packets.push_back(DataPacket(offset, std::uint16_t(length), length, fill));
    }
    return packets;
}

const std::vector<std::uint8_t> kCommand = {1};

// The buffer starts out as 0xAA, a value no test sends as payload, so a byte that still holds it
// was never written. The assembler works on the vector's own memory, so the vector must not be
// resized during a test.
class Assembly : public testing::Test
{
protected:
    Assembly() : m_buffer(wallstream::kFrameBytes, 0xAA)
    {
        m_assembler.SetBuffer(m_buffer.data());
        m_assembler.Reset();
    }
    Step Feed(const std::vector<std::uint8_t>& datagram)
    {
        return m_assembler.OnDatagram(datagram);
    }

    wallstream::Counters m_counters;
    // Declared after m_counters, which it is built from, since members are constructed in the
    // order of their declaration.
    wallstream::Assembler m_assembler{m_counters};
    std::vector<std::uint8_t> m_buffer;
};

TEST(WallStreamPackets, HandDerivedHeaders)
{
    const auto packets = FramePackets(0);
    ASSERT_EQ(packets.size(), 1205u);
    const std::vector<std::uint8_t> first(packets.front().begin(), packets.front().begin() + 6);
    const std::vector<std::uint8_t> second(packets[1].begin(), packets[1].begin() + 6);
    const std::vector<std::uint8_t> last(packets.back().begin(), packets.back().begin() + 6);
    EXPECT_EQ(first, (std::vector<std::uint8_t>{0x02, 0x00, 0x00, 0x00, 0x05, 0xFA}));
    EXPECT_EQ(second, (std::vector<std::uint8_t>{0x02, 0x00, 0x05, 0xFA, 0x05, 0xFA}));
    // After the type byte 2 come three offset bytes and two length bytes, high byte first: 1842120
    // is 0x1C1BC8 and 1080 is 0x0438.
    EXPECT_EQ(last, (std::vector<std::uint8_t>{0x02, 0x1C, 0x1B, 0xC8, 0x04, 0x38}));
    wallstream::DataPacket parsed;
    ASSERT_EQ(wallstream::ParseDatagram(packets.back(), &parsed), wallstream::ParseResult::Data);
    EXPECT_EQ(parsed.offset, 1842120u);
    EXPECT_EQ(parsed.length, 1080u);
    EXPECT_EQ(wallstream::kFrameBytes, 1843200u);
}

TEST_F(Assembly, AWholeFrameIsGoodAndPublished)
{
    for (const auto& packet : FramePackets(0x11)) {
        EXPECT_EQ(Feed(packet), Step::None); // before the first command packet: counted only
    }
    EXPECT_EQ(m_buffer[0], 0xAA);
    EXPECT_EQ(Feed(kCommand), Step::None); // the first mark ends no frame
    for (const auto& packet : FramePackets(0x22)) {
        Feed(packet);
    }
    EXPECT_EQ(Feed(kCommand), Step::Publish);
    EXPECT_EQ(m_counters.goodFrames, 1u);
    EXPECT_EQ(m_counters.badFrames, 0u);
    // Twice 1205: the packets before the first command count too, although they were not stored.
    EXPECT_EQ(m_counters.dataPackets, 2410u);
    EXPECT_EQ(m_counters.commandPackets, 2u);
    EXPECT_TRUE(
        std::all_of(m_buffer.begin(), m_buffer.end(), [](std::uint8_t b) { return b == 0x22; }));
}

TEST_F(Assembly, AFrameWithAGapIsBrokenAndNotHandedOff)
{
    Feed(kCommand);
    auto packets = FramePackets(0x33);
    // Piece 601 now follows piece 599, so offset 919530 arrives where 918000 was due.
    packets.erase(packets.begin() + 600);
    for (const auto& packet : packets) {
        Feed(packet);
    }
    EXPECT_EQ(Feed(kCommand), Step::Withheld);
    EXPECT_EQ(m_counters.badFrames, 1u);
    EXPECT_EQ(m_counters.goodFrames, 0u);
    // With discard off the broken frame is still handed off.
    m_assembler.SetDiscardBadFrames(false);
    for (const auto& packet : packets) {
        Feed(packet);
    }
    EXPECT_EQ(Feed(kCommand), Step::Publish);
    EXPECT_EQ(m_counters.badFrames, 2u);
}

TEST_F(Assembly, AShortFrameIsGoodAndKeepsTheOldBytes)
{
    Feed(kCommand);
    const auto packets = FramePackets(0x44);
    for (std::size_t i = 0; i < 10; ++i) {
        Feed(packets[i]);
    }
    // Ten pieces without a gap from offset 0 are enough for a good frame; the verdict does not ask
    // for all 1843200 bytes. The buffer is not cleared either, so from byte 15300 on the earlier
    // content remains.
    EXPECT_EQ(Feed(kCommand), Step::Publish);
    EXPECT_EQ(m_counters.goodFrames, 1u);
    EXPECT_EQ(m_buffer[0], 0x44);
    EXPECT_EQ(m_buffer[10 * kPiece - 1], 0x44);
    EXPECT_EQ(m_buffer[10 * kPiece], 0xAA);
    EXPECT_EQ(m_buffer.back(), 0xAA);
}

TEST_F(Assembly, AStatedLengthAboveThePayloadIsDropped)
{
    Feed(kCommand);
    const auto packet = DataPacket(0, 1530, 1000, 0x55);
    EXPECT_EQ(Feed(packet), Step::None);
    EXPECT_EQ(m_counters.droppedDatagrams, 1u);
    EXPECT_EQ(m_buffer[0], 0xAA); // nothing of it was copied
    EXPECT_TRUE(m_assembler.Broken());
    EXPECT_EQ(Feed(kCommand), Step::Withheld);
}

TEST_F(Assembly, APiecePassingTheFrameEndIsDropped)
{
    Feed(kCommand);
    // The piece would run from 1843000 to 1844000, which is 800 bytes past the frame end.
    const auto packet = DataPacket(wallstream::kFrameBytes - 200, 1000, 1000, 0x66);
    Feed(packet);
    EXPECT_EQ(m_counters.droppedDatagrams, 1u);
    EXPECT_EQ(m_buffer[wallstream::kFrameBytes - 200], 0xAA);
}

TEST_F(Assembly, FirstPieceAtAnotherOffsetOrADuplicateBreaksTheFrame)
{
    Feed(kCommand);
    Feed(DataPacket(1530, 1530, 1530, 1));
    EXPECT_EQ(Feed(kCommand), Step::Withheld);
    // The command before this line began a new frame, so the earlier break no longer counts. Here
    // the second packet repeats offset 0 where 1530 is due.
    Feed(DataPacket(0, 1530, 1530, 1));
    Feed(DataPacket(0, 1530, 1530, 1));
    EXPECT_EQ(Feed(kCommand), Step::Withheld);
    EXPECT_EQ(m_counters.badFrames, 2u);
}

TEST_F(Assembly, OtherTypesAndLongDatagramsAreNotStored)
{
    Feed(kCommand);
    EXPECT_EQ(Feed({3, 0, 0, 0, 0, 1, 9}), Step::None);
    EXPECT_EQ(Feed(std::vector<std::uint8_t>(1537, 2)), Step::None);
    // Only the datagram of 1537 bytes, one above a full packet, is counted as dropped; the unknown
    // type 3 is passed over without a count.
    EXPECT_EQ(m_counters.droppedDatagrams, 1u);
    EXPECT_EQ(Feed({2, 0, 0}), Step::None); // shorter than its header
    EXPECT_EQ(m_counters.droppedDatagrams, 2u);
}

TEST(KeepAliveTicks, APauseOfFiveTicksSendsNoneAPauseOfSixSendsOneOnTheSixth)
{
    idle::KeepAliveTicks ticks;
    // The test clock: one call is one 1000 ms tick.
    for (int tick = 1; tick <= 5; ++tick) {
        EXPECT_FALSE(ticks.Tick()) << tick;
    }
    // A frame sets the count back to zero. Without that the very next tick would be the sixth and
    // would send.
    ticks.OnFrame();
    int sent = 0;
    int sentOn = 0;
    for (int tick = 1; tick <= 6; ++tick) {
        if (ticks.Tick()) {
            ++sent;
            sentOn = tick;
        }
    }
    EXPECT_EQ(sent, 1);
    EXPECT_EQ(sentOn, 6);
    EXPECT_TRUE(ticks.Tick()); // and every tick after it
}

TEST(RestartTicks, TheEleventhSilentTickRestarts)
{
    idle::RestartTicks ticks;
    for (int tick = 1; tick <= 10; ++tick) {
        EXPECT_FALSE(ticks.Tick()) << tick;
    }
    EXPECT_TRUE(ticks.Tick());
    // Firing starts the count over, so the next restart again needs eleven silent ticks, unlike
    // the keep-alive, which goes on with each tick.
    for (int tick = 1; tick <= 10; ++tick) {
        EXPECT_FALSE(ticks.Tick()) << tick;
    }
    EXPECT_TRUE(ticks.Tick());
    ticks.OnFrame();
    EXPECT_FALSE(ticks.Tick());
}

} // namespace
