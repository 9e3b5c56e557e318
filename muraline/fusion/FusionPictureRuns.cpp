/*
 * Finds a blend side's switch, width, gamma or removal in a channel's record. A table of member
 * pointers, one row per side, serves both the writable and the read-only accessors, so a side is
 * mapped in one place.
 */
#include "fusion/FusionPictureRuns.h"

#include <algorithm>
#include <cstddef>

namespace {

using FusionValueSpans::BlendField;

struct SideFields
{
    bool FusionChannel::*on;
    int FusionChannel::*width;
    int FusionChannel::*gamma;
    int FusionChannel::*removal;
};

// The row order is the side number: left, right, top, bottom.
constexpr SideFields kSideFields[FusionChannel::kSides] = {
    {&FusionChannel::blendLeftOn, &FusionChannel::blendLeftWidth, &FusionChannel::blendLeftGamma,
     &FusionChannel::blendLeftBlack},
    {&FusionChannel::blendRightOn, &FusionChannel::blendRightWidth, &FusionChannel::blendRightGamma,
     &FusionChannel::blendRightBlack},
    {&FusionChannel::blendTopOn, &FusionChannel::blendTopWidth, &FusionChannel::blendTopGamma,
     &FusionChannel::blendTopBlack},
    {&FusionChannel::blendBottomOn, &FusionChannel::blendBottomWidth,
     &FusionChannel::blendBottomGamma, &FusionChannel::blendBottomBlack},
};

// Out-of-range sides are clamped rather than refused: -1 gives left and 7 gives bottom.
const SideFields& FieldsOf(int side)
{
    return kSideFields[std::size_t(std::clamp(side, 0, FusionChannel::kSides - 1))];
}

// Any field other than width or gamma gives the removal value.
int FusionChannel::*ValueOf(int side, BlendField field)
{
    const SideFields& fields = FieldsOf(side);
    return field == BlendField::Width   ? fields.width
           : field == BlendField::Gamma ? fields.gamma
                                        : fields.removal;
}

} // namespace

// The reference points into the caller's channel and is valid as long as that record is.
bool& BandOn(FusionChannel& channel, int side)
{
    return channel.*FieldsOf(side).on;
}

int& BlendValue(FusionChannel& channel, int side, BlendField field)
{
    return channel.*ValueOf(side, field);
}

bool BandOn(const FusionChannel& channel, int side)
{
    return channel.*FieldsOf(side).on;
}

int BlendValue(const FusionChannel& channel, int side, BlendField field)
{
    return channel.*ValueOf(side, field);
}
