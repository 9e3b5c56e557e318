/*
 * Next validates the typed card sizes, stores them in the wizard record, derives the whole screen
 * from them and then tests that screen against the model's limits. The limit tests read the total
 * size back from the record, and the four-card test writes the group sizes as it goes, so storing
 * has to come before testing. A screen refused as too large therefore leaves its sizes in the
 * record, while a size refused as zero or above kMaxTypedSize leaves the record untouched.
 */
#include "setup/CardParams.h"

#include "models/WizardPlacement.h"
#include "models/WizardRecord.h"
#include "setup/WizardFlow.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace CardParams {
namespace {

constexpr int kMaxWidth = 4095;
constexpr int kMaxHeight = 2000;
constexpr std::int64_t kMaxArea = 2600000;
constexpr int kMaxWidth301 = 1920;
constexpr int kMaxHeight301 = 1200;
constexpr ModelCode kModel301 = 10;

bool BeyondLimits(int width, int height)
{
    // Values equal to a limit pass. The area is usually the tighter bound: 1920 by 1354 (2,599,680
    // pixels) passes, 1920 by 1355 (2,601,600) does not.
    return width > kMaxWidth || height > kMaxHeight ||
           static_cast<std::int64_t>(width) * height > kMaxArea;
}

bool Beyond301(int width, int height)
{
    // No area test is needed: the largest screen allowed here has 2,304,000 pixels, already below
    // kMaxArea.
    return width > kMaxWidth301 || height > kMaxHeight301;
}

// The refusal of a screen beyond the model's limits, naming them.
Outcome TooLarge(ModelCode model)
{
    const bool is301 = model == kModel301;
    const int width = is301 ? kMaxWidth301 : kMaxWidth;
    const int height = is301 ? kMaxHeight301 : kMaxHeight;
    const std::int64_t area = is301 ? std::int64_t{kMaxWidth301} * kMaxHeight301 : kMaxArea;
    return {-1,
            kTooLargeText,
            {QString::number(width), QString::number(height), QString::number(area)}};
}

int& Word(WizardSettings& record, int word)
{
    return record.words[static_cast<std::size_t>(word)];
}

// The two groups of four cards, stored into the group sizes, tested as one wall.
bool GroupsBeyondLimits(WizardSettings& record, int layout, const Cards& c)
{
    using namespace WizardPlacement;
    const auto setGroups = [&](int w1, int h1, int w2, int h2) {
        Word(record, kFirstOutputWidth) = w1;
        Word(record, kFirstOutputHeight) = h1;
        Word(record, kFirstOutputWidth + 1) = w2;
        Word(record, kFirstOutputHeight + 1) = h2;
    };
    // Layouts 3 and 4 make the same screen but split it differently, by rows and by columns. Four
    // cards of 1000 by 600 give two groups of 2000 by 600 in layout 3 and two of 1000 by 1200 in
    // layout 4.
    if (layout == 1 || layout == 3)
        setGroups(c.width[0] + c.width[1], c.height[0], c.width[2] + c.width[3], c.height[2]);
    else if (layout == 2)
        setGroups(c.width[0], c.height[0] + c.height[1], c.width[2], c.height[2] + c.height[3]);
    else if (layout == 4)
        setGroups(c.width[0], c.height[0] + c.height[2], c.width[1], c.height[1] + c.height[3]);
    // Only two groups are in use; the other two are zeroed so that sizes left in the record cannot
    // enter the maximum below.
    for (int group = 2; group < 4; ++group) {
        Word(record, kFirstOutputWidth + group) = 0;
        Word(record, kFirstOutputHeight + group) = 0;
    }
    // The widest and the tallest may come from different groups: 2000 by 500 and 1000 by 1500 are
    // tested as 2000 by 1500, which is 3,000,000 pixels and too large, though each group alone
    // would fit.
    int widest = 0;
    int tallest = 0;
    for (int group = 0; group < 4; ++group) {
        widest = std::max(widest, Word(record, kFirstOutputWidth + group));
        tallest = std::max(tallest, Word(record, kFirstOutputHeight + group));
    }
    return BeyondLimits(widest, tallest);
}

// What is measured depends on the card count and the model: the whole screen, each card, or the
// groups. It relies on Next having stored the total size already, and for four cards it changes
// the record.
bool ScreenBeyondLimits(WizardSettings& record, ModelCode model, int cardCount, int layout,
                        const Cards& cards)
{
    const int width = Word(record, WizardPlacement::kTotalWidth);
    const int height = Word(record, WizardPlacement::kTotalHeight);
    switch (cardCount) {
    case 1:
        return model == kModel301 ? Beyond301(width, height) : BeyondLimits(width, height);
    case 2:
        if (model == kModel301)
            return Beyond301(width, height);
        if (model == 4 || model == 8)
            return BeyondLimits(width, height);
        // Each card is tested by itself. Two cards of 1920 by 1080 side by side pass here, while
        // models 4 and 8 refuse the same 3840 by 1080 screen for its 4,147,200 pixels.
        if (model == 5 || model == 7)
            return BeyondLimits(cards.width[0], cards.height[0]) ||
                   BeyondLimits(cards.width[1], cards.height[1]);
        return false;
    case 4:
        return GroupsBeyondLimits(record, layout, cards);
    default:
        return false;
    }
}

int PageOf(int cardCount)
{
    constexpr std::array kPages = {WizardFlow::kCardParams1, WizardFlow::kCardParams2,
                                   WizardFlow::kCardParams3, WizardFlow::kCardParams4};
    // Next has already turned away counts outside 1 to 4, which keeps this index in range.
    return kPages[static_cast<std::size_t>(cardCount - 1)];
}

} // namespace

