/*
 * Owns at most one receiver process; Adopt and the destructor both go through Stop, so the old one
 * ends first.
 */
#include "preview/MonitorReceiver.h"

namespace {

constexpr int kTerminateWaitMs = 1000;

} // namespace

MonitorReceiver::~MonitorReceiver()
{
    Stop();
}

void MonitorReceiver::Adopt(std::unique_ptr<QProcess> process)
{
    Stop();
    m_process = std::move(process);
    // Stop has just set the counter to 0, so an adopted process counts as the first start.
    ++m_startCount;
}

bool MonitorReceiver::IsRunning() const
{
    return m_process && m_process->state() != QProcess::NotRunning;
}

bool MonitorReceiver::HasEnded() const
{
    return m_process && m_process->state() == QProcess::NotRunning;
}

qint64 MonitorReceiver::ProcessId() const
{
    return IsRunning() ? m_process->processId() : 0;
}

void MonitorReceiver::Stop()
{
    // Runs even when no process is held, since the decoder may be the active receiver.
    if (m_onStop) {
        m_onStop();
    }
    if (IsRunning()) {
        m_process->terminate();
        if (!m_process->waitForFinished(kTerminateWaitMs)) {
            m_process->kill();
            m_process->waitForFinished(kTerminateWaitMs);
        }
    }
    m_process.reset();
    m_startCount = 0;
}
