/*
 * Checks how ReplyReception turns serial bytes and datagrams into whole reply frames, joins state
 * replies sent in several packets, answers control bytes and moves the block sender. Serial input
 * arrives byte by byte, so the reception must find the end of a frame itself, while a datagram is
 * judged as a unit. Finished frames land in RecordingReplySink; answers, transfer blocks and view
 * updates land in FakeDeviceView. A partly collected serial frame survives from call to call, so
 * the tests that may leave one reset the reception before feeding more.
 */
#include "link/replies/ReplyReception.h"

#include "FakeDeviceView.h"
#include "HexBytes.h"
#include "RecordingReplySink.h"
#include "SettableDevice.h"
#include "link/replies/ReplyRefresh.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <span>

namespace {

// Points into the array without copying, so the array must live until the call that uses the span
// returns.
std::span<const std::uint8_t> Span(const QByteArray& bytes)
{
    return {reinterpret_cast<const std::uint8_t*>(bytes.constData()),
            static_cast<std::size_t>(bytes.size())};
}

// The total counts the head bytes and must not be smaller than them. No 0D 0A is added, so what
// this builds can only be recognized by its length.
QByteArray Repeat(const char* hexHead, int total, char fill = '\x11')
{
    QByteArray bytes = HexBytes(QLatin1String(hexHead));
    bytes.append(QByteArray(total - bytes.size(), fill));
    return bytes;
}

// One packet of a multi-packet state reply: header, packet number, data, checksum, 0D 0A.
QByteArray StatePacket(int packets, int number, int size)
{
    // Byte 1 holds the packet count, bytes 3 and 4 the size of this packet with the high byte
    // first, byte 5 its number counted from 1. A packet of 130 bytes has 00 82 there and carries
    // 130 - 6 - 3 = 121 data bytes.
    QByteArray packet = HexBytes(QStringLiteral("EA 00 05 00 00 00"));
    packet[1] = static_cast<char>(packets);
    packet[3] = static_cast<char>(size >> 8);
    packet[4] = static_cast<char>(size & 0xFF);
    packet[5] = static_cast<char>(number);
    for (int i = 6; i < size - 3; ++i) {
        // The packet number goes into the high half of each data byte, so a swapped or repeated
        // packet changes the joined frame. The first data byte of packet 2 is 26.
        packet.append(static_cast<char>(number * 16 + i % 16));
    }
    // This is a marker in the checksum's place, not a sum: 41 for packet 1, 42 for packet 2. It
    // shows which packet's closing bytes ended up in the joined frame.
    packet.append(static_cast<char>(0x40 + number));
    packet.append("\r\n");
    return packet;
}

// The frame the console must make of whole packets: the first packet's header, every packet's
// data, the last packet's checksum and 0D 0A, the joined length in bytes 3 and 4.
QByteArray JoinedFrame(const std::vector<QByteArray>& packets, int header)
{
    // A header of 5 leaves out the packet number in byte 5, one of 6 keeps the first packet's
    // number.
    QByteArray frame = packets.front().left(header);
    for (std::size_t k = 0; k < packets.size(); ++k) {
        const QByteArray& packet = packets[k];
        const bool last = k + 1 == packets.size();
        // Data starts at byte 6. All packets but the last lose their three closing bytes, so one
        // of 130 bytes gives 121 and a last one of 50 gives 44.
        frame.append(packet.mid(6, packet.size() - 6 - (last ? 0 : 3)));
    }
    // The length can be written only now, as it counts the finished frame.
    frame[3] = static_cast<char>(frame.size() >> 8);
    frame[4] = static_cast<char>(frame.size() & 0xFF);
    return frame;
}

class ReplyReceptionTest : public testing::Test
{
protected:
    void SetDevice(DeviceKind kind, ModelCode model)
    {
        m_device.kind = kind;
        m_device.model = model;
    }

    // Each byte is a call of its own, so no case can rely on the reception seeing what follows.
    void FeedSerial(const QByteArray& bytes)
    {
        for (const char byte : bytes) {
            m_reception.OnCommByte(static_cast<std::uint8_t>(byte), 1);
        }
    }

