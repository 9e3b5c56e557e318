/*
 * Checks the parts of the hand-off that need no connection: parsing of notices and ring setups,
 * socket names, and the sender's bookkeeping of slots. Notices go through a table whose rows are
 * copied into a raw buffer and parsed at a chosen length, so that size errors can be tested as
 * well as wrong fields. The slot tests call Finish for a written frame and Freed for a returned
 * one, in the order a sender would, and follow which slot is announced, waiting or dropped.
 */
#include "FrameHandOff.h"
#include "RingSlots.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

using handoff::FrameNotice;
using handoff::NoticeRefusal;

constexpr std::uint32_t kWallSlot = 320 * 1920 * 3;

struct NoticeRow
{
    std::string name;
    FrameNotice notice;
    // The length shown to the parser, chosen apart from the 20 bytes a notice really has.
    std::size_t messageBytes;
    std::uint64_t cap;
    NoticeRefusal expected;
};

class NoticeTable : public testing::TestWithParam<NoticeRow>
{};

TEST_P(NoticeTable, AcceptsOrRefuses)
{
    const NoticeRow& row = GetParam();
    // Larger than a notice and zeroed, so the 24-byte row reads defined bytes past its end; the
    // 19-byte row cuts off the last one.
    std::uint8_t message[64]{};
    std::memcpy(message, &row.notice, sizeof row.notice);
    const handoff::ParsedNotice parsed = handoff::ParseNotice(
        std::span(message, row.messageBytes), handoff::kRingSlots, kWallSlot, row.cap);
    EXPECT_EQ(parsed.refusal, row.expected) << handoff::RefusalText(parsed.refusal);
}

FrameNotice Notice(std::uint32_t slot, std::uint32_t tag, std::uint32_t width, std::uint32_t height,
                   std::uint32_t bytes)
{
    return FrameNotice{slot, tag, width, height, bytes};
}

// The refused rows aim at one rule at a time. For above_the_slot the cap is doubled, so that the
// slot size of 1843200 is what stops 6220800 bytes. In overflowing_product, 0x10000 * 0x10000 is
// 2^32, which would wrap to 0 in 32 bits and agree with the zero byte count. zero_frame agrees
// with its product as well, and is refused all the same.
INSTANTIATE_TEST_SUITE_P(
    Rows, NoticeTable,
    testing::Values(
        NoticeRow{"wall_frame_1843200", Notice(0, 1, 320, 1920, 1843200), 20, 6220800,
                  NoticeRefusal::None},
        NoticeRow{"last_slot", Notice(3, 1, 320, 1920, 1843200), 20, 6220800, NoticeRefusal::None},
        NoticeRow{"tag_2", Notice(0, 2, 320, 1920, 1843200), 20, 6220800, NoticeRefusal::WrongTag},
        NoticeRow{"tag_0", Notice(0, 0, 320, 1920, 1843200), 20, 6220800, NoticeRefusal::WrongTag},
        NoticeRow{"bytes_not_w_h_3", Notice(0, 1, 320, 1920, 1843199), 20, 6220800,
                  NoticeRefusal::NotWidthHeight3},
        NoticeRow{"zero_frame", Notice(0, 1, 0, 0, 0), 20, 6220800, NoticeRefusal::NotWidthHeight3},
        NoticeRow{"above_the_slot", Notice(0, 1, 1920, 1080, 6220800), 20, 6220800 * 2,
                  NoticeRefusal::AboveSlot},
        NoticeRow{"slot_out_of_range", Notice(4, 1, 320, 1920, 1843200), 20, 6220800,
                  NoticeRefusal::SlotOutOfRange},
        NoticeRow{"slot_huge", Notice(0xffffffffu, 1, 320, 1920, 1843200), 20, 6220800,
                  NoticeRefusal::SlotOutOfRange},
        NoticeRow{"above_the_cap", Notice(0, 1, 320, 1920, 1843200), 20, 1000000,
                  NoticeRefusal::AboveCap},
        NoticeRow{"overflowing_product", Notice(0, 1, 0x10000, 0x10000, 0), 20, 6220800,
                  NoticeRefusal::NotWidthHeight3},
        NoticeRow{"short_message", Notice(0, 1, 320, 1920, 1843200), 19, 6220800,
                  NoticeRefusal::WrongSize},
        NoticeRow{"long_message", Notice(0, 1, 320, 1920, 1843200), 24, 6220800,
                  NoticeRefusal::WrongSize}),
    [](const testing::TestParamInfo<NoticeRow>& row) { return row.param.name; });

