/*
 * Sends a file block by block, driven by a single-shot timer. Start puts the frames in the run's
 * list and sends the first; SendBlock starts the pause, and AfterPause sends the next block or
 * finishes the run. Other transfers use the same run, so the serial taken in Start tells whether
 * it is still this import's.
 */
#include "maintenance/replies/BlockImport.h"

#include "link/frames/TransferFrames.h"

#include <utility>

namespace {

using namespace std::chrono_literals;

constexpr int kPauseBoundary = 4096;
// The most blocks a three-byte block index numbers.
constexpr qsizetype kMaxBlocks = 0x1000000;

} // namespace

BlockImport::BlockImport(TransferRun& run) : m_run(run)
{
    m_pause.setSingleShot(true);
    QObject::connect(&m_pause, &QTimer::timeout, [this] { AfterPause(); });
}

std::chrono::milliseconds BlockImport::PauseAfter(int blockIndex)
{
    // Block 9 ends at byte 4000 and gets 100 ms; block 10 ends at 4400, past 4096, and gets 200
    // ms. The highest blocks start beyond 4 GiB, hence the 64-bit product.
    const long long start = static_cast<long long>(blockIndex) * kImportBlockSize;
    const long long boundary = (start / kPauseBoundary + 1) * kPauseBoundary;
    return start + kImportBlockSize >= boundary ? 200ms : 100ms;
}

bool BlockImport::Start(const QByteArray& content, Send send, const QString& linkDownKey)
{
    // Rounds up: 1000 bytes give 3 blocks, the last of 200 bytes.
    const qsizetype blocks = (content.size() + kImportBlockSize - 1) / kImportBlockSize;
    if (blocks == 0 || blocks > kMaxBlocks) {
        return false;
    }
    QList<QByteArray> frames;
    frames.reserve(blocks);
    for (qsizetype block = 0; block < blocks; ++block) {
        const QByteArray part = content.mid(block * kImportBlockSize, kImportBlockSize);
        frames.append(
            ImportDataFrame(static_cast<int>(block),
                            std::span(reinterpret_cast<const std::uint8_t*>(part.constData()),
                                      static_cast<std::size_t>(part.size()))));
    }
    // The import paces itself and ends after its last pause: it needs no time-out.
    m_run.Begin(TransferRun::Kind::TimedBlocks, TransferRun::Guard{});
    m_run.List().Replace(std::move(frames));
    m_serial = m_run.Serial();
    m_send = std::move(send);
    m_linkDownKey = linkDownKey;
    m_next = 0;
    // A failure to send this first block is reported through the run; Start still returns true.
    SendBlock();
    return true;
}

bool BlockImport::IsRunning() const
{
    return m_run.IsRunning(TransferRun::Kind::TimedBlocks) && m_run.Serial() == m_serial;
}

void BlockImport::SendBlock()
{
    PreparedFrameList& list = m_run.List();
    const int block = m_next;
    if (!m_send(list.m_pendingFrames.at(block))) {
        m_pause.stop();
        m_run.Fail(m_linkDownKey);
        return;
    }
    list.m_pendingIndex = block;
    m_next = block + 1;
    m_pause.start(PauseAfter(block));
}

void BlockImport::AfterPause()
{
    // The run may have ended, or another begun, during the pause; then nothing more is sent.
    if (!IsRunning()) {
        return;
    }
    const int count = m_run.List().Count();
    if (m_next >= count) {
        m_run.Finish();
        return;
    }
    // With 3 blocks this gives 33, then 66. Even at kMaxBlocks the product fits an int.
    m_run.SetPercent(m_next * 100 / count);
    SendBlock();
}
