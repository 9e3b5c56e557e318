#include "DeviceSimulator.h"
#include "HexBytes.h"
#include "LoopbackViewSetup.h"
#include "RecordingMessageBox.h"
#include "ResidentMemory.h"
#include "SessionChannel.h"
#include "SpinEventLoop.h"
#include "TestDataFolder.h"
#include "UdpSocketQueue.h"
#include "app/Console.h"
#include "wall/view/CMURALINEView.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <memory>
#include <optional>
#include <random>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer keeps freed blocks out of use for a while to catch uses after the free; their
// addresses' shadow bytes stay resident, so with its usual 256 MiB the flood's churn would show as
// growth of the program's memory. A small quarantine keeps the comparison about the program and
// still catches a use of what was freed shortly before.
extern "C" const char* __asan_default_options();
extern "C" const char* __asan_default_options()
{
    return "quarantine_size_mb=8";
}
#endif

namespace {

constexpr int kDatagrams = 15000;
// The datagrams before the first measure of memory: what the first replies of each kind allocate
// once (the model objects that random hello answers switch to, Qt's event pools) is no growth.
constexpr int kWarmUp = kDatagrams / 5;
constexpr std::int64_t kTimeLimitMs = 120'000;
constexpr std::uint32_t kSeed = 20240611;
constexpr int kHugeDatagram = 65000;

const QString kHello = QStringLiteral("E9 01 01 09 00 F4 0D 0A");
// Size code 3, model 17 (729), variant 2.
const QByteArray kHelloAnswer = HexBytes(QStringLiteral("E9 03 01 11 02 00 0D 0A"));

// Damaged datagrams from a fixed seed, in groups of one kind of damage that are sent back to back.
class Flood
{
public:
    std::vector<QByteArray> NextGroup()
    {
        switch (Between(0, 7)) {
        case 0:
            return RandomBytes();
        case 1:
            return TruncatedFrames();
        case 2:
            return ImpossibleLengths();
        case 3:
            return HugeFrame();
        case 4:
            return Empty();
        case 5:
            return Burst();
        case 6:
            return StatePackets();
        default:
            return RandomShortFrames();
        }
    }

private:
    int Between(int low, int high) { return std::uniform_int_distribution(low, high)(m_random); }

    QByteArray Bytes(int size)
    {
        QByteArray bytes(size, Qt::Uninitialized);
        for (char& byte : bytes) {
            byte = static_cast<char>(Between(0, 255));
        }
        return bytes;
    }

    // A frame of the given header, command and size whose bytes 3 and 4 give the length stated.
    QByteArray LongFrame(int size, int statedLength)
    {
        QByteArray frame = Bytes(size);
        frame[0] = '\xEA';
        frame[3] = static_cast<char>(statedLength >> 8);
        frame[4] = static_cast<char>(statedLength);
        return frame;
    }

    std::vector<QByteArray> RandomBytes()
    {
        std::vector<QByteArray> group;
        for (int i = 0; i < 8; ++i) {
            group.push_back(Bytes(Between(1, 1500)));
        }
        return group;
    }

    std::vector<QByteArray> TruncatedFrames()
    {
        const QByteArray whole[] = {kHelloAnswer,
                                    HexBytes(QStringLiteral("E9 01 02 03 07 F6 0D 0A")),
                                    LongFrame(40, 40), LongFrame(1029, 1029)};
        std::vector<QByteArray> group;
        for (int i = 0; i < 16; ++i) {
            const QByteArray& frame = whole[Between(0, std::size(whole) - 1)];
            group.push_back(frame.left(Between(1, frame.size() - 1)));
        }
        return group;
    }

    std::vector<QByteArray> ImpossibleLengths()
    {
        std::vector<QByteArray> group;
        for (int i = 0; i < 16; ++i) {
            const int size = Between(5, 512);
            const int stated[] = {0, 1, 4, size - 1, size + 1, 0xFFFF, 65507, 65508};
            group.push_back(LongFrame(size, stated[Between(0, std::size(stated) - 1)]));
        }
        return group;
    }

