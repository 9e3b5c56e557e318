/*
 * Feeds hand-built YMODEM blocks straight into a BlockReceiver, with no link or timing involved,
 * and checks the answer, the outcome, the counters and the file on disk. A header with a length
 * has to come first; data blocks are then placed in the TransferArea by their number, and the file
 * is written once its last missing block is in. The fixture starts the receiver on a path in a
 * temporary folder, so a test begins with the header, and calling Start again begins a new run on
 * the same path.
 */
#include "link/protocol/BlockReceiver.h"

#include "TransferTestSupport.h"
#include "link/protocol/TransferArea.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Answer = BlockReceiver::Answer;
using Outcome = BlockReceiver::Outcome;

// The first byte of a block sets its data size: kStx for 1024 bytes, kSoh for 128.
const char kStx = '\x02';
const char kSoh = '\x01';

// A receiver waiting for one file in a folder of its own.
class BlockReceiverTest : public testing::Test
{
protected:
    BlockReceiverTest() { m_receiver.Start(Path()); }

    QString Path() const { return m_dir.filePath(QStringLiteral("received.bin")); }

    BlockReceiver::Result Receive(const QByteArray& block)
    {
        return m_receiver.ReceiveBlock(Bytes(block));
    }

    // The header of a file named f.bin of size bytes, accepted.
    void Announce(qsizetype size)
    {
        // The name ends at a zero byte and the length follows as decimal digits, so 3000 gives
        // "f.bin", a zero and "3000".
        const BlockReceiver::Result result =
            Receive(TestHeader("f.bin" + QByteArray(1, '\0') + QByteArray::number(size)));
        ASSERT_EQ(result.answer, Answer::AckAndReady);
    }

    // Data block k of content, 1024 bytes from 1024 * (k - 1).
    BlockReceiver::Result SendBlock(const QByteArray& content, int k)
    {
        // The last piece may be shorter than a block: with 3000 bytes, k = 3 takes the 952 bytes
        // from offset 2048.
        return Receive(TestBlock(kStx, k, content.mid(1024 * (k - 1), 1024)));
    }

    QByteArray Written() const
    {
        QFile file(Path());
        // The "(none)" keeps a file that was not written apart from an empty one, which the test
        // of the empty file relies on.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
    }

    QTemporaryDir m_dir;
    TransferArea m_area;
    // Declared after m_area because it is constructed with a reference to it; m_dir comes first as
    // well, since the constructor asks Path() for the target.
    BlockReceiver m_receiver{m_area};
};

TEST_F(BlockReceiverTest, FourBlocksCompleteAFileOf4096Bytes)
{
    const QByteArray content = FileContent(4096);
    // The explicit length of 11 keeps the zero bytes: 5 for the name, 1, 4 digits and 1. The
    // literal is split because "\04" in one piece would be read as a single octal escape.
    const BlockReceiver::Result header = Receive(TestHeader(QByteArray("f.bin\0"
                                                                       "4096\0",
                                                                       11)));
    EXPECT_EQ(header.answer, Answer::AckAndReady);
    EXPECT_EQ(m_receiver.FileSize(), 4096u);
    for (int k = 1; k <= 3; ++k) {
        const BlockReceiver::Result result = SendBlock(content, k);
        EXPECT_EQ(result.answer, Answer::Ack);
        EXPECT_EQ(result.outcome, Outcome::Accepted);
        EXPECT_EQ(m_receiver.Percent(), 25 * k);
    }
    EXPECT_FALSE(QFile::exists(Path())) << "nothing is written before the file is complete";
    EXPECT_EQ(SendBlock(content, 4).outcome, Outcome::FileWritten);
    EXPECT_EQ(Written(), content);
}

TEST_F(BlockReceiverTest, TheClosingHeaderEndsTheBatchAndLeavesTheCounters)
{
    const BlockReceiver::Result result = Receive(TestHeader(QByteArray()));
    EXPECT_EQ(result.answer, Answer::Ack);
    EXPECT_EQ(result.outcome, Outcome::BatchEnded);
    EXPECT_EQ(m_receiver.FileSize(), 0u);
    EXPECT_EQ(m_receiver.Received(), 0u);
    EXPECT_EQ(m_receiver.Sequence(), 0u);
    EXPECT_FALSE(m_receiver.IsActive());
}

