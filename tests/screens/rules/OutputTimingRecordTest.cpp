/*
 * Checks that a 49-byte timing reply can be read into an OutputTimingRecord and written back as
 * the same frame. Parse returns a record or refuses the whole frame, and Frame works out the sum
 * anew from the record's values. Both tests use one good reply, and the second breaks it in a
 * different way for each case.
 */
#include "screens/rules/OutputTimingRecord.h"

#include "link/protocol/HexText.h"

#include <gtest/gtest.h>

namespace {

// Group 2; 3840 x 2160 with 176, 88, 296 and 8, 10, 72; 594000 kHz; tenth 0x01020304.
const QByteArray kReply = QByteArray::fromHex("EA01EC0031"
                                              "02"
                                              "00000F00"
                                              "000000B0"
                                              "00000058"
                                              "00000128"
                                              "00000870"
                                              "00000008"
                                              "0000000A"
                                              "00000048"
                                              "00091050"
                                              "01020304"
                                              "8F0D0A");

} // namespace

TEST(OutputTimingRecordTest, AReplyIsReadAndEchoedWithItsSumRecomputed)
{
    const std::optional<OutputTimingRecord> record = OutputTimingFrames::Parse(kReply);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->groupIndex, 2);
    EXPECT_EQ(record->values[OutputTimingRecord::Width], 3840u);
    EXPECT_EQ(record->values[OutputTimingRecord::HBackPorch], 296u);
    EXPECT_EQ(record->values[OutputTimingRecord::Height], 2160u);
    EXPECT_EQ(record->values[OutputTimingRecord::VBackPorch], 72u);
    // Each value is four bytes, highest first: 00 09 10 50 is 9 x 65536 + 4176 = 594000.
    EXPECT_EQ(record->values[OutputTimingRecord::PixelClockKHz], 594000u);
    EXPECT_EQ(record->tenth, 0x01020304u);
    EXPECT_EQ(FrameTextToBytes(OutputTimingFrames::Frame(*record)), kReply);

    // A value above 0x0FFF in every byte position, and a new sum.
    OutputTimingRecord edited = *record;
    edited.values[OutputTimingRecord::PixelClockKHz] = 0x12345678;
    QByteArray expected = kReply;
    // Five header bytes, the group byte and eight values of four bytes put the clock at offset 38.
    // Its bytes added 69 hex before and add 114 hex now, so the sum byte goes from 8F to 3A.
    expected.replace(38, 4, QByteArray::fromHex("12345678"));
    expected[46] = char(0x3A);
    EXPECT_EQ(FrameTextToBytes(OutputTimingFrames::Frame(edited)), expected);
}

TEST(OutputTimingRecordTest, AnyOtherFrameIsRefused)
{
    struct Broken
    {
        const char* name;
        QByteArray frame;
    };
    QByteArray badSum = kReply;
    badSum[46] = char(0x90);
    QByteArray otherCommand = kReply;
    otherCommand[2] = char(0xED);
    QByteArray badLength = kReply;
    badLength[4] = char(0x30);
    QByteArray noTail = kReply;
    // The sum covers only the bytes before it and still matches here, so the closing byte needs a
    // check of its own.
    noTail[48] = char(0x0B);
    for (const Broken& broken :
         {Broken{"short", kReply.left(48)}, Broken{"long", kReply + QByteArray(1, '\0')},
          Broken{"sum", badSum}, Broken{"command", otherCommand}, Broken{"length", badLength},
          Broken{"tail", noTail}, Broken{"empty", QByteArray()}}) {
        EXPECT_FALSE(OutputTimingFrames::Parse(broken.frame)) << broken.name;
    }
}
