#pragma once

#include "core/FrameSender.h"
#include "core/ReplyRoutes.h"
#include "device/ConnectionSettings.h"
#include "link/channel/LinkStatus.h"
#include "link/protocol/BlockTransferPort.h"
#include "link/replies/ReplyDispatcher.h"
#include "link/replies/ReplyReception.h"
#include "link/replies/ReplyRefresh.h"
#include "link/session/ChannelDevice.h"
#include "link/session/LinkReplySender.h"
#include "link/session/LinkState.h"
#include "link/transport/CSerialPort.h"
#include "link/transport/DeviceLink.h"
#include "link/transport/SerialLink.h"
#include "link/transport/UdpLink.h"

class DeviceSession;
class LanguageText;

// One connection to one device: its serial and network links with their settings and state, the
// reception that frames its bytes, the dispatcher that routes its replies and the sender that
// answers on the link a byte came by. Channels are independent: each has its own links, frames and
// routes, so the console can hold more than one (the device session's, and one per fusion
// controller address). Nothing is opened until its owner connects. What it offers: the sender, the
// reply routes with the replies its requests wait for, the link status, and the connection settings
// to read. UI thread only, except the links' own threads.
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
    // The link of path as a send on it takes it now, whichever is in use.
    DeviceLinkRef LinkOf(LinkPath path) const { return m_linkState.Ref(path); }

    // How this channel's controllers send: on the link in use at each send.
    const FrameSender& Sender() const { return m_sender; }
    // Where this channel's replies are routed, and the replies its requests wait for
    // (Routes().Pending(): a request really sent expects its reply there).
    ReplyRoutes& Routes() { return m_routes; }
    // A frame handled as if the device had sent it on this channel: dispatched to its route.
    void Dispatch(std::span<const std::uint8_t> frame) { m_dispatcher.DispatchReply(frame); }
    // The handler routed for id, run on frame (a reply that one route decodes for another).
    void RunRoute(ReplyHandlerId id, const ByteReader& frame) { m_dispatcher.Run(id, frame); }
    // How reply handlers answer: on the link in use, or on the path a control byte came by.
    ReplyLink& Answers() { return m_replySender; }
    // The block transfer that takes the control bytes and blocks the device sends from now on;
    // null drops them again. One that goes before the channel is taken back first.
    void SetBlockTransfer(BlockTransferPort* blocks);

    // Which link is in use, whether it is open and sends, and whether the device answered.
    const LinkStatus& Status() const { return m_status; }

    // The connection's settings and what the hello answer reported of them.
    const ConnectionSettings& Connection() const { return m_connection; }
    // The link the next Connect opens ("Connect_Mode": non-zero the serial link).
    void SetConnectMode(int mode) { m_connection.m_connectMode = mode; }
    // The device's network address ("IP"), and the console's adapter address towards it.
    void SetDeviceIp(const QString& address) { m_connection.m_deviceIp = address; }
    void SetAdapterAddress(const QString& address) { m_connection.m_adapterAddress = address; }
    // Whether the device runs its boot loader (an upgrade restarts it there, a reset leaves it).
    void SetBootMode(bool boot) { m_connection.m_bootMode = boot; }
    // Whether the device's echo (monitor) function is on.
    void SetEchoOn(bool on) { m_connection.m_echoOn = on; }
    // The device's own two serial ports: baud indexes and the second port's control mode.
    void SetDeviceSerialPorts(int com1Baud, int com2Baud, bool com2Control);
    // Whether the device answered this channel; the status reports the change.
    void SetConnected(bool connected);

    // Points the network link at peer for a channel that chooses its device itself: the link
    // closes, the channel is unconnected, the link opens on peer (its bytes received here on
    // window's thread) and sends. False, with the sends off, when it did not open. A link that
    // dies by itself stops sending, leaves the channel unconnected and calls onDown.
    bool OpenNetwork(const UdpLinkSettings& peer, QObject* window,
                     std::function<void(const LinkError&)> onDown = {});
    // Closes the network link, which stops its sends.
    void CloseNetwork();
    // Switches the network link's sends on or off (Net Control); the link stays as it is.
    void SetNetLinked(bool linked) { m_linkState.SetNetLinked(linked); }
    // The channel's own UDP link, for what its socket counted.
    const UdpLink& NetworkTransport() const { return m_netLink; }

    // Bytes one of the channel's links received, by the path they came: framed by this channel's
    // reception and dispatched to its routes.
    void Receive(std::span<const std::uint8_t> bytes, LinkPath path);
    // What a link of this channel reports to: received bytes go to Receive, on window's thread.
    DeviceLinkOwner OwnerOf(QObject* window, std::function<void(const LinkError&)> onDisconnected);
    // The device this channel's replies are framed and routed by, from now on (null: the
    // processor kind on the first model, as at the start); it must outlive the channel or be
    // taken back first.
    void SetDevice(const DeviceIdentity* device) { m_device.Set(device); }
    const DeviceIdentity& Device() const { return m_device; }

    // What the session's connection (Connect, Disconnect, the set-up commands) opens, closes and
    // edits; no one else takes them.
    struct ConnectionParts
    {
        ConnectionSettings& settings;
        LinkState& links;
    };
    ConnectionParts PartsForConnection() { return {m_connection, m_linkState}; }
    // The serial port that the communication dialog lists and tries.
    CSerialPort& SerialPort() { return m_serialPort; }
    // Forgets the frame being received and the replies that requests wait for (a disconnect).
    void ResetReception();

private:
    // The reception's block transfer until the owner hands it the transfer engine (the engine is
    // built after the link it sends on): no prepared frames, received blocks are dropped.
    int PendingIndex() const override { return 0; }
    int PendingCount() const override { return 0; }
    void SetPendingIndex(int /*index*/) override {}
    void SendNextBlock() override {}
    void ReceiveBlock(std::span<const std::uint8_t> /*block*/) override {}

    ChannelDevice m_device;
    ConnectionSettings m_connection;
    // The serial port is declared first so that it is destroyed last, after the links. The
    // communication dialog borrows it.
    CSerialPort m_serialPort;
    // The channel's own links; the link state uses them unless links were handed in.
    SerialLink m_serialLink{m_serialPort};
    UdpLink m_netLink;
    LinkState m_linkState;
    LinkStatus m_status{m_connection, m_linkState};
    LinkReplySender m_replySender;
    ReplyRefresh m_refresh;
    ReplyDispatcher m_dispatcher;
    ReplyReception m_reception;
    ReplyRoutes m_routes{m_dispatcher};
    FrameSender m_sender;
};
