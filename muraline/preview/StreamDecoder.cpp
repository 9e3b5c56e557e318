/*
 * Runs the RTSP reader on a worker thread and queues its pictures to the thread the decoder lives
 * on. For each picture the reader asks for memory, is given a free buffer, and reports back once
 * it is filled; the report wraps the buffer in a PreviewPicture for m_sink. The held flag passes a
 * buffer between the threads without a lock, while m_mutex covers the last message and the wait
 * for the worker's end.
 */
#include "preview/StreamDecoder.h"

#include "RtspReader.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QMetaObject>

#include <cstdio>

StreamDecoder::StreamDecoder(std::function<void(const PreviewPicture& picture)> sink)
    : m_sink(std::move(sink))
{
    for (int i = 0; i < kBuffers; ++i) {
        m_buffers.push_back(std::make_shared<Buffer>());
    }
}

StreamDecoder::~StreamDecoder()
{
    // The worker uses members of this object, and destroying a std::thread that is still joinable
    // terminates the program.
    Stop();
}

QString StreamDecoder::LastMessage() const
{
    const std::lock_guard lock(m_mutex);
    return m_lastMessage;
}

void StreamDecoder::Start(const QString& url)
{
    // Joined before the flags are reset: otherwise m_stop = false could let the old worker run on.
    Stop();
    m_url = url;
    m_stop = false;
    m_finished = false;
    m_frames = 0;
    const std::string text = url.toStdString();
    m_thread = std::thread([this, text] {
        rtsp::ReaderOptions options;
        options.url = text;
        options.width = kWidth;
        options.height = kHeight;
        std::shared_ptr<Buffer> writing;
        const rtsp::Result result = rtsp::RtspReader::Run(
            options,
            [this, &writing](int width, int height) -> std::uint8_t* {
                writing.reset();
                for (const std::shared_ptr<Buffer>& buffer : m_buffers) {
                    // Acquire: the last reader of the buffer's pixels is done with them.
                    if (!buffer->held.load(std::memory_order_acquire)) {
                        writing = buffer;
                        break;
                    }
                }
                if (!writing) {
                    return nullptr;
                }
                // A 1920 x 1080 picture takes 6220800 bytes; later pictures of the same size reuse
                // the allocation.
                writing->bytes.resize(std::size_t(width) * std::size_t(height) * 3);
                return writing->bytes.data();
            },
            [this, &writing](int width, int height, const rtsp::StageTimes&) {
                if (!writing) {
                    return;
                }
                // Set only now, so a buffer whose decode never got reported stays free.
                writing->held.store(true, std::memory_order_relaxed);
                // This owner frees no memory: its deleter clears held, and the captured shared_ptr
                // keeps the buffer alive past the decoder.
                const std::shared_ptr<const void> owner(
                    writing->bytes.data(), [buffer = writing](const void*) {
                        buffer->held.store(false, std::memory_order_release);
                    });
                PreviewPicture picture(writing->bytes.data(), width, height, qsizetype(width) * 3,
                                       owner);
                ++m_frames;
                QMetaObject::invokeMethod(
                    &m_context,
                    [this, picture = std::move(picture)] {
                        if (m_sink) {
                            m_sink(picture);
                        }
                    },
                    Qt::QueuedConnection);
            },
            m_stop);
        const char* message = rtsp::ResultText(result);
        if (*message != '\0') {
            std::fputs(message, stdout);
            std::fflush(stdout);
        }
        {
            // m_finished changes under the lock, so Stop cannot miss the wake between its check
            // and its wait.
            const std::lock_guard lock(m_mutex);
            m_lastMessage = QString::fromLatin1(message).trimmed();
            m_finished = true;
        }
        m_ended.notify_all();
    });
}

int StreamDecoder::Stop()
{
    // A worker that ended by itself is still joinable and goes through the join below.
    if (!m_thread.joinable()) {
        return 0;
    }
    QElapsedTimer clock;
    clock.start();
    m_stop = true;
    {
        std::unique_lock lock(m_mutex);
        if (!m_ended.wait_for(lock, std::chrono::milliseconds(kStopBoundMs),
                              [this] { return m_finished.load(); })) {
            qWarning() << "stream decoder: the worker did not end within" << kStopBoundMs
                       << "ms; waiting for it";
        }
    }
    m_thread.join();
    return int(clock.elapsed());
}
