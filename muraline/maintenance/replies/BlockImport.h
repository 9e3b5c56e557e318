#pragma once

#include "link/protocol/TransferRun.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>

class ByteReader;

// The block import of the processor models: the file in ImportDataFrames of 400 bytes (EA 01 87,
// the 24-bit block index), each followed by a pause of 100 ms, or 200 ms when the block reaches
// the next 4,096-byte boundary of the file. The next block goes once the pause has passed and the
// device has answered the block (an intact EA frame of command 87); the progress is the share of
// the blocks answered, and the last answer finishes the import at 100 %. A block that cannot be
// sent ends the import with the link-down text; a block the device does not answer within
// kAnswerBound ends it with "ImportAllDataFailText". UI thread only.
class BlockImport
{
public:
    // The longest the device may take to answer one block.
    static constexpr std::chrono::seconds kAnswerBound{10};

    // True when the frame went out.
    using Send = std::function<bool(QByteArrayView frame)>;

    // The run must outlive the import.
    explicit BlockImport(TransferRun& run);

    // Starts the import of content (1 byte or more) in a new run; linkDownKey is the message when
    // a block cannot be sent. False, with nothing sent, for an empty file or one whose block index
    // would not fit its three bytes.
    bool Start(const QByteArray& content, Send send, const QString& linkDownKey);
    bool IsRunning() const;
    // The device's answer to the block that went out last.
    void OnAnswer(const ByteReader& frame);

    // The pause after block index of a file: 200 ms when it reaches the next 4,096-byte boundary.
    static std::chrono::milliseconds PauseAfter(int blockIndex);

private:
    void SendBlock();
    void GoOnWhenReady();

    TransferRun& m_run;
    Send m_send;
    QString m_linkDownKey;
    int m_serial = -1;
    int m_next = 0;
    bool m_paused = false;
    bool m_answered = false;
    QTimer m_pause;
    QTimer m_bound;
};
