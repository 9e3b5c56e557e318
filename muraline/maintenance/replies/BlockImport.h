#pragma once

#include "link/protocol/TransferRun.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>

// The block import of the processor models: the file in ImportDataFrames of 400 bytes (EA 01 87,
// the 24-bit block index), each followed by a pause of 100 ms, or 200 ms when the block reaches
// the next 4,096-byte boundary of the file. The blocks are paced by these pauses alone: the device
// answers none of them that the import waits for. The progress is the share of the blocks sent,
// and the pause after the last one finishes the import at 100 %. A block that cannot be sent ends
// the import with the link-down text. UI thread only.
class BlockImport
{
public:
    // True when the frame went out.
    using Send = std::function<bool(QByteArrayView frame)>;

    // The run must outlive the import.
    explicit BlockImport(TransferRun& run);

    // Starts the import of content (1 byte or more) in a new run; linkDownKey is the message when
    // a block cannot be sent. False, with nothing sent, for an empty file or one whose block index
    // would not fit its three bytes.
    bool Start(const QByteArray& content, Send send, const QString& linkDownKey);
    bool IsRunning() const;

    // The pause after block index of a file: 200 ms when it reaches the next 4,096-byte boundary.
    static std::chrono::milliseconds PauseAfter(int blockIndex);

private:
    void SendBlock();
    void AfterPause();

    TransferRun& m_run;
    Send m_send;
    QString m_linkDownKey;
    int m_serial = -1;
    int m_next = 0;
    QTimer m_pause;
};
