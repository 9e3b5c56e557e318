/*
 * Holds values of the running device and emits changed only when a setter really alters one. An
 * index outside its table is ignored on writing and reads as not locked.
 */
#include "wall/api/RunningState.h"

#include "wall/api/AssignChanged.h"

void RunningState::SetFrameRate(int frameRate)
{
    if (AssignChanged(m_frameRate, frameRate)) {
        emit changed();
    }
}

void RunningState::SetBlackScreen(int blackScreen)
{
    if (AssignChanged(m_blackScreen, blackScreen)) {
        emit changed();
    }
}

bool RunningState::IsLocked(int lock) const
{
    // The range test must stay first, as the && keeps a bad index from reaching the array.
    return lock >= 0 && lock < kFunctionLockCount && m_functionLocks[std::size_t(lock)];
}

void RunningState::SetFunctionLock(int lock, bool locked)
{
    if (lock >= 0 && lock < kFunctionLockCount &&
        AssignChanged(m_functionLocks[std::size_t(lock)], locked)) {
        emit changed();
    }
}

void RunningState::SetFrameDelay(int row, int frames)
{
    if (row >= 0 && row < kFrameDelayCount &&
        AssignChanged(m_frameDelays[std::size_t(row)], frames)) {
        emit changed();
    }
}

void RunningState::SetUsableLimits(int sources, int cores)
{
    // Assigned on its own line because || would skip the second assignment once the first reported
    // a change; this way both limits are stored and one signal covers them.
    const bool sourcesChanged = AssignChanged(m_usableSources, sources);
    if (AssignChanged(m_usableCores, cores) || sourcesChanged) {
        emit changed();
    }
}

void RunningState::SetMultiSplice(const MultiSpliceState& multiSplice)
{
    if (AssignChanged(m_multiSplice, multiSplice)) {
        emit changed();
    }
}
