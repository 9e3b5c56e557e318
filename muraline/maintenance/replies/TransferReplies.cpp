/*
 * Drives transfers with the device through one shared TransferRun: a start method begins a run and
 * sends its first frame, and the reply handlers check that their kind of run is active before they
 * move it on. Frame lists and card upgrades advance through SendFrameAt, with m_sentAt at -1 until
 * a data frame has gone out. Exports gather their blocks through Collect in the run's memory area
 * and write the file once the expected size is there. Scene exports use no run: pending notes
 * admit their replies, which go to a callback.
 */
#include "maintenance/replies/TransferReplies.h"

#include "MessageBoxSeam.h"
#include "device/DeviceIdentity.h"
#include "link/frames/TransferFrames.h"
#include "link/protocol/ByteReader.h"
#include "link/protocol/FrameCheck.h"
#include "link/protocol/HexText.h"
#include "link/replies/PendingReplies.h"
#include "shell/language/LanguageText.h"

#include <QDebug>

#include <utility>

namespace {

// An answer to a transfer frame: EA 01 command, the length, the operation, checksum, 0D 0A.
constexpr std::size_t kAnswerLength = 9;
// An export block: EA 01 A4, the length, a byte not read, the block index and count, the data,
// checksum, 0D 0A.
constexpr std::size_t kExportBlockOverhead = 13;
// Three leading bytes, two of length, the unread byte and two 16-bit fields put the data at 10;
// the three closing bytes make up the overhead of 13.
constexpr std::size_t kExportBlockData = 10;
// A streamed export block: EA 01 87, the length, the 24-bit block index, the data, checksum,
// 0D 0A.
constexpr std::size_t kStreamBlockOverhead = 11;
constexpr std::size_t kStreamBlockData = 8;

const QString kTransferCancelledText = QStringLiteral("TransferCancelledText");
const QString kExportDamagedText = QStringLiteral("ExportBlockDamagedText");
const QString kExportOrderText = QStringLiteral("ExportBlockOrderText");
const QString kExportOverrunText = QStringLiteral("ExportOverrunText");
const QString kFileWriteText = QStringLiteral("TransferFileWriteText");

// The user modes a scene export fills, from 1 (their scene files "UseConfig1.ini" on).
constexpr int kSceneExportModes = 12;

// The high byte comes first, so 00 01 02 gives 258. Both reads are dereferenced unchecked: the
// caller must have made sure that the frame reaches pos + 2.
std::uint32_t U24(const ByteReader& frame, std::size_t pos)
{
    return std::uint32_t{*frame.U8(pos)} << 16 | *frame.U16(pos + 1);
}

} // namespace

TransferReplies::TransferReplies(TransferRun& run, const DeviceIdentity& device,
                                 const LanguageText& texts)
    : m_run(run), m_device(device), m_texts(texts)
{
    // With m_boxes as the context object, a queued call that is still waiting when this object is
    // destroyed is dropped instead of running on a dead this.
    QObject::connect(
        &m_run, &TransferRun::Failed, &m_boxes,
        [this](const QString& key, const QString& insert) { ShowBox(key, insert); },
        Qt::QueuedConnection);
    QObject::connect(
        &m_run, &TransferRun::Cancelled, &m_boxes,
        [this] { ShowBox(kTransferCancelledText, QString()); }, Qt::QueuedConnection);
}

void TransferReplies::ShowBox(const QString& key, const QString& insert) const
{
    m_texts.LangMessageBox(MessageBoxSeam::MB_ICONINFORMATION, key, insert);
}

// Needs a position inside the list. It sets m_pendingIndex and m_sentAt to the same value, which
// OnTransferAck compares before it goes on.
void TransferReplies::SendFrameAt(int position)
{
    m_run.Send(m_run.List().m_pendingFrames.at(position));
    m_run.List().m_pendingIndex = position;
    m_sentAt = position;
}

void TransferReplies::StartFrameTransfer(int command, QList<QByteArray> frames,
                                         const TransferRun::Guard& guard)
{
    m_run.Begin(TransferRun::Kind::FrameList, guard);
    m_run.List().Replace(std::move(frames));
    m_command = command;
    // Until the device answers with the restart operation, -1 makes OnTransferAck ignore plain
    // acknowledgements.
    m_sentAt = -1;
    m_run.Send(TransferControlFrame(command, kTransferStart, 0, 1));
}

void TransferReplies::OnTransferAck(const ByteReader& frame)
{
    // The length check is what allows the operation at byte 5 to be dereferenced below.
    if (!m_run.IsRunning(TransferRun::Kind::FrameList) || frame.U8(2) != m_command ||
        frame.Size() < kAnswerLength || !IsIntactLongFrame(frame)) {
        return;
    }
    const std::uint8_t operation = *frame.U8(5);
    const PreparedFrameList& list = m_run.List();
    // A restart is honoured at any point of the run and goes back to frame 0, whatever was sent
    // before.
    if (operation == kTransferRestart) {
        if (list.Count() > 0) {
            SendFrameAt(0);
        }
        return;
    }
    // Only the frame that went out can be acknowledged: an answer before the first frame, or a
    // second one to the same frame, does not skip a frame.
    if (m_sentAt < 0 || m_sentAt != list.m_pendingIndex) {
        return;
    }
    const int next = list.m_pendingIndex + 1;
    if (next >= list.Count()) {
        m_run.Finish();
        return;
    }
    // With 4 frames, the acknowledgement of frame 0 gives next = 1 and 25 %; that of frame 3 gives
    // next = 4 and finishes the run above.
    m_run.SetPercent(next * 100 / list.Count());
    SendFrameAt(next);
}

