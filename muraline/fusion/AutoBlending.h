#pragma once

#include "fusion/api/FusionChannels.h"

#include <array>
#include <vector>

// The blending of the channels worked out from their horizontal shifts: the rows they form, the
// overlap of each channel with the next in its row, and each channel's crop of the input and its
// left and right band widths. Single-precision arithmetic, each value rounded by adding 0.5 and
// truncating, as the controllers were set up with.
namespace AutoBlending {

// The widest crop a controller takes.
inline constexpr int kLargestWidth = 20000;

struct Input
{
    int channelCount = 2;
    std::array<int, kFusionChannelCount> shifts{};       // gridMoveStep of each channel
    std::array<int, kFusionChannelCount> bottomWidths{}; // blendBottomWidth of each channel
    int inputWidth = 0;
    int inputHeight = 0;
    int format3D = 0;         // 0 off, else the 3D list index plus 1
    int projectionLayout = 0; // rows less one
    bool cropAdjust = false;  // the crop takes the square of the input's height in its middle
};

struct Channel
{
    int cropX = 0;
    int cropY = 0;
    int cropWidth = 0;
    int cropHeight = 0;
    int rightWidth = 0; // overlap with the next channel of the row
    int leftWidth = 0;  // overlap with the channel before

    bool operator==(const Channel&) const = default;
};

enum class Fault
{
    None,
    ChannelCount, // the count does not divide into the rows: "ChannelNumsText"
    Width,        // a crop wider than kLargestWidth: "SPIResolutionText"
};

struct Result
{
    Fault fault = Fault::None;
    // The channels from 0 up to the first whose crop is too wide (all of them without a fault);
    // none when the count does not fit.
    std::vector<Channel> channels;
};

Result Compute(const Input& input);

} // namespace AutoBlending