    // Alone in its group: a complete long frame, one a byte short of its length, random bytes,
    // and one with the short frame's header.
    std::vector<QByteArray> HugeFrame()
    {
        switch (Between(0, 3)) {
        case 0:
            return {LongFrame(kHugeDatagram, kHugeDatagram)};
        case 1:
            return {LongFrame(kHugeDatagram, kHugeDatagram + 1)};
        case 2:
            return {Bytes(kHugeDatagram)};
        default: {
            QByteArray frame = Bytes(kHugeDatagram);
            frame[0] = '\xE9';
            return {frame};
        }
        }
    }

    std::vector<QByteArray> Empty() { return std::vector<QByteArray>(4); }

    std::vector<QByteArray> Burst()
    {
        std::vector<QByteArray> group;
        for (int i = 0; i < 100; ++i) {
            QByteArray datagram = Bytes(Between(1, 16));
            const char headers[] = {'\xE9', '\xEA', '\x01', '\x02', '\x31', '\x04'};
            datagram[0] = headers[Between(0, std::size(headers) - 1)];
            group.push_back(datagram);
        }
        return group;
    }

    // Packets of the multi-packet state reply, numbered in and out of order, of any size.
    std::vector<QByteArray> StatePackets()
    {
        std::vector<QByteArray> group;
        const int count = Between(2, 5);
        for (int i = 0; i < 12; ++i) {
            QByteArray packet = Bytes(Between(3, 300));
            packet[0] = '\xEA';
            packet[1] = static_cast<char>(Between(0, 3) == 0 ? Between(0, 255) : count);
            packet[2] = '\x05';
            if (packet.size() > 5) {
                packet[5] = static_cast<char>(Between(0, 2) == 0 ? Between(0, 255) : i % count + 1);
            }
            group.push_back(packet);
        }
        return group;
    }

    // Frames that the reception hands to the dispatcher, with random commands and contents.
    std::vector<QByteArray> RandomShortFrames()
    {
        std::vector<QByteArray> group;
        for (int i = 0; i < 16; ++i) {
            QByteArray frame = Bytes(Between(0, 3) == 0 ? 10 : 8);
            frame[0] = '\xE9';
            group.push_back(frame);
        }
        return group;
    }

    std::mt19937 m_random{kSeed};
};

// The view connected to a simulated device on loopback, as the operator connects it.
class DatagramFloodTest : public testing::Test
{
protected:
    void SetUp() override
    {
        PrepareLoopbackDataFolder(m_folder);
        ASSERT_TRUE(m_device.ListenUdp());
        m_device.AddRule({FramePattern(QStringLiteral("E9 01 01")), {DeviceReply(kHelloAnswer)}});
        m_view = std::make_unique<Console>(LoopbackViewEnvironment(m_folder, m_device.UdpPort()));
    }

    DeviceSession& Device() { return m_view->Session().Device(); }

    std::optional<UdpSocketQueue> ConsoleQueue()
    {
        return FindUdpSocketQueue(SessionChannel(Device()).NetworkTransport().BoundLocalPort(),
                                  m_device.UdpPort());
    }

    // Sends groups until count datagrams have gone, each group once the console has handled (or
    // dropped) the one before; false when the console stops reading or the time is up.
    bool SendFlood(Flood& flood, int count, const QElapsedTimer& clock)
    {
        while (m_sent < count) {
            for (QByteArray& datagram : flood.NextGroup()) {
                // An empty datagram is read and carries nothing to handle.
                m_nonEmpty += datagram.isEmpty() ? 0 : 1;
                m_device.Send(DeviceReply(std::move(datagram)));
                ++m_sent;
            }
            const bool drained = SpinEventLoop([this] {
                const auto counts = SessionChannel(Device()).NetworkTransport().ReceiveCounts();
                return counts.delivered + counts.dropped + counts.coalesced - m_countsBefore >=
                       m_nonEmpty;
            });
            if (!drained || clock.elapsed() > kTimeLimitMs) {
                return false;
            }
        }
        return true;
    }

    TestDataFolder m_folder;
    RecordingMessageBox m_boxes{MessageBoxSeam::IDCANCEL};
    DeviceSimulator m_device;
    std::unique_ptr<Console> m_view;
    int m_sent = 0;
    std::int64_t m_nonEmpty = 0;
    // What the link had received before the flood.
    std::int64_t m_countsBefore = 0;
};

} // namespace

