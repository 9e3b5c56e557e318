/*
 * Drives a real listener and a real sender against each other inside one process, with the pixels
 * in a shared ring of slots and short notices on a Unix socket. Nothing runs in the background: a
 * frame moves when a test polls the listener, and a slot is the sender's again once the sender has
 * been pumped after that. Tests that pump less often therefore make the reader slow on purpose.
 * For messages the real sender would not produce, a raw socket client takes the sender's place and
 * the listener must refuse it and hang up.
 */
#include "HandOffListener.h"
#include "HandOffSender.h"

#include <QCoreApplication>

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr std::uint32_t kWidth = 320;
constexpr std::uint32_t kHeight = 1920;
// 320 * 1920 * 3 = 1843200 bytes, three per pixel.
constexpr std::uint32_t kBytes = kWidth * kHeight * 3;

// A frame as the listener's callback saw it. The pixels are copied because the callback keeps no
// hold, so the slot can be written again after it returns.
struct Received
{
    qint64 pid = 0;
    handoff::FrameNotice notice;
    std::vector<std::uint8_t> pixels;
};

class HandOff : public testing::Test
{
protected:
    void SetUp() override { ASSERT_EQ(m_listener.Listen(), ""); }
    // The listener goes first in a round, so a slot it gives back can be picked up by the sender
    // in the same round. Tests that use a raw client leave m_sender unconnected, hence the check.
    void Pump(int rounds = 20)
    {
        for (int i = 0; i < rounds; ++i) {
            m_listener.PollOnce(20);
            if (m_sender.IsConnected()) {
                m_sender.Pump();
            }
        }
    }

    // Read when the listener asks about a peer, not when it is built, so a test can change it up
    // to the first poll. It stands before m_listener because the listener's callbacks use it and
    // m_frames.
    bool m_acceptPeer = true;
    std::vector<Received> m_frames;
    handoff::HandOffListener m_listener{
        [this](qint64 pid) { return m_acceptPeer && pid == ::getpid(); },
        [this](const handoff::ReceivedFrame& frame) {
            m_frames.push_back(
                {frame.pid, frame.notice,
                 std::vector<std::uint8_t>(frame.pixels.begin(), frame.pixels.end())});
        },
        kBytes};
    handoff::HandOffSender m_sender;
};

TEST_F(HandOff, FramesCrossTheRingWithTheirPixels)
{
    ASSERT_EQ(m_sender.Connect(m_listener.Name(), kBytes), "");
    for (int frame = 0; frame < 3; ++frame) {
        std::uint8_t* slot = m_sender.WriteSlot();
        ASSERT_NE(slot, nullptr);
        // The fill differs per frame (0x10, 0x11, 0x12), so the middle byte tells which frame
        // arrived, while the marked first and last bytes show that the whole range crossed.
        std::memset(slot, 0x10 + frame, kBytes);
        slot[0] = 0xB0;          // blue of the first pixel
        slot[kBytes - 1] = 0x70; // red of the last
        ASSERT_TRUE(m_sender.Publish(kWidth, kHeight));
        // Pumping between frames gives the slots back in time, which is why no frame may be
        // dropped below.
        Pump(3);
    }
    Pump();
    ASSERT_EQ(m_frames.size(), 3u);
    for (int frame = 0; frame < 3; ++frame) {
        const Received& got = m_frames[std::size_t(frame)];
        EXPECT_EQ(got.pid, ::getpid());
        EXPECT_EQ(got.notice.bytes, 1843200u);
        ASSERT_EQ(got.pixels.size(), kBytes);
        EXPECT_EQ(got.pixels[0], 0xB0);
        EXPECT_EQ(got.pixels[kBytes / 2], 0x10 + frame);
        EXPECT_EQ(got.pixels[kBytes - 1], 0x70);
    }
    EXPECT_EQ(m_sender.Dropped(), 0u);
    EXPECT_EQ(m_sender.InFlight(), 0u);
}

TEST_F(HandOff, ASlowReaderCostsTheOldestFramesCounted)
{
    ASSERT_EQ(m_sender.Connect(m_listener.Name(), kBytes), "");
    Pump(2); // the listener maps the ring
    for (int frame = 0; frame < 6; ++frame) {
        // Sixteen bytes are enough to mark the frame, as only its first byte is compared.
        std::memset(m_sender.WriteSlot(), frame, 16);
        ASSERT_TRUE(m_sender.Publish(kWidth, kHeight));
    }
    // Two went at once; of the four after them only the newest waits.
    EXPECT_EQ(m_sender.Dropped(), 3u);
    Pump();
    // Frames 0 and 1 were sent and frame 2 waited; 3 displaced 2, 4 displaced 3 and 5 displaced 4.
    // That makes three dropped, and 0, 1 and 5 delivered.
    ASSERT_EQ(m_frames.size(), 3u);
    EXPECT_EQ(m_frames[0].pixels[0], 0);
    EXPECT_EQ(m_frames[1].pixels[0], 1);
    EXPECT_EQ(m_frames[2].pixels[0], 5);
}

