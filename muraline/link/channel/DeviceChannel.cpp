/*
 * Wires one device connection together and controls when it opens and closes. Bytes from either
 * link enter through the callback made in OwnerOf, pass to Receive and on to the reception, which
 * works with the dispatcher. Outgoing frames take the link in use from m_linkState. The sends-on
 * state of the network link and the connected flag are separate: opening the link sets the first,
 * and SetConnected sets the second.
 */
#include "link/channel/DeviceChannel.h"

#include "link/session/ReceptionFeed.h"

DeviceChannel::DeviceChannel(const LanguageText& texts, std::function<void()> refresh,
                             std::function<bool()> paused)
    : DeviceChannel(texts, nullptr, nullptr, std::move(refresh), std::move(paused))
{}

// The links are picked once, here: a null pointer falls back to the member link, which is declared
// before m_linkState and so already built. The sender gets a lambda instead of a link, so that it
// can follow a change of the link in use.
DeviceChannel::DeviceChannel(const LanguageText& texts, DeviceLink* serialLink,
                             DeviceLink* networkLink, std::function<void()> refresh,
                             std::function<bool()> paused)
    : m_linkState(m_connection, serialLink != nullptr ? *serialLink : m_serialLink,
                  networkLink != nullptr ? *networkLink : m_netLink),
      m_replySender(m_linkState, texts), m_refresh(std::move(refresh), std::move(paused)),
      m_dispatcher(m_device), m_reception(m_device, m_dispatcher, m_refresh, *this, m_replySender),
      m_sender([this] { return m_linkState.Ref(); }, texts)
{}

DeviceChannel::~DeviceChannel()
{
    // The links stop delivering before the reception they deliver to goes.
    m_linkState.Of(LinkPath::Serial).Close();
    m_linkState.Of(LinkPath::Network).Close();
}

bool DeviceChannel::IsLinkOpen() const
{
    return m_linkState.InUse().IsOpen();
}

void DeviceChannel::ResetReception()
{
    // Both steps are needed: the first drops a half-received frame, the second the replies still
    // awaited, so neither carries over into the next connection.
    m_reception.ResetReception();
    m_dispatcher.Pending().Clear();
}

void DeviceChannel::SetBlockTransfer(BlockTransferPort* blocks)
{
    // The channel itself stands in for null, since it implements the port with nothing pending and
    // blocks dropped.
    m_reception.SetBlockTransfer(blocks != nullptr ? *blocks : *this);
}

void DeviceChannel::SetDeviceSerialPorts(int com1Baud, int com2Baud, bool com2Control)
{
    m_connection.m_deviceCom1Baud = com1Baud;
    m_connection.m_deviceCom2Baud = com2Baud;
    m_connection.m_deviceCom2Control = com2Control;
}

void DeviceChannel::SetConnected(bool connected)
{
    // m_status is built over m_connection, so the flag is stored before the report.
    m_connection.m_connected = connected ? 1 : 0;
    m_status.Report(connected);
}

bool DeviceChannel::OpenNetwork(const UdpLinkSettings& peer, QObject* window,
                                std::function<void(const LinkError&)> onDown)
{
    CloseNetwork();
    // A channel pointed elsewhere is not connected until the new peer answers.
    SetConnected(false);
    DeviceLink& network = m_linkState.Of(LinkPath::Network);
    // The sends and the connected flag are cleared before onDown runs, so the caller's code
    // already finds the channel down.
    const auto lost = [this, onDown = std::move(onDown)](const LinkError& error) {
        m_linkState.SetNetLinked(false);
        SetConnected(false);
        if (onDown) {
            onDown(error);
        }
    };
    // The result of Open tests true on failure; the sends then stay off, because only the success
    // path below switches them on.
    if (network.Open(peer, OwnerOf(window, lost))) {
        return false;
    }
    m_linkState.SetNetLinked(true);
    return true;
}

void DeviceChannel::CloseNetwork()
{
    m_linkState.Close(LinkPath::Network);
}

void DeviceChannel::Receive(std::span<const std::uint8_t> bytes, LinkPath path)
{
    FeedReception(m_reception, bytes, path);
}

DeviceLinkOwner DeviceChannel::OwnerOf(QObject* window,
                                       std::function<void(const LinkError&)> onDisconnected)
{
    // The callback captures this, so a link given this owner must stop delivering before the
    // channel goes.
    return {window,
            [this](std::span<const std::uint8_t> bytes, LinkPath path) { Receive(bytes, path); },
            std::move(onDisconnected)};
}
