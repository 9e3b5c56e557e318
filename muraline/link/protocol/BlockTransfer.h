#pragma once

#include "link/protocol/BlockReceiver.h"
#include "link/protocol/BlockTransferPort.h"
#include "link/protocol/TransferRun.h"

#include <QByteArray>
#include <QList>
#include <QString>

// The block transfer of files between console and device (CMURALINEView::SendNextBlock and
// ReceiveBlock): the reception hands it the device's 'C', ACK and EOT and the blocks it
// assembled. UI thread only.
//
// Sending walks a prepared block list (the announcement '1', the header block, the data blocks,
// EOT, the closing header): 'C' brings the announcement, the header and the first data block,
// each ACK the next entry, and a NAK repeats the entry the receiver missed. An ACK counts only for
// an entry that went out. The device's ACK of EOT, which confirms the whole file, brings the
// closing header and finishes the transfer at 100 %; until another transfer begins, a 'C' or NAK
// still brings the closing header again (a receiver may flush its input just as it arrives, and
// its last ACK may be flushed with its output, so it is not waited for).
//
// Receiving takes one file: each accepted block is acknowledged, a header also with 'C' (the
// sender's cue for the first data block), and the file is written once complete; an EOT after it
// brings a 'C' for the closing header. A header that announces no usable length is refused: the
// transfer is aborted with CAN CAN and fails with the refusal's text.
class BlockTransfer final : public BlockTransferPort
{
public:
    // The run must outlive the transfer.
    explicit BlockTransfer(TransferRun& run);

    // Starts sending blocks (BuildBlockList) as the device's receiver asks for them.
    void StartSending(QList<QByteArray> blocks, const TransferRun::Guard& guard);
    // Starts waiting for the blocks of one file, to be written at filePath.
    void StartReceiving(const QString& filePath, const TransferRun::Guard& guard);
    // 'C': the receiver is ready. A sender that waits for it before its first header (sz, for
    // instance) needs it once after StartReceiving; a device announces its file with '1', which
    // the reception answers itself.
    void SendReceiverReady();

    const BlockReceiver& Receiver() const { return m_receiver; }

    // BlockTransferPort
    int PendingIndex() const override;
    int PendingCount() const override;
    void SetPendingIndex(int index) override;
    void SendNextBlock() override;
    void ReceiveBlock(std::span<const std::uint8_t> block) override;
    void EndOfFile() override;

private:
    bool IsSending() const;
    // The sent transfer is over, and the closing header is still answered.
    bool IsClosingBatch() const { return IsOwnRun() && !m_batchEnd.isEmpty(); }
    bool IsOwnRun() const { return m_serial == m_run.Serial(); }

    TransferRun& m_run;
    BlockReceiver m_receiver;
    int m_serial = -1;
    // The list position whose entry went out last; -1 before the first.
    int m_sentAt = -1;
    // The closing header of a finished send.
    QByteArray m_batchEnd;
};
