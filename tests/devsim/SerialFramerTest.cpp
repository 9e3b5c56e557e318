/*
 * Runs known streams through the framer and compares the frames that come out, and the number of
 * bytes left over, with a table worked out beforehand.
 */
#include "SerialFramer.h"

#include "HexBytes.h"

#include <gtest/gtest.h>

TEST(SerialFramer, CutsTheConsolesStreamIntoItsFrames)
{
    struct Case
    {
        const char* name;
        QByteArray stream;
        std::vector<QByteArray> frames;
        // Bytes that must stay behind in the framer, such as 2 for a trailing E9 01.
        qsizetype pending;
    };
    const QByteArray shortFrame = HexBytes("E9 01 01 00 00 EB 0D 0A");
    // Bytes 3 and 4 are 00 0A, so 10, the size of the whole frame.
    const QByteArray longFrame = HexBytes("EA 01 55 00 0A 01 02 45 0D 0A");
    // Byte 3 is 12, so 18, and the trailer ends exactly there.
    const QByteArray stamped = HexBytes("EA 07 D7 12 07 EA 0C 10 09 05 07 04 00 00 00 00 0D 0A");
    QByteArray block(133, '\0');
    block[0] = 0x01;
    const Case cases[] = {
        {"short frames back to back", shortFrame + shortFrame, {shortFrame, shortFrame}, 0},
        {"control bytes stand alone",
         HexBytes("31 06") + shortFrame,
         {HexBytes("31"), HexBytes("06"), shortFrame},
         0},
        {"long frame by its 16-bit length", longFrame + HexBytes("E9 01"), {longFrame}, 2},
        {"one-byte length of the stamped frame", stamped, {stamped}, 0},
        {"transfer block of 133 bytes", block + HexBytes("04"), {block, HexBytes("04")}, 0},
    };
    for (const Case& c : cases) {
        // A new framer for each row, or the leftover of one row would begin the next row's first
        // frame.
        SerialFramer framer;
        std::vector<QByteArray> frames;
        // Byte by byte, as a slow line delivers them.
        for (const char byte : c.stream) {
            for (const QByteArray& frame : framer.Feed(QByteArray(1, byte))) {
                frames.push_back(frame);
            }
        }
        EXPECT_EQ(frames, c.frames) << c.name;
        EXPECT_EQ(framer.Pending().size(), c.pending) << c.name;
    }
}
