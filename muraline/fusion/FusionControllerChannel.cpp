#include "fusion/FusionControllerChannel.h"

FusionControllerChannel::FusionControllerChannel(const LanguageText& texts, FusionEndpoint endpoint,
                                                 int localPort, QObject* window)
    : m_endpoint(std::move(endpoint)), m_localPort(localPort), m_window(window), m_channel(texts),
      m_routes(m_channel.m_dispatcher), m_sender([this] { return m_channel.CurrentLink(); }, texts)
{
    // Every controller is an edge-blending device: its single bytes are not transfer signals, and
    // its replies are framed as that kind's.
    m_channel.m_state.m_deviceKind = DeviceKind::EdgeBlending;
}

bool FusionControllerChannel::Open()
{
    return !m_channel.OpenNetworkPeer(
        UdpLinkSettings{m_endpoint.address, m_endpoint.port, QString(), m_localPort}, m_window);
}
