/*
 * Holds the state of the one running transfer and turns its steps and endings into signals. Begin
 * sets the kind, the guard and the cancel frame; SetPercent and BeginStage restart the stage clock
 * that CheckGuard reads at each timer tick. Finish, Fail, Abort and Cancel pass through End, which
 * sets the kind to None, so a second ending does nothing until the next Begin.
 */
#include "link/protocol/TransferRun.h"

#include <algorithm>
#include <utility>

using namespace std::chrono_literals;

TransferRun::Guard TransferRun::ImportGuard()
{
    return {60s, 600s, QStringLiteral("ImportAllDataFailText")};
}

TransferRun::Guard TransferRun::ExportGuard()
{
    return {60s, 600s, QStringLiteral("ExportAllDataFailText")};
}

TransferRun::Guard TransferRun::UpgradeGuard(bool serialLink)
{
    // A network upgrade is expected to be faster than one over the serial port.
    return {18s, serialLink ? 600s : 180s, QStringLiteral("UpgradeSTM32FailedText")};
}

TransferRun::TransferRun(FrameSender send, QObject* parent)
    : QObject(parent), m_send(std::move(send))
{
    connect(&m_guardTimer, &QTimer::timeout, this, &TransferRun::CheckGuard);
}

TransferRun::~TransferRun() = default;

void TransferRun::Begin(Kind kind, const Guard& guard, QByteArray cancelFrame)
{
    End();
    ++m_serial;
    m_kind = kind;
    m_guard = guard;
    m_cancelFrame = std::move(cancelFrame);
    m_percent = 0;
    m_stageClock.start();
    // A zero period leaves the timer stopped, so such a transfer has no time-out.
    if (guard.period.count() > 0) {
        m_guardTimer.start(guard.period);
    }
}

void TransferRun::Send(QByteArrayView frame) const
{
    if (m_send && !frame.isEmpty()) {
        m_send(frame);
    }
}

void TransferRun::SetPercent(int percent)
{
    if (m_kind == Kind::None) {
        return;
    }
    // The clock restarts before the comparison, so a step that leaves the percentage unchanged
    // still holds off the guard.
    m_stageClock.start();
    const int clamped = std::clamp(percent, 0, 99);
    if (clamped == m_percent) {
        return;
    }
    m_percent = clamped;
    emit PercentChanged(clamped);
}

void TransferRun::BeginStage(const QString& caption)
{
    if (m_kind == Kind::None) {
        return;
    }
    m_percent = 0;
    m_stageClock.start();
    emit StageChanged(caption);
}

void TransferRun::Finish()
{
    if (m_kind == Kind::None) {
        return;
    }
    // End comes before the signals, so a slot called directly already finds no transfer running.
    End();
    m_percent = 100;
    emit PercentChanged(100);
    emit Finished();
}

void TransferRun::Fail(const QString& key, const QString& insert)
{
    if (m_kind == Kind::None) {
        return;
    }
    End();
    emit Failed(key, insert);
}

void TransferRun::Abort(const QString& key, const QString& insert)
{
    if (m_kind == Kind::None) {
        return;
    }
    // Copied first, because End clears m_cancelFrame.
    const QByteArray frame = m_cancelFrame;
    End();
    Send(frame);
    emit Failed(key, insert);
}

void TransferRun::Cancel()
{
    if (m_kind == Kind::None) {
        return;
    }
    const QByteArray frame = m_cancelFrame;
    End();
    Send(frame);
    emit Cancelled();
}

void TransferRun::End()
{
    m_guardTimer.stop();
    m_kind = Kind::None;
    m_list.Replace({});
    m_cancelFrame.clear();
}

void TransferRun::CheckGuard()
{
    // The limit is tested only at a tick, so a stall can be noticed up to about one period after
    // it passes.
    if (m_stageClock.hasExpired(m_guard.limit.count())) {
        Fail(m_guard.failKey);
    }
}