BuiltFrame TransferReplies::StartUpgrade(const UpgradeEntries& entries,
                                         const TransferRun::Guard& guard)
{
    // The entries are copied because the later kinds start from replies, long after this call has
    // returned.
    m_upgradeEntries = entries;
    for (int kind = 0; kind < kUpgradeCardKinds; ++kind) {
        const UpgradeFileEntry& entry = m_upgradeEntries[static_cast<std::size_t>(kind)];
        if (entry.selected != 0 && entry.HasCards()) {
            // The first usable kind decides the result: if its files are refused, the kinds after
            // it are not tried.
            return StartKind(kind, &guard);
        }
    }
    return BuiltFrame();
}

// Builds the start frame and all data frames before it touches the run, so a refusal leaves the
// run, its list and m_sentAt as they were. A null newRun continues the current run with the next
// kind.
BuiltFrame TransferReplies::StartKind(int cardKind, const TransferRun::Guard* newRun)
{
    const UpgradeFileEntry& entry = m_upgradeEntries[static_cast<std::size_t>(cardKind)];
    const int command = UpgradeKindCommand(cardKind);
    const BuiltFrame start = BuildUpgradeStartFrame(entry, kTransferStart, command);
    if (start.IsRefused()) {
        return start;
    }
    BuiltFrameList frames = BuildUpgradeDataFrames(entry.filePath, kDataBlockMarker, command);
    if (frames.IsRefused()) {
        return BuiltFrame::Refused(frames.refusalKey, frames.refusalInsert);
    }
    if (newRun != nullptr) {
        m_run.Begin(TransferRun::Kind::CardKinds, *newRun);
    }
    m_upgradeKind = cardKind;
    // The next answer then confirms the start frame, and ContinueUpgrade replies to it with data
    // frame 0.
    m_sentAt = -1;
    m_run.List().Replace(std::move(frames.frames));
    m_run.Send(HexTextToBytes(start.text));
    m_run.BeginStage(GetUpgradeKindText(m_texts, cardKind));
    return start;
}

void TransferReplies::ContinueUpgrade(int cardKind)
{
    // The answer of another kind than the one being sent is not this upgrade's.
    if (!m_run.IsRunning(TransferRun::Kind::CardKinds) || cardKind != m_upgradeKind) {
        return;
    }
    const PreparedFrameList& list = m_run.List();
    // The answer confirms the start frame (nothing sent yet) or the frame sent last.
    const int confirmed = m_sentAt + 1;
    if (confirmed >= list.Count()) {
        StartNextUpgradeKind(cardKind);
        return;
    }
    m_run.SetPercent(confirmed * 100 / list.Count());
    SendFrameAt(confirmed);
}

void TransferReplies::StartNextUpgradeKind(int cardKind)
{
    // A selected kind without cards has nothing to upgrade; the kinds after it still run.
    for (int kind = cardKind + 1; kind < kUpgradeCardKinds; ++kind) {
        const UpgradeFileEntry& entry = m_upgradeEntries[static_cast<std::size_t>(kind)];
        if (entry.selected == 0 || !entry.HasCards()) {
            continue;
        }
        const BuiltFrame start = StartKind(kind, nullptr);
        // A refusal here comes in the middle of a run, so the whole run fails, even though earlier
        // kinds have been transferred.
        if (start.IsRefused()) {
            m_upgradeKind = -1;
            m_run.Fail(start.refusalKey, start.refusalInsert);
        }
        return;
    }
    // Cleared before the run ends, so CurrentUpgradeKind already reads -1 in anything that Finish
    // sets off.
    m_upgradeKind = -1;
    m_run.Finish();
}

bool TransferReplies::StartBlockExport(const QString& path, std::size_t size,
                                       const TransferRun::Guard& guard)
{
    // The blocks are gathered in the transfer area before the file is written, so the export
    // cannot be larger than that area.
    if (size == 0 || size > TransferArea::kCapacity) {
        return false;
    }
    m_run.Begin(TransferRun::Kind::ExportBlocks, guard, ExportCancelFrame());
    m_exportPath = path;
    m_exportTotal = size;
    m_exportReceived = 0;
    m_nextExportBlock = 0;
    m_run.Send(TransferControlFrame(kExportCommand, kExportRequest, 0, 1));
    return true;
}

