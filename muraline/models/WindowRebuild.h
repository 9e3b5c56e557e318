#pragma once

#include "device/ModelCode.h"

#include <QStringList>

// Which windows follow an input that the operator chooses: on the models whose cards deliver one
// of several inputs at a time, every window on another input of the chosen input's card (its
// partners) is switched to the chosen input, so that the wall drawing shows what the device shows.
namespace WindowRebuild {

enum class Partners
{
    None,            // no window follows
    AllButNine,      // every input but 9 (the 408)
    FourGroups,      // 1-4, 5-8, 9-10 (the 713 branch; its card of 11 and 12 has no rule)
    TwoToFive,       // 2-5 (the 717D)
    SixPairs,        // n and n + 6 for n = 1 to 6 (the 727 branch)
    PairsFromThree,  // 3 and 4, 5 and 6 (the 729 branch)
    ThreesTo12,      // 1-3, 4-6, 7-9, 10-12 (the 3100)
    ThreesTo24,      // eight groups of three up to 24 (the 3150)
    FiveSixIfShared, // 5 and 6 while input 5 is a 4K DisplayPort input (the 7Y7 branch)
};

// The partner group of input (from 1): inputs of one group are partners; 0 for an input that has
// none. cardVariant is read only by FiveSixIfShared (bit 0: input 5's card also takes input 6).
int PartnerGroup(Partners partners, int input, int cardVariant);

// Whether a window on windowInput is switched when chosen is chosen.
bool Follows(Partners partners, int windowInput, int chosen, int cardVariant);

// Whether a switched window takes the crop it keeps for the chosen input's port (the branches
// whose inputs share stored settings) instead of the one for the chosen input itself.
bool SettingsFollowPort(Partners partners);

// The card variant the caller passes with an input change, from the 24 input type names (input 1
// first, compared without regard to case): for the 7Y7 branch 1 while input 5 is "HDDP4K"; for
// the 729 branch (codes 20 to 22, 24 to 26, 30) 0 to 3 by the types of inputs 7, 8 and 9; else 0.
int CardVariant(ModelCode model, const QStringList& inputTypes);

} // namespace WindowRebuild
