#pragma once

#include "core/DeviceSwitchWatch.h"
#include "core/ReplyRoutes.h"
#include "fusion/api/FusionChannelReset.h"
#include "fusion/api/FusionChannels.h"
#include "fusion/api/FusionQuery.h"
#include "fusion/api/FusionSettings.h"

#include <array>

struct ControllerContext;
class CurrentDevice;
class DeviceStateMirror;
class LanguageText;

// Projector fusion: the fusion channels with the state around them, which start afresh whenever
// the console takes the edge-blending kind, and the device's pacing reset of the warp-map sends.
// It alone holds this state; the others read it through FusionQuery. QtCore; UI thread only.
class FusionController : public FusionChannelReset, public FusionQuery
{
public:
    // The context's device, events, texts and routes and the device's state mirror must outlive
    // the controller.
    FusionController(const ControllerContext& context, DeviceStateMirror& state);

    FusionController(const FusionController&) = delete;
    FusionController& operator=(const FusionController&) = delete;

    // FusionChannelReset and FusionQuery.
    int CurrentChannel() const override;
    bool DeviceOption(int flag) const override;
    void StartEveryChannel() override;
    std::optional<int> EditedChannel() const override;
    QPoint GridOrigin() const override;
    const FusionChannel& Channel(int index) const override;
    const FusionWorkingState& State() const override { return m_fusion; }
    FusionSettings DialogSettings() const override;

    // The current channel as stored (from 1); the fusion commands keep it within the count.
    void SetCurrentChannel(int channel) { m_currentFusionChannel = channel; }
    // Replaces the record of the channel counted from 0; a channel outside the table is ignored.
    void SetChannel(int index, const FusionChannel& channel);
    void SetDeviceOptions(const FusionDeviceOptions& options) { m_fusion.deviceOptions = options; }

private:
    // The working values, channel 1 current and every channel at its starting values.
    void StartEdgeBlending();

    const CurrentDevice& m_device;
    const LanguageText& m_texts;
    int m_currentFusionChannel = 1;
    std::array<FusionChannel, kFusionChannelCount> m_fusionChannels = {};
    FusionWorkingState m_fusion;
    FusionSettings m_fusionSettings;
    DeviceSwitchWatch m_deviceSwitch;
    ReplyRouteSet m_routes;
};
