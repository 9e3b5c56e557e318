/*
 * Checks the frames that carry files to and from the device, and the refusals that take their
 * place. Temporary files with position-dependent content go through the builders, and the results
 * are compared with literals or with blocks assembled by the test support, whose CRC is computed
 * separately. Three layouts appear: short control and import frames with a sum as checksum, block
 * lists with a CRC, and upgrade frames with a start frame ahead of the data. Input that a field
 * cannot hold gives an empty frame or a refusal key, never a shortened value.
 */
#include "link/frames/TransferFrames.h"

#include "HexBytes.h"
#include "TransferTestSupport.h"
#include "link/frames/UpgradeFrames.h"
#include "link/protocol/Crc16Ccitt.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Returns the path for the builders to read. The file object closes on return, which flushes the
// bytes before anyone opens the path again. EXPECT is used because a gtest ASSERT cannot stand in
// a function that returns a value.
QString WriteFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

TEST(Crc16Ccitt, GivesTheCheckValueAndTheBitwiseResult)
{
    // 0x31C3 is the known check value for polynomial 0x1021 with a start value of 0. That start
    // value is also why empty input gives 0.
    EXPECT_EQ(Crc16Ccitt(Bytes(QByteArray("123456789"))), 0x31C3);
    EXPECT_EQ(Crc16Ccitt({}), 0x0000);
    const QByteArray block = FileContent(1024, 5);
    EXPECT_EQ(Crc16Ccitt(Bytes(block)), ReferenceCrc(block));
}

TEST(TransferFrames, ControlAndShortFramesByteForByte)
{
    struct Case
    {
        const char* name;
        QByteArray frame;
        const char* bytes;
    };
    // The two bytes after the command hold the length of the whole frame, 0D for 13 bytes. Then
    // come the operation and two numbers of two bytes each, high byte first: 0x0123 and 0x0800
    // become 01 23 08 00. The index 0x10000 needs a third byte, so its frame is empty.
    const Case cases[] = {
        {"import start", TransferControlFrame(kImportCommand, kTransferStart, 0, 1),
         "EA 01 A3 00 0D EA 00 00 00 01 86 0D 0A"},
        {"ARM firmware start", TransferControlFrame(kArmFirmwareCommand, kTransferStart, 0, 1),
         "EA 01 A5 00 0D EA 00 00 00 01 88 0D 0A"},
        {"export request", TransferControlFrame(kExportCommand, kExportRequest, 0, 1),
         "EA 01 A4 00 0D 55 00 00 00 01 F2 0D 0A"},
        {"export block acknowledged",
         TransferControlFrame(kExportCommand, kExportBlockAck, 0x0123, 0x0800),
         "EA 01 A4 00 0D 57 01 23 08 00 1F 0D 0A"},
        {"a block index past two bytes is refused, not cut",
         TransferControlFrame(kExportCommand, kExportBlockAck, 0x10000, 1), ""},
        {"streamed export request", ExportRequestFrame(), "E9 01 87 87 87 7F 0D 0A"},
        {"export cancel", ExportCancelFrame(), "E9 01 88 00 00 72 0D 0A"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HexText(c.frame), QLatin1String(c.bytes)) << c.name;
    }
}

TEST(TransferFrames, ImportFramesCarryUpTo400BytesUnderA24BitIndex)
{
    const QByteArray file = FileContent(1000);
    // Bytes() gives only a view; the temporary from mid() lives until the call has returned, which
    // is long enough because the frame is a byte array of its own.
    const QByteArray frames[] = {
        ImportDataFrame(0, Bytes(file.mid(0, 400))),
        ImportDataFrame(1, Bytes(file.mid(400, 400))),
        ImportDataFrame(2, Bytes(file.mid(800))),
    };
    // The length field counts 11 bytes around the data: 400 + 11 = 411 is 01 9B, and the last 200
    // bytes give 211, which is 00 D3.
    EXPECT_EQ(HexText(frames[0].left(8)), QLatin1String("EA 01 87 01 9B 00 00 00"));
    EXPECT_EQ(HexText(frames[1].left(8)), QLatin1String("EA 01 87 01 9B 00 00 01"));
    EXPECT_EQ(HexText(frames[2].left(8)), QLatin1String("EA 01 87 00 D3 00 00 02"));
    EXPECT_EQ(frames[2].mid(8, 200), file.mid(800));

    const QByteArray one("\xAB", 1);
    EXPECT_EQ(HexText(ImportDataFrame(0x012345, Bytes(one))),
              QLatin1String("EA 01 87 00 0C 01 23 45 AB 92 0D 0A"));
    // One past the largest 24-bit index, no data, and one byte over the limit are each refused
    // with an empty frame.
    EXPECT_TRUE(ImportDataFrame(0x1000000, Bytes(one)).isEmpty());
    EXPECT_TRUE(ImportDataFrame(0, {}).isEmpty());
    EXPECT_TRUE(ImportDataFrame(0, Bytes(FileContent(401))).isEmpty());
}

