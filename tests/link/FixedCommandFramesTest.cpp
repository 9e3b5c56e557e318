/*
 * Pins, byte for byte, the frames built for fixed commands, input records, tours and file
 * upgrades. Expected bytes are either written out in full or passed through Sealed, which adds the
 * checksum and trailer; for packets of about a thousand bytes Head compares just the beginning.
 * The tour tests build repeatedly into one PreparedFrameList, so they also show that a build
 * replaces the pending frames left by an earlier one. Input that cannot be framed is checked
 * through a refusal key or an empty result.
 */
#include "link/frames/FixedCommandFrames.h"

#include "FrameTestSupport.h"
#include "link/frames/BlockFrames.h"
#include "link/frames/InputRecordFrames.h"
#include "link/frames/TourFrames.h"
#include "link/frames/UpgradeFrames.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Returns the path of a file of the given size in the temporary directory, which must live as long
// as the path is used.
QString WriteFile(const QTemporaryDir& dir, const char* name, int size)
{
    const QString path = dir.filePath(QLatin1String(name));
    QFile file(path);
    // ASSERT_TRUE needs a function returning void, so a failed open is reported here and the
    // helper carries on.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    QByteArray bytes(size, '\0');
    // The pattern repeats every 251 bytes, which does not line up with blocks of 1024: byte 0 is 0
    // but byte 1024 is 20, so a packet cut from the wrong place shows.
    for (int i = 0; i < size; ++i) {
        bytes[i] = static_cast<char>(i % 251);
    }
    // The file is flushed and closed when the QFile goes out of scope at the return, before a
    // builder opens the path.
    file.write(bytes);
    return path;
}

std::vector<std::uint8_t> Payload(int size)
{
    return std::vector<std::uint8_t>(static_cast<std::size_t>(size), 0x11);
}

// n pairs with blanks between them take 3n - 1 characters, so 10 bytes are the first 29. The text
// is normalised first because the count relies on that spacing.
QString Head(const QString& frame, int bytes)
{
    return FrameBytes(frame).left(3 * bytes - 1);
}

// For packets that are bytes already, as the frame lists hold them.
QString Head(const QByteArray& frame, int bytes)
{
    return HexText(frame).left(3 * bytes - 1);
}

} // namespace

TEST(FixedCommandFrames, SingleFramesByteForByte)
{
    struct Case
    {
        const char* name;
        QString frame;
        QString bytes;
    };
    EdidRecord edid;
    edid.deviceNumber = 0x102;
    // The frame then has 11 bytes before the fill, 256 of it and 3 after, 270 in all, hence the
    // length bytes 01 0E.
    edid.bytes.fill(0x5A);
    // The last two values are edges and go out as sizes: 740 - 100 = 640 (02 80) and 560 - 200 =
    // 360 (01 68). The 12 moves behind them as 0C.
    SdrToHdrSettings sdr{1, 0, 12, 1, 100, 200, 740, 560};
    // Cases written out with their checksum test the sum independently of Sealed: E9 + 01 + 03 +
    // 00 + 02 + 02 + 03 = F4. The count of 300 items takes two bytes, 01 2C, whereas the address
    // part 300 keeps only its low byte, 2C.
    const Case cases[] = {
        {"Z9 layout preset", BuildCountedFrame("03", "01", {"02", "03"}),
         QStringLiteral("E9 01 03 00 02 02 03 F4 0D 0A")},
        {"counted frame past 255 items", BuildCountedFrame("03", "01", QStringList(300, "07")),
         Sealed(QStringLiteral("E9 01 03 01 2C") + QStringLiteral(" 07").repeated(300))},
        {"echo query", BuildEchoFrame(0, 0, 0, 0),
         QStringLiteral("EA 01 32 00 0C 00 00 00 00 29 0D 0A")},
        {"echo address", BuildEchoFrame(192, 168, 1, 300),
         Sealed(QStringLiteral("EA 01 32 00 0C C0 A8 01 2C"))},
        {"import start", BuildTransferFrame("A3", "EA", 0, 1),
         QStringLiteral("EA 01 A3 00 0D EA 00 00 00 01 86 0D 0A")},
        {"export next block", BuildTransferFrame("A4", "57", 0x123, 0x800),
         Sealed(QStringLiteral("EA 01 A4 00 0D 57 01 23 08 00"))},
        {"loop query", BuildLoopQueryFrame(0xAF, 2, 3),
         Sealed(QStringLiteral("EA 01 AF 00 0D A7 00 02 00 03"))},
        {"EDID", BuildEdidFrame(edid, 0xFF, 0xFF),
         Sealed(QStringLiteral("EA 01 BA 01 0E 02 FF FF FF 01 00") +
                QStringLiteral(" 5A").repeated(256))},
        {"SDR to HDR", BuildSdrToHdrFrame(sdr, 2, 5),
         Sealed(QStringLiteral("EA 01 BD 00 1C 02 05 01 00 01 00 64 00 C8 02 80 01 68 0C"
                               " 00 00 00 00 00 00"))},
        {"EQ", BuildEqValueFrame(9, 1, 4), Sealed(QStringLiteral("EA 01 B5 00 0B 01 04 09"))},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FrameBytes(c.frame), c.bytes) << c.name;
    }
}