bool TransferReplies::StartStreamExport(const QString& path, const TransferRun::Guard& guard)
{
    const ExportDataRoute route = RouteExportData(m_device.Model());
    if (route.kind != ExportDataRoute::Kind::RawBlock) {
        return false;
    }
    m_run.Begin(TransferRun::Kind::ExportStream, guard, ExportCancelFrame());
    m_exportPath = path;
    // The stream is complete when this many bytes have arrived; the size comes from the model's
    // route, not from the device.
    m_exportTotal = route.rawFileSize;
    m_exportReceived = 0;
    m_nextExportBlock = 0;
    m_run.Send(ExportRequestFrame());
    return true;
}

bool TransferReplies::RequestSceneExport()
{
    // Testing m_sceneExport first also covers m_pending, since SetSceneExport sets both.
    if (!m_sceneExport || RouteExportData(m_device.Model()).kind != ExportDataRoute::Kind::Scene) {
        return false;
    }
    // The notes are made before the request goes out, so that a reply always finds its note.
    for (int mode = 1; mode <= kSceneExportModes; ++mode) {
        m_pending->Expect(ReplyHandlerId::ExportDataReply, mode);
    }
    m_run.Send(ExportRequestFrame());
    return true;
}

void TransferReplies::OnExportBlockReply(const ByteReader& frame)
{
    if (!m_run.IsRunning(TransferRun::Kind::ExportBlocks)) {
        return;
    }
    if (!IsIntactLongFrame(frame) || frame.Size() < kExportBlockOverhead) {
        m_run.Abort(kExportDamagedText);
        return;
    }
    const int block = *frame.U16(6);
    const int count = *frame.U16(8);
    // If block 5 is expected and block 4 comes again, it is only acknowledged. Block 0 is left to
    // Collect, which takes it as a new start.
    if (block != 0 && block + 1 == m_nextExportBlock) {
        // The block again: the device did not hear our acknowledgement of it.
        m_run.Send(TransferControlFrame(kExportCommand, kExportBlockAck, block, count));
        return;
    }
    Collect(block, *frame.Span(kExportBlockData, frame.Size() - kExportBlockOverhead));
    // The last block is not acknowledged: the export is over.
    if (m_run.IsRunning(TransferRun::Kind::ExportBlocks)) {
        m_run.Send(TransferControlFrame(kExportCommand, kExportBlockAck, block, count));
    }
}

void TransferReplies::OnExportDataReply(const ByteReader& frame)
{
    const ExportDataRoute route = RouteExportData(m_device.Model());
    if (route.kind == ExportDataRoute::Kind::Scene) {
        const std::optional<std::uint8_t> mode = frame.U8(1);
        // The order matters: the callback test protects m_pending, which is null until
        // SetSceneExport, and the mode must exist before it is dereferenced.
        if (!m_sceneExport || !mode ||
            !m_pending->Take(ReplyHandlerId::ExportDataReply, int{*mode})) {
            qWarning() << "user-mode export reply dropped: the console asked for no export of"
                       << "that mode";
            return;
        }
        m_sceneExport(route, frame);
        return;
    }
    if (!m_run.IsRunning(TransferRun::Kind::ExportStream)) {
        return;
    }
    if (!IsIntactLongFrame(frame) || frame.Size() < kStreamBlockOverhead) {
        m_run.Abort(kExportDamagedText);
        return;
    }
    const int block = static_cast<int>(U24(frame, 5));
    // A repeated block is skipped without an answer, as streamed blocks are not acknowledged.
    if (block != 0 && block + 1 == m_nextExportBlock) {
        return;
    }
    Collect(block, *frame.Span(kStreamBlockData, frame.Size() - kStreamBlockOverhead));
}

// Takes one block for either export kind. The received count never exceeds the total, and bytes
// are accepted only in block order, starting from 0.
void TransferReplies::Collect(int blockIndex, std::span<const std::uint8_t> data)
{
    if (blockIndex == 0) {
        // The device starts the export again.
        m_exportReceived = 0;
        m_nextExportBlock = 0;
    }
    // Data out of order would be written as a good file with its parts in the wrong places.
    if (blockIndex != m_nextExportBlock) {
        m_run.Abort(kExportOrderText, QString::number(blockIndex));
        return;
    }
    // Comparing with the remaining space avoids an overflowing sum, and the subtraction cannot
    // wrap because received stays at or below the total.
    if (data.size() > m_exportTotal - m_exportReceived ||
        !m_run.Area().Write(m_exportReceived, data)) {
        m_run.Abort(kExportOverrunText);
        return;
    }
    m_exportReceived += data.size();
    m_nextExportBlock = blockIndex + 1;
    if (m_exportReceived < m_exportTotal) {
        m_run.SetPercent(static_cast<int>(m_exportReceived * 100 / m_exportTotal));
        return;
    }
    // The target file is not written before the last byte is in, so an aborted export leaves an
    // existing file at that path untouched.
    if (m_run.Area().SaveTo(m_exportPath, m_exportTotal)) {
        m_run.Finish();
    } else {
        m_run.Fail(kFileWriteText, m_exportPath);
    }
}
