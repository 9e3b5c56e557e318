/*
 * Decides on each tick which scheduled tasks fire. Run reads the clock once, brings the snapshot
 * up to date through Tasks and asks Matches about each task of the model; Matches passes the
 * cyclic rules on to ChainMatches, which records the chain's start in the shared run state. A run
 * flag is written to the file before the task joins the result, and the snapshot's copy changes
 * only when that write succeeded.
 */
#include "scenes/schedule/ScheduleTick.h"

#include "scenes/schedule/ScheduleFile.h"
#include "scenes/schedule/ScheduleRunState.h"

#include <QDateTime>
#include <QDebug>
#include <QFileInfo>

#include <algorithm>
#include <limits>
#include <utility>

namespace {

constexpr int kFirstYear = 1900;

bool SameTimeOfDay(const ScheduleTask& task, const QTime& time)
{
    return time.hour() == task.Time && time.minute() == task.Minute && time.second() == task.Second;
}

struct FileStamp
{
    // A size no existing file can have, so a missing file differs from an empty one.
    qint64 size = -1;
    QDateTime modified;
};

FileStamp StampOf(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() ? FileStamp{info.size(), info.lastModified()} : FileStamp{};
}

} // namespace

qint64 ScheduleClockNow()
{
    return QDateTime::currentSecsSinceEpoch();
}

std::optional<qint64> ScheduleTaskStart(const ScheduleTask& task)
{
    // QDate would accept the year 1899, so the limit needs its own test.
    if (task.Year < kFirstYear) {
        return std::nullopt;
    }
    const QDate date(task.Year, task.Month, task.Day);
    const QTime time(task.Time, task.Minute, task.Second);
    if (!date.isValid() || !time.isValid()) {
        return std::nullopt;
    }
    const QDateTime start(date, time);
    if (!start.isValid()) {
        // A time that the local clock skips (the hour a summer time begins).
        return std::nullopt;
    }
    return start.toSecsSinceEpoch();
}

ScheduleTick::ScheduleTick(ScheduleRunState& state, ScheduleClock clock)
    : m_state(state), m_clock(std::move(clock))
{}

const ScheduleTick::Snapshot& ScheduleTick::Tasks(const ScheduleFile& file)
{
    // Taken before the file is loaded: if the file changes in between, the stored stamp is the
    // older one and the next tick loads again.
    const FileStamp stamp = StampOf(file.Path());
    if (m_snapshot.path != file.Path() || m_snapshot.size != stamp.size ||
        m_snapshot.modified != stamp.modified) {
        m_snapshot = {file.Path(), stamp.size, stamp.modified, file.Load(), {}, {}};
        m_snapshot.starts.reserve(m_snapshot.tasks.size());
        m_snapshot.runFlags.reserve(m_snapshot.tasks.size());
        // starts and runFlags run parallel to tasks; Run uses one index for all three.
        for (const ScheduleTask& task : m_snapshot.tasks) {
            m_snapshot.starts.push_back(ScheduleTaskStart(task));
            m_snapshot.runFlags.push_back(file.RunFlag(task.TaskId));
        }
    }
    return m_snapshot;
}

