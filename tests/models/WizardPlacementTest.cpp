/*
 * Runs each device model's window placement on a numbered-word request and compares the resulting
 * record word by word, then checks how a result becomes a ScreenLayout. ComputeWindowPlacement
 * starts from the request's values, works out window sizes and grid, searches the model's output
 * sizes and records in the lowest bit of the Fit word whether one was large enough. LayoutFor
 * reads that bit: it gives a layout only for a result that fits, built on the model's preset for
 * the result's mode. The cases sit in one table that drives a parameterised test, while the flag
 * and the layout step have tests of their own.
 */
#include "models/WizardPlacement.h"

#include "ModelTestSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using ModelTest::MakeModel;
using namespace WizardPlacement;

namespace {

// Word numbers, as the wizard's record has them.
enum Word
{
    // The numbers are positions in the record's words array and must match it. W1 to Mode are
    // consecutive, which the loop in Request relies on; 17 and 28 to 58 have no name here but are
    // compared all the same.
    TotalW = 1,
    TotalH = 2,
    W1 = 3,
    W2 = 4,
    W3 = 5,
    W4 = 6,
    H1 = 7,
    H2 = 8,
    H3 = 9,
    H4 = 10,
    Index = 11,
    Rows = 12,
    Columns = 13,
    OutW = 14,
    OutH = 15,
    Mode = 16,
    Cards = 18,
    Arrangement = 19,
    Card1W = 20,
    Card2W = 21,
    Card3W = 22,
    Card4W = 23,
    Card1H = 24,
    Card2H = 25,
    Card3H = 26,
    Card4H = 27,
    Fit = 59,
};

using Words = std::map<int, int>;

struct PlacementCase
{
    // Becomes the last part of the test's name, so it must be unique and use only letters, digits
    // and underscores, as GoogleTest requires.
    const char* name;
    const char* model;
    Words request;
    Words expected; // the words to compare; every other word must come back as requested
};

// Every placement starts from a request whose outputs, grid and mode are 9s, so that a word the
// body leaves alone is told from one it sets.
WizardSettings Request(const Words& words)
{
    WizardSettings record;
    // Covers words 3 to 16. The requested totals, the card words and Fit lie outside this range
    // and keep their default unless a case sets them.
    for (int word = W1; word <= Mode; ++word) {
        record.words[std::size_t(word)] = 9;
    }
    // Applied after the 9s so that a case can give window sizes itself, as the ones with an
    // unknown card count or arrangement do with W1 and H1.
    for (const auto& [word, value] : words) {
        record.words[std::size_t(word)] = value;
    }
    return record;
}

// The search takes the first entry large enough, not the tightest: four 960 by 540 cards in
// columns make two windows of 960 by 1080 and get entry 11, 1600 by 1200, before 1920 by 1080 at
// 13 is reached. Cards side by side in one window add their widths and take the larger height: 700
// by 500 and 600 by 400 give 1300 by 500. The custom size, index 19, is accepted at 2600 * 1000 =
// 2600000 pixels and refused at 2601 * 1000.
const PlacementCase kCases[] = {
    {"301FirstFittingEntryInListOrder",
     "301",
     {{TotalW, 1300}, {TotalH, 1000}},
     {{Index, 5},
      {OutW, 1680},
      {OutH, 1050},
      {Rows, 1},
      {Columns, 1},
      {Mode, 1},
      {W1, 1300},
      {H1, 1000},
      {W2, 0},
      {H2, 0},
      {W3, 0},
      {H3, 0},
      {W4, 0},
      {H4, 0},
      {Fit, 1}}},
    {"301NothingFitsKeepsTheLastEntryTried",
     "301",
     {{TotalW, 2000}, {TotalH, 1300}},
     {{Index, 10}, {OutW, 1600}, {OutH, 1200}, {Fit, 0}}},
    {"713ListEntry",
     "713",
     {{TotalW, 1900}, {TotalH, 1000}},
     {{Index, 13},
      {OutW, 1920},
      {OutH, 1080},
      {Rows, 1},
      {Columns, 1},
      {Mode, 4},
      {W1, 1900},
      {H1, 1000},
      {W2, 0},
      {H2, 0},
      {W3, 0},
      {H3, 0},
      {W4, 0},
      {H4, 0},
      {Fit, 1}}},
    {"713CustomSizeWhenNoEntryFits",
     "713",
     {{TotalW, 3000}, {TotalH, 800}},
     {{Index, 19},
      {OutW, 3000},
      {OutH, 800},
      {Rows, 1},
      {Columns, 1},
      {Mode, 4},
      {W1, 3000},
      {H1, 800},
      {W2, 0},
      {H2, 0},
      {W3, 0},
      {H3, 0},
      {W4, 0},
      {H4, 0},
      {Fit, 1}}},
    {"713CustomAtItsPixelLimit",
     "713",
     {{TotalW, 2600}, {TotalH, 1000}},
     {{Index, 19},
      {OutW, 2600},
      {OutH, 1000},
      {Mode, 4},
      {Rows, 1},
      {Columns, 1},
      {W1, 2600},
      {H1, 1000},
      {W2, 0},
      {H2, 0},
      {W3, 0},
      {H3, 0},
      {W4, 0},
      {H4, 0},
      {Fit, 1}}},
    {"713CustomWidthAbove4095", "713", {{TotalW, 4096}, {TotalH, 600}}, {{Index, 18}, {Fit, 0}}},
    {"713CustomHeightAbove2000", "713", {{TotalW, 1000}, {TotalH, 2001}}, {{Index, 18}, {Fit, 0}}},
    {"713CustomPixelsAbove2600000",
     "713",
     {{TotalW, 2601}, {TotalH, 1000}},
     {{Index, 18}, {Fit, 0}}},
    {"3500AFirst13EntriesOnly", "3500A", {{TotalW, 1900}, {TotalH, 1000}}, {{Index, 12}, {Fit, 0}}},
    {"3500ANoCustomSize", "3500A", {{TotalW, 3000}, {TotalH, 800}}, {{Index, 12}, {Fit, 0}}},
    {"3500AFits",
     "3500A",
     {{TotalW, 1600}, {TotalH, 1000}},
     {{Index, 11},
      {OutW, 1600},
      {OutH, 1200},
      {Mode, 4},
      {Rows, 1},
      {Columns, 1},
      {W1, 1600},
      {H1, 1000},
      {W2, 0},
      {H2, 0},
      {W3, 0},
      {H3, 0},
      {W4, 0},
      {H4, 0},
      {Fit, 1}}},
    {"717TwoCardsStacked",
     "717",
     {{Cards, 2}, {Arrangement, 2}, {Card1W, 1920}, {Card1H, 1080}, {Card2W, 1920}, {Card2H, 1080}},
     {{Rows, 2},
      {Columns, 1},
      {Mode, 3},
      {Index, 13},
      {OutW, 1920},
      {OutH, 1080},
      {W1, 1920},
      {H1, 1080},
      {W2, 1920},
      {H2, 1080},
      {W3, 0},
      {H3, 0},
      {W4, 0},
      {H4, 0},
      {Fit, 1}}},
    {"717FourCardsInColumns",
     "717D",
     {{Cards, 4},
      {Arrangement, 4},
      {Card1W, 960},
      {Card1H, 540},
      {Card2W, 960},
      {Card2H, 540},
      {Card3W, 960},
      {Card3H, 540},
      {Card4W, 960},
      {Card4H, 540}},
     {{Rows, 1},
      {Columns, 2},
      {Mode, 1},
      {Index, 11},
      {OutW, 1600},
      {OutH, 1200},
      {W1, 960},
      {H1, 1080},
      {W2, 960},
      {H2, 1080},
      {W3, 0},
      {H3, 0},
      {W4, 0},
      {H4, 0},
      {Fit, 1}}},
    {"717ThreeCardsSecondPairWide",
     "717",
     {{Cards, 3},
      {Arrangement, 2},
      {Card1W, 800},
      {Card1H, 600},
      {Card2W, 700},
      {Card2H, 500},
      {Card3W, 600},
      {Card3H, 400}},
     {{Rows, 1},
      {Columns, 2},
      {Mode, 1},
      {Index, 6},
      {OutW, 1360},
      {OutH, 768},
      {W1, 800},
      {H1, 600},
      {W2, 1300},
      {H2, 500},
      {W3, 0},
      {H3, 0},
      {W4, 0},
      {H4, 0},
      {Fit, 1}}},
    {"717OneCardCustom",
     "717",
     {{Cards, 1}, {Card1W, 3000}, {Card1H, 800}},
     {{Rows, 1},
      {Columns, 1},
      {Mode, 4},
      {Index, 19},
      {OutW, 3000},
      {OutH, 800},
      {W1, 3000},
      {H1, 800},
      {W2, 0},
      {H2, 0},
      {W3, 0},
      {H3, 0},
      {W4, 0},
      {H4, 0},
      {Fit, 1}}},
    {"717UnknownCardCountKeepsTheRequest",
     "717",
     {{Cards, 5}, {W1, 1000}, {H1, 700}},
     {{Index, 0}, {OutW, 1024}, {OutH, 768}, {Fit, 1}}},
    {"717UnlistedArrangementKeepsGridAndOutputs",
     "717",
     {{Cards, 3}, {Arrangement, 7}, {W1, 1000}, {H1, 700}},
     {{W3, 0}, {H3, 0}, {W4, 0}, {H4, 0}, {Index, 0}, {OutW, 1024}, {OutH, 768}, {Fit, 1}}},
    {"408OneCardTallEntry",
     "408",
     {{Cards, 1}, {Card1W, 1000}, {Card1H, 1900}},
     {{Rows, 1},
      {Columns, 1},
      {Mode, 4},
      {Index, 1},
      {OutW, 1100},
      {OutH, 1920},
      {W1, 1000},
      {H1, 1900},
      {W2, 0},
      {H2, 0},
      {W3, 0},
      {H3, 0},
      {W4, 0},
      {H4, 0},
      {Fit, 1}}},
    {"408FourCardsStackedKeepOutputs",
     "408",
     {{Cards, 4}, {Arrangement, 2}, {W1, 1000}, {H1, 1000}, {W2, 500}, {H2, 500}},
     {{Rows, 1},
      {Columns, 2},
      {Mode, 1},
      {W3, 0},
      {H3, 0},
      {W4, 0},
      {H4, 0},
      {Index, 0},
      {OutW, 1920},
      {OutH, 1080},
      {Fit, 1}}},
    {"408NothingFits",
     "408",
     {{Cards, 2}, {Card1W, 2000}, {Card1H, 2000}},
     {{Rows, 1},
      {Columns, 2},
      {Mode, 1},
      {W1, 2000},
      {H1, 2000},
      {W2, 0},
      {H2, 0},
      {W3, 0},
      {H3, 0},
      {W4, 0},
      {H4, 0},
      {Index, 6},
      {Fit, 0}}},
    {"729OneCard",
     "729",
     {{Cards, 1}, {Card1W, 1920}, {Card1H, 1080}},
     {{Rows, 1},
      {Columns, 4},
      {Mode, 1},
      {Index, 13},
      {OutW, 1920},
      {OutH, 1080},
      {W1, 1920},
      {H1, 1080},
      {W2, 0},
      {H2, 0},
      {W3, 0},
      {H3, 0},
      {W4, 0},
      {H4, 0},
      {Fit, 1}}},
    {"729OneCardTooWide",
     "3150",
     {{Cards, 1}, {Card1W, 1921}, {Card1H, 1080}},
     {{Rows, 1},
      {Columns, 4},
      {Mode, 1},
      {Index, 13},
      {OutW, 1920},
      {OutH, 1080},
      {W1, 1921},
      {H1, 1080},
      {W2, 0},
      {H2, 0},
      {W3, 0},
      {H3, 0},
      {W4, 0},
      {H4, 0},
      {Fit, 0}}},
    {"727TwoCardsSquare",
     "727",
     {{Cards, 2}, {Arrangement, 2}, {Card1W, 1000}, {Card1H, 500}, {Card2W, 900}, {Card2H, 600}},
     {{Rows, 2},
      {Columns, 2},
      {Mode, 3},
      {Index, 12},
      {OutW, 1920},
      {OutH, 1080},
      {W1, 1000},
      {W2, 0},
      {W3, 900},
      {W4, 0},
      {H1, 500},
      {H2, 500},
      {H3, 600},
      {H4, 600},
      {Fit, 1}}},
    {"727NTwoCardsSideBySide",
     "727N",
     {{Cards, 2}, {Arrangement, 1}, {Card1W, 1000}, {Card1H, 500}, {Card2W, 900}, {Card2H, 600}},
     {{Rows, 1},
      {Columns, 4},
      {Mode, 1},
      {Index, 13},
      {OutW, 1920},
      {OutH, 1080},
      {W1, 1000},
      {W2, 900},
      {W3, 0},
      {W4, 0},
      {H1, 500},
      {H2, 600},
      {H3, 500},
      {H4, 500},
      {Fit, 1}}},
    {"412LTwoCardsStacked",
     "412L",
     {{Cards, 2}, {Arrangement, 2}, {Card1W, 1000}, {Card1H, 600}, {Card2W, 1200}, {Card2H, 700}},
     {{Rows, 4},
      {Columns, 1},
      {Mode, 2},
      {W1, 1000},
      {W2, 1000},
      {W3, 1200},
      {W4, 1000},
      {H1, 600},
      {H2, 0},
      {H3, 700},
      {H4, 0},
      {Index, 0},
      {OutW, 1536},
      {OutH, 1536},
      {Fit, 1}}},
    {"412LNothingFitsKeepsTheLastEntry",
     "412L",
     {{Cards, 1}, {Card1W, 4100}, {Card1H, 500}},
     {{Rows, 1},
      {Columns, 4},
      {Mode, 1},
      {W1, 4100},
      {W2, 0},
      {W3, 0},
      {W4, 0},
      {H1, 500},
      {H2, 0},
      {H3, 0},
      {H4, 0},
      {Index, 14},
      {OutW, 4000},
      {OutH, 610},
      {Fit, 0}}},
    {"402CopiesTheRequest", "402", {{TotalW, 100}, {Cards, 1}, {Card1W, 5}}, {{Fit, 0}}},
    {"313CopiesTheRequest", "313", {{TotalW, 100}}, {{Fit, 0}}},
};

// Carries no state; the fixture exists so that the table rows can be passed in as parameters.
class WizardPlacementTest : public testing::TestWithParam<PlacementCase>
{};

} // namespace