TEST_F(HandOff, APeerTheProgramDidNotStartIsRefused)
{
    m_acceptPeer = false;
    // Connecting succeeds even for a peer that will be refused: the listener has not been polled
    // yet, so its verdict falls in the Pump that follows.
    ASSERT_EQ(m_sender.Connect(m_listener.Name(), kBytes), "");
    Pump();
    EXPECT_EQ(m_listener.Refused(), 1u);
    EXPECT_NE(m_listener.LastRefusal().find("not started by us"), std::string::npos);
    EXPECT_TRUE(m_sender.PeerClosed());
    EXPECT_FALSE(m_sender.Publish(kWidth, kHeight));
    EXPECT_TRUE(m_frames.empty());
}

TEST_F(HandOff, TheReceiverSeesThePeerClose)
{
    ASSERT_EQ(m_sender.Connect(m_listener.Name(), kBytes), "");
    Pump(2);
    EXPECT_EQ(m_listener.PeerCount(), 1);
    m_listener.Close();
    // The sender is not pumped after the close, so Wait itself has to notice that the peer has
    // gone.
    m_sender.Wait(500);
    EXPECT_TRUE(m_sender.PeerClosed());
}

// The program holds the first frame's slot while it shows it: the receiver writes the frames
// after it into the other slots, the held pixels stay as the receiver wrote them, and the slot
// goes back when the hold does.
TEST_F(HandOff, AHeldSlotIsNeverWrittenByTheReceiver)
{
    std::shared_ptr<const void> shown;
    std::span<const std::uint8_t> pixels;
    handoff::HandOffListener holding([](qint64 pid) { return pid == ::getpid(); },
                                     [&](const handoff::ReceivedFrame& frame) {
                                         // The first frame's hold is kept. Later frames are let go
                                         // when the callback returns, so their slots go back to
                                         // the sender. The span points into the slot and is good
                                         // only as long as shown holds it.
                                         if (!shown) {
                                             shown = frame.hold;
                                             pixels = frame.pixels;
                                         }
                                     },
                                     kBytes);
    ASSERT_EQ(holding.Listen(), "");
    ASSERT_EQ(m_sender.Connect(holding.Name(), kBytes), "");
    const auto pump = [&] {
        for (int i = 0; i < 5; ++i) {
            holding.PollOnce(20);
            m_sender.Pump();
        }
    };
    // Asking for the write slot twice without publishing gives the same slot, so this is the
    // address the first frame is written to.
    const std::uint8_t* held = m_sender.WriteSlot();
    std::memset(m_sender.WriteSlot(), 0x11, kBytes);
    ASSERT_TRUE(m_sender.Publish(kWidth, kHeight));
    pump();
    ASSERT_TRUE(shown);
    EXPECT_EQ(holding.HeldSlots(), 1);
    // Twelve more frames have to share the three slots left of the four, so the ring is reused
    // several times while the held one must be passed over.
    for (int frame = 0; frame < 12; ++frame) {
        ASSERT_NE(m_sender.WriteSlot(), held) << "frame " << frame;
        std::memset(m_sender.WriteSlot(), 0x20 + frame, kBytes);
        ASSERT_TRUE(m_sender.Publish(kWidth, kHeight));
        pump();
    }
    EXPECT_EQ(holding.Frames(), 13u);
    // Later frames are filled with 0x20 to 0x2B, so a single stray write into the held slot would
    // differ from 0x11.
    const std::vector<std::uint8_t> written(kBytes, 0x11);
    EXPECT_TRUE(std::equal(pixels.begin(), pixels.end(), written.begin()));
    EXPECT_EQ(m_sender.InFlight(), 1u);

    // The listener's count falls as soon as the hold is dropped, but the sender learns of the
    // freed slot only when both sides are pumped.
    shown.reset();
    EXPECT_EQ(holding.HeldSlots(), 0);
    pump();
    EXPECT_EQ(m_sender.InFlight(), 0u);
}

