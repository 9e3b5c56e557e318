#pragma once

#include "link/protocol/PreparedFrameList.h"
#include "link/protocol/TransferArea.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>
#include <functional>

// The one transfer that runs between console and device, shared by the block transfer, the
// acknowledgement rules and the exports: what kind it is, the prepared-frame list and the receive
// area it works on, its progress, its end, and the guard that ends it once the device stops
// answering. Starting a transfer ends the one before it. Every frame leaves through the one send
// the owner gives, on the UI thread and in order. The signals are for queued connections to a
// progress window; the run never touches a widget. UI thread only.
class TransferRun : public QObject
{
    Q_OBJECT

public:
    using FrameSender = std::function<void(QByteArrayView frame)>;

    enum class Kind
    {
        None,
        BlockSend,    // the block list, paced by the device's 'C' and ACK
        BlockReceive, // the blocks of one file from the device
        FrameList,    // data frames, one per acknowledgement (import, ARM firmware)
        CardKinds,    // the FPGA upgrade, kind after kind
        TimedBlocks,  // data frames paced by time and by the device's answers (block import)
        ExportBlocks, // the export whose blocks are acknowledged (A4)
        ExportStream, // the export the device streams by itself (87)
    };

    // The time-out of a transfer: looked at every period, it ends the transfer with the message
    // failKey once more than limit has passed since its last step (the start, the start of the
    // current stage, or the last progress the device's answers made), so that a device that
    // stops answering is noticed however long the whole transfer takes.
    struct Guard
    {
        std::chrono::milliseconds period{0};
        std::chrono::milliseconds limit{0};
        QString failKey;
    };
    // The guards of the import, the export and the upgrades (whose limit depends on the link).
    static Guard ImportGuard();
    static Guard ExportGuard();
    static Guard UpgradeGuard(bool serialLink);

    explicit TransferRun(FrameSender send, QObject* parent = nullptr);
    ~TransferRun() override;

    // Starts a transfer of kind with the list emptied and the progress at 0; cancelFrame is what
    // an operator's Cancel sends (none when empty). A transfer still running ends silently.
    void Begin(Kind kind, const Guard& guard, QByteArray cancelFrame = {});
    Kind Current() const { return m_kind; }
    bool IsRunning(Kind kind) const { return m_kind != Kind::None && m_kind == kind; }
    // Counts the transfers begun, so that a part can tell whether the run is still the one it
    // began.
    int Serial() const { return m_serial; }

    // A frame on the link.
    void Send(QByteArrayView frame) const;

    PreparedFrameList& List() { return m_list; }
    TransferArea& Area() { return m_area; }

    // The progress of the running transfer, clamped to 0..99: 100 is Finish's. Each call is a
    // step of the transfer and starts the guard's clock anew.
    void SetPercent(int percent);
    // A new stage of the running transfer: its caption, progress 0, the guard's clock anew.
    void BeginStage(const QString& caption);

    // The end of the running transfer, with 100 %.
    void Finish();
    // The end on a failure: the reason as a [MessageText] key and its insert.
    void Fail(const QString& key, const QString& insert = QString());
    // The end on a failure that the device must hear of: the cancel frame goes out first.
    void Abort(const QString& key, const QString& insert = QString());
    // The end that the operator asked for: the cancel frame goes out, the list is emptied.
    void Cancel();

signals:
    void PercentChanged(int percent);
    void StageChanged(const QString& caption);
    void Finished();
    void Failed(const QString& key, const QString& insert);
    void Cancelled();

private:
    void End();
    void CheckGuard();

    FrameSender m_send;
    Kind m_kind = Kind::None;
    int m_serial = 0;
    int m_percent = 0;
    PreparedFrameList m_list;
    TransferArea m_area;
    Guard m_guard;
    QByteArray m_cancelFrame;
    QElapsedTimer m_stageClock;
    QTimer m_guardTimer;
};
