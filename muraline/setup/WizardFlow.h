#pragma once

#include "device/ModelCode.h"

// Which page of the set-up wizard follows which. Pages are named by their dialog numbers; the
// flow is decided by the operator's current entries, not by the order of the pages.
namespace WizardFlow {

inline constexpr int kNone = -1; // no page: the first page's Back, the save page's Next

inline constexpr int kCardCount = 299;
inline constexpr int kCardLayout2 = 300;
inline constexpr int kCardLayout3 = 301;
inline constexpr int kCardLayout4 = 302;
inline constexpr int kCardParams1 = 304;
inline constexpr int kCardParams2 = 303;
inline constexpr int kCardParams3 = 305;
inline constexpr int kCardParams4 = 306;
inline constexpr int kWindowCount2 = 296;
inline constexpr int kWindowCount3 = 297;
inline constexpr int kWindowLayout = 298;
inline constexpr int kWindowSizes2 = 313;
inline constexpr int kWindowSizes3 = 314;
inline constexpr int kSource1 = 308;
inline constexpr int kSource2 = 309;
inline constexpr int kSource3 = 310;
inline constexpr int kWindowsByHand2 = 294;
inline constexpr int kWindowsByHand3 = 295;
inline constexpr int kSave = 287;

// The entries that steer the flow: the model, and what the card-count, window-count and window
// layout pages hold now.
struct Entries
{
    ModelCode model = 0;
    int cardCount = 1;    // 1 to 4
    int windowCount = 1;  // 1 to 3
    int windowLayout = 1; // 0 by hand, 1 side by side, 2 stacked, 3 and 4 centred boxes
};

// The page Next leads to from `page` once the page has accepted its entries; kNone after the
// save page, and for a card count or window count that no page takes (three cards among them).
int Next(int page, const Entries& entries);

// The page Back leads to from `page`; kNone on the first page.
int Back(int page, const Entries& entries);

// Whether the wizard serves the model: 713, 717, 717D, 3500A and 301. The others are told that
// screen navigation does not support them.
bool ServesModel(ModelCode model);

// The models that ask for at most two windows (713, 717D, 3500A).
bool TwoWindowModel(ModelCode model);

} // namespace WizardFlow
