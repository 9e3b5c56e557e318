/*
 * Drives a BlockTransfer byte by byte through the ReplyReception and checks which frames it sends
 * and which signals its TransferRun raises. When sending, the device's control bytes move the
 * transfer through a list of prepared frames; when receiving, streamed blocks are answered with
 * ACK, "C" or two CAN bytes. The frames land in m_sent and are taken out after a step, so a
 * comparison sees just what that step caused. Once a run was cancelled or has failed, later bytes
 * must cause no frame.
 */
#include "link/protocol/BlockTransfer.h"

#include "FakeDeviceView.h"
#include "HexBytes.h"
#include "SettableDevice.h"
#include "SpinEventLoop.h"
#include "TransferTestSupport.h"
#include "link/frames/TransferFrames.h"
#include "link/replies/ReplyDispatcher.h"
#include "link/replies/ReplyReception.h"
#include "link/replies/ReplyRefresh.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

namespace {

using namespace std::chrono_literals;

constexpr std::uint8_t kReady = 0x43;
constexpr std::uint8_t kAck = 0x06;
constexpr std::uint8_t kEot = 0x04;
constexpr std::uint8_t kNak = 0x15;

// Empty guard for the tests in which no time-out is to end the run.
const TransferRun::Guard kNoGuard{};

// The block transfer behind the reception, as the serial link feeds it; every frame the transfer
// sends is recorded, and so is every signal of the run.
class BlockTransferTest : public testing::Test
{
protected:
    BlockTransferTest()
    {
        // Without this the reception would have no transfer to hand the control bytes and blocks
        // to.
        m_reception.SetBlockTransfer(m_blocks);
        QObject::connect(&m_run, &TransferRun::PercentChanged,
                         [this](int percent) { m_percents.push_back(percent); });
        QObject::connect(&m_run, &TransferRun::Finished, [this] { ++m_finished; });
        QObject::connect(&m_run, &TransferRun::Cancelled, [this] { ++m_cancelled; });
        QObject::connect(&m_run, &TransferRun::Failed,
                         [this](const QString& key, const QString&) { m_failures.push_back(key); });
    }

    void Byte(std::uint8_t byte) { m_reception.OnCommByte(byte, 1); }
    void Stream(const QByteArray& bytes)
    {
        for (const char byte : bytes) {
            Byte(static_cast<std::uint8_t>(byte));
        }
    }
    // The frames sent since the last call.
    std::vector<QByteArray> TakeSent() { return std::exchange(m_sent, {}); }

    QList<QByteArray> Entries(int count) const
    {
        QList<QByteArray> entries;
        for (int entry = 0; entry < count; ++entry) {
            entries.append(QByteArray("entry ") + QByteArray::number(entry));
        }
        return entries;
    }

