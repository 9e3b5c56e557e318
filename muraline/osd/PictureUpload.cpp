/*
 * Sends a 24-bit bitmap to the device chunk by chunk on a worker thread. Start launches Run, which
 * loads the file, converts its pixels and hands each frame to the job's send function; the signals
 * Progress and Finished are emitted from that thread. Abort only asks for the end through m_abort,
 * which Run checks at each pixel and which also wakes its pauses. Wait joins the thread and
 * returns the stored result.
 */
#include "osd/PictureUpload.h"

#include "BmpFile.h"

#include <chrono>

PictureUpload::PictureUpload(QObject* parent) : QObject(parent)
{}

PictureUpload::~PictureUpload()
{
    // Abort first, or Wait would last until the whole picture was sent; a thread still joinable
    // when destroyed would end the program.
    Abort();
    Wait();
}

bool PictureUpload::Start(const UploadJob& job)
{
    if (m_running.load() || !job.send) {
        return false;
    }
    // A finished upload leaves its thread joinable until joined, and assigning over a joinable
    // std::thread terminates the program.
    if (m_thread.joinable()) {
        m_thread.join();
    }
    // Both flags are set before the thread exists, so an Abort made after Start returns cannot be
    // overwritten.
    m_abort = false;
    m_running = true;
    m_thread = std::thread([this, job] {
        const UploadResult result = Run(job);
        // The result is stored before m_running is cleared and Finished goes out.
        m_result = result;
        m_running = false;
        emit Finished(result);
    });
    return true;
}

void PictureUpload::Abort()
{
    {
        // Taken so that the flag cannot change between the pause's check and its sleep, which
        // would lose the wake-up and let the pause run to its end.
        const std::lock_guard lock(m_mutex);
        m_abort = true;
    }
    m_wake.notify_all();
}

UploadResult PictureUpload::Wait()
{
    if (m_thread.joinable()) {
        m_thread.join();
    }
    return m_result;
}

void PictureUpload::Pause(int ms)
{
    std::unique_lock lock(m_mutex);
    m_wake.wait_for(lock, std::chrono::milliseconds(ms), [this] { return m_abort.load(); });
}

UploadResult PictureUpload::Run(const UploadJob& job)
{
    const std::optional<QByteArray> bytes = BmpFile::ReadBytes(job.path, kLimit);
    if (!bytes) {
        return UploadResult::LoadFailed;
    }
    const BmpFile::Header header = BmpFile::Judge(*bytes, kLimit);
    if (header.verdict == BmpFile::Verdict::NotBits24) {
        return UploadResult::NotBits24;
    }
    const PictureFormat format = job.conversion.format;
    const int width = header.size.width();
    const int height = header.size.height();
    const std::optional<BmpFile::Image> image = BmpFile::Decode(*bytes, kLimit);
    // Checked before the first frame, so a picture with too many chunks sends nothing.
    if (!image || ChunkCount(format, width, height) > kMaxChunks) {
        return UploadResult::LoadFailed;
    }
    const ChunkLayout layout = LayoutOf(format);
    QByteArray data;
    data.reserve(layout.pixelsPerChunk * layout.bytesPerPixel);
    int chunk = 0;
    bool linkClosed = false;
    // Sends the chunk built so far; false when the upload must stop.
    const auto sendChunk = [&](bool full) {
        const QByteArray frame = BuildChunkFrame(format, job.slot, width, height, chunk, data);
        data.clear();
        if (!linkClosed) {
            const ChunkSendResult sent = job.send(frame);
            // Only a link closed at the first chunk lets the upload run on, with progress but no
            // frames or pauses; closed later, it ends as SendFailed.
            if (sent == ChunkSendResult::LinkClosed && chunk == 0) {
                linkClosed = true; // offline: the picture is placed, nothing goes out
            } else if (sent != ChunkSendResult::Sent) {
                return false;
            }
        }
        // Counted up before the signal, so Progress gives the number of chunks done, from 1.
        ++chunk;
        emit Progress(chunk);
        if (full && !linkClosed) {
            // An abort ends the pause early; the next pixel sees it.
            Pause(chunk == 1 ? kFirstPauseMs : job.delayMs);
        }
        return true;
    };
    const std::size_t pixels = std::size_t(width) * std::size_t(height);
    for (std::size_t i = 0; i < pixels; ++i) {
        if (m_abort.load()) {
            return UploadResult::Cancelled;
        }
        const std::uint8_t* bgr = image->bgr.data() + i * 3;
        AppendPixel(job.conversion, bgr[0], bgr[1], bgr[2], data);
        if (data.size() == layout.pixelsPerChunk * layout.bytesPerPixel && !sendChunk(true)) {
            return UploadResult::SendFailed;
        }
    }
    // Catches an abort during the pause after a last, full chunk, when no pixel is left to notice
    // it.
    if (m_abort.load()) {
        return UploadResult::Cancelled;
    }
    // The remainder goes out without a pause: 450 Colour565 pixels make two full chunks and one of
    // 50.
    if (!data.isEmpty() && !sendChunk(false)) {
        return UploadResult::SendFailed;
    }
    return UploadResult::Completed;
}
