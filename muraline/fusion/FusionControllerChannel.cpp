/*
 * Ties a device channel to an edge-blending identity at construction; its UDP link to the stored
 * endpoint opens only when Open is called.
 */
#include "fusion/FusionControllerChannel.h"

FusionControllerChannel::FusionControllerChannel(const LanguageText& texts,
                                                 const DeviceIdentity& console,
                                                 FusionEndpoint endpoint, int localPort,
                                                 QObject* window)
    : m_endpoint(std::move(endpoint)), m_localPort(localPort), m_window(window), m_device(console),
      m_channel(texts)
{
    // Set before Open can run, so the link never starts without its device.
    m_channel.SetDevice(&m_device);
}

bool FusionControllerChannel::Open()
{
    return m_channel.OpenNetwork(
        UdpLinkSettings{m_endpoint.address, m_endpoint.port, QString(), m_localPort}, m_window);
}