TEST_F(BlockReceiverTest, ARepeatedBlockOverwritesItsOwnPlace)
{
    Announce(3000);
    const QByteArray first = FileContent(3000, 1);
    const QByteArray second = FileContent(3000, 2);
    SendBlock(first, 1);
    EXPECT_EQ(SendBlock(second, 1).answer, Answer::Ack);
    // The repeat must not count twice: Received stays at 1024 and Sequence at 1, although the data
    // in the area is now that of the second content.
    EXPECT_EQ(m_receiver.Received(), 1024u);
    EXPECT_EQ(m_receiver.Sequence(), 1u);
    SendBlock(second, 2);
    EXPECT_EQ(SendBlock(second, 3).outcome, Outcome::FileWritten);
    EXPECT_EQ(Written(), second);
}

TEST_F(BlockReceiverTest, Block257LandsAfter256BlocksThroughTheWindow)
{
    const QByteArray content = FileContent(300 * 1024);
    Announce(content.size());
    // The block number on the wire is one byte, so block 257 carries 1 just as the first block
    // did. The receiver has to place it by the blocks already taken, at 256 * 1024, and not over
    // block 1 at offset 0.
    for (int k = 1; k <= 257; ++k) {
        ASSERT_EQ(SendBlock(content, k).answer, Answer::Ack) << "block " << k;
    }
    EXPECT_EQ(m_receiver.Sequence(), 257u);
    // Looks into the area itself, because the file does not exist before block 300.
    EXPECT_EQ(
        QByteArray(reinterpret_cast<const char*>(m_area.First(257 * 1024).data()) + 256 * 1024,
                   1024),
        content.mid(256 * 1024, 1024));
    for (int k = 258; k <= 300; ++k) {
        SendBlock(content, k);
    }
    EXPECT_EQ(Written(), content);
}

TEST_F(BlockReceiverTest, ABlockThatSkipsNumbersDoesNotStandInForTheSkippedOne)
{
    const QByteArray content = FileContent(3072);
    Announce(content.size());
    SendBlock(content, 1);
    EXPECT_EQ(SendBlock(content, 3).outcome, Outcome::Accepted)
        << "stored where its number puts it";
    // Sequence follows the unbroken run from block 1, so block 3 does not move it while block 2 is
    // absent. Once block 2 fills the hole, the stored block 3 counts too and the file is written
    // without being sent again.
    EXPECT_EQ(m_receiver.Sequence(), 1u);
    EXPECT_FALSE(QFile::exists(Path())) << "the file would hold a hole";
    EXPECT_EQ(SendBlock(content, 2).outcome, Outcome::FileWritten);
    EXPECT_EQ(Written(), content);
}

TEST_F(BlockReceiverTest, SmallBlocksAtTheEndOfAFile)
{
    // A sender may end a file in 128-byte blocks: 1024 + 1024 + 52.
    const QByteArray content = FileContent(2100);
    Announce(content.size());
    SendBlock(content, 1);
    SendBlock(content, 2);
    // The 52 bytes left over travel in a 128-byte block numbered 3, which must land at offset
    // 2048, behind two blocks of 1024, and not at 2 * 128.
    EXPECT_EQ(Receive(TestBlock(kSoh, 3, content.mid(2048))).outcome, Outcome::FileWritten);
    EXPECT_EQ(Written(), content);
}

TEST_F(BlockReceiverTest, BlocksThatFailTheirChecksOrLieOutsideTheFileAreDroppedUnanswered)
{
    const QByteArray content = FileContent(2048);
    Announce(content.size());
    QByteArray badCrc = TestBlock(kStx, 1, content.left(1024));
    // A 1024-byte block is 1029 bytes long: 3 of head, the data up to index 1026, and the CRC at
    // 1027 and 1028. One flipped bit in the last byte is enough to spoil it.
    badCrc[1028] = static_cast<char>(badCrc[1028] ^ 0x01);
    QByteArray badComplement = TestBlock(kStx, 1, content.left(1024));
    // Byte 2 holds the complement of the block number, which is 0xFE for block 1.
    badComplement[2] = '\x00';
    struct Case
    {
        const char* name;
        QByteArray block;
    };
    // The cut block lacks just its last CRC byte. Block 3 would start at 2 * 1024 = 2048, which is
    // already the end of the file.
    const Case cases[] = {
        {"wrong CRC", badCrc},
        {"wrong complement", badComplement},
        {"cut short", TestBlock(kStx, 1, content.left(1024)).left(1028)},
        {"block 0 in the first window would lie before the file", TestBlock(kStx, 0, content)},
        {"block 3 starts past the announced length", TestBlock(kStx, 3, content)},
    };
    // The rows share one running receiver. That works because a dropped block changes nothing, so
    // Received is still 0 at the next row.
    for (const Case& c : cases) {
        const BlockReceiver::Result result = Receive(c.block);
        EXPECT_EQ(result.answer, Answer::None) << c.name;
        EXPECT_EQ(result.outcome, Outcome::Ignored) << c.name;
        EXPECT_EQ(m_receiver.Received(), 0u) << c.name;
    }
}

