#include "preview/StreamDecoder.h"

#include "RtspReader.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QMetaObject>

#include <cstdio>
#include <vector>

StreamDecoder::StreamDecoder(std::function<void(const QByteArray& frame)> sink)
    : m_sink(std::move(sink))
{}

StreamDecoder::~StreamDecoder()
{
    Stop();
}

QString StreamDecoder::LastMessage() const
{
    const std::lock_guard lock(m_mutex);
    return m_lastMessage;
}

void StreamDecoder::Start(const QString& url)
{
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
        std::vector<std::uint8_t> picture;
        const rtsp::Result result = rtsp::RtspReader::Run(
            options,
            [&picture](int width, int height) {
                picture.resize(std::size_t(width) * std::size_t(height) * 3);
                return picture.data();
            },
            [this, &picture](int, int, const rtsp::StageTimes&) {
                // The copy the queued call carries.
                QByteArray frame(reinterpret_cast<const char*>(picture.data()),
                                 qsizetype(picture.size()));
                ++m_frames;
                QMetaObject::invokeMethod(
                    &m_context,
                    [this, frame = std::move(frame)] {
                        if (m_sink) {
                            m_sink(frame);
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
            const std::lock_guard lock(m_mutex);
            m_lastMessage = QString::fromLatin1(message).trimmed();
            m_finished = true;
        }
        m_ended.notify_all();
    });
}

int StreamDecoder::Stop()
{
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
