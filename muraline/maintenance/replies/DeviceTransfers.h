#pragma once

#include "link/protocol/BlockTransfer.h"
#include "link/protocol/TransferRun.h"
#include "maintenance/replies/BlockImport.h"
#include "maintenance/replies/TransferReplies.h"

class DeviceIdentity;
class LanguageText;
class ReplyDispatcher;
class ReplyReception;

// The time-outs the transfers are started with: the import's, the export's and the upgrades' over
// each link. The defaults are the console's; a test sets short ones.
struct TransferGuards
{
    TransferRun::Guard import = TransferRun::ImportGuard();
    TransferRun::Guard exportData = TransferRun::ExportGuard();
    TransferRun::Guard upgradeNetwork = TransferRun::UpgradeGuard(false);
    TransferRun::Guard upgradeSerial = TransferRun::UpgradeGuard(true);
};

// The transfers of the run between console and device: the one running transfer, the block
// transfer, the block import and the replies of the acknowledgements and exports, and the
// time-outs they start with. A progress window follows m_run's signals. UI thread only.
struct DeviceTransfers
{
    // send is the link's one send path; the device and the texts must outlive the transfers.
    DeviceTransfers(TransferRun::FrameSender send, const DeviceIdentity& device,
                    const LanguageText& texts);

    TransferRun m_run;
    BlockTransfer m_blocks;
    BlockImport m_import;
    TransferReplies m_replies;
    TransferGuards m_guards;
};

// Registers the transfer replies with the dispatcher (TransferAck, ExportBlockReply,
// ExportDataReply, which passes over the device's answers to the block import while one runs, and
// the upgrade handler). The reception's control bytes and blocks go to transfers.m_blocks once its
// owner hands them over. The transfers must outlive the handlers.
void RegisterTransferReplies(DeviceTransfers& transfers, ReplyDispatcher& dispatcher);
