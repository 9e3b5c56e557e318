#include "fusion/AutoBlending.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace AutoBlending {

namespace {

// The model space of a channel is 640 x 360; every shift counts in its pixels.
constexpr int kModelWidth = 640;
constexpr int kModelHeight = 360;

struct Worked
{
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    int right = 0;
    int left = 0;
};

// Adds 0.5 and truncates; a value that is not a number (a band height of 0 divides by it) gives 0.
int Rounded(float value)
{
    if (!std::isfinite(value)) {
        return 0;
    }
    return int(std::clamp(value + 0.5f, -1.0e9f, 1.0e9f));
}

// The height in model pixels that a channel's band of rows spans, less the bottom bands that
// overlap it.
float BandHeight(const Input& input, int rows, int i, int count)
{
    const auto bottom = [&input](int channel) {
        return float(input.bottomWidths[std::size_t(channel)]);
    };
    switch (rows) {
    case 1:
        return float(kModelHeight);
    case 2:
        return float(2 * kModelHeight) - bottom(i % (count / 2));
    default:
        return float(3 * kModelHeight) - bottom(i % (count / 3)) -
               bottom(count / 3 + i % (count / 3));
    }
}

} // namespace

Result Compute(const Input& input)
{
    const int count = std::clamp(input.channelCount, 2, kFusionChannelCount);
    const int layout = std::clamp(input.projectionLayout, 0, 2);
    const bool threeD = input.format3D > 0;
    const auto shift = [&input](int channel) {
        return input.shifts[std::size_t(channel)];
    };
    if ((threeD && count % 2 != 0) || (layout > 0 && count % (layout + 1) != 0)) {
        return {Fault::ChannelCount, {}};
    }
    // Channels with no shift in the middle stand in two rows.
    const int rows = !threeD && shift(count / 2) != 0 ? layout + 1 : 2;
    // An odd count on two rows would leave its last channel in none.
    if (count % rows != 0) {
        return {Fault::ChannelCount, {}};
    }
    const int perRow = count / rows;
    const int basis = input.cropAdjust ? input.inputHeight : input.inputWidth;
    const int origin = input.cropAdjust ? input.inputWidth / 2 - input.inputHeight / 2 : 0;
    const float width = float(basis);

    std::array<Worked, kFusionChannelCount> worked{};
    std::array<int, kFusionChannelCount> overlap{};
    std::array<float, kFusionChannelCount> modelY{};
    for (int row = 0; row < rows; ++row) {
        const int first = row * count / rows;
        const int last = first + perRow - 1;
        const float span = float(shift(last) + kModelWidth);
        for (int i = first; i < last; ++i) {
            overlap[std::size_t(i)] =
                std::min(kModelWidth - (shift(i + 1) - shift(i)), kModelWidth);
        }
        for (int i = first; i <= last; ++i) {
            Worked& channel = worked[std::size_t(i)];
            if (i == first) {
                channel.x = float(origin);
            } else {
                const int before = overlap[std::size_t(i - 1)];
                channel.x =
                    float(shift(i - 1) + kModelWidth - before) * width / span + float(origin);
                channel.left = before;
            }
            channel.right = i < last ? overlap[std::size_t(i)] : 0;
            channel.width = width * float(kModelWidth) / span;
            channel.height = float(input.inputHeight);
            switch (input.format3D) {
            case 0: {
                const float band = BandHeight(input, rows, i, count);
                if (row > 0 && layout > 0) {
                    modelY[std::size_t(i)] = modelY[std::size_t(i - perRow)] + float(kModelHeight) -
                                             float(input.bottomWidths[std::size_t(i - perRow)]);
                    channel.y = float(input.inputHeight) / band * modelY[std::size_t(i)];
                }
                if (layout > 0) {
                    channel.height = float(input.inputHeight) / band * float(kModelHeight);
                }
                break;
            }
            case 1:
                channel.width = width * 0.5f * float(kModelWidth) / span;
                channel.x = channel.x * 0.5f + width * 0.5f * float(row);
                break;
            case 2:
                channel.y = float(input.inputHeight / 2 * row);
                channel.height = float(input.inputHeight / 2);
                break;
            default:
                // The other 3D formats keep the whole height, one row beside the other.
                break;
            }
        }
    }

    Result result;
    for (int i = 0; i < count; ++i) {
        const Worked& channel = worked[std::size_t(i)];
        if (!(channel.width <= float(kLargestWidth))) {
            result.fault = Fault::Width;
            break;
        }
        result.channels.push_back({Rounded(channel.x), Rounded(channel.y), Rounded(channel.width),
                                   Rounded(channel.height), channel.right, channel.left});
    }
    return result;
}

} // namespace AutoBlending
