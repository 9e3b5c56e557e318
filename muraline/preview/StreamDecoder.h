#pragma once

#include "preview/api/PreviewPicture.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

// The in-process decoder of the monitor stream for models 106 to 109: one worker
// over the shared FFmpeg reader, B,G,R pictures scaled to the preview's 1920 x 1080 into buffers
// of its own and handed to the preview entry by a queued call, as pictures over those buffers (no
// copy). A buffer is decoded into again only once the last copy of its picture went; while every
// buffer is held, a picture is skipped. A stop ends a blocked open or read at once
// (the reader's interrupt callback) and waits for the worker with a bound; a start joins the
// previous worker first, so two never share the record. Start and Stop on the UI thread.
class StreamDecoder
{
public:
    static constexpr int kWidth = 1920;
    static constexpr int kHeight = 1080;
    // How long a stop waits for the worker before it says so (it still joins it).
    static constexpr int kStopBoundMs = 2000;
    // The buffers decoded into in turn: the one written, the one shown and one on its way.
    static constexpr int kBuffers = 3;

    // sink runs on the UI thread (the thread that made the decoder) with each picture.
    explicit StreamDecoder(std::function<void(const PreviewPicture& picture)> sink);
    ~StreamDecoder();
    StreamDecoder(const StreamDecoder&) = delete;
    StreamDecoder& operator=(const StreamDecoder&) = delete;

    void Start(const QString& url);
    // Returns the time the worker took to end, in ms (0 when none ran).
    int Stop();

    bool IsRunning() const { return m_thread.joinable() && !m_finished.load(); }
    const QString& Url() const { return m_url; }
    int Frames() const { return m_frames.load(); }
    // What the last worker printed when it ended, empty when none.
    QString LastMessage() const;

private:
    // One buffer; held from the picture's hand-out until its last copy goes (on any thread).
    struct Buffer
    {
        std::vector<std::uint8_t> bytes;
        std::atomic<bool> held{false};
    };

    std::function<void(const PreviewPicture& picture)> m_sink;
    // Shared with the pictures: a picture may outlive the decoder.
    std::vector<std::shared_ptr<Buffer>> m_buffers;
    QObject m_context;
    QString m_url;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_finished{true};
    std::atomic<int> m_frames{0};
    mutable std::mutex m_mutex;
    std::condition_variable m_ended;
    QString m_lastMessage;
};