std::vector<ScheduleTask> ScheduleTick::Run(const ScheduleFile& file)
{
    const qint64 now = m_clock();
    const QDateTime local = QDateTime::fromSecsSinceEpoch(now);
    std::vector<ScheduleTask> firing;
    const QString& suffix = file.Names().suffix;
    Tasks(file);
    bool written = false;
    for (std::size_t i = 0; i < m_snapshot.tasks.size(); ++i) {
        const ScheduleTask& task = m_snapshot.tasks[i];
        // Whole designations only: the tasks of ",713P" are not those of ",713".
        if (suffix.isEmpty() || !task.TaskId.endsWith(suffix)) {
            continue;
        }
        int& runFlag = m_snapshot.runFlags[i];
        // Asked even when the flag is already set, because for a cyclic rule the call may also
        // start the chain.
        const bool matches = Matches(task, m_snapshot.starts[i], now, local);
        if (matches && runFlag == 0) {
            if (file.SetRunFlag(task.TaskId, 1)) {
                runFlag = 1;
                written = true;
                firing.push_back(task);
            } else {
                qWarning() << "schedule: RunFlag of" << task.TaskId << "not written to"
                           << file.Path() << "- the task is not run";
            }
        } else if (!matches && runFlag != 0 && file.SetRunFlag(task.TaskId, 0)) {
            runFlag = 0;
            written = true;
        }
    }
    if (written) {
        // The snapshot holds what was written: the file's change is its own.
        const FileStamp stamp = StampOf(file.Path());
        m_snapshot.size = stamp.size;
        m_snapshot.modified = stamp.modified;
    }
    // Set only after the loop, as Matches needs the time of the tick before.
    m_previousTick = now;
    return firing;
}

bool ScheduleTick::Matches(const ScheduleTask& task, const std::optional<qint64>& start, qint64 now,
                           const QDateTime& local)
{
    if (IsChainRule(task.NotCareMode)) {
        // Before the stamp the elapsed time would be negative, and the chain has not begun.
        if (now < m_state.stamp) {
            return false;
        }
        const qint64 seconds = now - m_state.stamp;
        return task.NotCareMode == kRuleChainSeconds
                   ? ChainMatches(task, seconds, m_state.chainFlag, m_state.chainStart)
                   : ChainMatches(task, seconds / 60, m_state.minuteChainFlag,
                                  m_state.minuteChainStart);
    }
    if (!start) {
        return false;
    }
    if (task.NotCareMode == kRuleOnce) {
        if (now == *start) {
            return true;
        }
        // With the start at 100 and the last tick at 99, a tick at 103 still fires and one at 161
        // is too late. Without an earlier tick there is no catching up, so a task already past at
        // the first tick stays silent.
        return m_previousTick && *m_previousTick < *start && *start < now &&
               now - *start <= kOneShotCatchUpSeconds;
    }
    // The start second itself does not count for the repeating rules: an every-minute task first
    // matches a minute after its start.
    if (now <= *start) {
        return false;
    }
    const QTime time = local.time();
    switch (task.NotCareMode) {
    case kRuleEveryMinute:
        return time.second() == task.Second;
    case kRuleEveryHour:
        return time.minute() == task.Minute && time.second() == task.Second;
    case kRuleEveryDay:
        return SameTimeOfDay(task, time);
    case kRuleEveryWeek:
        // dayOfWeek runs from 1 for Monday to 7 for Sunday, so one less gives the bit.
        return (task.Week & (1 << (local.date().dayOfWeek() - 1))) != 0 &&
               SameTimeOfDay(task, time);
    case kRuleEveryMonth:
        // A Day of 31 has no match in a shorter month.
        return local.date().day() == task.Day && SameTimeOfDay(task, time);
    default:
        return false;
    }
}

bool ScheduleTick::ChainMatches(const ScheduleTask& task, qint64 elapsed, bool& flag,
                                qint32& start) const
{
    // Capped because the chain's start is kept in 32 bits.
    const auto e = qint32(std::min<qint64>(elapsed, std::numeric_limits<qint32>::max()));
    if (!flag) {
        // The start moves along with each call until a task's Delay is reached; from then on it
        // stands and the other tasks of the chain count from it.
        start = e;
        flag = e >= task.Delay;
        return flag;
    }
    // A chain whose tasks all last 0 has no cycle: its tasks fire when it starts, never again.
    if (task.Interval <= 0) {
        return false;
    }
    // With start 5, Delay 10 and Interval 30 the matches are at 15, 45 and 75. The sum is done in
    // 64 bits so that the subtractions cannot overflow.
    return (qint64(e) - start - task.Delay) % task.Interval == 0;
}
