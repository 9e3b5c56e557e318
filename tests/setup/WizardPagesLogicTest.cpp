/*
 * Checks the wizard's card, source and save pages and the table that orders the pages, again as
 * functions on a WizardSettings record. Card sizes are parsed, the missing sizes of a four-card
 * wall derived, and CardParams::Next tests them against the model's limits before storing totals
 * and output groups. PresetSources::Next later reads those totals to place the windows, so the
 * card step has to come first. WizardFlow's Next and Back work from the entries alone. What a
 * refusal leaves in the record differs by page, and the tests fix it for each.
 */
#include "WizardRects.h"
#include "models/WizardPlacement.h"
#include "models/WizardRecord.h"
#include "setup/CardParams.h"
#include "setup/PresetSources.h"
#include "setup/SaveTargets.h"
#include "setup/WizardFlow.h"

#include <gtest/gtest.h>

namespace {

using namespace WizardFlow;

// Sizes left out of a braced list become 0, so a row names just the cards it uses. The card count
// passed to CardParams::Next says how many of the four are looked at.
CardParams::Cards Cards(std::array<int, 4> width, std::array<int, 4> height)
{
    return CardParams::Cards{width, height};
}

// Maps null to "", so an outcome without a message can be compared as a string.
std::string Message(const char* message)
{
    return message ? message : "";
}

// An accepted screen also shows the model's branch: model 10 goes on to kSource1, model 4 to
// kWindowCount2, and models 0 and 5 to kWindowCount3.
TEST(WizardCardLimits, ScreensAreAcceptedOrRefusedByModel)
{
    struct Case
    {
        ModelCode model;
        int cardCount;
        int layout;
        CardParams::Cards cards;
        int next;
        const char* message;
    };
    // One card of model 0 may have 2600000 pixels: 2000 x 1300 is exactly that and 2001 x 1300 is
    // 2601300. A card of 4096 x 200 has few pixels but is refused for its width. Model 10 is held
    // to 1920 x 1200 for the whole screen, so two stacked cards of 600 fit and 600 + 601 does not.
    // Model 5 checks two cards one by one. In the last two rows 2600 x 1001 is 2602600 pixels,
    // while 2600 x 1000 is just on the limit.
    const Case cases[] = {
        {0, 1, 1, Cards({2000}, {1300}), kWindowCount3, nullptr}, // 2600000 exactly
        {0, 1, 1, Cards({2001}, {1300}), -1, "NavNotSupportScreenParamText"},
        {0, 1, 1, Cards({4096}, {200}), -1, "NavNotSupportScreenParamText"},
        {10, 1, 1, Cards({4096}, {200}), -1, "NavNotSupportScreenParamText"},
        {10, 1, 1, Cards({1921}, {1080}), -1, "NavNotSupportScreenParamText"},
        {10, 1, 1, Cards({1920}, {1080}), kSource1, nullptr},
        {4, 1, 1, Cards({1920}, {1080}), kWindowCount2, nullptr},
        {10, 2, 2, Cards({960, 960}, {600, 600}), kSource1, nullptr},
        {10, 2, 2, Cards({960, 960}, {600, 601}), -1, "NavNotSupportScreenParamText"},
        // side by side 3840 x 1080: too large as a whole, not card by card
        {4, 2, 1, Cards({1920, 1920}, {1080, 1080}), -1, "NavNotSupportScreenParamText"},
        {5, 2, 1, Cards({1920, 1920}, {1080, 1080}), kWindowCount3, nullptr},
        {5, 2, 1, Cards({1920, 2001}, {1080, 1300}), -1, "NavNotSupportScreenParamText"},
        {0, 2, 1, Cards({4000, 4000}, {2000, 2000}), kWindowCount3, nullptr}, // no limit
        {5, 1, 1, Cards({0}, {1080}), -1, "NavSendCardParamText"},
        {5, 2, 1, Cards({1920, 0}, {1080, 1080}), -1, "NavSendCardParamText"},
        {5, 1, 1, Cards({-4}, {1080}), -1, "NavSendCardParamText"},
        // four cards in two rows: groups 2000 x 1000 and 1000 x 1000
        {5, 4, 3, Cards({1000, 1000, 1500, 500}, {1000, 1000, 1000, 1000}), kWindowCount3, nullptr},
        // groups 2600 x 100 and 100 x 1001: each fits, the widest by the tallest does not
        {5, 4, 1, Cards({1300, 1300, 50, 50}, {100, 1, 1001, 1}), -1,
         "NavNotSupportScreenParamText"},
        {5, 4, 1, Cards({1300, 1300, 50, 50}, {100, 1, 1000, 1}), kWindowCount3, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "model " << c.model << ", " << c.cardCount << " cards "
                                        << c.cards.width[0] << "x" << c.cards.height[0]);
        WizardSettings record = WizardRecord::Defaults();
        // The arrangement is read from the record, not passed in, so it has to be stored before
        // the call. For two cards 1 means side by side and 2 means stacked, which decides whether
        // widths or heights are added up.
        record.words[WizardPlacement::kArrangement] = c.layout;
        const CardParams::Outcome outcome = CardParams::Next(record, c.model, c.cardCount, c.cards);
        EXPECT_EQ(outcome.next, c.next);
        EXPECT_EQ(Message(outcome.message), Message(c.message));
    }
}

// The two kinds of refusal differ. A zero size is caught before anything is written, while the
// limit check comes after the sizes are stored. Code that runs after a refusal must not take the
// record as unchanged.
TEST(WizardCardLimits, AZeroSizeStoresNothingATooLargeScreenIsStoredWithItsFlags)
{
    WizardSettings record = WizardRecord::Defaults();
    record.words[WizardPlacement::kTotalWidth] = 1920;
    record.words[WizardPlacement::kTotalHeight] = 1080;
    // Both flags are cleared first, as the defaults have them set and a flag left over would look
    // like one set by the call.
    WizardRecord::SetByte(record, WizardRecord::kFlagsWord, WizardRecord::kWidthChangedByte, 0);
    WizardRecord::SetByte(record, WizardRecord::kFlagsWord, WizardRecord::kHeightChangedByte, 0);
    const WizardSettings before = record;

    // The height differs from the stored one, yet it must not get through: one zero among the
    // sizes stops the whole entry.
    CardParams::Next(record, 0, 1, Cards({0}, {2300}));
    EXPECT_EQ(record.words, before.words);

    // Same width, another height: only the height is marked as changed, and the refused screen
    // stays stored so that the page shows what was typed.
    EXPECT_EQ(CardParams::Next(record, 0, 1, Cards({1920}, {2300})).next, -1);
    // 1920 x 2300 is 4416000 pixels, over the limit, and the new height is still in both the
    // card's and the total's word.
    EXPECT_EQ(record.words[WizardPlacement::kFirstCardHeight], 2300);
    EXPECT_EQ(record.words[WizardPlacement::kTotalHeight], 2300);
    EXPECT_EQ(WizardRecord::Byte(record, 0, WizardRecord::kWidthChangedByte), 0);
    EXPECT_EQ(WizardRecord::Byte(record, 0, WizardRecord::kHeightChangedByte), 1);
}

// The result has three meanings: 1 to 65535 is a size, 0 is text that is no positive whole number,
// and 65536 is a number too large. The last is kept apart from 0 so that the page can name the
// limit instead of asking for a number. Huge input stops at 65536 and does not overflow.
TEST(WizardCardLimits, TypedSizesAreCheckedWhole)
{
    const std::pair<const char*, int> cases[] = {
        {"1920", 1920},
        {"1", 1},
        {"65535", 65535},
        {"12a", 0},
        {"a12", 0},
        {"0", 0},
        {"-5", 0},
        {"", 0},
        {" 12", 0},
        {"65536", 65536},
        {"99999999999", 65536},
        {"-99999999999", 0},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(CardParams::ParseSize(text), value) << '"' << text << '"';
}

// With two rows the operator enters three widths and the fourth follows, because both rows must be
// equally wide: 1000 + 1000 - 1500 = 500. If card 3 already fills the row, 0 is left.
TEST(WizardCardLimits, FourCardsDeriveTheLastCardAndFillTheGroups)
{
    EXPECT_EQ(CardParams::DerivedWidth(Cards({1000, 1000, 1500}, {})), 500);
    EXPECT_EQ(CardParams::DerivedWidth(Cards({1000, 1000, 2000}, {})), 0);

    // Two columns: cards 1 and 3 on the left (500 + 750), card 2 of 300 leaves 950 for card 4.
    CardParams::Cards cards = Cards({600, 700, 600, 700}, {500, 300, 750, 0});
    // Both columns must be equally high, so card 4 gets 500 + 750 - 300 = 950. It is filled in
    // before CardParams::Next, which takes the cards as they are given and would otherwise see a
    // height of 0.
    cards.height[3] = CardParams::DerivedHeight(cards);
    EXPECT_EQ(cards.height[3], 950);

    WizardSettings record = WizardRecord::Defaults();
    record.words[WizardPlacement::kArrangement] = 4;
    // A leftover in an output the two columns do not use. The call has to reset it to 0, or an
    // earlier arrangement would leave a fourth output behind.
    record.words[WizardPlacement::kFirstOutputWidth + 3] = 77;
    EXPECT_EQ(CardParams::Next(record, 5, 4, cards).next, kWindowCount3);
    // The columns stand side by side, so the widths add up to 600 + 700 = 1300, and the height is
    // that of one column, 500 + 750 = 1250.
    EXPECT_EQ(record.words[WizardPlacement::kTotalWidth], 1300);
    EXPECT_EQ(record.words[WizardPlacement::kTotalHeight], 1250);
    const auto group = [&](int first, int index) {
        return record.words[static_cast<std::size_t>(first + index)];
    };
    // Each column is one output group: cards 1 and 3 give 600 x 1250, cards 2 and 4 give 700 x
    // 1250.
    EXPECT_EQ(group(WizardPlacement::kFirstOutputWidth, 0), 600);
    EXPECT_EQ(group(WizardPlacement::kFirstOutputHeight, 0), 1250);
    EXPECT_EQ(group(WizardPlacement::kFirstOutputWidth, 1), 700);
    EXPECT_EQ(group(WizardPlacement::kFirstOutputHeight, 1), 1250);
    EXPECT_EQ(group(WizardPlacement::kFirstOutputWidth, 3), 0);
}

// Next and Back get the page and the operator's entries and keep no history, so the way back is
// worked out again from the same entries. A change to a branch in one of them needs the matching
// change in the other.
TEST(WizardFlowTable, WhichPageFollowsWhichForEachModelBranch)
{
    struct Case
    {
        int page;
        Entries entries; // model, cards, windows, window layout
        int next;
        int back;
    };
    // Models 4, 7 and 8 go from the card sizes to kWindowCount2, models 0, 5, 6 and 9 to
    // kWindowCount3. Model 10 goes straight to kSource1 with one or two cards, but to
    // kWindowCount3 with four. Three cards lead nowhere for model 5. Going back from a source page
    // depends on the layout: 1 and 2 return to the sizes, 3 and 4 to the layout page, as they
    // skipped the sizes.
    const Case cases[] = {
        {kCardCount, {0, 1, 1, 1}, kCardParams1, kNone},
        {kCardCount, {0, 2, 1, 1}, kCardLayout2, kNone},
        {kCardCount, {5, 3, 1, 1}, kNone, kNone},
        {kCardCount, {5, 4, 1, 1}, kCardLayout4, kNone},
        {kCardLayout2, {0, 2, 1, 1}, kCardParams2, kCardCount},
        {kCardLayout4, {5, 4, 1, 1}, kCardParams4, kCardCount},
        {kCardParams1, {10, 1, 1, 1}, kSource1, kCardCount},
        {kCardParams2, {10, 2, 1, 1}, kSource1, kCardLayout2},
        {kCardParams4, {10, 4, 1, 1}, kWindowCount3, kCardLayout4},
        {kCardParams1, {4, 1, 1, 1}, kWindowCount2, kCardCount},
        {kCardParams2, {7, 2, 1, 1}, kWindowCount2, kCardLayout2},
        {kCardParams1, {8, 1, 1, 1}, kWindowCount2, kCardCount},
        {kCardParams1, {5, 1, 1, 1}, kWindowCount3, kCardCount},
        {kCardParams3, {0, 3, 1, 1}, kWindowCount3, kCardLayout3},
        {kCardParams1, {9, 1, 1, 1}, kWindowCount3, kCardCount},
        {kCardParams2, {6, 2, 1, 1}, kWindowCount3, kCardLayout2},
        {kWindowCount2, {8, 1, 2, 1}, kWindowLayout, kCardParams1},
        {kWindowCount3, {0, 3, 1, 1}, kSource1, kCardParams3},
        {kWindowLayout, {7, 1, 3, 1}, kWindowSizes3, kWindowCount2},
        {kWindowLayout, {8, 1, 2, 3}, kSource2, kWindowCount2},
        {kWindowSizes2, {4, 1, 2, 2}, kSource2, kWindowLayout},
        {kWindowsByHand2, {4, 1, 2, 0}, kSave, kWindowLayout},
        {kSource3, {5, 1, 3, 2}, kSave, kWindowSizes3},
        {kSource3, {5, 1, 3, 3}, kSave, kWindowLayout},
        {kWindowCount2, {4, 2, 1, 1}, kSource1, kCardParams2},
        {kWindowCount3, {5, 4, 2, 1}, kWindowLayout, kCardParams4},
        {kWindowLayout, {4, 1, 2, 0}, kWindowsByHand2, kWindowCount2},
        {kWindowLayout, {5, 1, 2, 2}, kWindowSizes2, kWindowCount3},
        {kWindowLayout, {5, 1, 3, 4}, kSource3, kWindowCount3},
        {kWindowSizes3, {5, 1, 3, 1}, kSource3, kWindowLayout},
        {kSource1, {10, 2, 1, 1}, kSave, kCardParams2},
        {kSource1, {10, 1, 1, 1}, kSave, kCardParams1},
        {kSource1, {7, 1, 1, 1}, kSave, kWindowCount2},
        {kSource1, {0, 1, 1, 1}, kSave, kWindowCount3},
        {kSource2, {0, 1, 2, 1}, kSave, kWindowSizes2},
        {kSource2, {0, 1, 2, 3}, kSave, kWindowLayout},
        {kWindowsByHand3, {0, 1, 3, 0}, kSave, kWindowLayout},
        {kSave, {10, 1, 3, 0}, kNone, kSource1}, // model 10 never asks for a window count
        {kSave, {7, 1, 2, 1}, kNone, kSource2},
        {kSave, {7, 1, 2, 0}, kNone, kWindowsByHand2},
        {kSave, {5, 1, 3, 4}, kNone, kSource3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "page " << c.page << ", model " << c.entries.model);
        EXPECT_EQ(Next(c.page, c.entries), c.next);
        EXPECT_EQ(Back(c.page, c.entries), c.back);
    }
}

// Layout 3 uses a 4:3 box and layout 4 a 16:9 one, turned upright on a tall screen. Two windows
// put the box in the middle over a full-screen window. Three put it first and split the rest
// between the other two.
TEST(WizardPresetSources, CentredBoxesFitTheScreenOrAreRefused)
{
    struct Case
    {
        int width, height, windows, layout;
        std::array<int, 12> rects; // windows 1 to 3: left, top, right, bottom
        const char* message;
    };
    // Divisions drop the fraction. On 3000 x 1000 the 4:3 box is 1000 * 4 / 3 = 1333 wide, starts
    // at (3000 - 1333) / 2 = 833 and ends at 2166. On 4000 x 1000 the 16:9 box ends at 1777 and
    // the rest is halved at height 500. A square 1024 screen would need a box of 1365, which does
    // not fit, so it is refused.
    const Case cases[] = {
        {3000, 1000, 2, 3, {0, 0, 3000, 1000, 833, 0, 2166, 1000}, nullptr},
        {3000, 1000, 2, 4, {0, 0, 3000, 1000, 611, 0, 2388, 1000}, nullptr},
        {1080, 1920, 2, 4, {0, 0, 1080, 1920, 0, 0, 1080, 1920}, nullptr},
        {1000, 3000, 2, 3, {0, 0, 1000, 3000, 0, 833, 1000, 2166}, nullptr},
        {4000, 1000, 3, 4, {0, 0, 1777, 1000, 1777, 0, 4000, 500, 1777, 500, 4000, 1000}, nullptr},
        {1000, 2000, 3, 3, {0, 0, 1000, 1333, 0, 1333, 500, 2000, 500, 1333, 1000, 2000}, nullptr},
        {1920, 1080, 3, 3, {0, 0, 1440, 1080, 1440, 0, 1920, 540, 1440, 540, 1920, 1080}, nullptr},
        {1920, 1080, 2, 4, {0, 0, 1920, 1080, 0, 0, 1920, 1080}, nullptr},
        {1024, 1024, 2, 3, {}, "NavSendCardLayoutText"},
        {1024, 1024, 3, 4, {}, "NavSendCardLayoutText"},
        {1024, 1024, 3, 1, {}, nullptr}, // the size page placed them
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << ", " << c.windows
                                        << " windows, layout " << c.layout);
        WizardSettings record;
        record.words[WizardPlacement::kTotalWidth] = c.width;
        record.words[WizardPlacement::kTotalHeight] = c.height;
        record.words[WizardRecord::kWindowLayout] = c.layout;
        // The selections are list indexes from 0 and the last argument is the length of the list,
        // so 4 is the last valid choice out of 5.
        const auto outcome = PresetSources::Next(record, c.windows, {2, 0, 4}, 5);
        EXPECT_EQ(outcome.next, c.message ? -1 : kSave);
        EXPECT_EQ(Message(outcome.message), Message(c.message));
        EXPECT_EQ(Rects(record), c.rects);
        // the sources are stored also when the box is refused
        EXPECT_EQ(record.words[WizardRecord::kFirstWindowSource], 3);
        EXPECT_EQ(record.words[WizardRecord::kFirstWindowSource + 1], 1);
    }
}

// The number of windows passed in wins over the count in the record. A count of 3 left standing
// would make later steps treat two unused windows as real.
TEST(WizardPresetSources, OneWindowCoversTheScreenAndResetsAStaleCount)
{
    WizardSettings record = WizardRecord::Defaults();
    record.words[WizardPlacement::kTotalWidth] = 1920;
    record.words[WizardPlacement::kTotalHeight] = 1080;
    record.words[WizardRecord::kWindowCount] = 3; // left by a run of another model
    WizardRecord::SetWindowRect(record, 2, 1, 2, 3, 4);

    EXPECT_EQ(PresetSources::Next(record, 1, {0, 0, 0}, 1).next, kSave);
    EXPECT_EQ(record.words[WizardRecord::kWindowCount], 1);
    EXPECT_EQ(record.words[WizardRecord::kFirstWindowSource], 1);
    // Elements 2 and 3 are the first window's right and bottom edge, which must be the screen's
    // full size.
    EXPECT_EQ(Rects(record)[2], 1920);
    EXPECT_EQ(Rects(record)[3], 1080);

    // A selection outside the list stores nothing.
    const WizardSettings before = record;
    // With a list of one entry, index 1 is already past the end and -1 means nothing is selected.
    // A window count of 4 is refused in the same way.
    EXPECT_EQ(PresetSources::Next(record, 1, {1, 0, 0}, 1).next, -1);
    EXPECT_EQ(PresetSources::Next(record, 1, {-1, 0, 0}, 1).next, -1);
    EXPECT_EQ(PresetSources::Next(record, 4, {0, 0, 0}, 1).next, -1);
    EXPECT_EQ(record.words, before.words);
}

// The list position is turned into a command by adding it to 33065, and 33077 is the last one. The
// list may therefore never have more than 13 entries, however many groups there are.
TEST(WizardSaveTargets, TheListNeverNamesACommandPastTheLastSave)
{
    // Stands in for the real captions. The blank after "File" is there because the entry's number
    // is appended to the text, while the first group is a single entry without a number.
    const auto text = [](int group) {
        return group == 1 ? QString("Mode") : QString("File ");
    };
    // The first group gives one entry and each later one 6 for model 10 or 12 for the others: 1 +
    // 6 = 7 and 1 + 12 = 13. Three groups would make 25 for model 5 and nine would make 49 for
    // model 10, and both are cut to 13.
    const QStringList model10 = SaveTargets::Entries(2, text, 10);
    EXPECT_EQ(model10.size(), 7);
    EXPECT_EQ(model10.first(), "Mode");
    EXPECT_EQ(model10.last(), "File 6");
    const QStringList others = SaveTargets::Entries(2, text, 5);
    EXPECT_EQ(others.size(), 13);
    EXPECT_EQ(others.last(), "File 12");
    EXPECT_EQ(SaveTargets::Entries(3, text, 5).size(), 13);
    EXPECT_EQ(SaveTargets::Entries(9, text, 10).size(), 13);
    EXPECT_TRUE(SaveTargets::Entries(0, text, 5).isEmpty());

    EXPECT_EQ(SaveTargets::CommandFor(0), 33065);
    EXPECT_EQ(SaveTargets::CommandFor(12), 33077);
    // The first position past the list and the -1 of an empty selection give no command at all,
    // rather than a number outside the save range.
    EXPECT_EQ(SaveTargets::CommandFor(13), std::nullopt);
    EXPECT_EQ(SaveTargets::CommandFor(-1), std::nullopt);
}

// The other tests build on these defaults through WizardRecord::Defaults, so a changed value here
// can shift their results too.
TEST(WizardRecordDefaults, AFreshConsoleStartsWithOneCardAndOneWindow)
{
    const WizardSettings record = WizardRecord::Defaults();
    // With the change flags set from the start, the size page offers halves or thirds on the first
    // run instead of rectangles nobody has entered yet.
    EXPECT_EQ(record.words[0], 0x00010100); // both change flags, connected
    // Looks at the fourth card and the third window on purpose: entries beyond the one card and
    // one window in use are filled as well, so raising a count later finds usable values.
    EXPECT_EQ(record.words[WizardPlacement::kFirstCardWidth + 3], 1280);
    EXPECT_EQ(record.words[WizardPlacement::kFirstCardHeight], 1024);
    EXPECT_EQ(record.words[WizardRecord::kFirstWindowSource + 2], 1);
    EXPECT_EQ(record.words[WizardRecord::kWindowLayout], 1);
    EXPECT_EQ(record.words[WizardRecord::kSaveTarget], 1);
    EXPECT_EQ(record.words[WizardPlacement::kFitWord], 0);
}

} // namespace
