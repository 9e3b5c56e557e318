/*
 * Checks the VGA frame builders byte for byte. Each row's values go to a builder, and the frame
 * text it returns is turned into bytes and back into spaced hex for the comparison. The expected
 * frames end in a sum byte and 0D 0A, where the sum is the low byte of everything before it: E9 +
 * 01 + 23 + 02 + 00 = 10F gives 0F.
 */
#include "sources/VgaFrames.h"

#include "HexBytes.h"
#include "link/protocol/HexText.h"

#include <gtest/gtest.h>

namespace {

QString Spaced(const QString& frameText)
{
    // A text that does not convert is replaced by an empty array, so the optional is never read
    // while empty.
    return HexText(FrameTextToBytes(frameText).value_or(QByteArray()));
}

} // namespace

TEST(VgaFrames, ActionFrames)
{
    const struct
    {
        int code;
        int index;
        const char* bytes;
    } rows[] = {
        {kVgaAutoAdjust, 2, "E9 01 23 02 00 0F 0D 0A"},
        {kVgaAutoAdjust, 0, "E9 01 23 00 00 0D 0D 0A"},
        {kVgaAutoAdjust, 1, "E9 01 23 01 00 0E 0D 0A"},
        {kVgaActionA, 0, "E9 01 24 00 00 0E 0D 0A"},
        {kVgaActionA, 7, "E9 01 24 07 00 15 0D 0A"},
        {kVgaActionB, 4, "E9 01 25 04 00 13 0D 0A"},
        {kVgaActionC, 5, "E9 01 26 05 00 15 0D 0A"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(Spaced(BuildVgaActionFrame(row.code, row.index)), QLatin1String(row.bytes));
    }
}

TEST(VgaFrames, PositionFramesCarryTheLow16BitsOfPositionAndSize)
{
    const struct
    {
        int index;
        // The corners become a size on the wire: 1120 - 96 = 1024 is sent as 04 00. Higher bits
        // drop out, so a left edge of 10ABC goes out as 0A BC.
        IntRect position;
        const char* bytes;
    } rows[] = {
        {1, {96, 35, 1120, 803}, "EA 01 23 00 10 00 60 00 23 04 00 03 00 A8 0D 0A"},
        {3, {96, 24, 1120, 792}, "EA 03 23 00 10 00 60 00 18 04 00 03 00 9F 0D 0A"},
        {0,
         {0x10ABC, 0, 0x10ABC + 0x1FFF, 0x10001},
         "EA 00 23 00 10 0A BC 00 00 1F FF 00 01 02 0D 0A"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(Spaced(BuildVgaPositionFrame(row.index, row.position)), QLatin1String(row.bytes));
    }
}

TEST(VgaFrames, CorrectionFramesCarrySignAndMagnitudeOfEachEdge)
{
    const struct
    {
        int card;
        int port;
        // Each edge takes a sign byte and a 16-bit magnitude: -5 is 01 00 05, and -70000 keeps
        // only the low bits of 11170, giving 01 11 70.
        IntRect edges;
        const char* bytes;
    } rows[] = {
        {0, 1, {-5, 0, 12, 0}, "EA 01 23 00 16 00 01 01 00 05 00 00 00 00 00 0C 00 00 00 37 0D 0A"},
        {2, 3, {0, 0, 0, 0}, "EA 01 23 00 16 02 03 00 00 00 00 00 00 00 00 00 00 00 00 29 0D 0A"},
        {5,
         0,
         {-70000, 1920, 1000, -1000},
         "EA 01 23 00 16 05 00 01 11 70 00 07 80 00 03 E8 01 03 E8 09 0D 0A"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(Spaced(BuildVgaCorrectionFrame(row.card, row.port, row.edges)),
                  QLatin1String(row.bytes));
    }
    EXPECT_EQ(Spaced(BuildVgaCorrectionStoreFrame(2, 3)),
              QStringLiteral("E9 01 25 02 03 14 0D 0A"));
}

TEST(VgaFrames, OffsetFramesSendHorizontalThenVertical)
{
    QStringList spaced;
    // Unlike the corrections, a negative offset is sent in two's complement, so -1 becomes FF FF.
    for (const QString& frame : BuildVgaOffsetFrames(0x1234, -1)) {
        spaced << Spaced(frame);
    }
    EXPECT_EQ(spaced, (QStringList{"E9 01 13 12 34 43 0D 0A", "E9 02 13 FF FF FC 0D 0A"}));
}
