#pragma once

#include "core/DeviceSwitchWatch.h"
#include "core/ReplyRoutes.h"
#include "fusion/FusionChannels.h"
#include "fusion/api/FusionChannelReset.h"

#include <array>

struct ControllerContext;
class CurrentDevice;
class DeviceStateMirror;

// Projector fusion: the device's pacing reset of the warp-map sends, and the fusion channels with
// their working state, which start afresh whenever the console takes the edge-blending kind; the
// channels' controller link and the blending commands join it. QtCore; UI thread only.
class FusionController : public FusionChannelReset
{
public:
    using Channels = std::array<FusionChannel, kFusionChannelCount>;

    // The context's device, events and routes and the device's state mirror must outlive the
    // controller.
    FusionController(const ControllerContext& context, DeviceStateMirror& state);

    FusionController(const FusionController&) = delete;
    FusionController& operator=(const FusionController&) = delete;

    // FusionChannelReset.
    int CurrentChannel() const override;
    bool DeviceOption(int flag) const override;
    void StartEveryChannel() override;

    // The current channel as stored (from 1) and the channels' settings.
    void SetCurrentChannel(int channel) { m_currentFusionChannel = channel; }
    Channels& FusionChannels() { return m_fusionChannels; }
    FusionWorkingState& WorkingState() { return m_fusion; }

private:
    // The working values, channel 1 current and every channel at its starting values.
    void StartEdgeBlending();

    const CurrentDevice& m_device;
    int m_currentFusionChannel = 1;
    Channels m_fusionChannels = {};
    FusionWorkingState m_fusion;
    DeviceSwitchWatch m_deviceSwitch;
    ReplyRouteSet m_routes;
};
