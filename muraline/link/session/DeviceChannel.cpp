/*
 * Joins one device's links, state and reply handling into a channel. The constructors wire the
 * members to one another; a link opened with an owner from OwnerOf then delivers its bytes to
 * Receive, which feeds them to the reception together with their path.
 */
#include "link/session/DeviceChannel.h"

#include "link/session/ReceptionFeed.h"

DeviceChannel::DeviceChannel(const LanguageText& texts, std::function<void()> refresh,
                             std::function<bool()> paused)
    : DeviceChannel(texts, nullptr, nullptr, std::move(refresh), std::move(paused))
{}

// Null is replaced by the channel's own link, separately for serial and network. Members take
// references to others declared before them, so the declaration order in the header must hold.
DeviceChannel::DeviceChannel(const LanguageText& texts, DeviceLink* serialLink,
                             DeviceLink* networkLink, std::function<void()> refresh,
                             std::function<bool()> paused)
    : m_linkState(m_connection, serialLink != nullptr ? *serialLink : m_serialLink,
                  networkLink != nullptr ? *networkLink : m_netLink),
      m_replySender(m_linkState, texts), m_refresh(std::move(refresh), std::move(paused)),
      m_dispatcher(m_state), m_reception(m_state, m_dispatcher, m_refresh, *this, m_replySender)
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

void DeviceChannel::Receive(std::span<const std::uint8_t> bytes, LinkPath path)
{
    FeedReception(m_reception, bytes, path);
}

DeviceLinkOwner DeviceChannel::OwnerOf(QObject* window,
                                       std::function<void(const LinkError&)> onDisconnected)
{
    // The callback captures this, so a link must not deliver after the channel is gone; the
    // destructor closes both for that reason.
    return {window,
            [this](std::span<const std::uint8_t> bytes, LinkPath path) { Receive(bytes, path); },
            std::move(onDisconnected)};
}

std::optional<LinkOpenError> DeviceChannel::OpenNetworkPeer(const UdpLinkSettings& peer,
                                                            QObject* window)
{
    m_linkState.Close(LinkPath::Network);
    // A later loss only turns the sends off: nothing is shown and no reopening is tried.
    std::optional<LinkOpenError> refused =
        m_linkState.Of(LinkPath::Network).Open(peer, OwnerOf(window, [this](const LinkError&) {
                                                   m_linkState.SetNetLinked(false);
                                               }));
    // An empty result means success, so the sends are on exactly when the open worked.
    m_linkState.SetNetLinked(!refused);
    return refused;
}
