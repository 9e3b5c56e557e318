#pragma once

#include "device/ConnectionSettings.h"
#include "device/DeviceStateMirror.h"
#include "link/protocol/BlockTransferPort.h"
#include "link/replies/ReplyDispatcher.h"
#include "link/replies/ReplyReception.h"
#include "link/replies/ReplyRefresh.h"
#include "link/session/LinkReplySender.h"
#include "link/session/LinkState.h"
#include "link/transport/CSerialPort.h"
#include "link/transport/DeviceLink.h"
#include "link/transport/SerialLink.h"
#include "link/transport/UdpLink.h"

class LanguageText;

// One connection to one device: its serial and network links with their settings and state, the
// mirror of what that device reported, the reception that frames its bytes, the dispatcher that
// routes its replies and the sender that answers on the link a byte came by. Channels are
// independent: each has its own links, frames and routes, so the console can hold more than one
// (the device session's, and one per fusion controller address). Nothing is opened until its owner
// connects. UI thread only, except the links' own threads.
class DeviceChannel : private BlockTransferPort
{
public:
    // Over the channel's own serial port and UDP link. The refresh runs once after a burst of
    // replies, never while paused says so (see ReplyRefresh); texts must outlive the channel.
    DeviceChannel(const LanguageText& texts, std::function<void()> refresh = {},
                  std::function<bool()> paused = {});
    // Over the given links in place of its own where they are not null (tests hand in
    // MemoryLinks); they must outlive the channel.
    DeviceChannel(const LanguageText& texts, DeviceLink* serialLink, DeviceLink* networkLink,
                  std::function<void()> refresh = {}, std::function<bool()> paused = {});
    ~DeviceChannel() override;

    DeviceChannel(const DeviceChannel&) = delete;
    DeviceChannel& operator=(const DeviceChannel&) = delete;

    // Whether the link in use is open. Window frames go out only then.
    bool IsLinkOpen() const;
    // The link in use as the sends see it now.
    DeviceLinkRef CurrentLink() const { return m_linkState.Ref(); }

    // Bytes one of the channel's links received, by the path they came: framed by this channel's
    // reception and dispatched to its routes.
    void Receive(std::span<const std::uint8_t> bytes, LinkPath path);
    // What a link of this channel reports to: received bytes go to Receive, on window's thread.
    DeviceLinkOwner OwnerOf(QObject* window, std::function<void(const LinkError&)> onDisconnected);
    // Opens the channel's network link on the peer (closing it first) with its sends on, for a
    // channel that talks to one peer of its own: received bytes reach this channel's reception on
    // window's thread, and a link that dies turns its sends off. What the open refused, with the
    // link closed and its sends off, when it cannot open.
    std::optional<LinkOpenError> OpenNetworkPeer(const UdpLinkSettings& peer, QObject* window);

    ConnectionSettings m_connection;
    DeviceStateMirror m_state;
    // The serial port is declared first so that it is destroyed last, after the links. The
    // communication dialog borrows it.
    CSerialPort m_serialPort;
    // The channel's own links; the link state uses them unless links were handed in.
    SerialLink m_serialLink{m_serialPort};
    UdpLink m_netLink;
    LinkState m_linkState;
    LinkReplySender m_replySender;
    ReplyRefresh m_refresh;
    ReplyDispatcher m_dispatcher;
    ReplyReception m_reception;

private:
    // The reception's block transfer until the owner hands it the transfer engine (the engine is
    // built after the link it sends on): no prepared frames, received blocks are dropped.
    int PendingIndex() const override { return 0; }
    int PendingCount() const override { return 0; }
    void SetPendingIndex(int /*index*/) override {}
    void SendNextBlock() override {}
    void ReceiveBlock(std::span<const std::uint8_t> /*block*/) override {}
};