TEST_F(BlockReceiverTest, HeadersWithoutAUsableLengthAreRefused)
{
    struct Case
    {
        const char* name;
        QByteArray header;
        Answer answer;
        Outcome outcome;
        QString key;
        std::size_t size;
    };
    // The receive area holds 16 * 1024 * 1024 = 16777216 bytes, and that length still passes while
    // one more is refused. Fields after the length, parted by a blank, do not disturb it. The 60
    // digits overflow any integer type and must come out as too large, not as a wrapped small
    // number.
    const Case cases[] = {
        {"length and modification time",
         QByteArray("f.bin\0"
                    "2049 153106 100644",
                    24),
         Answer::AckAndReady, Outcome::Accepted, QString(), 2049},
        {"exactly the receive area",
         QByteArray("f.bin\0"
                    "16777216",
                    14),
         Answer::AckAndReady, Outcome::Accepted, QString(), 16777216},
        {"an empty file is written at once",
         QByteArray("f.bin\0"
                    "0",
                    7),
         Answer::AckAndReady, Outcome::FileWritten, QString(), 0},
        {"one byte more than the receive area",
         QByteArray("f.bin\0"
                    "16777217",
                    14),
         Answer::Cancel, Outcome::Refused, BlockReceiver::kFileTooLargeText, 0},
        {"a length far past any number", QByteArray("f.bin\0", 6) + QByteArray(60, '9'),
         Answer::Cancel, Outcome::Refused, BlockReceiver::kFileTooLargeText, 0},
        {"a letter among the digits",
         QByteArray("f.bin\0"
                    "12a4",
                    10),
         Answer::Cancel, Outcome::Refused, BlockReceiver::kHeaderLengthText, 0},
        {"no length", QByteArray("f.bin", 5), Answer::Cancel, Outcome::Refused,
         BlockReceiver::kHeaderLengthText, 0},
    };
    for (const Case& c : cases) {
        // Each row needs a fresh start, because a run that was refused or has written its file
        // does not take another header.
        m_receiver.Start(Path());
        const BlockReceiver::Result result = Receive(TestHeader(c.header));
        EXPECT_EQ(result.answer, c.answer) << c.name;
        EXPECT_EQ(result.outcome, c.outcome) << c.name;
        EXPECT_EQ(result.refusalKey, c.key) << c.name;
        // A refused header leaves the size at 0, so no part of the bad length stays behind.
        EXPECT_EQ(m_receiver.FileSize(), c.size) << c.name;
        EXPECT_EQ(m_receiver.Percent(), c.outcome == Outcome::FileWritten ? 100 : 0) << c.name;
    }
    // Written by the row with length 0, since no data block follows that could complete it; the
    // later rows leave it alone.
    EXPECT_EQ(Written(), QByteArray()) << "the empty file";
}

TEST_F(BlockReceiverTest, AfterTheFileTheLastBlockAgainAndTheBatchEndAreAnswered)
{
    const QByteArray content = FileContent(1500);
    Announce(content.size());
    SendBlock(content, 1);
    ASSERT_EQ(SendBlock(content, 2).outcome, Outcome::FileWritten);

    // A sender whose ACK got lost repeats its last block. It needs the ACK to go on, but the
    // outcome is Ignored so that the file is not reported a second time.
    const BlockReceiver::Result again = SendBlock(content, 2);
    EXPECT_EQ(again.answer, Answer::Ack);
    EXPECT_EQ(again.outcome, Outcome::Ignored);
    EXPECT_EQ(Receive(TestHeader(QByteArray("next.bin\0"
                                            "10",
                                            11)))
                  .answer,
              Answer::Cancel)
        << "a second file is not taken";
    EXPECT_EQ(Written(), content);

    // The refused second file ended the first run, so the closing header is tried in a new one.
    m_receiver.Start(Path());
    Announce(content.size());
    SendBlock(content, 1);
    SendBlock(content, 2);
    const BlockReceiver::Result end = Receive(TestHeader(QByteArray()));
    EXPECT_EQ(end.answer, Answer::Ack);
    EXPECT_EQ(end.outcome, Outcome::BatchEnded);
}

} // namespace
