#pragma once

#include "core/FrameSender.h"
#include "core/ReplyRoutes.h"
#include "fusion/api/FusionControllerLink.h"
#include "link/session/DeviceChannel.h"

class LanguageText;
class QObject;

// A fusion controller's link over a device channel of its own: the channel's network link opened
// on the controller's endpoint from the local port, its sender and its reply routes. The channel
// frames what the controller sends as the edge-blending kind does. UI thread only.
class FusionControllerChannel final : public FusionControllerLink
{
public:
    // texts and window (which the link's deliveries run on) must outlive the channel.
    FusionControllerChannel(const LanguageText& texts, FusionEndpoint endpoint, int localPort,
                            QObject* window);

    bool Open() override;
    const FrameSender& Sender() const override { return m_sender; }
    ReplyRoutes& Routes() override { return m_routes; }
    // Routes that the channel's maker sets on it, held as long as the channel lives.
    ReplyRouteSet& MakerRoutes() { return m_makerRoutes; }

private:
    FusionEndpoint m_endpoint;
    int m_localPort;
    QObject* m_window;
    DeviceChannel m_channel;
    ReplyRoutes m_routes;
    FrameSender m_sender;
    ReplyRouteSet m_makerRoutes{m_routes};
};
