#pragma once

#include <QStringList>

#include <utility>

// The view's queue of frame texts that go one per device acknowledgement, with the position of
// the next one to send. The tour-table and upgrade builders replace it whole (which cuts off a
// transfer in progress) and the acknowledgement handlers advance it. UI thread only.
struct PreparedFrameList
{
    QStringList m_pendingFrames;
    int m_pendingIndex = 0;

    // The list becomes frames, to be sent from the first.
    void Replace(QStringList frames)
    {
        m_pendingFrames = std::move(frames);
        m_pendingIndex = 0;
    }
};