int ParseSize(std::string_view text)
{
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // This comes before the overflow test, so an overlong number with a trailing letter gives 0
    // and not the too-large value.
    if (text.empty() || stop != end)
        return 0;
    // On overflow from_chars leaves value unchanged, so the sign has to be read from the text
    // itself.
    if (error == std::errc::result_out_of_range)
        return text.front() == '-' ? 0 : kMaxTypedSize + 1;
    if (error != std::errc{} || value <= 0)
        return 0;
    return std::min(value, kMaxTypedSize + 1);
}

// Only the first row gives the width and only the first column the height; whether the other cards
// line up is not checked. Cards of 1920 by 1080 and 1280 by 720 in layout 1 make 3200 by 1080.
std::optional<std::pair<int, int>> ScreenSize(int cardCount, int layout, const Cards& c)
{
    const auto& w = c.width;
    const auto& h = c.height;
    switch (cardCount) {
    case 1:
        return std::pair{w[0], h[0]};
    case 2:
        if (layout == 1)
            return std::pair{w[0] + w[1], h[0]};
        if (layout == 2)
            return std::pair{w[0], h[0] + h[1]};
        return std::nullopt;
    case 3:
        if (layout == 1 || layout == 2)
            return std::pair{w[0] + w[1] + w[2], h[0]};
        if (layout == 3 || layout == 4)
            return std::pair{w[0], h[0] + h[1] + h[2]};
        return std::nullopt;
    case 4:
        if (layout == 1)
            return std::pair{w[0] + w[1] + w[2] + w[3], h[0]};
        if (layout == 2)
            return std::pair{w[0], h[0] + h[1] + h[2] + h[3]};
        if (layout == 3 || layout == 4)
            return std::pair{w[0] + w[1], h[0] + h[2]};
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

int DerivedWidth(const Cards& c)
{
    const int top = c.width[0] + c.width[1];
    // With 1000 and 920 above and a third card of 1200, the fourth gets 720. A third card as wide
    // as the top row leaves 0, a size Next refuses.
    return c.width[2] < top ? top - c.width[2] : 0;
}

int DerivedHeight(const Cards& c)
{
    const int left = c.height[0] + c.height[2];
    return c.height[1] < left ? left - c.height[1] : 0;
}

Outcome Next(WizardSettings& record, ModelCode model, int cardCount, const Cards& cards)
{
    using namespace WizardPlacement;
    if (cardCount < 1 || cardCount > 4)
        return {};
    // Every card is checked before the first is stored. The upper bound also keeps the later sums
    // small: four cards of 65535 add up to 262140.
    for (int card = 0; card < cardCount; ++card) {
        const int width = cards.width[static_cast<std::size_t>(card)];
        const int height = cards.height[static_cast<std::size_t>(card)];
        if (width <= 0 || height <= 0)
            return {-1, kZeroSizeText};
        if (width > kMaxTypedSize || height > kMaxTypedSize)
            return {-1, kSizeLimitText, {QString::number(kMaxTypedSize)}};
    }
    for (int card = 0; card < cardCount; ++card) {
        Word(record, kFirstCardWidth + card) = cards.width[static_cast<std::size_t>(card)];
        Word(record, kFirstCardHeight + card) = cards.height[static_cast<std::size_t>(card)];
    }
    // The page of a single card has just one arrangement, so whatever the record held is
    // overwritten.
    if (cardCount == 1)
        Word(record, kArrangement) = 1;
    const int layout = Word(record, kArrangement);
    // The flags must be set before the totals are overwritten, since they come from comparing old
    // with new. They are only raised here, never cleared. A layout the count does not have leaves
    // both totals and flags as they were.
    if (const auto screen = ScreenSize(cardCount, layout, cards)) {
        if (screen->first != Word(record, kTotalWidth))
            WizardRecord::SetByte(record, WizardRecord::kFlagsWord, WizardRecord::kWidthChangedByte,
                                  1);
        if (screen->second != Word(record, kTotalHeight))
            WizardRecord::SetByte(record, WizardRecord::kFlagsWord,
                                  WizardRecord::kHeightChangedByte, 1);
        Word(record, kTotalWidth) = screen->first;
        Word(record, kTotalHeight) = screen->second;
    }
    if (ScreenBeyondLimits(record, model, cardCount, layout, cards))
        return TooLarge(model);
    return {WizardFlow::Next(PageOf(cardCount), WizardFlow::Entries{model}), nullptr};
}

} // namespace CardParams
