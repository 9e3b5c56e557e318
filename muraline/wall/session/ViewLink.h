#pragma once

#include "device/ConnectionSettings.h"
#include "device/DeviceStateMirror.h"
#include "link/protocol/BlockTransferPort.h"
#include "link/replies/ReplyDispatcher.h"
#include "link/replies/ReplyReception.h"
#include "link/replies/ReplyRefresh.h"
#include "link/session/DeviceLinkRef.h"
#include "link/session/LinkReplySender.h"
#include "link/transport/CSerialPort.h"
#include "link/transport/CSocClt.h"

class DeviceViewServices;
class LanguageText;

// The view's device link: the two link objects with their state and settings, the mirror of the
// device's state, and the reception and dispatch of the device's replies. Nothing is opened until
// the operator connects. UI thread only, except the link objects' own threads.
class ViewLink : private BlockTransferPort
{
public:
    ViewLink(DeviceViewServices& view, const LanguageText& texts);
    ~ViewLink() override;

    // The link as the send operations and the dialogs see it now.
    DeviceLinkRef CurrentLink();
    // Whether the link of the connection mode is open: the serial port in serial mode, the
    // socket in network mode. Window frames go out only then.
    bool IsLinkOpen() const;

    ConnectionSettings m_connection;
    DeviceStateMirror m_state;
    // The serial port is declared first so that it is destroyed last, after the network client.
    CSerialPort m_serialPort;
    CSocClt m_netClient;

    LinkReplySender m_replySender;
    ReplyRefresh m_refresh;
    ReplyDispatcher m_dispatcher;
    ReplyReception m_reception;

private:
    // The block transfer is not wired yet: no prepared frames, received blocks are dropped.
    int PendingIndex() const override { return 0; }
    int PendingCount() const override { return 0; }
    void SetPendingIndex(int /*index*/) override {}
    void SendNextBlock() override {}
    void ReceiveBlock(std::span<const std::uint8_t> /*block*/) override {}
};
