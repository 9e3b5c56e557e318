#pragma once

#include <QByteArray>
#include <QList>

#include <utility>

// The queue of frames that go one per device acknowledgement, with the position of the next one
// to send. A frame is kept as its bytes (a 1024-byte block would take four times its size as
// text); the send turns it into frame text. Builders replace the list whole, which cuts off a
// transfer in progress, and the acknowledgement rules move the position. UI thread only.
struct PreparedFrameList
{
    QList<QByteArray> m_pendingFrames;
    int m_pendingIndex = 0;

    // The list becomes frames, to be sent from the first.
    void Replace(QList<QByteArray> frames)
    {
        m_pendingFrames = std::move(frames);
        m_pendingIndex = 0;
    }

    int Count() const { return static_cast<int>(m_pendingFrames.size()); }
};
