#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

// The in-process decoder of the monitor stream for models 106 to 109: one worker
// over the shared FFmpeg reader, B,G,R pictures scaled to the preview's 1920 x 1080 and handed to
// the preview entry by a queued call that copies them. A stop ends a blocked open or read at once
// (the reader's interrupt callback) and waits for the worker with a bound; a start joins the
// previous worker first, so two never share the record. Start and Stop on the UI thread.
class StreamDecoder
{
public:
    static constexpr int kWidth = 1920;
    static constexpr int kHeight = 1080;
    // How long a stop waits for the worker before it says so (it still joins it).
    static constexpr int kStopBoundMs = 2000;

    // sink runs on the UI thread (the thread that made the decoder) with each picture.
    explicit StreamDecoder(std::function<void(const QByteArray& frame)> sink);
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
    std::function<void(const QByteArray& frame)> m_sink;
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