// Damaged datagrams from the device's own address into the running reception: afterwards the link
// is open, a hello still gets its answer handled, and the memory has not grown.
TEST_F(DatagramFloodTest, TheSessionStillAnswersAndItsMemoryStaysFlat)
{
    m_view->OnCommand(DeviceConnector::ID_CONNECT);
    ASSERT_TRUE(SpinEventLoop([&] { return Device().Status().IsConnected(); }));
    // The watchdog's state query, the last frame of the start, has gone out; its offer to read the
    // device back shows nothing for a device that does not answer the query.
    ASSERT_TRUE(SpinEventLoop([&] {
        const std::vector<QByteArray> frames = m_device.Frames();
        return std::any_of(frames.begin(), frames.end(), [](const QByteArray& frame) {
            return frame.startsWith(HexBytes(QStringLiteral("E9 01 F8")));
        });
    }));
    const std::optional<UdpSocketQueue> start = ConsoleQueue();
    ASSERT_TRUE(start) << "the console's socket is not in /proc/net/udp";
    const int expectedTransferSize = Device().Connection().m_transferSize;
    const auto countsBefore = SessionChannel(Device()).NetworkTransport().ReceiveCounts();
    m_countsBefore = countsBefore.delivered + countsBefore.dropped + countsBefore.coalesced;

    QElapsedTimer clock;
    clock.start();
    Flood flood;
    ASSERT_TRUE(SendFlood(flood, kWarmUp, clock)) << m_sent << " sent";
    const std::int64_t before = ResidentBytes();
    ASSERT_TRUE(SendFlood(flood, kDatagrams, clock)) << m_sent << " sent";
    const std::int64_t after = ResidentBytes();

    const std::optional<UdpSocketQueue> end = ConsoleQueue();
    ASSERT_TRUE(end);
    // The kernel's drops and the link's own beyond its limits (repeats of a datagram still
    // waiting may be dropped by design).
    const qint64 dropped = end->drops - start->drops +
                           SessionChannel(Device()).NetworkTransport().ReceiveCounts().dropped;
    EXPECT_LE(dropped, m_sent / 100) << "the flood must reach the reception, not a bin";
    ASSERT_GT(before, 0);
    EXPECT_LE(after, before + before / 10) << "resident bytes " << before << " -> " << after;
    EXPECT_GE(after, before - before / 10) << "resident bytes " << before << " -> " << after;

    const std::vector<QString> boxes = m_boxes.TextKeys();
    EXPECT_EQ(std::count(boxes.begin(), boxes.end(), QStringLiteral("LinkLostText")), 0);
    ASSERT_TRUE(Device().Sender().IsLinkOpen());
    EXPECT_EQ(Device().Connection().m_connected, 1);

    m_device.ClearRecord();
    // Every hello answer handled announces the connection again.
    int answers = 0;
    QObject counter;
    QObject::connect(&m_view->Session().Device().Events(), &DeviceEvents::connected, &counter,
                     [&answers] { ++answers; });
    // Sent raw, so noted as the connector notes its own: only an asked-for answer is handled.
    m_view->Session().Device().Routes().Pending().Expect(ReplyHandlerId::HelloAnswer);
    m_view->Session().Device().Connector().SendOnLink(kHello);
    // An answer the console gave to the flood (a 'C' to an announced transfer) may still be on its
    // way to the device: the hello is looked for, not taken for the first frame.
    EXPECT_TRUE(SpinEventLoop([&] {
        const std::vector<QByteArray> frames = m_device.Frames();
        return std::find(frames.begin(), frames.end(), HexBytes(kHello)) != frames.end();
    })) << "the hello did not reach the device";
    EXPECT_TRUE(SpinEventLoop([&] { return answers > 0; }))
        << "the hello answer after the flood was not handled";
    EXPECT_EQ(Device().Connection().m_transferSize, expectedTransferSize);
    std::cout << "[ flood    ] " << m_sent << " datagrams, " << dropped << " dropped, "
              << clock.elapsed() << " ms, resident " << before << " -> " << after << " bytes, "
              << boxes.size() << " boxes\n";
}
