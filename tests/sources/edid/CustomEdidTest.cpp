/*
 * Tests the custom EDID without its dialog. A form takes the typed texts in Recompute, which
 * settles the timing; Refusal then names the reason why the texts cannot be built, and Record
 * gives the device number and the 256 bytes. TakeDetail feeds in a timing from the detail, whose
 * clock holds until the size or rate changes, so it has to come before the Recompute it should
 * influence. The byte checks cover the first timing, both kinds of extension, the checksums and
 * the largest values that the fields can hold.
 */
#include "sources/edid/CustomEdid.h"

#include "CustomEdidBytes.h"
#include "MessageBoxSeam.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace {

QString Hex(const CustomEdid::EdidBytes& bytes, int first, int count)
{
    QStringList parts;
    for (int i = first; i < first + count; ++i) {
        // Padded to two digits, so that 5 reads as 05 and the positions in the expected text stay
        // aligned.
        parts << QStringLiteral("%1").arg(bytes[std::size_t(i)], 2, 16, QLatin1Char('0')).toUpper();
    }
    return parts.join(QLatin1Char(' '));
}

// Adds the bytes from first up to but not including last. The int start value keeps the sum from
// wrapping at a byte, and a block with a right checksum gives 0.
int BlockSum(const CustomEdid::EdidBytes& bytes, int first, int last)
{
    return std::accumulate(bytes.begin() + first, bytes.begin() + last, 0) % 256;
}

// The arguments start with the width, although the device comes first in the struct; it is last
// here so that most cases can leave it at 0.
CustomEdidTexts Texts(const char* width, const char* height, const char* rate,
                      const char* device = "0")
{
    return CustomEdidTexts{QLatin1String(device), QLatin1String(width), QLatin1String(height),
                           QLatin1String(rate)};
}

// The form after the texts were taken as OK takes them.
CustomEdidForm FormFor(const CustomEdidTexts& texts)
{
    CustomEdidForm form;
    form.Recompute(texts);
    return form;
}

} // namespace

TEST(CustomEdid, AFreshDialogBuildsTheWholeEdid)
{
    const CustomEdidTexts texts;
    const CustomEdidForm form = FormFor(texts);
    // The totals are 3840 + 48 + 32 + 80 = 4000 and 2160 + 12 + 8 + 12 = 2192, and at 60 Hz that
    // makes 526,080 kHz.
    EXPECT_EQ(form.Timing(), (TimingBlock{3840, 48, 32, 80, 2160, 12, 8, 12, 1, 1, 526080}));
    ASSERT_EQ(form.Refusal(texts), std::nullopt);
    const EdidRecord record = form.Record(texts);
    EXPECT_EQ(record.deviceNumber, 0);
    EXPECT_EQ(Hex(record.bytes, 0, 256), kFreshEdid);
}

TEST(CustomEdid, WiderThanADescriptorGoesIntoTheDisplayIdExtension)
{
    // 5120 x 2160 at 50 Hz: (5120 + 160) x (2160 + 32) x 50 / 1000 = 578,688 kHz.
    const CustomEdidTexts texts = Texts("5120", "2160", "50");
    const CustomEdidForm form = FormFor(texts);
    ASSERT_EQ(form.Timing().pixelClockKHz, 578688);
    ASSERT_EQ(form.Refusal(texts), std::nullopt);
    const CustomEdid::EdidBytes edid = form.Record(texts).bytes;
    // The first timing does not carry the 5120: these are the same opening bytes that the widths
    // 4096 and 4097 get in the next test.
    EXPECT_EQ(Hex(edid, 54, 18),
              QStringLiteral("4D D0 00 A0 F0 70 3E 80 30 20 35 00 5F 59 21 00 00 1A"));
    EXPECT_EQ(Hex(edid, 128, 62),
              QStringLiteral("70 12 38 03 00 01 00 0C 00 00 00 00 00 14 70 08 08 78 4E 77 09 00 0F"
                             " 00 00 00 9F F0 00 01 FF 01 00 01 FF 01 00 60 03 00 14 0B E2 00 88"
                             " FF 13 5F 04 5F 81 AF 00 6F 08 2C 00 03 00 04 00 92"));
    // Byte 255 is left out of the zero fill because it brings the sum of the extension block to 0.
    // The section's own checksum is at byte 189, the last of the 62 compared above.
    EXPECT_TRUE(std::all_of(edid.begin() + 190, edid.begin() + 255, [](auto b) { return b == 0; }));
    EXPECT_EQ(BlockSum(edid, 0, 128), 0);
    EXPECT_EQ(BlockSum(edid, 128, 256), 0);
    EXPECT_EQ(BlockSum(edid, 129, 190), 0) << "the DisplayID section carries its own checksum";
}

