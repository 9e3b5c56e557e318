#include "link/protocol/BlockTransfer.h"

#include <utility>

namespace {

const QByteArray kReady("C");
const QByteArray kAck("\x06");
// Two CAN bytes abort a block transfer on both sides.
const QByteArray kCancel("\x18\x18");

} // namespace

BlockTransfer::BlockTransfer(TransferRun& run) : m_run(run), m_receiver(run.Area())
{}

void BlockTransfer::StartSending(QList<QByteArray> blocks, const TransferRun::Guard& guard)
{
    m_receiver.Stop();
    m_run.Begin(TransferRun::Kind::BlockSend, guard, kCancel);
    m_run.List().Replace(std::move(blocks));
    m_serial = m_run.Serial();
    m_sentAt = -1;
    m_batchEnd.clear();
}

void BlockTransfer::StartReceiving(const QString& filePath, const TransferRun::Guard& guard)
{
    m_run.Begin(TransferRun::Kind::BlockReceive, guard, kCancel);
    m_serial = m_run.Serial();
    m_batchEnd.clear();
    m_receiver.Start(filePath);
}

void BlockTransfer::SendReceiverReady()
{
    if (m_run.IsRunning(TransferRun::Kind::BlockReceive) && IsOwnRun()) {
        m_run.Send(kReady);
    }
}

bool BlockTransfer::IsSending() const
{
    return m_run.IsRunning(TransferRun::Kind::BlockSend) && IsOwnRun();
}

int BlockTransfer::PendingIndex() const
{
    return IsSending() ? m_run.List().m_pendingIndex : 0;
}

int BlockTransfer::PendingCount() const
{
    // After the send, the closing header stands as the one entry, which a 'C' repeats.
    if (IsClosingBatch()) {
        return 1;
    }
    return IsSending() ? m_run.List().Count() : 0;
}

void BlockTransfer::SetPendingIndex(int index)
{
    PreparedFrameList& list = m_run.List();
    // The reception moves the position on for every ACK; only the entry that went out can be
    // acknowledged, so a stray or repeated ACK does not skip one.
    if (IsSending() && m_sentAt == list.m_pendingIndex && index == list.m_pendingIndex + 1) {
        list.m_pendingIndex = index;
    }
}

void BlockTransfer::SendNextBlock()
{
    if (IsClosingBatch()) {
        m_run.Send(m_batchEnd);
        return;
    }
    if (!IsSending()) {
        return;
    }
    PreparedFrameList& list = m_run.List();
    const int position = list.m_pendingIndex;
    if (position >= list.Count()) {
        return;
    }
    const QByteArray& entry = list.m_pendingFrames.at(position);
    m_run.Send(entry);
    m_sentAt = position;
    if (position == list.Count() - 1) {
        // Sent on the device's ACK of EOT: the file is confirmed.
        m_batchEnd = entry;
        m_run.Finish();
        return;
    }
    m_run.SetPercent(position * 100 / list.Count());
    if (position == 0) {
        // The announcement is answered by 'C', not acknowledged.
        list.m_pendingIndex = 1;
    }
}

void BlockTransfer::ReceiveBlock(std::span<const std::uint8_t> block)
{
    // A run that ended takes no more data; only the end of the batch is still answered once the
    // file was written.
    const bool receiving = m_run.IsRunning(TransferRun::Kind::BlockReceive);
    if (!IsOwnRun() || !m_receiver.IsActive() || !(receiving || m_receiver.HasWrittenFile())) {
        return;
    }
    const BlockReceiver::Result result = m_receiver.ReceiveBlock(block);
    switch (result.answer) {
    case BlockReceiver::Answer::None:
        break;
    case BlockReceiver::Answer::Ack:
        m_run.Send(kAck);
        break;
    case BlockReceiver::Answer::AckAndReady:
        m_run.Send(kAck);
        m_run.Send(kReady);
        break;
    case BlockReceiver::Answer::Cancel:
        m_run.Send(kCancel);
        break;
    }
    switch (result.outcome) {
    case BlockReceiver::Outcome::Accepted:
        m_run.SetPercent(m_receiver.Percent());
        break;
    case BlockReceiver::Outcome::FileWritten:
        m_run.Finish();
        break;
    case BlockReceiver::Outcome::WriteFailed:
        m_receiver.Stop();
        m_run.Fail(QStringLiteral("TransferFileWriteText"), m_receiver.FilePath());
        break;
    case BlockReceiver::Outcome::BatchEnded:
        // A batch that ended before its file was complete brought nothing.
        m_run.Fail(QStringLiteral("TransferIncompleteText"));
        break;
    case BlockReceiver::Outcome::Refused:
        m_run.Fail(result.refusalKey, result.refusalInsert);
        break;
    case BlockReceiver::Outcome::Ignored:
        break;
    }
}

void BlockTransfer::EndOfFile()
{
    if (IsOwnRun() && m_receiver.HasWrittenFile()) {
        m_run.Send(kReady);
    }
}
