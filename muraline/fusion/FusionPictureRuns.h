#pragma once

#include "fusion/FusionValueSpans.h"
#include "fusion/api/FusionChannels.h"

#include <array>
#include <functional>

// What the blend-band, blend-curve, bright-band and gamut dialogs are opened with: the language,
// the channel shown (from 1), the channel count, a look at a channel's record (from 1), and the
// controller's calls that store a change, send it to the warp library and push the channel's
// record. Each call holds its values within their commands' spans and ignores a channel that is
// not in use. The dialogs stay open until the operator exits them; everything is applied by then.
struct FusionPictureRun
{
    int language = 0;
    int channel = 1;
    int channelCount = 2;
    std::function<FusionChannel(int channel)> record;
};

struct FusionBlendRun : FusionPictureRun
{
    // Switches the band of side (0 left, 1 right, 2 top, 3 bottom) over and takes width with it.
    std::function<void(int channel, int side, int width)> toggle;
    std::function<void(int channel, int side, FusionValueSpans::BlendField field, int value)>
        change;
};

struct FusionCurveRun : FusionPictureRun
{
    // The points of a side's colour row (0 white, 1 red, 2 green, 3 blue; white sets every row);
    // side -1 when no side is defined by hand: then only the record goes, without a curve.
    std::function<void(int channel, int side, int colour, const FusionChannel::Curve& points)>
        apply;
};

struct FusionBrightBandRun : FusionPictureRun
{
    // Positions 1 to 4 and levels 1 to 3, then the black threshold.
    std::function<void(int channel, const std::array<int, FusionChannel::kBrightBandValues>& band,
                       int threshold)>
        apply;
};

struct FusionGamutRun : FusionPictureRun
{
    // A ramp entry (colour 0 red, 1 green, 2 blue) at a gradation level, then the ramps pushed.
    std::function<void(int channel, int level, int colour, int value)> setRamp;
    // The three ramps of the channel pushed.
    std::function<void(int channel)> apply;
    // The gradation level of every channel in use.
    std::function<void(int level)> setGradation;
    // What the projectors show while the ramps are edited, for every channel in use.
    std::function<void(bool useTestPattern)> setUseTestPattern;
};

// A side's band switch and values in a channel's record (side 0 left, 1 right, 2 top, 3 bottom,
// held within the four).
bool& BandOn(FusionChannel& channel, int side);
int& BlendValue(FusionChannel& channel, int side, FusionValueSpans::BlendField field);
bool BandOn(const FusionChannel& channel, int side);
int BlendValue(const FusionChannel& channel, int side, FusionValueSpans::BlendField field);
