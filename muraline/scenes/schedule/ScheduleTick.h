#pragma once

#include "scenes/schedule/ScheduleTask.h"

#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <optional>
#include <vector>

class ScheduleFile;
struct ScheduleRunState;

// The time the schedule runs by: seconds since 1970. Tests give their own.
using ScheduleClock = std::function<qint64()>;
qint64 ScheduleClockNow();

// The task's start (Year, Month, Day, Time, Minute, Second) as local time in seconds since 1970;
// none when the fields form no valid local time (a year before 1900, a day its month lacks, an
// hour above 23 ...).
std::optional<qint64> ScheduleTaskStart(const ScheduleTask& task);

// The console's one-second run of the timed tasks. Each tick takes the tasks as the file holds
// them now (read again whenever the file changed, so edits count at the next tick), decides for
// each of the model's own tasks whether its rule matches now, and keeps "RunFlag" in the file so
// that a task fires once per stretch of ticks that match: a match with RunFlag 0 sets it to 1 and
// fires the task, a tick without a match resets it. Tasks whose identifier does not end in the
// model's suffix are left alone. The cyclic chains count from the run state's stamp and keep their
// start there, the chains in seconds (rule 6) apart from those in minutes (rule 7). UI thread only.
class ScheduleTick
{
public:
    // A one-time task whose second fell between two ticks (the UI was busy) still fires at the
    // next tick, when that comes at most this late.
    static constexpr qint64 kOneShotCatchUpSeconds = 60;

    // The state must outlive the tick.
    ScheduleTick(ScheduleRunState& state, ScheduleClock clock);

    // One tick over the tasks of the file: the tasks that fire now, in file order. A task whose
    // RunFlag cannot be written does not fire, so that it cannot fire on every tick.
    std::vector<ScheduleTask> Run(const ScheduleFile& file);

private:
    // The file's tasks with their RunFlag, read again when its size or time changed.
    struct Snapshot
    {
        QString path;
        qint64 size = -1;
        QDateTime modified;
        std::vector<ScheduleTask> tasks;
        std::vector<std::optional<qint64>> starts;
        std::vector<int> runFlags;
    };
    // Whether the task's rule matches at now (local: now in local time); keeps the chain state
    // of the cyclic rules.
    bool Matches(const ScheduleTask& task, const std::optional<qint64>& start, qint64 now,
                 const QDateTime& local);
    const Snapshot& Tasks(const ScheduleFile& file);
    bool ChainMatches(const ScheduleTask& task, qint64 elapsed, bool& flag, qint32& start) const;

    ScheduleRunState& m_state;
    ScheduleClock m_clock;
    // The time of the tick before, for the one-time tasks.
    std::optional<qint64> m_previousTick;
    Snapshot m_snapshot;
};