TEST_P(WizardPlacementTest, PlacesTheOutputs)
{
    const PlacementCase& c = GetParam();
    const WizardSettings request = Request(c.request);
    // A fresh record, so any word that matches the request without being set by the placement must
    // have been copied over from it.
    WizardSettings result;
    MakeModel(c.model)->ComputeWindowPlacement(result, request);
    // Goes through words 0 to 59, so the unnamed ones are compared too and Fit is the last.
    for (int word = 0; word < 60; ++word) {
        // A word missing from the expected map is still checked, against the request. When nothing
        // fits, this tells the models apart: "713CustomWidthAbove4095" lists no output size, so
        // OutW and OutH must still be 9, while "301NothingFitsKeepsTheLastEntryTried" expects the
        // 1600 by 1200 of its last entry.
        const auto expected = c.expected.find(word);
        const int want =
            expected != c.expected.end() ? expected->second : request.words[std::size_t(word)];
        EXPECT_EQ(result.words[std::size_t(word)], want) << "word " << word;
    }
}

INSTANTIATE_TEST_SUITE_P(Bodies, WizardPlacementTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<PlacementCase>& row) {
                             // Without this function GoogleTest would number the rows, and a
                             // failure would not say which case it belongs to.
                             return std::string(row.param.name);
                         });

