#include "fusion/FusionController.h"

#include "device/ConnectionSettings.h"
#include "fusion/replies/FusionReplies.h"
#include "wall/session/ViewSession.h"

#include <algorithm>
#include <cstddef>

FusionController::FusionController(ViewSession& session)
    : m_session(session), m_deviceSwitch(session, session.Events()), m_routes(session.Routes())
{
    // The kind switch is the only way into edge blending, and the only switch that starts the
    // channels afresh.
    QObject::connect(&m_deviceSwitch, &DeviceSwitchWatch::switched, [this] {
        if (m_session.Kind() == DeviceKind::EdgeBlending) {
            StartEdgeBlending();
        }
    });
    m_routes.AddAll([&session](ReplyDispatcher& dispatcher) {
        RegisterFusionReplies(dispatcher, session.Link().m_state);
    });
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
