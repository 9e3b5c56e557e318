#pragma once

#include "device/ModelCode.h"
#include "models/WizardSettings.h"
#include "setup/PageOutcome.h"

#include <array>
#include <optional>
#include <string_view>
#include <utility>

// The sending-card parameter pages' logic: the screen size the cards make, the limits of the
// model, and what Next stores and where it leads.
namespace CardParams {

inline constexpr const char* kZeroSizeText = "NavSendCardParamText";
// Names kMaxTypedSize.
inline constexpr const char* kSizeLimitText = "NavSendCardMaxText";
// Names the model's largest width and height and its most pixels.
inline constexpr const char* kTooLargeText = "NavNotSupportScreenParamText";

struct Cards
{
    std::array<int, 4> width{};
    std::array<int, 4> height{};
};

// The largest size a card can be given: more than any screen the frames carry, small enough that
// four of them add up without overflow.
inline constexpr int kMaxTypedSize = 65535;

// A typed size: the whole text must be a decimal number from 1 to kMaxTypedSize; a larger number
// ("70000", or one beyond any integer) gives kMaxTypedSize + 1, anything else ("12a", "", "-5",
// "0") 0: Next refuses both, each with its own limit.
int ParseSize(std::string_view text);

// The screen that `cardCount` cards in `layout` make; nothing for a layout the count has not.
std::optional<std::pair<int, int>> ScreenSize(int cardCount, int layout, const Cards& cards);

// The fourth card of two rows (cards 1 and 2 above 3 and 4) takes the width the third leaves;
// that of two columns (1 and 3 left of 2 and 4) the height the second leaves. 0 when none is left.
int DerivedWidth(const Cards& cards);
int DerivedHeight(const Cards& cards);

using Outcome = PageOutcome;

// Next on the page of `cardCount` cards. A size of 0 stays with kZeroSizeText, one above
// kMaxTypedSize with kSizeLimitText, and nothing is stored; otherwise the card sizes, the screen
// size, its change flags (and the group sizes of four cards) are stored, and a screen beyond the
// model's limits stays with kTooLargeText and those limits.
Outcome Next(WizardSettings& record, ModelCode model, int cardCount, const Cards& cards);

} // namespace CardParams
