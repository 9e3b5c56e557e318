/*
 * Checks the helpers that turn numbers and bytes into frame text and back, the builders of short,
 * long and stamped frames, and the resolution lookups. The builders return hexadecimal text, which
 * most tests turn into bytes and back into spaced pairs, so layout and letter case do not disturb
 * the comparison. Tables of cases cover ordinary values together with the edges: cut digits,
 * broken pairs, unknown models, the largest frame and unlisted resolutions.
 */
#include "HexBytes.h"
#include "link/protocol/HexText.h"
#include "link/protocol/LongFrame.h"
#include "link/protocol/ShortFrame.h"
#include "link/protocol/StampedFrame.h"
#include "link/state/ResolutionTables.h"

#include <gtest/gtest.h>

TEST(IntToHex, WritesExactlyTwoDigitsPerByteAndKeepsTheLowestDigits)
{
    struct Case
    {
        unsigned value;
        int bytes;
        const char* text;
    };
    // The width is fixed by the byte count, not the value: 21 in two bytes is padded to 0015,
    // while 0x1234 in one byte loses its upper digits and gives 34.
    const Case cases[] = {
        {255, 1, "FF"},
        {21, 2, "0015"},
        {0x1234, 1, "34"},
        {0, 3, "000000"},
        {0x12345678, 4, "12345678"},
        {0xABC, 2, "0ABC"},
        {65507, 2, "FFE3"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IntToHex(c.value, c.bytes), QLatin1String(c.text)) << c.value;
    }
}

TEST(HexTextToBytes, SkipsBlanksBetweenPairsAndStopsAtTheFirstBadPair)
{
    struct Case
    {
        const char16_t* text;
        const char* bytes;
    };
    // Blanks are skipped only before a pair: "E 9" has one inside and yields nothing. Reading ends
    // for good at 0G, so the valid 01 behind it is lost, and a single digit at the end is dropped.
    const Case cases[] = {
        {u"E9 01 01", "E9 01 01"}, {u"E90G01", "E9"}, {u"E9 0", "E9"}, {u"E9010", "E9 01"},
        {u"0d0a", "0D 0A"},        {u" E9", "E9"},    {u"E 9", ""},    {u"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HexText(HexTextToBytes(c.text)), QLatin1String(c.bytes))
            << QString::fromUtf16(c.text).toStdString();
    }
}

TEST(BuildShortFrame, HelloCarriesTheKindCodeOfTheOlderProcessorModels)
{
    // Model code -> kind code in byte 3.
    const int kindCodes[] = {0, 5, 4, 1, 2, 3, 6, 7, 8, 9, 10};
    for (int model = 0; model <= 10; ++model) {
        // 7F is passed for byte 3 so that the test fails if the hello lets the caller's value
        // through instead of the kind code.
        const QByteArray frame = HexTextToBytes(
            BuildShortFrame(DeviceKind::Processor, model, QStringLiteral("01"),
                            QStringLiteral("01"), QStringLiteral("7F"), QStringLiteral("00")));
        ASSERT_EQ(frame.size(), 8);
        EXPECT_EQ(static_cast<unsigned char>(frame[3]), kindCodes[model]) << model;
        // Byte 5 is the low byte of the sum of bytes 0 to 4; model 1 has kind code 5, so E9 + 01 +
        // 01 + 05 + 00 = F0.
        EXPECT_EQ(static_cast<unsigned char>(frame[5]),
                  (0xE9 + 0x01 + 0x01 + kindCodes[model]) & 0xFF);
    }
    // Kind codes exist for models 0 to 10; the values just outside give no code.
    EXPECT_EQ(HelloKindCode(11), std::nullopt);
    EXPECT_EQ(HelloKindCode(-1), std::nullopt);
}

TEST(BuildShortFrame, ComposesTheEightBytesOfEachCase)
{
    struct Case
    {
        const char* name;
        DeviceKind kind;
        int model;
        const char* cmd;
        const char* b3;
        const char* bytes;
    };
    // Model 3 sends kind code 01 only as a processor saying hello; in the video-wall kind, or with
    // another command, byte 3 stays as given. The last sum, E9 + 01 + F8 + 05, is 1E7, of which E7
    // is kept.
    const Case cases[] = {
        {"hello, model without kind code", DeviceKind::Processor, 20, "01", "00",
         "E9 01 01 00 00 EB 0D 0A"},
        {"hello to a 408", DeviceKind::Processor, 3, "01", "00", "E9 01 01 01 00 EC 0D 0A"},
        {"hello in the video-wall kind", DeviceKind::VideoWall, 3, "01", "00",
         "E9 01 01 00 00 EB 0D 0A"},
        {"other command keeps b3", DeviceKind::Processor, 3, "F8", "05", "E9 01 F8 05 00 E7 0D 0A"},
    };
    for (const Case& c : cases) {
        const QString text =
            BuildShortFrame(c.kind, c.model, QLatin1String(c.cmd), QStringLiteral("01"),
                            QLatin1String(c.b3), QStringLiteral("00"));
        // Tested on the raw text because the trailer is written in lower case, which the
        // comparison of bytes below cannot see.
        EXPECT_TRUE(text.endsWith(QLatin1String("0d0a"))) << c.name;
        EXPECT_EQ(HexText(HexTextToBytes(text)), QLatin1String(c.bytes)) << c.name;
    }
}

TEST(BuildLongFrame, CountsHeaderDataChecksumAndTrailerInItsLength)
{
    // 0xEA + 0x01 + 0x55 + 0x00 + 0x0A + 0x01 + 0x02 = 0x14D.
    EXPECT_EQ(HexText(HexTextToBytes(BuildLongFrame(QStringLiteral("01"), QStringLiteral("55"),
                                                    QStringLiteral("0102")))),
              QLatin1String("EA 01 55 00 0A 01 02 4D 0D 0A"));
    // Eight bytes of a long frame are not data: five in front, the checksum and the two-byte
    // trailer. Each data byte takes two digits.
    const QString largest(2 * (kMaxLongFrame - 8), QLatin1Char('0'));
    const QByteArray frame =
        HexTextToBytes(BuildLongFrame(QStringLiteral("01"), QStringLiteral("AE"), largest));
    ASSERT_EQ(frame.size(), kMaxLongFrame);
    // FF E3 is 65507, the largest UDP payload over IPv4: 65535 - 20 - 8.
    EXPECT_EQ(HexText(frame.mid(3, 2)), QLatin1String("FF E3"));
    EXPECT_TRUE(
        BuildLongFrame(QStringLiteral("01"), QStringLiteral("AE"), largest + QStringLiteral("00"))
            .isEmpty())
        << "a frame beyond a datagram is not composed";
}

TEST(ResolutionTables, GiveTheCodeAndFormatIndexOfEveryListedResolution)
{
    struct Case
    {
        int width;
        int height;
        int code;
        int formatIndex;
    };
    // Codes differ from row to row, but 1920x2160 and 2560x960 share format index 17, so an index
    // cannot be turned back into one resolution.
    const Case cases[] = {
        {1024, 768, 107, 0},   {1280, 720, 4, 1},     {1280, 768, 108, 2},   {1280, 800, 109, 3},
        {1280, 960, 110, 4},   {1280, 1024, 100, 5},  {1360, 768, 111, 6},   {1366, 768, 112, 7},
        {1400, 1050, 116, 8},  {1440, 900, 113, 9},   {1600, 900, 101, 10},  {1600, 1200, 104, 11},
        {1680, 1050, 114, 12}, {1920, 1080, 16, 13},  {1920, 1200, 102, 14}, {2048, 1152, 103, 15},
        {1536, 1536, 105, 16}, {1920, 2160, 117, 17}, {2560, 960, 106, 17},  {3840, 660, 229, 18},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ResolutionCode(c.width, c.height), c.code) << c.width << "x" << c.height;
        EXPECT_EQ(ResolutionToFormatIndex(c.width, c.height, DeviceKind::Separation, 103),
                  c.formatIndex)
            << c.width << "x" << c.height;
    }
}