    void FeedDatagrams(const std::vector<QByteArray>& datagrams)
    {
        // Each array is handed over in one call, because the bounds of a datagram decide whether
        // it is a frame.
        for (const QByteArray& datagram : datagrams) {
            m_reception.OnSocketData(Span(datagram));
        }
    }

    // The order of these members matters: m_refresh is built from m_view, and m_reception from the
    // four before it.
    SettableDevice m_device;
    FakeDeviceView m_view;
    RecordingReplySink m_sink;
    ReplyRefresh m_refresh{m_view.RefreshRun(), m_view.RefreshPaused()};
    ReplyReception m_reception{m_device, m_sink, m_refresh, m_view, m_view};
};

// One stream for one device kind, with the frames it must give in order. The stream may hold
// several frames, or just a part of one.
struct SerialCase
{
    const char* name;
    DeviceKind kind;
    QByteArray stream;
    std::vector<QByteArray> frames;
    int countAfter; // bytes still collected at the end
};

TEST_F(ReplyReceptionTest, SerialBytesBecomeFramesByTheCompletionRules)
{
    // EB is the low byte of the sum E9 + 01 + 01 + 00 + 00.
    const QByteArray hello = HexBytes(QStringLiteral("E9 01 01 00 00 EB 0D 0A"));
    const QByteArray inputSize = HexBytes(QStringLiteral("E9 05 03 07 80 04 38 4C 0D 0A"));
    const QByteArray fusionSize = HexBytes(QStringLiteral("E9 07 03 80 04 38 0D 0A"));
    // Bytes 3 and 4 hold 00 10, which is 16, the full size with the header.
    const QByteArray long16 = Repeat("EA 01 5A 00 10", 16);
    // Byte 3 alone gives the length here, 0D for 13. Read as a 16-bit length, 0D 55 would be 3413
    // and the frame would swallow the hello that follows it.
    const QByteArray program = Repeat("EA 01 A7 0D 55", 13);
    using enum DeviceKind;
    // The input size reply is 10 bytes for a video wall and 8 for edge blending, so the same first
    // eight bytes are a whole frame or an open one depending on the kind. A long frame can be
    // judged once its fifth byte is in: 00 02 is less than the header itself, and FF FF is too
    // much. In the case with a header inside, EA 00 E9 00 01 claims a length of 1 and is dropped,
    // but the E9 at byte 2 and what follows it are kept and grow into the next frame of eight
    // bytes.
    const SerialCase cases[] = {
        {"garbage before a header is dropped",
         Processor,
         HexBytes(QStringLiteral("55")) + hello,
         {hello},
         0},
        {"input size, video wall: 10 bytes", VideoWall, inputSize, {inputSize}, 0},
        {"input size, video wall: open after 8", VideoWall, inputSize.left(8), {}, 8},
        {"input size, edge blending: 8 bytes", EdgeBlending, fusionSize, {fusionSize}, 0},
        {"long frame ends at its 16-bit length", Processor, long16, {long16}, 0},
        {"long frame one byte short stays open", Processor, long16.left(15), {}, 15},
        {"current program ends at byte 3", Processor, program + hello, {program, hello}, 0},
        {"control bytes inside a frame are data",
         Processor,
         HexBytes(QStringLiteral("E9 31 04 43 06 00 1F 0D 0A")).left(8) + hello,
         {HexBytes(QStringLiteral("E9 31 04 43 06 00 1F 0D")), hello},
         0},
        {"impossible length is dropped, the next frame counts",
         Processor,
         HexBytes(QStringLiteral("EA 01 5A 00 02")) + hello,
         {hello},
         0},
        {"oversized length is dropped, the next frame counts",
         Processor,
         HexBytes(QStringLiteral("EA 01 5A FF FF")) + hello,
         {hello},
         0},
        {"a header inside a dropped frame starts the next one",
         Processor,
         HexBytes(QStringLiteral("EA 00 E9 00 01 01 00 EB 0D 0A")),
         {HexBytes(QStringLiteral("E9 00 01 01 00 EB 0D 0A"))},
         0},
        {"truncated frame waits for the rest", Processor, hello.left(5), {}, 5},
    };
    for (const SerialCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Some cases end with 5, 8 or 15 bytes still collected, which would otherwise become the
        // start of the next case's frame.
        m_reception.ResetReception();
        m_sink.frames.clear();
        SetDevice(c.kind, 9);
        FeedSerial(c.stream);
        EXPECT_EQ(m_sink.frames, c.frames);
        EXPECT_EQ(m_reception.RxCount(), c.countAfter);
        // One stream carries 31, 04, 43 and 06 inside a frame; an answer here would mean that they
        // had been taken as control bytes.
        EXPECT_TRUE(m_view.answers.empty());
    }
}

TEST_F(ReplyReceptionTest, SerialTransferBlocksGoToTheBlockReceiver)
{
    // These are blocks as in YMODEM: a start byte, the block number, its complement, the data and
    // two check bytes. Start byte 01 means 128 data bytes, so 3 + 128 + 2 = 133, and 02 means
    // 1024, so 1029.
    const QByteArray header = Repeat("01 00 FF", 133, '\x00');
    const QByteArray data = Repeat("02 01 FE", 1029, '\x1A');
    // The two blocks follow each other without a gap, so only the length given by the start byte
    // can separate them.
    FeedSerial(header + data);
    EXPECT_EQ(m_view.blocksReceived, (std::vector<QByteArray>{header, data}));
    EXPECT_TRUE(m_sink.frames.empty());
    EXPECT_EQ(m_reception.RxCount(), 0);
}

TEST_F(ReplyReceptionTest, ControlBytesAnswerOnTheLinkTheyCameBy)
{
    // Byte 31 is answered with 43 and byte 04 with 06. The recorded path shows that the answer
    // goes back over the link that brought the byte.
    FeedSerial(HexBytes(QStringLiteral("31 04")));
    FeedDatagrams({HexBytes(QStringLiteral("31")), HexBytes(QStringLiteral("04"))});
    const std::vector<FakeDeviceView::Answer> expected = {
        {LinkPath::Serial, HexBytes(QStringLiteral("43"))},
        {LinkPath::Serial, HexBytes(QStringLiteral("06"))},
        {LinkPath::Network, HexBytes(QStringLiteral("43"))},
        {LinkPath::Network, HexBytes(QStringLiteral("06"))},
    };
    EXPECT_EQ(m_view.answers, expected);

    // The edge-blending kind takes no single-byte datagram as a control byte.
    m_view.answers.clear();
    SetDevice(DeviceKind::EdgeBlending, 9);
    FeedDatagrams({HexBytes(QStringLiteral("31"))});
    EXPECT_TRUE(m_view.answers.empty());
}

TEST_F(ReplyReceptionTest, ReceiverReadyAndAckMoveTheBlockSender)
{
    // The entry the sender stands at and the number of entries, the byte that arrives, then the
    // entry it must stand at afterwards and the entries sent.
    struct Case
    {
        const char* name;
        int index;
        int count;
        const char* byte;
        int indexAfter;
        std::vector<int> sent;
    };
    // Byte 43 does not move the index; it sends the current entry if that is below 3 or is the
    // last one, 9 of 10. Byte 06 moves on first and then sends only from entry 3 up: from 1 it
    // goes to 2 and sends nothing, from 2 it goes to 3 and sends 3.
    const Case cases[] = {
        {"'C' below 3 sends", 0, 10, "43", 0, {0}},
        {"'C' in the middle waits", 5, 10, "43", 5, {}},
        {"'C' at the last entry sends it", 9, 10, "43", 9, {9}},
        {"ACK before 3 only moves on", 1, 10, "06", 2, {}},
        {"ACK from 3 on sends", 2, 10, "06", 3, {3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both links must follow the same rule. The index is set anew for each, since an ACK
        // changes it.
        for (const bool serial : {true, false}) {
            m_view.pendingIndex = c.index;
            m_view.pendingCount = c.count;
            m_view.blocksSent.clear();
            if (serial) {
                FeedSerial(HexBytes(QLatin1String(c.byte)));
            } else {
                FeedDatagrams({HexBytes(QLatin1String(c.byte))});
            }
            EXPECT_EQ(m_view.pendingIndex, c.indexAfter);
            EXPECT_EQ(m_view.blocksSent, c.sent);
        }
    }
}

// A device may put the control bytes into a datagram with others (two at once, padding, after a
// frame): each acts where it would in the serial stream, and one inside a frame does not.
TEST_F(ReplyReceptionTest, ControlBytesInsideADatagramActWhereTheSerialStreamWouldTakeThem)
{
    struct Case
    {
        const char* name;
        const char* bytes;
        int index;
        int indexAfter;
        std::vector<int> sent;
    };
    // Each byte acts on the index left by the one before. With 06 06 from 2, the first sends 3 and
    // the second sends 4. With 06 43 from 4, the ACK moves to 5 and sends it, and the 43 then
    // finds a middle entry and sends nothing. The last long frame claims 9 bytes but brings 7, so
    // both its 06 bytes are data.
    const Case cases[] = {
        {"'C' with padding", "43 00 00", 0, 0, {0}},
        {"two ACKs", "06 06", 2, 4, {3, 4}},
        {"ACK after a frame", "E9 01 01 00 00 EB 0D 0A 06", 2, 3, {3}},
        {"ACK then 'C' in the middle", "06 43", 4, 5, {5}},
        {"'C' inside an unfinished frame", "E9 01 43 00 00 2D 0D", 0, 0, {}},
        {"ACK inside an unfinished long frame", "EA 01 06 00 09 06 06", 2, 2, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const bool serial : {true, false}) {
            SCOPED_TRACE(serial ? "serial" : "datagram");
            // The unfinished frames stay collected after the serial run and would take in the
            // bytes of the next run.
            m_reception.ResetReception();
            m_view.pendingIndex = c.index;
            m_view.pendingCount = 10;
            m_view.blocksSent.clear();
            m_sink.frames.clear();
            if (serial) {
                FeedSerial(HexBytes(QLatin1String(c.bytes)));
            } else {
                FeedDatagrams({HexBytes(QLatin1String(c.bytes))});
                EXPECT_TRUE(m_sink.frames.empty()) << "a datagram is one frame or none";
                // A datagram that is no whole frame must leave nothing behind for the next one to
                // be added to.
                EXPECT_EQ(m_reception.RxCount(), 0);
            }
            EXPECT_EQ(m_view.pendingIndex, c.indexAfter);
            EXPECT_EQ(m_view.blocksSent, c.sent);
        }
    }
}

// The datagrams are fed in turn, and frames lists what all of them together must give.
struct DatagramCase
{
    const char* name;
    DeviceKind kind;
    ModelCode model;
    std::vector<QByteArray> datagrams;
    std::vector<QByteArray> frames;
};

TEST_F(ReplyReceptionTest, DatagramsAreFramesOnlyWhenTheyMatchARule)
{
    const QByteArray hello = HexBytes(QStringLiteral("E9 01 01 00 00 EB 0D 0A"));
    const QByteArray inputSize = HexBytes(QStringLiteral("E9 05 03 07 80 04 38 4C 0D 0A"));
    // A datagram must be as long as its bytes 3 and 4 say. Here they read 0D 55, or 3413, for 13
    // bytes, so it is ignored, although the same bytes are a frame on the serial link. The next
    // one has 00 0D and passes.
    const QByteArray programByte3 = Repeat("EA 01 A7 0D 55", 13);
    const QByteArray program = Repeat("EA 01 A7 00 0D", 13);
    // Byte 1 claims three packets, yet model 9 must take this as complete, since 00 20 matches its
    // 32 bytes.
    const QByteArray state = Repeat("EA 03 05 00 20", 32);
    using enum DeviceKind;
    // Two frames sent back to back are taken apart on the serial link, but in one datagram they
    // match no rule and are ignored.
    const DatagramCase cases[] = {
        {"short frame", Processor, 9, {hello}, {hello}},
        {"input size of 10 bytes", VideoWall, 0, {inputSize}, {inputSize}},
        {"10 bytes with another command",
         VideoWall,
         0,
         {HexBytes(QStringLiteral("E9 05 04 07 80 04 38 4C 0D 0A"))},
         {}},
        {"9 bytes starting with E9", Processor, 9, {hello + QByteArray(1, '\0')}, {}},
        {"current program needs its 16-bit length",
         Processor,
         9,
         {programByte3, program},
         {program}},
        {"two frames in one datagram", Processor, 9, {hello + hello}, {}},
        {"state reply with a packet count is a plain frame for older models",
         Processor,
         9,
         {state},
         {state}},
        {"a lone E9 byte", Processor, 9, {HexBytes(QStringLiteral("E9"))}, {}},
        {"empty", Processor, 9, {QByteArray()}, {}},
    };
    for (const DatagramCase& c : cases) {
        SCOPED_TRACE(c.name);
        m_sink.frames.clear();
        SetDevice(c.kind, c.model);
        FeedDatagrams(c.datagrams);
        EXPECT_EQ(m_sink.frames, c.frames);
    }
}

TEST_F(ReplyReceptionTest, StateReplyPacketsAreJoinedIntoOneFrame)
{
    // The joined size is 5 header bytes, 121 from each of the first two packets and 44 from the
    // last, 291 in all.
    const std::vector<QByteArray> separation = {StatePacket(3, 1, 130), StatePacket(3, 2, 130),
                                                StatePacket(3, 3, 50)};
    SetDevice(DeviceKind::Separation, 101);
    FeedDatagrams(separation);
    ASSERT_EQ(m_sink.frames.size(), 1u);
    const QByteArray joined = m_sink.frames.front();
    EXPECT_EQ(joined.size(), 5 + 121 + 121 + 44);
    // The packet count 03 stays in byte 1, while the length becomes 291, which is 01 23.
    EXPECT_EQ(HexText(joined.left(5)), QStringLiteral("EA 03 05 01 23"));
    EXPECT_EQ(joined, JoinedFrame(separation, 5));
    EXPECT_EQ(m_reception.RxCount(), 0);

    // The processor kind keeps the first packet's number after the header.
    m_sink.frames.clear();
    // Model 20 joins packets; model 9 of the same kind takes such a reply as a plain frame.
    SetDevice(DeviceKind::Processor, 20);
    const std::vector<QByteArray> processor = {StatePacket(2, 1, 40), StatePacket(2, 2, 30)};
    FeedDatagrams(processor);
    ASSERT_EQ(m_sink.frames.size(), 1u);
    EXPECT_EQ(m_sink.frames.front(), JoinedFrame(processor, 6));
    EXPECT_EQ(m_sink.frames.front().at(5), '\x01');
}

TEST_F(ReplyReceptionTest, AJoinWithAMissingRepeatedOrForeignPacketIsDropped)
{
    const QByteArray p1 = StatePacket(3, 1, 60);
    const QByteArray p2 = StatePacket(3, 2, 60);
    const QByteArray p3 = StatePacket(3, 3, 40);
    // 65507 bytes is the most a UDP datagram over IPv4 can carry. Joined with big2 the frame would
    // be 5 + 65498 + 94 = 65597 bytes, more than a 16-bit length can state.
    const QByteArray big1 = StatePacket(2, 1, 65507);
    const QByteArray big2 = StatePacket(2, 2, 100);
    struct Case
    {
        const char* name;
        std::vector<QByteArray> datagrams;
    };
    // Packets must come as 1, 2, 3 with the same count, and a break in that order ends the join.
    // The packets left over after it cannot open a new join, as only number 1 does that. The
    // shortened p2 has 8 bytes, fewer than its six leading and three closing bytes need.
    const Case cases[] = {
        {"missing packet", {p1, p3}},
        {"repeated packet", {p1, p2, p2, p3}},
        {"packets out of order", {p1, p3, p2}},
        {"no first packet", {p2, p3}},
        {"another packet count", {p1, StatePacket(4, 2, 60), p3}},
        {"packet number beyond the count", {p1, p2, StatePacket(3, 4, 40)}},
        {"a packet too short for its own bytes", {p1, p2.left(8), p3}},
        {"a join beyond the buffer", {big1, big2}},
    };
    SetDevice(DeviceKind::Separation, 101);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_sink.frames.clear();
        FeedDatagrams(c.datagrams);
        EXPECT_TRUE(m_sink.frames.empty());
        // The data gathered before the break must be gone as well, not only held back from the
        // sink.
        EXPECT_EQ(m_reception.RxCount(), 0);
        // The next whole reply gets through.
        FeedDatagrams({p1, p2, p3});
        // Packet 1 must open a fresh join after each kind of failure. It also leaves the reception
        // ready for the next case, so no reset is needed in this loop.
        EXPECT_EQ(m_sink.frames, (std::vector<QByteArray>{JoinedFrame({p1, p2, p3}, 5)}));
    }
}

TEST_F(ReplyReceptionTest, AFrameBetweenPacketsLeavesTheJoinIntact)
{
    const QByteArray hello = HexBytes(QStringLiteral("E9 01 01 00 00 EB 0D 0A"));
    const QByteArray p1 = StatePacket(2, 1, 60);
    const QByteArray p2 = StatePacket(2, 2, 40);
    SetDevice(DeviceKind::Separation, 106);
    // The hello is complete at once and so reaches the sink before the joined reply, which has to
    // wait for p2. It must not overwrite the data gathered from p1.
    FeedDatagrams({p1, hello, p2});
    EXPECT_EQ(m_sink.frames, (std::vector<QByteArray>{hello, JoinedFrame({p1, p2}, 5)}));
}

TEST_F(ReplyReceptionTest, ADisconnectForgetsTheFrameBeingCollected)
{
    const QByteArray hello = HexBytes(QStringLiteral("E9 01 01 00 00 EB 0D 0A"));
    FeedSerial(hello.left(4));
    // Without the reset, the four old bytes and the first four of the new hello would make up a
    // false frame of eight bytes.
    m_reception.ResetReception();
    EXPECT_EQ(m_reception.RxCount(), 0);
    FeedSerial(hello);
    EXPECT_EQ(m_sink.frames, (std::vector<QByteArray>{hello}));
}

TEST_F(ReplyReceptionTest, RepliesOfOneEventLoopTurnGiveOneRefresh)
{
    const QByteArray hello = HexBytes(QStringLiteral("E9 01 01 00 00 EB 0D 0A"));
    // Three replies arrive over both links before the event loop runs again.
    FeedSerial(hello + hello);
    FeedDatagrams({hello});
    EXPECT_EQ(m_sink.frames.size(), 3u);
    // The refresh is put off to the event loop, so the view must be untouched until processEvents.
    EXPECT_TRUE(m_view.calls.isEmpty());
    QCoreApplication::processEvents();
    // The list holds one set of updates although three replies came in; a refresh for each reply
    // would repeat it.
    EXPECT_EQ(m_view.calls,
              (QStringList{QStringLiteral("scale 10 10"), QStringLiteral("extent 0 0"),
                           QStringLiteral("input pane"), QStringLiteral("initial update")}));

    // While the register dialog reads registers the view is left alone.
    m_view.calls.clear();
    m_view.registerDebugActive = true;
    FeedSerial(hello);
    QCoreApplication::processEvents();
    EXPECT_TRUE(m_view.calls.isEmpty());

    // A transfer block is no reply.
    m_view.registerDebugActive = false;
    FeedSerial(Repeat("01 00 FF", 133, '\x00'));
    // The flag was cleared first, so the missing refresh is due to the block and not to the
    // dialog. It is checked without running the event loop, because a refresh must not even be
    // planned.
    EXPECT_FALSE(m_refresh.IsPending());
}

} // namespace
