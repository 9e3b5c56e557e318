/*
 * Wires one shared run into the block transfer, the import and the reply handling, and routes
 * incoming replies to them. The handlers hold references into the transfers object, so it has to
 * stay in place while they are registered.
 */
#include "maintenance/replies/DeviceTransfers.h"

#include "link/replies/ReplyDispatcher.h"
#include "link/replies/ReplyReception.h"
#include "maintenance/replies/MaintenanceReplies.h"

#include <utility>

// m_run is declared first and so constructed first; the three members after it are built on a
// reference to it.
DeviceTransfers::DeviceTransfers(TransferRun::FrameSender send, const DeviceIdentity& device,
                                 const LanguageText& texts)
    : m_run(std::move(send)), m_blocks(m_run), m_import(m_run), m_replies(m_run, device, texts)
{}

void RegisterTransferReplies(DeviceTransfers& transfers, ReplyDispatcher& dispatcher)
{
    TransferReplies& replies = transfers.m_replies;
    dispatcher.SetHandler(ReplyHandlerId::TransferAck,
                          [&replies](const ByteReader& frame) { replies.OnTransferAck(frame); });
    dispatcher.SetHandler(ReplyHandlerId::ExportBlockReply, [&replies](const ByteReader& frame) {
        replies.OnExportBlockReply(frame);
    });
    dispatcher.SetHandler(ReplyHandlerId::ExportDataReply,
                          [&replies, &blockImport = transfers.m_import](const ByteReader& frame) {
                              // The device answers the import's blocks with the same command;
                              // those answers are no export data.
                              if (!blockImport.IsRunning()) {
                                  replies.OnExportDataReply(frame);
                              }
                          });
    // The replies object also serves as the upgrade sequence that the card acknowledgements
    // continue.
    RegisterMaintenanceReplies(dispatcher, replies);
}