TEST(CustomEdid, WidthsAtTheDescriptorsTwelveBits)
{
    struct Case
    {
        const char* width;
        // Byte 128 opens the second block and tells which kind of extension follows: 0x70 for
        // DisplayID, 0x02 for the one used up to a width of 4095.
        std::uint8_t extensionTag;
        const char* firstTiming; // bytes 54 to 61
    };
    // 4095 still fits: width FFF. 4096 would wrap to 000 in the descriptor, so it takes the
    // DisplayID extension and the fixed first timing.
    const Case cases[] = {
        {"4095", 0x02, "99 DA FF A0 F0 70 20 80"},
        {"4096", 0x70, "4D D0 00 A0 F0 70 3E 80"},
        {"4000", 0x02, "B8 D5 A0 A0 F0 70 20 80"},
        {"4097", 0x70, "4D D0 00 A0 F0 70 3E 80"},
    };
    for (const Case& c : cases) {
        const CustomEdidTexts texts = Texts(c.width, "2160", "60");
        const CustomEdidForm form = FormFor(texts);
        ASSERT_EQ(form.Refusal(texts), std::nullopt) << c.width;
        const CustomEdid::EdidBytes edid = form.Record(texts).bytes;
        EXPECT_EQ(edid[128], c.extensionTag) << c.width;
        EXPECT_EQ(Hex(edid, 54, 8), QLatin1String(c.firstTiming)) << c.width;
    }
    const CustomEdidTexts wide = Texts("4096", "2160", "60");
    const CustomEdid::EdidBytes edid = FormFor(wide).Record(wide).bytes;
    // The size stands low byte first: 4096 is 1000 in hex and reads 00 10, and 2160 is 870 and
    // reads 70 08.
    EXPECT_EQ(Hex(edid, 140, 4), QStringLiteral("00 10 70 08"));
    // The width appears here a second time as one less than its value, so 4096 is stored as 0FFF.
    EXPECT_EQ(Hex(edid, 173, 2), QStringLiteral("FF 0F"));
}

