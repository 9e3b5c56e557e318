#pragma once

#include <QPointer>
#include <QString>

#include <deque>
#include <functional>

class QObject;

// Sends the frames of one action in order with the pauses the device needs between them, by
// single-shot timers on the context (the UI thread never sleeps). A frame waits for the pauses of
// the frames queued before it. Frames still queued when the context goes are dropped.
class FramePacer
{
public:
    using SendFunction = std::function<void(const QString& frame)>;

    FramePacer(QObject* context, SendFunction send);

    // Sends the frame now when nothing waits, otherwise after the frames queued before it; the
    // next frame follows after pauseAfterMs.
    void Send(const QString& frame, int pauseAfterMs = 0);
    // Holds the frames queued after it for pauseMs more.
    void Wait(int pauseMs);
    // Runs the step once the frames queued before it have gone and their pauses have passed.
    void Then(std::function<void()> step);
    // Whether no frame waits for its turn.
    bool IsIdle() const { return m_queue.empty() && !m_pausing; }

private:
    struct Queued
    {
        QString frame;
        int pauseAfterMs = 0;
        std::function<void()> step; // run instead of sending, when set
    };
    void Pump();

    QPointer<QObject> m_context;
    SendFunction m_send;
    std::deque<Queued> m_queue;
    bool m_pausing = false;
};
