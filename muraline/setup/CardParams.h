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
inline constexpr const char* kTooLargeText = "NavNotSupportScreenParamText";

struct Cards
{
    std::array<int, 4> width{};
    std::array<int, 4> height{};
};

// The largest size a card can be given: more than any screen the frames carry, small enough that
// four of them add up without overflow.
inline constexpr int kMaxTypedSize = 65535;

// A typed size: the whole text must be a decimal number from 1 to kMaxTypedSize; anything else
// ("12a", "", "-5", "0", "70000") gives 0, which Next refuses.
int ParseSize(std::string_view text);

// The screen that `cardCount` cards in `layout` make; nothing for a layout the count has not.
std::optional<std::pair<int, int>> ScreenSize(int cardCount, int layout, const Cards& cards);

// The fourth card of two rows (cards 1 and 2 above 3 and 4) takes the width the third leaves;
// that of two columns (1 and 3 left of 2 and 4) the height the second leaves. 0 when none is left.
int DerivedWidth(const Cards& cards);
int DerivedHeight(const Cards& cards);

using Outcome = PageOutcome;

// Next on the page of `cardCount` cards. A size of 0 (or above kMaxTypedSize) stays with
// kZeroSizeText and stores nothing; otherwise the card sizes, the screen size, its change flags
// (and the group sizes of four cards) are stored, and a screen beyond the model's limits stays with
// kTooLargeText.
Outcome Next(WizardSettings& record, ModelCode model, int cardCount, const Cards& cards);

} // namespace CardParams
