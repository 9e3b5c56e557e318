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
#include "link/transport/SerialLink.h"
#include "link/transport/UdpLink.h"

class DeviceViewServices;
class LanguageText;

// The view's device link: the serial and the network link with their state and settings, the
// mirror of the device's state, and the reception and dispatch of the device's replies. Nothing is
// opened until the operator connects. UI thread only, except the link objects' own threads.
class ViewLink : private BlockTransferPort
{
public:
    ViewLink(DeviceViewServices& view, const LanguageText& texts);
    ~ViewLink() override;

    // Whether the link in use is open. Window frames go out only then.
    bool IsLinkOpen() const;
    // The link in use as the sends see it now.
    DeviceLinkRef CurrentLink() const { return m_linkState.Ref(); }

    ConnectionSettings m_connection;
    DeviceStateMirror m_state;
    // The serial port is declared first so that it is destroyed last, after the links. The
    // communication dialog borrows it.
    CSerialPort m_serialPort;
    SerialLink m_serialLink{m_serialPort};
    UdpLink m_netLink;
    LinkState m_linkState{m_connection, m_serialLink, m_netLink};

    LinkReplySender m_replySender;
    ReplyRefresh m_refresh;
    ReplyDispatcher m_dispatcher;
    ReplyReception m_reception;

private:
    // The reception's block transfer until the session hands it the transfer engine (the engine is
    // built after the link it sends on): no prepared frames, received blocks are dropped.
    int PendingIndex() const override { return 0; }
    int PendingCount() const override { return 0; }
    void SetPendingIndex(int /*index*/) override {}
    void SendNextBlock() override {}
    void ReceiveBlock(std::span<const std::uint8_t> /*block*/) override {}
};