// The flag tells of this placement alone: a request that still carries an earlier run's flag and
// does not fit comes back without it; the rest of its word stays.
TEST(WizardPlacementFlagTest, AnEarlierFitIsNotCarriedIntoARunThatDoesNotFit)
{
    WizardSettings request = Request({{TotalW, 1900}, {TotalH, 1000}});
    // Sets the fit bit together with two higher bits, so the test can tell clearing one bit from
    // overwriting the whole word.
    request.words[Fit] = 0x1201;
    WizardSettings result;
    MakeModel("3500A")->ComputeWindowPlacement(result, request);
    // 1900 by 1000 is too wide for the entries this model tries, so bit 0 is cleared: 0x1201
    // becomes 0x1200.
    EXPECT_FALSE(Fits(result));
    EXPECT_EQ(result.words[Fit], 0x1200);

    // 1600 by 1000 fits this model. The request still holds 0x1201, and the same value must come
    // back with the higher bits untouched.
    request.words[TotalW] = 1600;
    MakeModel("3500A")->ComputeWindowPlacement(result, request);
    EXPECT_TRUE(Fits(result));
    EXPECT_EQ(result.words[Fit], 0x1201);
}

TEST(WizardPlacementLayoutTest, AFittingResultGivesItsPresetWithTheResultsSizes)
{
    const std::unique_ptr<DeviceType_State> model = MakeModel("729");
    WizardSettings result;
    // Two cards side by side, the second smaller than the first, so that a cell given the wrong
    // card's size is noticed.
    model->ComputeWindowPlacement(result, Request({{TotalW, 3840},
                                                   {TotalH, 1080},
                                                   {Cards, 2},
                                                   {Arrangement, 1},
                                                   {Card1W, 1920},
                                                   {Card1H, 1080},
                                                   {Card2W, 1900},
                                                   {Card2H, 1000}}));
    const std::optional<ScreenLayout> layout = LayoutFor(*model, result);
    // Ends the test here if there is no layout, since the lines below dereference the optional.
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->modeId, 1);
    EXPECT_EQ(layout->rows, 1);
    EXPECT_EQ(layout->columns, 4);
    EXPECT_EQ(layout->resolutionIndex, 13);
    EXPECT_EQ(layout->cellWidth, 1920);
    EXPECT_EQ(layout->cellHeight, 1080);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments. The placement sets up four columns for two cards, so the last two cells have
    // width 0.
    EXPECT_EQ((std::array{layout->cellWidthTexts[0], layout->cellWidthTexts[1],
                          layout->cellWidthTexts[2], layout->cellWidthTexts[3]}),
              (std::array<QString, 4>{"1920", "1900", "0", "0"}));
    // The two unused cells have no width but still take the first card's height, 1080.
    EXPECT_EQ((std::array{layout->cellHeightTexts[0], layout->cellHeightTexts[1],
                          layout->cellHeightTexts[2], layout->cellHeightTexts[3]}),
              (std::array<QString, 4>{"1080", "1000", "1080", "1080"}));
    // The total is the requested 3840, not the sum of the cell widths, which would be 1920 + 1900
    // = 3820.
    EXPECT_EQ(layout->totalWidthText, QLatin1String("3840"));
    EXPECT_EQ(layout->totalHeightText, QLatin1String("1080"));
    // The preset's own values stay where the result says nothing.
    ScreenLayout preset;
    // The result's mode is 1, so this preset is the one the layout was built on. The result has
    // sizes for four cells only, which makes cell 4 the first that must still hold the preset's
    // text.
    model->GetLayoutPreset1(preset);
    EXPECT_EQ(layout->maxWindows, preset.maxWindows);
    EXPECT_EQ(layout->cellWidthTexts[4], preset.cellWidthTexts[4]);

    // A mode beyond 4 takes the layout of that mode.
    result.words[Mode] = 6;
    // Only the mode word was changed by hand; the fit bit from the placement above is still set,
    // and without it there would be no layout to read the mode from.
    EXPECT_EQ(LayoutFor(*model, result)->modeId, 6);
}

TEST(WizardPlacementLayoutTest, AResultThatDoesNotFitChangesNothing)
{
    const std::unique_ptr<DeviceType_State> model = MakeModel("729");
    WizardSettings result;
    // One pixel wider than the 1920 by 1080 output, the smallest step that makes the card too
    // wide.
    model->ComputeWindowPlacement(result, Request({{Cards, 1}, {Card1W, 1921}, {Card1H, 1080}}));
    // An empty optional is the whole answer for a result that does not fit, so the caller has no
    // half-filled layout to apply and must check before using it.
    EXPECT_FALSE(LayoutFor(*model, result));
    // Compares the characters, not the pointers, so a change to even one letter of this text fails
    // here.
    EXPECT_STREQ(kNoFitText, "NSPScreenParamsText");
}
