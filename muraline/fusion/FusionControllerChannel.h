#pragma once

#include "core/ReplyRoutes.h"
#include "device/DeviceIdentity.h"
#include "fusion/api/FusionControllerLink.h"
#include "link/channel/DeviceChannel.h"

class LanguageText;
class QObject;

// A fusion controller's link over a device channel of its own: the channel's network link opened
// on the controller's endpoint from the local port, its sender and its reply routes. The channel
// frames what the controller sends as the edge-blending kind does. UI thread only.
class FusionControllerChannel final : public FusionControllerLink
{
public:
    // texts, console (whose model the channel's device has) and window (which the link's
    // deliveries run on) must outlive the channel.
    FusionControllerChannel(const LanguageText& texts, const DeviceIdentity& console,
                            FusionEndpoint endpoint, int localPort, QObject* window);

    bool Open() override;
    const FrameSender& Sender() const override { return m_channel.Sender(); }
    ReplyRoutes& Routes() override { return m_channel.Routes(); }
    // Routes that the channel's maker sets on it, held as long as the channel lives.
    ReplyRouteSet& MakerRoutes() { return m_makerRoutes; }

private:
    // Every controller is an edge-blending device, on the console's model: its single bytes are
    // not transfer signals, and its replies are framed as that kind's.
    class ControllerDevice final : public DeviceIdentity
    {
    public:
        explicit ControllerDevice(const DeviceIdentity& console) : m_console(console) {}

        DeviceKind Kind() const override { return DeviceKind::EdgeBlending; }
        ModelCode Model() const override { return m_console.Model(); }

    private:
        const DeviceIdentity& m_console;
    };

    FusionEndpoint m_endpoint;
    int m_localPort;
    QObject* m_window;
    // Before the channel, which frames by it until its links have stopped.
    ControllerDevice m_device;
    DeviceChannel m_channel;
    ReplyRouteSet m_makerRoutes{m_channel.Routes()};
};