TEST(BlockList, EntriesOfFilesOfTwoAndAlmostThreeBlocks)
{
    QTemporaryDir dir;
    const QByteArray whole = FileContent(2048);
    const BuiltFrameList two = BuildBlockList(WriteFile(dir, QStringLiteral("a.bin"), whole));
    // Four entries surround the data blocks: the "1", the header block, the end byte 04 and a
    // closing empty header. Two blocks of data therefore make six entries.
    ASSERT_EQ(two.frames.size(), 6);
    EXPECT_EQ(two.frames.at(0), QByteArray("1"));
    // The literal is split because \0 followed by 2048 would be read as a longer octal escape. The
    // count of 11 keeps both inner zeros and leaves out the literal's own terminator.
    EXPECT_EQ(two.frames.at(1), TestHeader(QByteArray("a.bin\0"
                                                      "2048\0",
                                                      11)));
    EXPECT_EQ(two.frames.at(2), TestBlock('\x02', 1, whole.left(1024)));
    EXPECT_EQ(two.frames.at(3), TestBlock('\x02', 2, whole.mid(1024)));
    EXPECT_EQ(two.frames.at(4), QByteArray("\x04"));
    // The closing header is number 0 with its complement FF, then 128 zero bytes and a CRC that is
    // 0 for all-zero data, hence 130 zeros.
    EXPECT_EQ(HexText(two.frames.at(5)),
              QStringLiteral("01 00 FF") + QStringLiteral(" 00").repeated(130));

    const QByteArray more = FileContent(2049);
    const BuiltFrameList three = BuildBlockList(WriteFile(dir, QStringLiteral("b.bin"), more));
    ASSERT_EQ(three.frames.size(), 7);
    const QByteArray last = three.frames.at(4);
    // One byte over two full blocks opens a third: number 03, complement FC, the single byte, then
    // 1023 bytes of filler 1A.
    EXPECT_EQ(HexText(last.left(4)), QStringLiteral("02 03 FC ") + HexText(more.right(1)));
    EXPECT_EQ(last.mid(4, 1023), QByteArray(1023, '\x1A'));
    EXPECT_EQ(last, TestBlock('\x02', 3, more.right(1)));
}

TEST(BlockList, TheHeaderCarriesNameAndLengthAndTheNumbersWrap)
{
    QTemporaryDir dir;
    const BuiltFrameList firmware =
        BuildBlockList(WriteFile(dir, QStringLiteral("fw.bin"), FileContent(5000)));
    ASSERT_EQ(firmware.frames.size(), 9);
    EXPECT_EQ(HexText(firmware.frames.at(1).mid(3, 12)),
              QLatin1String("66 77 2E 62 69 6E 00 35 30 30 30 00"));
    // Name and length with their zeros take 7 + 5 = 12 of the 128 data bytes, which start at
    // offset 3; the other 116 stay zero.
    EXPECT_EQ(firmware.frames.at(1).mid(15, 116), QByteArray(116, '\0'));

    const BuiltFrameList wrapping =
        BuildBlockList(WriteFile(dir, QStringLiteral("w.bin"), FileContent(257 * 1024)));
    // 257 blocks are needed to see the one-byte number pass FF and go on through 00 to 01, its
    // complement following each time.
    ASSERT_EQ(wrapping.frames.size(), 2 + 257 + 2);
    // Entry 1 + k holds data block k.
    EXPECT_EQ(HexText(wrapping.frames.at(1 + 255).left(3)), QLatin1String("02 FF 00"));
    EXPECT_EQ(HexText(wrapping.frames.at(1 + 256).left(3)), QLatin1String("02 00 FF"));
    EXPECT_EQ(HexText(wrapping.frames.at(1 + 257).left(3)), QLatin1String("02 01 FE"));
}

