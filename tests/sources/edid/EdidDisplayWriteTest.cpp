/*
 * Checks how a 256-byte display memory image is put together and written over a fake DDC bus.
 * DisplayImage joins a 128-byte block with an extension, and Write sends the result in pieces,
 * pausing through a callback, then reads the memory back and compares. The fake bus keeps the
 * pieces with their times and can refuse a piece, ignore writes or fail the read, so each outcome
 * can be brought about and its error, offset and piece count checked.
 */
#include "sources/edid/EdidDisplayWrite.h"

#include "FakeDdc.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

using Outcome = EdidDisplayWriteResult::Outcome;

const DdcDisplay kDisplay = {QStringLiteral("card0-HDMI-A-1"), QStringLiteral("Wall 1"),
                             QStringLiteral("/dev/i2c-7")};

// A block whose every byte differs from its neighbours, so a shifted piece shows.
QByteArray NumberedBlock()
{
    QByteArray block;
    for (int i = 0; i < 128; ++i) {
        block.append(static_cast<char>(i * 7 + 3));
    }
    return block;
}

// For tests that do not measure the gaps, which would otherwise sleep for 50 ms between pieces.
void NoPause(std::chrono::milliseconds)
{}

// Bytes 128 to 255 come from the memory last read, as far as it reaches; 0xFF after it.
TEST(EdidDisplayWrite, ImageIsTheBlockThenTheExtensionLastRead)
{
    // The lower half is all 11 hex, so it would show if it got into the image. The upper half
    // falls from FF to 80; in the short read its first two bytes are FF and FE, and FE is the one
    // that can be told from the FF fill.
    QByteArray read(128, '\x11');
    for (int i = 0; i < 128; ++i) {
        read.append(static_cast<char>(255 - i));
    }
    const struct
    {
        const char* name;
        QByteArray lastRead;
        QByteArray tail;
    } cases[] = {
        {"nothing read", {}, QByteArray(128, '\xFF')},
        {"whole memory", read, read.sliced(128)},
        {"base block only", read.first(128), QByteArray(128, '\xFF')},
        {"short read", read.first(130), read.sliced(128, 2) + QByteArray(126, '\xFF')},
        {"long read", read + QByteArray(8, '\x22'), read.sliced(128)},
    };
    for (const auto& c : cases) {
        const QByteArray image = EdidDisplayWrite::DisplayImage(NumberedBlock(), c.lastRead);
        ASSERT_EQ(image.size(), 256) << c.name;
        EXPECT_EQ(image.first(128), NumberedBlock()) << c.name;
        EXPECT_EQ(image.sliced(128), c.tail) << c.name;
    }
}

// 32 pieces of the offset and 8 bytes, 50 ms apart as the bus saw them, then read back.
TEST(EdidDisplayWrite, ThirtyTwoPiecesFiftyMillisecondsApart)
{
    FakeDdc bus;
    bus.SetMemory(QByteArray(256, '\x5A')); // what the display held before: all of it replaced
    const QByteArray image = EdidDisplayWrite::DisplayImage(NumberedBlock(), {});
    const EdidDisplayWriteResult result =
        EdidDisplayWrite::Write(bus, kDisplay, image, [](std::chrono::milliseconds pause) {
            std::this_thread::sleep_for(pause);
        });

    EXPECT_EQ(result.outcome, Outcome::Written);
    EXPECT_EQ(result.piecesWritten, 32);
    ASSERT_EQ(bus.Pieces().size(), 32u);
    for (std::size_t i = 0; i < bus.Pieces().size(); ++i) {
        const QByteArray& piece = bus.Pieces()[i].bytes;
        ASSERT_EQ(piece.size(), 9);
        // The first byte is the offset, 0 to 248 in steps of 8. Without the cast, offsets from 128
        // up would be negative where char is signed.
        EXPECT_EQ(static_cast<unsigned char>(piece[0]), i * 8);
        EXPECT_EQ(piece.sliced(1), image.sliced(static_cast<qsizetype>(i) * 8, 8));
        if (i > 0) {
            EXPECT_GE(bus.Pieces()[i].at - bus.Pieces()[i - 1].at, std::chrono::milliseconds(50))
                << "piece " << i;
        }
    }
    EXPECT_EQ(bus.Reads(), 1);
    EXPECT_EQ(bus.Memory(), image);
}

TEST(EdidDisplayWrite, StopsAtTheFirstRefusedPiece)
{
    FakeDdc bus;
    // Counted from 1: the third piece carries offset 16. The bus still lists the refused attempt,
    // hence three pieces seen but two written, and no read-back follows.
    bus.FailPiece(3);
    const EdidDisplayWriteResult result = EdidDisplayWrite::Write(
        bus, kDisplay, EdidDisplayWrite::DisplayImage(NumberedBlock(), {}), NoPause);
    EXPECT_EQ(result.outcome, Outcome::PieceFailed);
    EXPECT_EQ(result.error, EIO);
    EXPECT_EQ(result.offset, 16);
    EXPECT_EQ(result.piecesWritten, 2);
    EXPECT_EQ(bus.Pieces().size(), 3u);
    EXPECT_EQ(bus.Reads(), 0);
    // Offsets 0 and 8 stay written.
    EXPECT_EQ(bus.Memory().first(16), NumberedBlock().first(16));
    EXPECT_EQ(bus.Memory().sliced(16, 8), QByteArray(8, '\0'));
}

TEST(EdidDisplayWrite, ReadBackShowsWhatDidNotTake)
{
    const QByteArray image = EdidDisplayWrite::DisplayImage(NumberedBlock(), {});
    {
        FakeDdc bus;
        // The bus accepts the 32 pieces but its memory stays as it was, so the fault appears only
        // in the read-back. The first image byte is 3 against a 0 in memory, hence offset 0.
        bus.SetWriteProtected(true);
        const EdidDisplayWriteResult result =
            EdidDisplayWrite::Write(bus, kDisplay, image, NoPause);
        EXPECT_EQ(result.outcome, Outcome::Mismatch);
        EXPECT_EQ(result.offset, 0);
        EXPECT_EQ(result.piecesWritten, 32);
    }
    {
        // A memory that differs only in its last byte.
        FakeDdc bus;
        QByteArray held = image;
        // The image ends in FF because nothing was read before. Write protection keeps this 0 in
        // place; otherwise the write would replace it and the comparison would find no difference.
        held[255] = 0x00;
        bus.SetMemory(held);
        bus.SetWriteProtected(true);
        const EdidDisplayWriteResult result =
            EdidDisplayWrite::Write(bus, kDisplay, image, NoPause);
        EXPECT_EQ(result.outcome, Outcome::Mismatch);
        EXPECT_EQ(result.offset, 255);
    }
    {
        FakeDdc bus;
        // A read that fails is reported apart from a mismatch, with the error of the read itself.
        bus.SetReadError(ETIMEDOUT);
        const EdidDisplayWriteResult result =
            EdidDisplayWrite::Write(bus, kDisplay, image, NoPause);
        EXPECT_EQ(result.outcome, Outcome::ReadBackFailed);
        EXPECT_EQ(result.error, ETIMEDOUT);
    }
}

} // namespace