TEST(InputRecordFrames, FrameSyncTableListsEveryCardsInputs)
{
    std::vector<InputRecord> records(448);
    // Card 0 with two inputs, card 1 with one, card 2 with none but its own item.
    const int cards[] = {0, 0, 0, 1, 1, 2};
    for (int i = 0; i < 6; ++i) {
        records[static_cast<std::size_t>(i)].card = cards[i];
    }
    // Card -1 matches none of the cards asked for, so the unused records cannot add to a count.
    for (std::size_t i = 6; i < records.size(); ++i) {
        records[i].card = -1;
    }
    records[1] = {0, 0, 0, {}, 1, 4, 5, 0, 0, 0};
    records[2] = {0, 0, 0, {}, 0, 6, 7, 0, 0, 0};
    records[4] = {1, 0, 0, {}, 1, 8, 9, 0, 0, 0};
    // The first record of a card is its own item and is not counted: card 0 has three records and
    // sends 02 with two triples, card 1 has two and sends 01, card 2 has one and sends 00.
    EXPECT_EQ(FrameBytes(BuildFrameSyncFrame(3, 6, records, true).text),
              Sealed(QStringLiteral("EA 01 29 00 16 03 01 02 01 04 05 00 06 07 01 01 08 09 00")));
    // A card the tree does not hold sends the count FF and no triples, at the end of the table
    // and between two cards (whose inputs are read on from where the first card's ended).
    EXPECT_EQ(FrameBytes(BuildFrameSyncFrame(2, 3, records, false).text),
              Sealed(QStringLiteral("EA 01 29 00 12 02 00 02 01 04 05 00 06 07 FF")));
    // Cards 0 and 2 have two records each and send one triple; card 1 is absent and becomes the
    // single FF between them.
    const std::vector<InputRecord> gap = {{0, 0, 0, {}, 0, 0, 0, 0, 0, 0},
                                          {0, 0, 0, {}, 1, 4, 5, 0, 0, 0},
                                          {2, 0, 0, {}, 0, 0, 0, 0, 0, 0},
                                          {2, 0, 0, {}, 0, 6, 7, 0, 0, 0}};
    EXPECT_EQ(FrameBytes(BuildFrameSyncFrame(3, 4, gap, true).text),
              Sealed(QStringLiteral("EA 01 29 00 13 03 01 01 01 04 05 FF 01 00 06 07")));
    // The number of cards travels in one byte, so 256 is refused instead of being cut to 0.
    EXPECT_EQ(BuildFrameSyncFrame(256, 6, records, true).refusalKey, kFrameOverflowText);
}

TEST(InputRecordFrames, HotBackupReadsTheRecordAtTheTreePosition)
{
    std::vector<InputRecord> records(448);
    records[6].hotBackup = 1;
    records[6].backupCard = 3;
    records[6].backupPort = 2;
    // Tree positions count from 1, so position 7 reads records[6]. The backup ids go one lower:
    // card 3 as 02 and port 2 as 01.
    EXPECT_EQ(FrameBytes(BuildSourceHotBackupFrame(1, 2, 7, records)),
              Sealed(QStringLiteral("EA 01 41 00 0D 01 02 01 02 01")));
    EXPECT_EQ(FrameBytes(BuildSourceHotBackupFrame(1, 3, 8, records)),
              Sealed(QStringLiteral("EA 01 41 00 0D 01 03 00 00 00")))
        << "ids of 0 (none chosen) go as 0";
    // Valid positions run from 1 to the number of records, 448; 0 and 449 lie just outside and
    // give an empty frame.
    EXPECT_TRUE(BuildSourceHotBackupFrame(1, 1, 0, records).isEmpty());
    EXPECT_TRUE(BuildSourceHotBackupFrame(1, 1, 449, records).isEmpty());
}