// A name whose characters all fit one byte goes one byte each; one with a character above U+00FF
// goes whole as UTF-8, never as a variable number of hex digits per character.
TEST(BlockList, TheNameGoesAsLatin1WhenItFitsAndAsUtf8Otherwise)
{
    struct Case
    {
        QString name;
        const char* bytes;
    };
    // The second name fits one byte per character, so its accented letter goes as E9. In the third
    // the same letter goes as C3 A9, because its neighbour U+0100 switches the whole name to
    // UTF-8.
    const Case cases[] = {
        {QStringLiteral("fw.bin"), "66 77 2E 62 69 6E 00"},
        {QString::fromUtf8("\xC3\xA9.bin"), "E9 2E 62 69 6E 00"},
        {QString::fromUtf8("\xC3\xA9\xC4\x80.bin"), "C3 A9 C4 80 2E 62 69 6E 00"},
        {QString::fromUtf8("\xE5\x9B\xBA.bin"), "E5 9B BA 2E 62 69 6E 00"},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        const BuiltFrameList list = BuildBlockList(WriteFile(dir, c.name, FileContent(10)));
        ASSERT_EQ(list.frames.size(), 5) << c.name.toStdString();
        const QString expected = QLatin1String(c.bytes) + QLatin1String(" 31 30 00");
        // Hex text of n bytes has 3n - 1 characters, so (size + 1) / 3 gives n back: 29 characters
        // for fw.bin and its length are 10 bytes.
        EXPECT_EQ(HexText(list.frames.at(1).mid(3, (expected.size() + 1) / 3)), expected)
            << c.name.toStdString();
    }
}

TEST(BlockList, AFileThatDoesNotFitTheHeaderOrCannotBeReadIsRefused)
{
    QTemporaryDir dir;
    // The name alone would fit. With its zero, the six digits of 100000 and their zero it needs
    // 124 + 1 + 6 + 1 = 132 bytes, more than the 128 of a header block.
    const QString longName = QString(120, QLatin1Char('n')) + QStringLiteral(".bin");
    const BuiltFrameList tooLong = BuildBlockList(WriteFile(dir, longName, FileContent(100000)));
    EXPECT_EQ(tooLong.refusalKey, kTransferFileNameText);
    EXPECT_EQ(tooLong.refusalInsert, longName);
    EXPECT_TRUE(tooLong.frames.isEmpty());

    const QString missing = dir.filePath(QStringLiteral("missing.bin"));
    EXPECT_EQ(BuildBlockList(missing).refusalKey, kUpgradeFileReadText);
}

TEST(UpgradeFrames, StartFrameOfTheSpecifiedInputUpgrade)
{
    QTemporaryDir dir;
    UpgradeFileEntry entry;
    entry.filePath = WriteFile(dir, QStringLiteral("input.bin"), FileContent(70000));
    entry.cardFlags[0] = 1;
    entry.cardFlags[2] = 1;
    // 70,000 is 00 01 11 70; the checksum is written out below.
    EXPECT_EQ(HexText(HexBytes(BuildUpgradeStartFrame(entry, 0xEA, 0xA6).text)),
              QStringLiteral("EA 01 A6 00 21 EA 00 00 00 01 00 01 11 70 0F 01 00 01") +
                  QStringLiteral(" 00").repeated(12) + QStringLiteral(" 30 0D 0A"));

    const BuiltFrameList one = BuildUpgradeDataFrames(
        WriteFile(dir, QStringLiteral("one.bin"), FileContent(1024)), 0x5A, 0xA6);
    ASSERT_EQ(one.frames.size(), 1);
    // 04 0D is 1037: ten bytes in front, 1024 of data and three behind. A file of exactly one
    // block gives no empty second frame.
    EXPECT_EQ(HexText(one.frames.at(0).left(10)), QLatin1String("EA 01 A6 04 0D 5A 00 00 00 01"));
}

TEST(UpgradeFrames, AFileBeyondWhatTheBlockFieldsNumberIsRefused)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("huge.bin"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Sparse: the size alone decides.
    ASSERT_TRUE(file.resize(kMaxBlockFileSize + 1));
    file.close();
    UpgradeFileEntry entry;
    entry.filePath = path;
    const BuiltFrame start = BuildUpgradeStartFrame(entry, 0xEA, 0xA6);
    EXPECT_EQ(start.refusalKey, kTransferFileSizeText);
    // Here the refusal names the full path, whereas the block list's refusal for a long name gives
    // the file name only.
    EXPECT_EQ(start.refusalInsert, path);
    const BuiltFrameList frames = BuildUpgradeDataFrames(path, 0x5A, 0xA3);
    EXPECT_EQ(frames.refusalKey, kTransferFileSizeText);
    EXPECT_TRUE(frames.frames.isEmpty());

    // The same path at exactly the limit has to pass, which fixes the boundary to the byte. Only
    // the start frame is built, as the data would run to 65,535 frames.
    ASSERT_TRUE(QFile::resize(path, kMaxBlockFileSize));
    EXPECT_FALSE(BuildUpgradeStartFrame(entry, 0xEA, 0xA6).IsRefused())
        << "65,535 blocks fit the fields";
}

} // namespace