    SettableDevice m_device;
    FakeDeviceView m_view;
    ReplyDispatcher m_dispatcher{m_device};
    ReplyRefresh m_refresh{m_view.RefreshRun(), m_view.RefreshPaused()};
    ReplyReception m_reception{m_device, m_dispatcher, m_refresh, m_view, m_view};
    std::vector<QByteArray> m_sent;
    // The lambda writes into m_sent, which is therefore declared before the run; m_blocks in turn
    // holds on to the run and follows it.
    TransferRun m_run{[this](QByteArrayView frame) {
        m_sent.push_back(frame.toByteArray());
    }};
    BlockTransfer m_blocks{m_run};
    std::vector<int> m_percents;
    std::vector<QString> m_failures;
    int m_finished = 0;
    int m_cancelled = 0;
};

TEST_F(BlockTransferTest, TheSenderFinishesWhenTheDeviceConfirmedTheFile)
{
    // "1", header, three data blocks, EOT, closing header.
    m_blocks.StartSending(Entries(7), kNoGuard);
    // A ready byte releases the first two entries and then the first data block. The ACK of the
    // header sends nothing by itself, because the receiver still has to ask for data; from entry 2
    // on, an ACK alone moves to the next entry.
    const struct
    {
        std::uint8_t control;
        const char* sent; // empty: nothing
    } steps[] = {
        {kReady, "entry 0"},
        {kReady, "entry 1"},
        {kAck, ""},
        // A second ACK of the header is not taken for one of block 1, which has not gone out.
        {kAck, ""},
        {kReady, "entry 2"},
        {kAck, "entry 3"},
        // A NAK repeats the entry the receiver missed.
        {kNak, "entry 3"},
        {kAck, "entry 4"},
        {kAck, "entry 5"},
    };
    // The record is taken after each single byte, so a frame sent one step too early or twice
    // shows up at that step.
    for (const auto& step : steps) {
        Byte(step.control);
        const std::vector<QByteArray> sent = TakeSent();
        if (*step.sent == '\0') {
            EXPECT_TRUE(sent.empty()) << "after " << int(step.control);
        } else {
            EXPECT_EQ(sent, std::vector<QByteArray>{QByteArray(step.sent)});
        }
    }
    // The values are n * 100 / 7 rounded down for n from 1 to 5: 100 / 7 gives 14 and 500 / 7
    // gives 71. The entry repeated after the NAK adds no value.
    EXPECT_EQ(m_percents, (std::vector<int>{14, 28, 42, 57, 71}));
    EXPECT_EQ(m_finished, 0) << "EOT went out, the device has not confirmed the file yet";

    // The ACK of the EOT sends the closing header and finishes the run in the same step, without
    // waiting for that header's own ACK.
    Byte(kAck);
    EXPECT_EQ(TakeSent(), std::vector<QByteArray>{QByteArray("entry 6")});
    EXPECT_EQ(m_finished, 1);
    EXPECT_EQ(m_percents.back(), 100);
    // The closing header is repeated for as long as the receiver asks for it.
    for (const std::uint8_t control : {kReady, kNak}) {
        Byte(control);
        EXPECT_EQ(TakeSent(), std::vector<QByteArray>{QByteArray("entry 6")});
    }
    Byte(kAck);
    EXPECT_TRUE(TakeSent().empty());

    QTemporaryDir dir;
    // A new transfer in the other direction must drop the old list, or the ready byte below would
    // bring out "entry 6" again.
    m_blocks.StartReceiving(dir.filePath(QStringLiteral("in.bin")), kNoGuard);
    Byte(kReady);
    EXPECT_TRUE(TakeSent().empty()) << "another transfer began";
}

TEST_F(BlockTransferTest, AReadyInTheMiddleOfTheListSendsNothing)
{
    m_blocks.StartSending(Entries(9), kNoGuard);
    // The five bytes send entries 0, 1, none, 2 and 3, so entry 3 is the one waiting for its ACK.
    for (const std::uint8_t control : {kReady, kReady, kAck, kReady, kAck}) {
        Byte(control);
    }
    ASSERT_EQ(m_reception.RxCount(), 0);
    EXPECT_EQ(m_blocks.PendingIndex(), 3);
    TakeSent();
    Byte(kAck);
    EXPECT_EQ(m_blocks.PendingIndex(), 4);
    TakeSent();
    // Past the first data block a ready byte is no request: neither the pending entry is repeated
    // nor the next one sent.
    Byte(kReady);
    EXPECT_TRUE(TakeSent().empty());
}

TEST_F(BlockTransferTest, WithoutATransferControlBytesSendNothing)
{
    for (const std::uint8_t control : {kReady, kAck, kNak, kReady}) {
        Byte(control);
    }
    EXPECT_TRUE(TakeSent().empty());
    EXPECT_EQ(m_blocks.PendingCount(), 0);
}

TEST_F(BlockTransferTest, TheOperatorsCancelAbortsTheSenderWithTwoCans)
{
    m_blocks.StartSending(Entries(7), kNoGuard);
    Byte(kReady);
    TakeSent();
    m_run.Cancel();
    // 0x18 is CAN, the protocol's abort byte; both go out as one frame.
    EXPECT_EQ(TakeSent(), std::vector<QByteArray>{QByteArray("\x18\x18")});
    EXPECT_EQ(m_cancelled, 1);
    Byte(kReady);
    EXPECT_TRUE(TakeSent().empty());
}

TEST_F(BlockTransferTest, TheReceiverAnswersEachStepOfAFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("in.bin"));
    const QByteArray content = FileContent(1500);
    m_blocks.StartReceiving(path, kNoGuard);
    // StartReceiving sends nothing itself. The "C" that invites the sender comes from this call.
    m_blocks.SendReceiverReady();
    EXPECT_EQ(TakeSent(), std::vector<QByteArray>{QByteArray("C")});