TEST(CustomEdid, ClockRuleAndWhatOkRefuses)
{
    using MessageBoxSeam::MB_ICONINFORMATION;
    using MessageBoxSeam::MB_OKCANCEL;
    struct Case
    {
        const char* name;
        CustomEdidTexts texts;
        // Checked for refused texts too, since Recompute sets a clock whether or not the form can
        // be built.
        int clock;
        std::optional<EdidRefusal> refusal;
    };
    // Wraps the expected refusal in an optional, so that a row can be compared directly with what
    // the form returns, std::nullopt included.
    const auto refusal = [](const char* key, unsigned type, const char* insert) {
        return std::optional(EdidRefusal{QLatin1String(key), type, QLatin1String(insert)});
    };
    // Clocks are cut, not rounded: 2080 x 1112 x 59.94 / 1000 = 138,638.8 gives 138638. A rate of
    // 0.01 leaves 4 kHz, less than one unit of 10 kHz, and is refused as a rate. An empty height
    // counts as 0, leaving 4000 x 32 x 60 / 1000 = 7680. The long device number is 2^64 + 1, which
    // would pass as 1 if it wrapped, and the huge rate stops at the largest 32-bit int.
    const Case cases[] = {
        {"70 Hz passes 600 MHz", Texts("3840", "2160", "70"), 613760,
         refusal("DEDIDPixelClockText", MB_OKCANCEL | MB_ICONINFORMATION, "600")},
        {"50 Hz builds", Texts("3840", "2160", "50"), 438400, std::nullopt},
        {"rate with blanks and a fraction", Texts("1920", "1080", " 59.94 "), 138638, std::nullopt},
        {"rate that is no number", Texts("3840", "2160", "sixty"), 0,
         refusal("DEDIDFrameRateText", MB_ICONINFORMATION, "sixty")},
        {"rate 0", Texts("3840", "2160", "0"), 0,
         refusal("DEDIDFrameRateText", MB_ICONINFORMATION, "0")},
        {"negative rate", Texts("3840", "2160", "-60"), 0,
         refusal("DEDIDFrameRateText", MB_ICONINFORMATION, "-60")},
        {"rate too small for a clock", Texts("640", "480", "0.01"), 4,
         refusal("DEDIDFrameRateText", MB_ICONINFORMATION, "0.01")},
        {"width 0", Texts("0", "2160", "60"), 21043,
         refusal("DEDIDSizeZeroText", MB_ICONINFORMATION, "")},
        {"height 0", Texts("3840", "", "60"), 7680,
         refusal("DEDIDSizeZeroText", MB_ICONINFORMATION, "")},
        {"device 255", Texts("3840", "2160", "60", "255"), 526080, std::nullopt},
        {"device 300", Texts("3840", "2160", "60", "300"), 526080,
         refusal("DEDIDDeviceNumberText", MB_ICONINFORMATION, "255")},
        {"device of many digits", Texts("3840", "2160", "60", "18446744073709551617"), 526080,
         refusal("DEDIDDeviceNumberText", MB_ICONINFORMATION, "255")},
        {"a huge rate keeps the clock in range", Texts("3840", "2160", "1e30"), 2147483647,
         refusal("DEDIDPixelClockText", MB_OKCANCEL | MB_ICONINFORMATION, "600")},
    };
    for (const Case& c : cases) {
        const CustomEdidForm form = FormFor(c.texts);
        EXPECT_EQ(form.Timing().pixelClockKHz, c.clock) << c.name;
        EXPECT_EQ(form.Refusal(c.texts), c.refusal) << c.name;
    }
    const CustomEdidTexts device = Texts("3840", "2160", "60", "255");
    // 255 is the highest device number accepted and must arrive in the record unchanged.
    EXPECT_EQ(FormFor(device).Record(device).deviceNumber, 255);
}

TEST(CustomEdid, TheDetailsClockStaysUntilSizeOrRateChange)
{
    CustomEdidForm form;
    form.Recompute(CustomEdidTexts{});
    TimingBlock detail = form.Timing();
    // Clock and porch both differ from the fresh values, so the checks below can tell a kept
    // detail from a recomputed one.
    detail.pixelClockKHz = 500000;
    detail.hFrontPorch = 40;
    // The rate comes back without its blanks. It has to match the text given to the next
    // Recompute, or the rate would count as changed.
    const QString rate = form.TakeDetail(detail, QStringLiteral(" 57.12 "));
    EXPECT_EQ(rate, QStringLiteral("57.12"));
    // The rate edit now shows the detail's refresh text: OK keeps the detail's clock.
    const CustomEdidTexts same = Texts("3840", "2160", "57.12");
    form.Recompute(same);
    EXPECT_EQ(form.Timing(), detail);
    const EdidRecord record = form.Record(same);
    // 500,000 kHz is C350 in units of 10 kHz. Recomputing from the rate would give 3992 x 2192 x
    // 57.12 / 1000 = 499,826 kHz and other bytes.
    EXPECT_EQ(record.bytes[54], 0x50);
    EXPECT_EQ(record.bytes[55], 0xC3);
    // Another width recomputes the clock from the rate, with the detail's porches.
    form.Recompute(Texts("3000", "2160", "57.12"));
    // With the porch of 40 the horizontal total is 3000 + 40 + 32 + 80 = 3152, and 3152 x 2192 x
    // 57.12 / 1000 is cut to 394,652.
    EXPECT_EQ(form.Timing().pixelClockKHz, 394652);
    EXPECT_EQ(form.Timing().hFrontPorch, 40);
}

