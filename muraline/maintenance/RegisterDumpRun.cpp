/*
 * Paces the requests of a full register read with a repeating timer. Start resets the step count,
 * each Tick asks for the register that AddressAt gives for the step, and the last step stops the
 * timer and emits Finished. Answers are not awaited here.
 */
#include "maintenance/RegisterDumpRun.h"

#include "core/FrameSender.h"
#include "maintenance/RegisterFrames.h"

namespace {

constexpr int kFirstBlock = 0x200;
constexpr int kSecondBlock = 0x100;
constexpr int kSecondStart = 0x1000;
constexpr int kThirdStart = 0x2000;

} // namespace

RegisterDumpRun::RegisterDumpRun(const FrameSender& sender, QObject* parent)
    : QObject(parent), m_sender(sender)
{
    m_timer.setInterval(kTickMs);
    connect(&m_timer, &QTimer::timeout, this, &RegisterDumpRun::Tick);
}

// Steps run on without gaps while the addresses jump: step 511 gives 0x01FF, step 512 gives
// 0x1000, step 768 gives 0x2000 and step 1023 gives 0x20FF.
int RegisterDumpRun::AddressAt(int step)
{
    if (step < kFirstBlock) {
        return step;
    }
    if (step < kFirstBlock + kSecondBlock) {
        return kSecondStart + step - kFirstBlock;
    }
    return kThirdStart + step - kFirstBlock - kSecondBlock;
}

void RegisterDumpRun::Start()
{
    m_steps = 0;
    m_timer.start();
}

void RegisterDumpRun::Stop()
{
    m_timer.stop();
}

void RegisterDumpRun::Tick()
{
    if (IsDone()) {
        return;
    }
    if (m_sender.IsLinkOpen()) {
        m_sender.SendQuiet(RegisterFrames::ReadRegister(AddressAt(m_steps)));
    }
    ++m_steps;
    emit Progressed(m_steps);
    if (IsDone()) {
        // Stopped before Finished, so that a Start from a slot of that signal is not undone.
        m_timer.stop();
        emit Finished();
    }
}