TEST(TourFrames, PacketsOfAPayload)
{
    // A packet carries up to 1024 payload bytes and adds 13 of its own: 1037 is 04 0D. One byte
    // more starts a second packet of 14 bytes, with index 00 01 out of 00 02.
    const std::optional<QList<QByteArray>> one = BuildBlockFrames(0xAE, 0xAA, Payload(1024));
    ASSERT_TRUE(one);
    ASSERT_EQ(one->size(), 1);
    EXPECT_EQ(Head(one->at(0), 10), QLatin1String("EA 01 AE 04 0D AA 00 00 00 01"));
    const std::optional<QList<QByteArray>> two = BuildBlockFrames(0xAF, 0xAA, Payload(1025));
    ASSERT_TRUE(two);
    ASSERT_EQ(two->size(), 2);
    EXPECT_EQ(Head(two->at(0), 10), QLatin1String("EA 01 AF 04 0D AA 00 00 00 02"));
    EXPECT_EQ(HexText(two->at(1)), Sealed(QStringLiteral("EA 01 AF 00 0E AA 00 01 00 02 11")));
}

TEST(TourFrames, LayoutLoopsSendOnlyTheToursInUse)
{
    LayoutLoops loops;
    PreparedFrameList list;
    // Leftovers with a moved index prove that the build replaces the list and sets the index back
    // to 0.
    list.Replace({QByteArray("stale"), QByteArray("stale")});
    list.m_pendingIndex = 1;
    const BuiltFrame none = BuildLayoutLoopFrames(true, 1, loops, list);
    EXPECT_EQ(FrameBytes(none.text),
              Sealed(QStringLiteral("EA 01 AE 00 12 AA 00 00 00 01 01 01 00 00 00")));
    EXPECT_EQ(list.m_pendingFrames, QList<QByteArray>{HexTextToBytes(none.text)});
    EXPECT_EQ(list.m_pendingIndex, 0);

    // Slot 1 is free: the tours in slots 0 and 2 go as tours 0 and 1; slot 2 is the active one.
    loops[0].used = 1;
    loops[0].entries = {{3, 0, 1, 2, 30}};
    // Marked current and filled but not in use, so neither the mark nor the entries may reach the
    // frame.
    loops[1].current = 1;
    loops[1].entries = {{9, 9, 9, 9, 9}};
    loops[2].used = 1;
    loops[2].current = 1;
    loops[2].entries = {{4, 1, 0, 0, 5}, {200, 0, 0, 10, 0}};
    const BuiltFrame two = BuildLayoutLoopFrames(false, 0, loops, list);
    // Each tour sends FF, its number and its step count, then five bytes a step: 5 + (3 + 5) + (3
    // + 10) = 26 payload bytes, and with the 13 of the packet 39, or 27 in hexadecimal.
    EXPECT_EQ(FrameBytes(two.text),
              Sealed(QStringLiteral("EA 01 AE 00 27 AA 00 00 00 01"
                                    " 00 00 01 00 02"
                                    " FF 00 01 03 00 01 02 1E"
                                    " FF 01 02 04 01 00 00 05 C8 00 00 0A 00")));
}

TEST(TourFrames, ToursLongerThanOnePacket)
{
    // 5 + 3 x 3 + 5 x 202 = 1024 payload bytes; five tours of 201 steps make 1025.
    const auto toursOf = [](int tours, int steps) {
        LayoutLoops loops;
        for (int t = 0; t < tours; ++t) {
            loops[static_cast<std::size_t>(t)].used = 1;
        }
        // The steps are the total over all tours: the others get two each and the first the rest.
        // For 3 tours and 202 steps that is 198 + 2 + 2, which keeps the first tour's count within
        // one byte.
        loops[0].entries.resize(static_cast<std::size_t>(steps - 2 * (tours - 1)));
        for (int t = 1; t < tours; ++t) {
            loops[static_cast<std::size_t>(t)].entries.resize(2);
        }
        return loops;
    };
    PreparedFrameList list;
    EXPECT_FALSE(BuildLayoutLoopFrames(true, 1, toursOf(3, 202), list).IsRefused());
    ASSERT_EQ(list.m_pendingFrames.size(), 1);
    EXPECT_EQ(Head(list.m_pendingFrames.at(0), 10), QLatin1String("EA 01 AE 04 0D AA 00 00 00 01"));
    BuildLayoutLoopFrames(true, 1, toursOf(5, 201), list);
    ASSERT_EQ(list.m_pendingFrames.size(), 2);
    EXPECT_EQ(Head(list.m_pendingFrames.at(1), 5), QLatin1String("EA 01 AE 00 0E"));

    // A tour's step count is one byte, so 256 steps cannot be sent. The refusal also empties the
    // list, which still held the two packets of the build before.
    LayoutLoops tooLong;
    tooLong[0].used = 1;
    tooLong[0].entries.resize(256);
    const BuiltFrame refused = BuildLayoutLoopFrames(true, 1, tooLong, list);
    EXPECT_EQ(refused.refusalKey, kFrameOverflowText);
    EXPECT_TRUE(list.m_pendingFrames.isEmpty());
}

