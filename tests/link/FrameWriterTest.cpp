/*
 * Checks how frames for the device are composed: field by field through FrameWriter, from hex text
 * through FrameTextToBytes, and whole through the Build functions. The tests hold them to one
 * rule: a value or text that does not fit gives no frame at all, not a shortened or shifted one.
 * Tables of cases drive the first and third test, and the bytes are compared as spaced upper-case
 * hex so that a failure shows them.
 */
#include "link/protocol/FrameWriter.h"

#include "HexBytes.h"
#include "link/frames/FixedCommandFrames.h"
#include "link/protocol/HexText.h"
#include "link/protocol/LongFrame.h"
#include "link/protocol/OneByteLengthFrame.h"
#include "link/protocol/ShortFrame.h"
#include "link/protocol/StampedFrame.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using Append = std::function<void(FrameWriter&)>;

TEST(FrameWriter, WritesEachWidthBigEndianAndRefusesAValuePastIt)
{
    struct Case
    {
        const char* name;
        Append append;
        const char* bytes; // empty: refused
    };
    // The plain fields refuse what the masked ones cut: U8(0x100) gives no frame, while
    // MaskedU8(0x1AB) keeps 0x1AB & 0xFF = AB and MaskedU16(-2) gives FF FE. A refusal also takes
    // back what was written before it: U8(0xEA).U16(0x10000) loses its EA, and the U8(1) and
    // Seal() behind it add nothing, not even a tail.
    const Case cases[] = {
        {"u8 zero", [](FrameWriter& w) { w.U8(0); }, "00"},
        {"u8 top", [](FrameWriter& w) { w.U8(0xFF); }, "FF"},
        {"u8 past", [](FrameWriter& w) { w.U8(0x100); }, ""},
        {"u8 negative", [](FrameWriter& w) { w.U8(-1); }, ""},
        {"u16 past twelve bits", [](FrameWriter& w) { w.U16(0x1234); }, "12 34"},
        {"u16 top", [](FrameWriter& w) { w.U16(0xFFFF); }, "FF FF"},
        {"u16 past", [](FrameWriter& w) { w.U16(0x10000); }, ""},
        {"u24 past sixteen bits", [](FrameWriter& w) { w.U24(0x10203); }, "01 02 03"},
        {"u24 top", [](FrameWriter& w) { w.U24(0xFFFFFF); }, "FF FF FF"},
        {"u24 past", [](FrameWriter& w) { w.U24(0x1000000); }, ""},
        {"u32", [](FrameWriter& w) { w.U32(0x12345678); }, "12 34 56 78"},
        {"u32 top", [](FrameWriter& w) { w.U32(0xFFFFFFFFLL); }, "FF FF FF FF"},
        {"u32 past", [](FrameWriter& w) { w.U32(0x100000000LL); }, ""},
        {"u32 negative", [](FrameWriter& w) { w.U32(-1); }, ""},
        {"masked fields keep the low bits",
         [](FrameWriter& w) { w.MaskedU8(0x1AB).MaskedU16(-2).MaskedU24(0x1234567).MaskedU32(-1); },
         "AB FF FE 23 45 67 FF FF FF FF"},
        {"a refusal empties the frame and stops later fields",
         [](FrameWriter& w) { w.U8(0xEA).U16(0x10000).U8(1).Seal(); }, ""},
        {"raw bytes and whole frame text",
         [](FrameWriter& w) { w.U8(1).Raw(QByteArrayView("\x00\xFE", 2)).Hex(u"0a BC").U8(2); },
         "01 00 FE 0A BC 02"},
        {"frame text with a bad digit", [](FrameWriter& w) { w.U8(1).Hex(u"0G"); }, ""},
        {"frame text of one digit", [](FrameWriter& w) { w.U8(1).Hex(u"1").U8(2); }, ""},
        {"frame text split inside a byte", [](FrameWriter& w) { w.Hex(u"E 9"); }, ""},
    };
    for (const Case& c : cases) {
        FrameWriter writer;
        c.append(writer);
        // An empty expectation stands for a refusal here, so this table cannot hold a row whose
        // frame is accepted but empty.
        const bool refused = *c.bytes == '\0';
        EXPECT_EQ(writer.IsRefused(), refused) << c.name;
        EXPECT_EQ(HexText(writer.Bytes()), QLatin1String(c.bytes)) << c.name;
        // Before sealing, the text form is the same bytes in upper case without spaces: 12 34
        // becomes 1234.
        EXPECT_EQ(writer.FrameText(),
                  QString::fromLatin1(HexBytes(QLatin1String(c.bytes)).toHex().toUpper()))
            << c.name;
    }
}