TEST(ResolutionTables, UnlistedResolutionsFallBackByKindAndModel)
{
    struct Case
    {
        DeviceKind kind;
        int model;
        int width;
        int height;
        int formatIndex;
    };
    // Width and height are not interchangeable: 960x2560 is unlisted although 2560x960 is listed.
    // Both kind and model decide the fallback: model 101 gives 19 as a video wall and 18 as a
    // separation device, where model 109 gives 19.
    const Case cases[] = {
        {DeviceKind::Processor, 20, 800, 600, 19},    {DeviceKind::VideoWall, 101, 960, 2560, 19},
        {DeviceKind::Separation, 101, 960, 2560, 18}, {DeviceKind::Separation, 109, 800, 600, 19},
        {DeviceKind::Separation, 103, 800, 600, 18},  {DeviceKind::Separation, 105, 960, 2560, 18},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ResolutionToFormatIndex(c.width, c.height, c.kind, c.model), c.formatIndex)
            << c.model << " " << c.width << "x" << c.height;
    }
    // The code lookup takes no kind or model and answers 0 for an unlisted resolution.
    EXPECT_EQ(ResolutionCode(800, 600), 0);
}

TEST(BuildStampedFrame, ComposesTheClockFrameByteForByte)
{
    // Wednesday 2026-12-16 09:05:07; day of the week counts from Sunday = 1.
    const QByteArray payload = HexBytes("07 EA 0C 10 09 05 07 04 00 00");
    // The builder takes the payload's sum as an argument, so the caller has to add the bytes up
    // first.
    int payloadSum = 0;
    for (const char byte : payload) {
        payloadSum += static_cast<unsigned char>(byte);
    }
    // The two 00 before the trailer are the argument and the checksum. The latter is a true sum:
    // EA + 07 + D7 + 12 = 1DA, plus 126 for the payload, is 300, whose low byte is 0.
    const QString frame = BuildStampedFrame(QStringLiteral("D7"), payloadSum, 0,
                                            QString::fromLatin1(payload.toHex().toUpper()), 7);
    EXPECT_EQ(HexText(HexTextToBytes(frame)),
              QLatin1String("EA 07 D7 12 07 EA 0C 10 09 05 07 04 00 00 00 00 0D 0A"));
}

TEST(BuildStampedFrame, KeepsTheLengthByteAndTheArgumentsLowByte)
{
    // Three payload bytes make a frame of 11 bytes, yet byte 3 still reads 12, that is 18. Of the
    // argument 1FF only FF is sent and summed.
    const QString frame = BuildStampedFrame(QStringLiteral("D7"), 0x01 + 0x02 + 0x03, 0x1FF,
                                            QStringLiteral("010203"), 0x3B);
    // EA + 3B + D7 + 12 + FF + 06 = 0x313.
    EXPECT_EQ(HexText(HexTextToBytes(frame)), QLatin1String("EA 3B D7 12 01 02 03 FF 13 0D 0A"));

    // Without the last argument the stamp comes from the clock, so the test can only bound it; 60
    // leaves room for a leap second.
    const QByteArray stamped = HexTextToBytes(
        BuildStampedFrame(QStringLiteral("D7"), 0, 0, QStringLiteral("00000000000000000000")));
    ASSERT_EQ(stamped.size(), 18);
    EXPECT_LE(static_cast<unsigned char>(stamped[1]), 60) << "the second of the PC clock";
}
