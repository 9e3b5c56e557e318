/*
 * Runs the console's YMODEM sender and receiver against the real rz and sz programs and compares
 * the files on disk. Each test builds a BlockPeerRig, arms one direction of its block transfer,
 * starts the peer program in a temporary folder and then waits for the run to end. A rig that
 * reports an error skips the test instead of failing it.
 */
#include "BlockPeerRig.h"
#include "TransferTestSupport.h"
#include "link/frames/TransferFrames.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

constexpr int kTransferTimeoutMs = 60000;

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as "(missing)", so a comparison fails with that word
    // instead of matching an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// The console's sender against rz: the file arrives byte for byte, the padding of its last block
// cut off by the length in the header.
class BlockSendToRz : public testing::TestWithParam<int>
{};

TEST_P(BlockSendToRz, RzReceivesTheFileByteForByte)
{
    BlockPeerRig rig;
    if (!rig.Error().isEmpty()) {
        GTEST_SKIP() << rig.Error().toStdString();
    }
    QTemporaryDir source;
    QTemporaryDir target;
    const QString name = QStringLiteral("firmware.bin");
    const QByteArray content = FileContent(GetParam());
    WriteFile(source.filePath(name), content);
    const BuiltFrameList blocks = BuildBlockList(source.filePath(name));
    ASSERT_FALSE(blocks.IsRefused());

    // The transfer is armed before rz starts, because a ready byte that arrives without a transfer
    // is answered with nothing.
    rig.Blocks().StartSending(blocks.frames, {});
    ASSERT_TRUE(rig.StartPeer(QStringLiteral("rz"), {QStringLiteral("--ymodem")}, target.path()));
    ASSERT_TRUE(rig.WaitForEnd(kTransferTimeoutMs)) << "the transfer did not end";
    EXPECT_TRUE(rig.Finished()) << rig.Failure().toStdString();
    EXPECT_EQ(rig.PeerExitCode(kTransferTimeoutMs), 0);
    EXPECT_EQ(ReadFile(target.filePath(name)), content);
}

// 2048 bytes fill two 1024-byte blocks exactly; 2049 leaves one byte for a last block that is
// otherwise padding.
INSTANTIATE_TEST_SUITE_P(Sizes, BlockSendToRz, testing::Values(2048, 2049));

// The console's receiver against sz: sz sends 128-byte blocks, or with -k 1024-byte ones that
// end in 128-byte ones; the plain file runs past block 256, whose numbers start again at 0.
struct SzCase
{
    const char* name;
    QStringList options;
    int size;
};

class BlockReceiveFromSz : public testing::TestWithParam<SzCase>
{};

TEST_P(BlockReceiveFromSz, TheConsoleWritesTheFileSzSends)
{
    BlockPeerRig rig;
    if (!rig.Error().isEmpty()) {
        GTEST_SKIP() << rig.Error().toStdString();
    }
    QTemporaryDir folder;
    const QByteArray content = FileContent(GetParam().size, 3);
    WriteFile(folder.filePath(QStringLiteral("sent.bin")), content);
    const QString received = folder.filePath(QStringLiteral("received.bin"));

    rig.Blocks().StartReceiving(received, {});
    ASSERT_TRUE(rig.StartPeer(QStringLiteral("sz"),
                              QStringList{QStringLiteral("--ymodem")} + GetParam().options +
                                  QStringList{QStringLiteral("sent.bin")},
                              folder.path()));
    ASSERT_TRUE(rig.ReceiveUntilEnd(kTransferTimeoutMs)) << "the transfer did not end";
    EXPECT_TRUE(rig.Finished()) << rig.Failure().toStdString();
    EXPECT_EQ(ReadFile(received), content);
    EXPECT_EQ(rig.PeerExitCode(kTransferTimeoutMs), 0) << "sz saw the batch end";
}

// 40000 bytes make 313 blocks of 128, so the one-byte block number wraps after 255. 70000 bytes
// make 68 blocks of 1024 (69632 bytes) and leave 368, which take three blocks of 128.
INSTANTIATE_TEST_SUITE_P(
    Senders, BlockReceiveFromSz,
    testing::Values(SzCase{"SmallBlocksPastBlock256", {}, 40000},
                    SzCase{"LargeBlocksWithASmallTail", {QStringLiteral("-k")}, 70000}),
    [](const testing::TestParamInfo<SzCase>& row) { return std::string(row.param.name); });

} // namespace