// Porches and syncs past their low bits: byte 64 holds the low four bits of the vertical front
// porch and sync, byte 65 the upper two bits of all four.
TEST(CustomEdid, PorchAndSyncBitsAboveTheLowByteAndNibble)
{
    struct Case
    {
        const char* name;
        TimingBlock timing;
        const char* descriptor; // bytes 54 to 71
    };
    // In the second row the upper bits are 01 for 256, 10 for 512, 10 for 32 and 01 for 16, which
    // join to 01101001, or 69, in byte 65. The low parts are all zero there, so a lost upper bit
    // would show at once.
    const Case cases[] = {
        {"V front porch 16, sync 17",
         {1920, 88, 44, 148, 1080, 16, 17, 36, 1, 1, 148500},
         "02 3A 80 18 71 38 45 40 58 2C 01 05 5F 59 21 00 00 1A"},
        {"H 256 and 512, V 32 and 16",
         {1920, 256, 512, 100, 1080, 32, 16, 20, 1, 1, 148500},
         "02 3A 80 64 73 38 44 40 00 00 00 69 5F 59 21 00 00 1A"},
        {"largest fields",
         {1920, 1023, 1023, 0, 1080, 63, 63, 0, 1, 1, 148500},
         "02 3A 80 FE 77 38 7E 40 FF FF FF FF 5F 59 21 00 00 1A"},
    };
    for (const Case& c : cases) {
        // The rows go straight to BuildEdid, past the form and its refusals, so the fit is
        // asserted first.
        ASSERT_TRUE(CustomEdid::FitsDescriptor(c.timing)) << c.name;
        const CustomEdid::EdidBytes edid = CustomEdid::BuildEdid(c.timing);
        EXPECT_EQ(Hex(edid, 54, 18), QLatin1String(c.descriptor)) << c.name;
        EXPECT_EQ(BlockSum(edid, 0, 128), 0) << c.name;
    }
}

TEST(CustomEdid, DetailValuesADescriptorCannotHoldAreRefused)
{
    struct Case
    {
        const char* name;
        TimingBlock timing;
        bool refused;
    };
    // Each refused row breaks one bound by the smallest step: 1024 needs 11 bits where 10 are
    // held, 64 needs 7 where 6 are held, and the blanks 1000 + 1000 + 2096 and 4 + 5 + 4087 both
    // reach 4096, one more than 12 bits hold.
    const Case cases[] = {
        {"largest fields", {1920, 1023, 1023, 0, 1080, 63, 63, 0, 1, 1, 148500}, false},
        {"H front porch of 11 bits", {1920, 1024, 44, 148, 1080, 4, 5, 36, 1, 1, 148500}, true},
        {"V sync of 7 bits", {1920, 88, 44, 148, 1080, 4, 64, 36, 1, 1, 148500}, true},
        {"H blank of 13 bits", {1920, 1000, 1000, 2096, 1080, 4, 5, 36, 1, 1, 148500}, true},
        {"V blank of 13 bits", {1920, 88, 44, 148, 1080, 4, 5, 4087, 1, 1, 148500}, true},
        // The DisplayID timing has blanking of its own; the typed porches do not enter it.
        {"wide picture", {5000, 1024, 44, 148, 1080, 4, 64, 36, 1, 1, 400000}, false},
    };
    for (const Case& c : cases) {
        CustomEdidForm form;
        // The texts repeat the detail's size and rate, so Recompute keeps its clock. For the row
        // with the large vertical blank, a clock from the rate would be 2200 x 5176 x 60 / 1000 =
        // 683,232 kHz, above the 600 MHz limit and a reason of its own to refuse.
        const CustomEdidTexts texts{QStringLiteral("0"), QString::number(c.timing.activeWidth),
                                    QStringLiteral("1080"), QStringLiteral("60.00")};
        form.TakeDetail(c.timing, QStringLiteral("60.00"));
        form.Recompute(texts);
        const std::optional<EdidRefusal> refusal = form.Refusal(texts);
        EXPECT_EQ(refusal.has_value(), c.refused) << c.name;
        if (refusal) {
            EXPECT_EQ(refusal->key, QStringLiteral("DEDIDTimingFieldText")) << c.name;
        }
    }
}
