#include "fusion/FusionController.h"

#include "core/ControllerContext.h"
#include "core/CurrentDevice.h"
#include "device/ConnectionSettings.h"
#include "fusion/replies/FusionReplies.h"
#include "fusion/warp/WarpEngine.h"
#include "shell/language/LanguageText.h"

#include <algorithm>
#include <cstddef>

FusionController::FusionController(const ControllerContext& context, DeviceStateMirror& state)
    : m_device(context.device), m_texts(context.texts),
      m_deviceSwitch(context.device, context.events), m_routes(context.routes)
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
    const std::array<bool, 8>& flags = m_fusion.deviceOptions.flags;
    return flag >= 0 && flag < int(flags.size()) && flags[std::size_t(flag)];
}

void FusionController::StartEveryChannel()
{
    m_fusionChannels.fill(StartingFusionChannel(ConnectionSettings().m_deviceIp));
}

std::optional<int> FusionController::EditedChannel() const
{
    // A channel beyond the count, or one whose grid was deleted, never reaches the library.
    const int channel = m_currentFusionChannel - 1;
    if (channel < 0 || channel >= std::min(m_fusion.channelCount, kFusionChannelCount) ||
        !WarpEngine().HasGrid(channel)) {
        return std::nullopt;
    }
    return channel;
}

QPoint FusionController::GridOrigin() const
{
    return {m_fusion.gridOriginX, m_fusion.gridOriginY};
}

const FusionChannel& FusionController::Channel(int index) const
{
    return m_fusionChannels[std::size_t(std::clamp(index, 0, kFusionChannelCount - 1))];
}

void FusionController::SetChannel(int index, const FusionChannel& channel)
{
    if (index >= 0 && index < kFusionChannelCount) {
        m_fusionChannels[std::size_t(index)] = channel;
    }
}

FusionSettings FusionController::DialogSettings() const
{
    FusionSettings settings = m_fusionSettings;
    settings.language = m_texts.Language();
    settings.currentChannel = CurrentChannel();
    settings.channelCount = m_fusion.channelCount;
    return settings;
}

void FusionController::StartEdgeBlending()
{
    m_fusion = FusionWorkingState();
    m_fusionSettings = FusionSettings();
    m_currentFusionChannel = 1;
    StartEveryChannel();
}
