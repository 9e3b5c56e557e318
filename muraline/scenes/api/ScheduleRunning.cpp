/*
 * Emits changed only on a real change, once the flag holds the new value.
 */
#include "scenes/api/ScheduleRunning.h"

void ScheduleRunning::SetRunning(bool running)
{
    if (m_running != running) {
        m_running = running;
        emit changed(running);
    }
}
