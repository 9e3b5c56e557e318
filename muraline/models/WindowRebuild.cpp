/*
 * Decides which windows change together by giving each input a group number and comparing numbers.
 * Follows builds on PartnerGroup, which takes the card variant that CardVariant derives from the
 * input type names. Nothing is stored, so the caller must pass a variant that matches the current
 * input types.
 */
#include "models/WindowRebuild.h"

#include <algorithm>
#include <initializer_list>

namespace WindowRebuild {
namespace {

// Group of input within [first, last] counted in groups of size; 0 outside.
int GroupOf(int input, int first, int last, int size)
{
    // With first 3, last 6 and size 2, input 5 gives (5 - 3) / 2 + 1 = 2. A last group may be
    // short: in 1 to 10 by fours, 9 and 10 form group 3.
    return input >= first && input <= last ? (input - first) / size + 1 : 0;
}

bool IsTypeOf(const QStringList& types, int input, std::initializer_list<const char*> names)
{
    // Inputs count from 1 and the list from 0; value() gives an empty text outside the list, which
    // matches no name.
    const QString type = types.value(input - 1);
    return std::any_of(names.begin(), names.end(), [&type](const char* name) {
        return type.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
    });
}

bool IsAnyOf(ModelCode model, std::initializer_list<ModelCode> codes)
{
    return std::find(codes.begin(), codes.end(), model) != codes.end();
}

} // namespace

int PartnerGroup(Partners partners, int input, int cardVariant)
{
    constexpr int kSharedSdiInput = 9;
    switch (partners) {
    case Partners::None:
        return 0;
    case Partners::AllButNine:
        return input >= 1 && input != kSharedSdiInput ? 1 : 0;
    case Partners::FourGroups:
        return GroupOf(input, 1, 10, 4);
    case Partners::TwoToFive:
        return GroupOf(input, 2, 5, 4);
    case Partners::SixPairs:
        // Inputs 2 and 8 both give 2, because the remainder repeats after six.
        return input >= 1 && input <= 12 ? (input - 1) % 6 + 1 : 0;
    case Partners::PairsFromThree:
        return GroupOf(input, 3, 6, 2);
    case Partners::ThreesTo12:
        return GroupOf(input, 1, 12, 3);
    case Partners::ThreesTo24:
        return GroupOf(input, 1, 24, 3);
    case Partners::FiveSixIfShared:
        return (cardVariant & 1) != 0 ? GroupOf(input, 5, 6, 2) : 0;
    }
    return 0;
}

bool Follows(Partners partners, int windowInput, int chosen, int cardVariant)
{
    const int group = PartnerGroup(partners, chosen, cardVariant);
    // Group 0 means no partners, so two inputs that both give 0 must not count as a match.
    return windowInput != chosen && group != 0 &&
           PartnerGroup(partners, windowInput, cardVariant) == group;
}

bool SettingsFollowPort(Partners partners)
{
    return partners == Partners::SixPairs || partners == Partners::PairsFromThree ||
           partners == Partners::FiveSixIfShared;
}

int CardVariant(ModelCode model, const QStringList& inputTypes)
{
    if (IsAnyOf(model, {33, 34, 35, 36})) {
        return IsTypeOf(inputTypes, 5, {"HDDP4K"}) ? 1 : 0;
    }
    if (IsAnyOf(model, {20, 21, 22, 24, 25, 26, 30})) {
        // Input 7 decides bit 0 of the variant and also which input decides bit 1: input 9 if 7
        // has one of these types, otherwise input 8.
        if (IsTypeOf(inputTypes, 7, {"D_DVI", "HDMI4K", "NET", "USB"})) {
            return IsTypeOf(inputTypes, 9, {"D_DVI", "HDMI4K", "NET"}) ? 0 : 2;
        }
        return IsTypeOf(inputTypes, 8, {"D_DVI", "HDMI4K", "NET"}) ? 1 : 3;
    }
    return 0;
}

} // namespace WindowRebuild
