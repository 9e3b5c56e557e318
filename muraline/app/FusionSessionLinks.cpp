#include "app/FusionSessionLinks.h"

#include "fusion/FusionControllerChannel.h"
#include "link/transport/UdpLocalPort.h"
#include "profile/DeviceSession.h"

FusionSessionLinks::FusionSessionLinks(DeviceSession& session, QObject* window)
    : m_session(session), m_window(window),
      m_deviceNetwork([&session] { return session.LinkOf(LinkPath::Network); }, session.Texts())
{}

FusionLinks FusionSessionLinks::Links()
{
    return {m_deviceNetwork, [this](const FusionEndpoint& endpoint) {
                auto channel = std::make_unique<FusionControllerChannel>(
                    m_session.Texts(), m_session.Current(), endpoint, UdpLocalPort::Read(),
                    m_window);
                // The controller answers the input-size request the channel selection sends: the
                // input size of edge blending, as the device's answer gives it.
                channel->MakerRoutes().Add(
                    ReplyHandlerId::InputSizeReply, [this](const ByteReader& frame) {
                        m_session.RunRoute(ReplyHandlerId::InputSizeReply, frame);
                    });
                return std::unique_ptr<FusionControllerLink>(std::move(channel));
            }};
}
