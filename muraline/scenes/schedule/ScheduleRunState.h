#pragma once

#include <QtGlobal>

// The reference of the schedule's cyclic tasks. One value, owned by the schedule's controller;
// the one-second tick reads the stamp and keeps the chain fields. Whether the schedule runs is a
// fact the device reports too, so it is a fact of its own (ScheduleRunning).
struct ScheduleRunState
{
    // Seconds since 1970: set when the schedule's controller is made, when the schedule dialog
    // closes and whenever the tasks are sent; the cyclic tasks count from it.
    qint64 stamp = 0;
    // The start of the cyclic chains, one for the chains counted in seconds and one for those
    // counted in minutes: set by the first task of its chain that fires, cleared (ClearChains)
    // whenever the tasks are sent and whenever the schedule stops.
    bool chainFlag = false;
    qint32 chainStart = 0;
    bool minuteChainFlag = false;
    qint32 minuteChainStart = 0;

    void ClearChains()
    {
        chainFlag = false;
        chainStart = 0;
        minuteChainFlag = false;
        minuteChainStart = 0;
    }
};

// What the schedule dialog asks of the schedule: its Start and Stop buttons. Start sets the
// running state and sends the tasks (and starts the console's tick when the communicate switch is
// on); Stop stops the tick, clears the chain and tells the device, whatever the state was.
class ScheduleRunControl
{
public:
    virtual ~ScheduleRunControl() = default;
    virtual bool IsScheduleRunning() const = 0;
    virtual void StartFromDialog() = 0;
    virtual void StopFromDialog() = 0;
};