TEST(TourFrames, SourceGroupsSendTheirSourcesOfTheGroupsInUse)
{
    SourceGroups groups;
    groups[1].used = 1;
    // The first value, 7, is not sent; the other six are. Slot 1 is the only group in use and goes
    // as group 0.
    groups[1].entries = {{7, 2, 3, 0, 0, 1, 30}};
    PreparedFrameList list;
    const BuiltFrame frame = BuildSourceLoopFrames(true, groups, list);
    EXPECT_EQ(FrameBytes(frame.text), Sealed(QStringLiteral("EA 01 AF 00 19 AA 00 00 00 01 01 00 01"
                                                            " FF 00 01 02 03 00 00 01 1E")));
    EXPECT_EQ(list.m_pendingFrames, QList<QByteArray>{HexTextToBytes(frame.text)});
}

TEST(UpgradeFrames, StartAndDataFramesOfAFile)
{
    QTemporaryDir dir;
    const QString empty = WriteFile(dir, "empty.bin", 0);
    const QString blocks = WriteFile(dir, "blocks.bin", 1025);
    UpgradeFileEntry entry;
    entry.filePath = empty;
    entry.cardFlags[0] = 1;
    // A flag other than 0 goes as 01, so the 7 comes out as the last 01 of the fifteen flags.
    entry.cardFlags[14] = 7;
    EXPECT_EQ(FrameBytes(BuildUpgradeStartFrame(entry, 0xEA, UpgradeKindCommand(0)).text),
              Sealed(QStringLiteral("EA 01 A6 00 21 EA 00 00 00 01 00 00 00 00 0F"
                                    " 01 00 00 00 00 00 00 00 00 00 00 00 00 00 01")));
    entry.filePath = blocks;
    // The size follows the packet fields in four bytes: 1025 is 00 00 04 01.
    EXPECT_EQ(Head(BuildUpgradeStartFrame(entry, 0xEA, UpgradeKindCommand(3)).text, 14),
              QLatin1String("EA 01 AD 00 21 EA 00 00 00 01 00 00 04 01"));

    // An empty file has a start frame but no data frames.
    EXPECT_TRUE(BuildUpgradeDataFrames(empty, 0x5A, 0xAB).frames.isEmpty());

    const BuiltFrameList frames = BuildUpgradeDataFrames(blocks, 0x5A, 0xAB);
    ASSERT_EQ(frames.frames.size(), 2);
    EXPECT_EQ(Head(frames.frames.at(0), 13),
              QLatin1String("EA 01 AB 04 0D 5A 00 00 00 02 00 01 02"));
    // Byte 1024 of the file is 1024 % 251 = 20 (hexadecimal 14).
    EXPECT_EQ(HexText(frames.frames.at(1)),
              QLatin1String("EA 01 AB 00 0E 5A 00 01 00 02 14 15 0D 0A"));
}

TEST(UpgradeFrames, KindCommandsWithOtherKindsAsInputCards)
{
    // Kinds 1 to 3 have commands of their own; 4, -1 and 255 fall back to A6, the command of kind
    // 0.
    const struct
    {
        int kind;
        int command;
    } table[] = {{0, 0xA6}, {1, 0xAB}, {2, 0xAC}, {3, 0xAD}, {4, 0xA6}, {-1, 0xA6}, {255, 0xA6}};
    for (const auto& row : table) {
        EXPECT_EQ(UpgradeKindCommand(row.kind), row.command) << row.kind;
    }
}

TEST(UpgradeFrames, AnUnreadableFileIsReportedNotThrown)
{
    QTemporaryDir dir;
    // The directory exists but nothing is written under this name, so opening it fails.
    const QString missing = dir.filePath(QStringLiteral("missing.bin"));
    UpgradeFileEntry entry;
    entry.filePath = missing;
    const BuiltFrame start = BuildUpgradeStartFrame(entry, 0xEA, 0xA6);
    EXPECT_EQ(start.refusalKey, kUpgradeFileReadText);
    EXPECT_EQ(start.refusalInsert, missing);
    const BuiltFrameList frames = BuildUpgradeDataFrames(missing, 0x5A, 0xA6);
    EXPECT_EQ(frames.refusalKey, kUpgradeFileReadText);
    EXPECT_TRUE(frames.frames.isEmpty());
}