    // The length of 12 counts the 6 name characters, a zero, 4 digits and a zero.
    Stream(TestHeader(QByteArray("in.bin\0"
                                 "1500\0",
                                 12)));
    // The ACK takes the header and the "C" asks for the data; they are two separate frames.
    EXPECT_EQ(TakeSent(), (std::vector<QByteArray>{QByteArray("\x06"), QByteArray("C")}));
    Stream(TestBlock('\x02', 1, content.left(1024)));
    EXPECT_EQ(TakeSent(), std::vector<QByteArray>{QByteArray("\x06")});
    // 1024 * 100 / 1500 is 68.27, reported as 68.
    EXPECT_EQ(m_percents, std::vector<int>{68});
    Stream(TestBlock('\x02', 2, content.mid(1024)));
    EXPECT_EQ(TakeSent(), std::vector<QByteArray>{QByteArray("\x06")});
    // The run is finished as soon as the file is written, before the EOT and the closing header,
    // yet it must still answer both.
    EXPECT_EQ(m_finished, 1);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), content);

    // The reception acknowledges the EOT itself; the transfer asks for the closing header.
    Byte(kEot);
    // This ACK is recorded by the view and not in m_sent, because it does not pass through the
    // run's send function.
    EXPECT_EQ(m_view.answers.back().bytes, QByteArray("\x06"));
    EXPECT_EQ(TakeSent(), std::vector<QByteArray>{QByteArray("C")});
    Stream(TestHeader(QByteArray()));
    EXPECT_EQ(TakeSent(), std::vector<QByteArray>{QByteArray("\x06")});
    EXPECT_TRUE(m_failures.empty());
}

TEST_F(BlockTransferTest, ARefusedHeaderAbortsTheSenderAndFails)
{
    QTemporaryDir dir;
    m_blocks.StartReceiving(dir.filePath(QStringLiteral("in.bin")), kNoGuard);
    // 99999999 is above the 16777216 bytes of the receive area.
    Stream(TestHeader(QByteArray("in.bin\0"
                                 "99999999\0",
                                 16)));
    EXPECT_EQ(TakeSent(), std::vector<QByteArray>{QByteArray("\x18\x18")});
    EXPECT_EQ(m_failures, std::vector<QString>{BlockReceiver::kFileTooLargeText});
    Stream(TestHeader(QByteArray("in.bin\0"
                                 "10\0",
                                 10)));
    EXPECT_TRUE(TakeSent().empty()) << "the failed transfer takes nothing more";
}

TEST_F(BlockTransferTest, AReceiverWhoseRunEndedTakesNoMoreData)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("in.bin"));
    const QByteArray content = FileContent(1024);
    m_blocks.StartReceiving(path, kNoGuard);
    Stream(TestHeader(QByteArray("in.bin\0"
                                 "1024\0",
                                 12)));
    // Cancelling after the accepted header leaves the receiver one block short of a complete file.
    // That block fills all 1024 bytes, so if it were still taken, the file would appear on disk.
    m_run.Cancel();
    TakeSent();
    Stream(TestBlock('\x02', 1, content));
    EXPECT_TRUE(TakeSent().empty());
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(BlockTransferTest, TheGuardEndsATransferTheDeviceStoppedAnswering)
{
    // No byte arrives from the device, so the failure has to come from the guard's own timing
    // while the event loop turns, and it carries the key given here.
    m_blocks.StartSending(Entries(7), {5ms, 30ms, QStringLiteral("UpgradeSTM32FailedText")});
    ASSERT_TRUE(SpinEventLoop([this] { return !m_failures.empty(); }, 5000));
    EXPECT_EQ(m_failures, std::vector<QString>{QStringLiteral("UpgradeSTM32FailedText")});
    // A device that wakes up late must not restart the failed transfer.
    Byte(kReady);
    EXPECT_TRUE(TakeSent().empty());
}

} // namespace