TEST(FrameWriter, SealsWithTheLowByteOfTheSumAndTheLineEnd)
{
    FrameWriter writer;
    // EA + FF + FF + 01 + 02 + 03 + 04 = 0x2F2.
    writer.U8(0xEA).U16(0xFFFF).U32(0x01020304);
    // Asked before sealing, so it covers the fields alone: 0x2F2 & 0xFF = F2.
    EXPECT_EQ(writer.Checksum(), 0xF2);
    // Seal appends the checksum and 0D 0A and closes the frame, so the 55 is dropped.
    writer.Seal().U8(0x55);
    EXPECT_EQ(HexText(writer.Bytes()), QLatin1String("EA FF FF 01 02 03 04 F2 0D 0A"))
        << "nothing follows the tail";
    // The text form has the fields and the sum in upper case but the line end in lower case; the
    // comparison minds the case.
    EXPECT_EQ(writer.FrameText(), QLatin1String("EAFFFF01020304F20d0a"));

    // With no fields the sum is 0, and the frame still gets its whole tail.
    FrameWriter empty;
    empty.Seal();
    EXPECT_EQ(HexText(empty.Bytes()), QLatin1String("00 0D 0A"));

    // SealWith puts the given byte where the sum would stand: the sum of 10 is 10, yet 99 is
    // written.
    FrameWriter own;
    own.U8(0x10).SealWith(0x99);
    EXPECT_EQ(HexText(own.Bytes()), QLatin1String("10 99 0D 0A"));
}

TEST(FrameTextToBytes, ConvertsWholeOrNotAtAll)
{
    struct Case
    {
        const char16_t* text;
        // Kept apart from an empty string, because empty text converts successfully to no bytes.
        const char* bytes; // nullptr: refused
    };
    // Spaces may stand around and between bytes, and lower-case digits count. The two digits of a
    // byte must stand together, so "E 9" is refused although it has an even number of digits, and
    // a tab is no separator.
    const Case cases[] = {
        {u"E9 01 01", "E9 01 01"},
        {u"  e90A  ", "E9 0A"},
        {u"E9010100 00EB0d0a", "E9 01 01 00 00 EB 0D 0A"},
        {u"", ""},
        {u"E90G01", nullptr},
        {u"E9 0", nullptr},
        {u"E9010", nullptr},
        {u"E 9", nullptr},
        {u"E9\t01", nullptr},
        {u"xx", nullptr},
    };
    for (const Case& c : cases) {
        const std::optional<QByteArray> bytes = FrameTextToBytes(c.text);
        const std::string name = QString::fromUtf16(c.text).toStdString();
        if (c.bytes == nullptr) {
            EXPECT_EQ(bytes, std::nullopt) << name;
        } else {
            // Has to stop the test here, since the next line reads the optional's value.
            ASSERT_TRUE(bytes.has_value()) << name;
            EXPECT_EQ(HexText(*bytes), QLatin1String(c.bytes)) << name;
        }
    }
}

// A one-digit argument used to shift every byte after it; now the frame is not composed.
TEST(FrameForms, AnArgumentThatIsNotWholeFrameTextGivesNoFrame)
{
    // Half a byte: as text it would join up with the first digit of whatever follows it.
    const QString one = QStringLiteral("1");
    const QString two = QStringLiteral("01");
    EXPECT_TRUE(
        BuildShortFrame(DeviceKind::VideoWall, 0, QStringLiteral("F8"), one, two, two).isEmpty());
    EXPECT_TRUE(BuildLongFrame(one, QStringLiteral("55"), QStringLiteral("0102")).isEmpty());
    EXPECT_TRUE(BuildLongFrame(two, QStringLiteral("55"), QStringLiteral("010")).isEmpty());
    // This form reports a refusal as an empty optional, where the others return an empty frame.
    EXPECT_EQ(BuildOneByteLengthFrame(1, QStringLiteral("5"), QStringLiteral("0102")),
              std::nullopt);
    // The right length but a bad digit, so counting digits alone would not catch it.
    EXPECT_TRUE(BuildStampedFrame(QStringLiteral("D7"), 0, 0, QStringLiteral("0G"), 7).isEmpty());
    EXPECT_TRUE(BuildCountedFrame(QStringLiteral("03"), one, {two}).isEmpty());
}

TEST(FrameForms, ACountedFrameRefusesMoreItemsThanItsTwoByteCount)
{
    // The largest count that two bytes hold, with one-byte items: 5 bytes up to and including the
    // count, 65535 items and 3 bytes behind them make 65543.
    const QByteArray largest = HexTextToBytes(BuildCountedFrame(
        QStringLiteral("03"), QStringLiteral("01"), QStringList(0xFFFF, QStringLiteral("07"))));
    ASSERT_EQ(largest.size(), 5 + 0xFFFF + 3);
    EXPECT_EQ(HexText(largest.left(5)), QLatin1String("E9 01 03 FF FF"));
    EXPECT_TRUE(BuildCountedFrame(QStringLiteral("03"), QStringLiteral("01"),
                                  QStringList(0x10000, QStringLiteral("07")))
                    .isEmpty())
        << "a count cut to 0000 would tell the device there are no items";
}

} // namespace
