#include "fusion/FusionChannels.h"

namespace {

// Each curve climbs from 64 to 1024 in steps of 64, four times over its 64 points.
constexpr int kCurveStep = 64;
constexpr int kCurveSteps = 16;
// Each ramp falls from 255 by 32 down to 32 (the first step ends at 224).
constexpr std::array<int, FusionChannel::kRampPoints> kRamp = {255, 224, 192, 160, 128, 96, 64, 32};

} // namespace

FusionChannel StartingFusionChannel(const QString& deviceAddress)
{
    FusionChannel channel;
    channel.lead = {0, 0, 1, 0};
    for (std::array<int, 3>& edge : channel.edges) {
        edge = {18, 0, 0};
    }
    channel.level = 8;
    channel.gains = {128, 128, 128};
    for (std::array<int, FusionChannel::kCurvePoints>& curve : channel.curves) {
        for (int point = 0; point < FusionChannel::kCurvePoints; ++point) {
            curve[std::size_t(point)] = kCurveStep * (point % kCurveSteps + 1);
        }
    }
    channel.controllerAddress = deviceAddress;
    channel.controllerPort = QStringLiteral("1001");
    channel.rotation = QStringLiteral("0");
    channel.width = 640;
    channel.height = 360;
    channel.ramps.fill(kRamp);
    return channel;
}
