#pragma once

#include "osd/PictureChunks.h"

#include <QObject>
#include <QSize>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

// What the send path did with one chunk frame.
enum class ChunkSendResult
{
    Sent,
    LinkClosed, // the link is not open (or its sends are held): nothing was written
    Failed,     // the open link did not take the frame
};

// Hands one frame to the link's one send path; called on the upload's thread.
using ChunkSend = std::function<ChunkSendResult(QByteArrayView frame)>;

// How an upload ended.
enum class UploadResult
{
    Completed, // every chunk sent (or, with the link closed from the start, none to send)
    Cancelled,
    NotBits24,  // "BMPBits24Text"
    LoadFailed, // "LoadPictureFailText": unreadable, undecodable, or too large for the device
    SendFailed, // the link stopped taking chunks part-way
};

// One picture to send.
struct UploadJob
{
    QString path;
    PixelConversion conversion;
    // The slot byte: the OSD index less one, or the template number.
    int slot = 0;
    // The pause after every chunk but the first, which is followed by kFirstPauseMs.
    int delayMs = 40;
    // The link's send path.
    ChunkSend send;
};

// One picture upload at a time on a thread of its own, which this object owns and joins: the
// file is read and checked, its pixels converted top row first and cut into chunks, each chunk
// sent through the send path and followed by the device's pause (none after a last, partial
// chunk). A picture larger than the device takes (kLimit, or more chunks than the 16-bit chunk
// number counts) is refused before anything is sent. With the link closed from the start nothing
// is sent and the upload completes; a link that stops taking chunks part-way ends it with
// SendFailed. Progress and the end are signals from the upload's thread: connect them queued
// (the default for a receiver on another thread). Start, Abort and Wait belong to one thread.
class PictureUpload : public QObject
{
    Q_OBJECT

public:
    static constexpr int kFirstPauseMs = 200;
    // The largest picture the device takes.
    static constexpr QSize kLimit{4096, 4096};
    static constexpr std::int64_t kMaxChunks = 65536;

    explicit PictureUpload(QObject* parent = nullptr);
    // Aborts a running upload and joins its thread.
    ~PictureUpload() override;

    // Starts the job; false while one runs.
    bool Start(const UploadJob& job);
    // Asks the running upload to stop before its next pixel or pause.
    void Abort();
    // Waits for the thread to end and returns how it ended (Completed when none ran).
    UploadResult Wait();
    bool IsRunning() const { return m_running.load(); }

signals:
    // After every chunk sent: the chunks sent so far.
    void Progress(int chunksSent);
    void Finished(UploadResult result);

private:
    UploadResult Run(const UploadJob& job);
    // Waits ms or until aborted.
    void Pause(int ms);

    std::thread m_thread;
    std::atomic<bool> m_running{false};
    std::atomic<bool> m_abort{false};
    std::mutex m_mutex;
    std::condition_variable m_wake;
    UploadResult m_result = UploadResult::Completed;
};