// A raw client that sets up a ring and then sends one bad notice: refused, closed.
class RawPeer
{
public:
    explicit RawPeer(const std::string& name)
    {
        sockaddr_un address{};
        socklen_t length = 0;
        // An abstract socket name is not ended by a zero byte, so the address is valid only
        // together with the length returned here.
        handoff::AbstractAddress(name, &address, &length);
        // A seqpacket socket keeps message boundaries: what one Send passes arrives as one
        // message.
        m_fd = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
        ::connect(m_fd, reinterpret_cast<const sockaddr*>(&address), length);
    }
    ~RawPeer() { ::close(m_fd); }
    void SendRing()
    {
        handoff::RingSetup setup;
        setup.slotBytes = kBytes;
        const int memfd = ::memfd_create("test-ring", MFD_CLOEXEC);
        // A new memory file is empty, so it is given room for four slots before it is announced.
        // The descriptor sent along is a duplicate, and this side can close its own afterwards.
        ASSERT_EQ(::ftruncate(memfd, off_t(kBytes) * 4), 0);
        ASSERT_EQ(handoff::SendSetup(m_fd, setup, memfd), ssize_t(sizeof setup));
        ::close(memfd);
    }
    // Without MSG_NOSIGNAL, sending to a listener that has already hung up would raise SIGPIPE and
    // end the test program.
    void Send(const void* bytes, std::size_t size) { ::send(m_fd, bytes, size, MSG_NOSIGNAL); }
    bool Closed()
    {
        char byte = 0;
        // recv gives 0 once the other end has closed and -1 while the connection is open with
        // nothing to read; MSG_DONTWAIT keeps the second case from blocking.
        return ::recv(m_fd, &byte, 1, MSG_DONTWAIT) == 0;
    }

private:
    int m_fd = -1;
};

struct BadNotice
{
    const char* name;
    handoff::FrameNotice notice;
    // A part of the refusal text that must occur in it, not the whole text.
    const char* refusal;
};

class HandOffRefusal : public HandOff, public testing::WithParamInterface<BadNotice>
{};

TEST_P(HandOffRefusal, ClosesTheConnection)
{
    RawPeer peer(m_listener.Name());
    peer.SendRing();
    Pump(2);
    // The ring has to be accepted first; otherwise the refusal counted below could come from the
    // setup and not from the notice.
    ASSERT_EQ(m_listener.PeerCount(), 1);
    peer.Send(&GetParam().notice, sizeof GetParam().notice);
    Pump(3);
    EXPECT_EQ(m_listener.Refused(), 1u);
    EXPECT_NE(m_listener.LastRefusal().find(GetParam().refusal), std::string::npos)
        << m_listener.LastRefusal();
    EXPECT_TRUE(peer.Closed());
    EXPECT_TRUE(m_frames.empty());
}

// The fields are slot, tag, width, height and bytes, and {0, 1, 320, 1920, 1843200} would be
// accepted. The rows depart from it with tag 2, with 1843197 bytes, with a 6220800-byte picture
// for a 1843200-byte slot, and with slot 4 where the last is 3.
INSTANTIATE_TEST_SUITE_P(
    Notices, HandOffRefusal,
    testing::Values(BadNotice{"tag_2", {0, 2, kWidth, kHeight, kBytes}, "tag"},
                    BadNotice{"not_w_h_3", {0, 1, kWidth, kHeight, kBytes - 3}, "width x"},
                    BadNotice{"above_the_slot", {0, 1, 1920, 1080, 1920 * 1080 * 3}, "slot"},
                    BadNotice{"slot_out_of_range", {4, 1, kWidth, kHeight, kBytes}, "slot"}),
    [](const testing::TestParamInfo<BadNotice>& row) { return std::string(row.param.name); });

// A receiver that announces a slot the program still shows would write into the picture: refused.
TEST_F(HandOff, ANoticeForAHeldSlotIsRefused)
{
    std::shared_ptr<const void> shown;
    handoff::HandOffListener holding(
        [](qint64 pid) { return pid == ::getpid(); },
        [&](const handoff::ReceivedFrame& frame) { shown = frame.hold; }, kBytes);
    ASSERT_EQ(holding.Listen(), "");
    RawPeer peer(holding.Name());
    peer.SendRing();
    const handoff::FrameNotice notice{1, 1, kWidth, kHeight, kBytes};
    peer.Send(&notice, sizeof notice);
    for (int i = 0; i < 3; ++i) {
        holding.PollOnce(20);
    }
    ASSERT_TRUE(shown);
    // The same notice was accepted a moment ago, so the hold on slot 1 is the one thing that can
    // make it wrong now.
    peer.Send(&notice, sizeof notice);
    for (int i = 0; i < 3; ++i) {
        holding.PollOnce(20);
    }
    EXPECT_EQ(holding.Frames(), 1u);
    EXPECT_EQ(holding.Refused(), 1u);
    EXPECT_NE(holding.LastRefusal().find("still holds"), std::string::npos);
    EXPECT_TRUE(peer.Closed());
}

TEST_F(HandOff, ARingWithoutAMemoryFileIsRefused)
{
    RawPeer peer(m_listener.Name());
    handoff::RingSetup setup;
    setup.slotBytes = kBytes;
    // A plain send carries no descriptor, while the setup itself is the same as in SendRing.
    peer.Send(&setup, sizeof setup);
    Pump(3);
    EXPECT_EQ(m_listener.Refused(), 1u);
    EXPECT_TRUE(peer.Closed());
}

} // namespace