TEST(FrameNotice, AWallFrameNamesItsBytes)
{
    const FrameNotice notice{1, handoff::kFrameTag, 320, 1920, 320 * 1920 * 3};
    EXPECT_EQ(notice.bytes, 1843200u);
    const auto bytes = handoff::EncodeNotice(notice);
    // Slot size and cap both equal the frame's 1843200 bytes, so this also shows that a frame may
    // fill its limits exactly.
    const handoff::ParsedNotice parsed =
        handoff::ParseNotice(bytes, handoff::kRingSlots, kWallSlot, kWallSlot);
    ASSERT_TRUE(parsed.Ok());
    EXPECT_EQ(parsed.notice.bytes, 1843200u);
    EXPECT_EQ(parsed.notice.width, 320u);
    EXPECT_EQ(parsed.notice.height, 1920u);
    EXPECT_EQ(parsed.notice.slot, 1u);
}

TEST(RingSetup, OnlyAPlausibleRingIsMapped)
{
    handoff::RingSetup setup;
    setup.slotBytes = kWallSlot;
    const auto bytes = [](const handoff::RingSetup& s) {
        return std::span(reinterpret_cast<const std::uint8_t*>(&s), sizeof s);
    };
    EXPECT_TRUE(handoff::ParseSetup(bytes(setup)));
    // The bad setups start again from the good one, so that one field is wrong at a time.
    handoff::RingSetup bad = setup;
    bad.magic = 0;
    EXPECT_FALSE(handoff::ParseSetup(bytes(bad)));
    bad = setup;
    bad.slotCount = 9;
    EXPECT_FALSE(handoff::ParseSetup(bytes(bad)));
    bad = setup;
    bad.slotBytes = handoff::kMaxSlotBytes + 1;
    EXPECT_FALSE(handoff::ParseSetup(bytes(bad)));
    // A good setup cut short must be refused for its length.
    EXPECT_FALSE(handoff::ParseSetup(bytes(setup).first(15)));
}

TEST(SocketName, HoldsThePidAndARandomPart)
{
    const std::string a = handoff::MakeSocketName();
    const std::string b = handoff::MakeSocketName();
    // Both names carry the same process id, so the difference has to come from the part after it.
    EXPECT_NE(a, b);
    // A find result of 0 means the name begins with this text.
    EXPECT_EQ(a.find("muraline-" + std::to_string(::getpid()) + "-"), 0u) << a;
    EXPECT_TRUE(handoff::IsValidSocketName(a));
    EXPECT_FALSE(handoff::IsValidSocketName(""));
    EXPECT_FALSE(handoff::IsValidSocketName("a/b"));
    EXPECT_FALSE(handoff::IsValidSocketName(std::string(101, 'a')));
}

TEST(RingSlots, AReceiverWithNoFreeSlotDropsTheOldestFrameAndCountsIt)
{
    handoff::RingSlots ring(4);
    EXPECT_EQ(ring.WriteSlot(), 0u);
    EXPECT_EQ(ring.Finish(), std::optional<std::uint32_t>(0));
    EXPECT_EQ(ring.Finish(), std::optional<std::uint32_t>(1));
    // Two with the reader: the third waits in its slot.
    EXPECT_EQ(ring.Finish(), std::nullopt);
    EXPECT_EQ(ring.WriteSlot(), 3u);
    EXPECT_EQ(ring.Dropped(), 0u);
    // The fourth finishes while the third still waits: the third (the oldest) is dropped.
    EXPECT_EQ(ring.Finish(), std::nullopt);
    EXPECT_EQ(ring.Dropped(), 1u);
    // The dropped frame's slot 2 is the next to be written: 0 and 1 are with the reader and 3
    // holds the waiting frame.
    EXPECT_EQ(ring.WriteSlot(), 2u);
    // The reader frees slot 0: the waiting frame (slot 3) is notified.
    EXPECT_EQ(ring.Freed(0), std::optional<std::uint32_t>(3));
    // Set to true beforehand, so that false can only have come from Freed. Slot 0 was already
    // given back, and freeing it twice must not announce anything.
    bool known = true;
    EXPECT_EQ(ring.Freed(0, &known), std::nullopt);
    EXPECT_FALSE(known);
    // Slots 1 and 3 are with the reader; the repeated Freed(0) did not lower the count.
    EXPECT_EQ(ring.InFlight(), 2u);
}

TEST(RingSlots, AReaderThatKeepsUpLosesNothing)
{
    handoff::RingSlots ring(4);
    for (int i = 0; i < 100; ++i) {
        const std::optional<std::uint32_t> slot = ring.Finish();
        ASSERT_TRUE(slot);
        // The slot goes back before the next frame finishes, so no frame has to wait and all
        // hundred are announced at once.
        ring.Freed(*slot);
    }
    EXPECT_EQ(ring.Dropped(), 0u);
}

} // namespace
