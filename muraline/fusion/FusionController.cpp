#include "fusion/FusionController.h"

#include "core/ControllerContext.h"
#include "core/CurrentDevice.h"
#include "device/ConnectionSettings.h"
#include "fusion/replies/FusionReplies.h"

#include <algorithm>
#include <cstddef>

FusionController::FusionController(const ControllerContext& context, DeviceStateMirror& state)
    : m_device(context.device), m_deviceSwitch(context.device, context.events),
      m_routes(context.routes)
{
    // The kind switch is the only way into edge blending, and the only switch that starts the
    // channels afresh.
    QObject::connect(&m_deviceSwitch, &DeviceSwitchWatch::switched, [this] {
        if (m_device.Kind() == DeviceKind::EdgeBlending) {
            StartEdgeBlending();
        }
    });
    m_routes.AddAll(
        [&state](ReplyDispatcher& dispatcher) { RegisterFusionReplies(dispatcher, state); });
}

int FusionController::CurrentChannel() const
{
    return std::clamp(m_currentFusionChannel, 1, kFusionChannelCount);
}

bool FusionController::DeviceOption(int flag) const
{
    return flag >= 0 && flag < int(m_fusion.options.size()) && m_fusion.options[std::size_t(flag)];
}

void FusionController::StartEveryChannel()
{
    m_fusionChannels.fill(StartingFusionChannel(ConnectionSettings().m_deviceIp));
}

void FusionController::StartEdgeBlending()
{
    m_fusion = FusionWorkingState();
    m_currentFusionChannel = 1;
    StartEveryChannel();
}
