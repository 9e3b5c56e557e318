/*
 * Checks which tasks fire at which second. ScheduleTick takes its time from a function, so the
 * tests set the clock themselves and step through seconds, minutes or a whole day without waiting.
 * A tick reads the tasks from the file, returns those that are due and notes the firing in the
 * task's RunFlag there, while ScheduleRunState holds the stamp and the chain starts. The fixture's
 * Add fills the file, TickAt runs one tick and FiringsOver counts over a range.
 */
#include "scenes/schedule/ScheduleTick.h"

#include "ProfileIni.h"
#include "scenes/schedule/ScheduleFile.h"
#include "scenes/schedule/ScheduleRunState.h"

#include <QDateTime>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

// The suffix decides whose tasks a tick handles: identifiers that end differently are left alone.
const ScheduleNames k713P{QStringLiteral("ScheduleTask-713P"),
                          QStringLiteral("2013-4-25,17:35:1,713P"), QStringLiteral(",713P")};

// A Wednesday, far from any change of summer time.
const QDate kDay(2026, 3, 4);

// Reads the date and time as local time, so the seconds differ between time zones but agree with
// the starts of the tasks, which are local as well.
qint64 At(const QDate& date, int hour, int minute, int second)
{
    return QDateTime(date, QTime(hour, minute, second)).toSecsSinceEpoch();
}

// Takes the start apart into the task's fields, so a test can change one of them afterwards, and
// adds the suffix without which the tick would pass the task over.
ScheduleTask Task(int rule, const QString& id, const QDateTime& start)
{
    ScheduleTask task;
    task.NotCareMode = rule;
    task.Year = start.date().year();
    task.Month = start.date().month();
    task.Day = start.date().day();
    task.Time = start.time().hour();
    task.Minute = start.time().minute();
    task.Second = start.time().second();
    task.TaskType = kTaskBrightness;
    task.TaskId = id + k713P.suffix;
    return task;
}

// The model's file with the tasks appended, and a tick over it on a clock the test sets.
class ScheduleTickTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("Config")));
        ProfileIni::ClearCache();
    }

    void Add(ScheduleTask task)
    {
        // Tests that copy a task rename it with a plain name, which gets the suffix here. A name
        // with a comma, such as "other,713", is kept as another model's.
        if (!task.TaskId.contains(QLatin1Char(','))) {
            task.TaskId += k713P.suffix;
        }
        // Append wants the place counted from 1, so the counter goes up before it is used.
        ASSERT_TRUE(File().Append(task, ++m_count));
    }

    ScheduleFile File() const { return ScheduleFile(m_dir.path(), k713P); }

    // The identifiers that fire at now.
    std::vector<QString> TickAt(qint64 now)
    {
        // Must come before Run, because the tick asks its clock for this member.
        m_now = now;
        std::vector<QString> ids;
        for (const ScheduleTask& task : m_tick.Run(File())) {
            // Cuts off the suffix, so the expected lists can use the short names.
            ids.push_back(task.TaskId.section(QLatin1Char(','), 0, 0));
        }
        return ids;
    }

    // How often each task fired over the ticks from first to last, one a second.
    std::map<QString, int> FiringsOver(qint64 first, qint64 last)
    {
        std::map<QString, int> counts;
        // Both ends are included. A task that never fires gets no entry in the map, so comparing
        // whole maps also catches unexpected firings.
        for (qint64 now = first; now <= last; ++now) {
            for (const QString& id : TickAt(now)) {
                ++counts[id];
            }
        }
        return counts;
    }

    QTemporaryDir m_dir;
    int m_count = 0;
    qint64 m_now = 0;
    // Declared before m_tick, which is built with it and sees the changes the tests make to the
    // stamp later on.
    ScheduleRunState m_state;
    ScheduleTick m_tick{m_state, [this] {
                            return m_now;
                        }};
};

using Ids = std::vector<QString>;

TEST_F(ScheduleTickTest, AOneTimeTaskFiresInItsSecondOrAtTheTickRightAfterIt)
{
    const QDateTime start(kDay, QTime(10, 0, 0));
    const qint64 t = start.toSecsSinceEpoch();
    Add(Task(kRuleOnce, QStringLiteral("once"), start));
    // This tick is needed: a one-time task fires late only if an earlier tick saw the time before
    // its start, as the cases below show.
    EXPECT_EQ(TickAt(t - 1), Ids{});
    EXPECT_EQ(TickAt(t), Ids{QStringLiteral("once")});
    EXPECT_EQ(File().RunFlag(QStringLiteral("once,713P")), 1);
    EXPECT_EQ(TickAt(t + 1), Ids{});
    // The flag is set by the tick that fires and cleared by the next one.
    EXPECT_EQ(File().RunFlag(QStringLiteral("once,713P")), 0);
    EXPECT_EQ(TickAt(t + 2), Ids{});

    struct Case
    {
        const char* name;
        std::vector<qint64> ticks; // relative to the start
        int firesAtTick;           // -1: never
    };
    // The second row has no tick before the start, so nothing proves that the task was missed
    // while running. The third comes one second after the catch-up time has run out.
    const Case cases[] = {
        // The UI was busy over the task's second: the tick after it still fires it.
        {"second skipped", {-1, 2}, 1},
        {"no tick before it", {3}, -1},
        {"the next tick comes too late", {-1, ScheduleTick::kOneShotCatchUpSeconds + 1}, -1},
    };
    for (const Case& c : cases) {
        // A new state and tick for each case, so the time of the last tick in one case does not
        // count as the earlier tick of the next.
        ScheduleRunState state;
        qint64 now = 0;
        ScheduleTick tick(state, [&now] { return now; });
        for (std::size_t i = 0; i < c.ticks.size(); ++i) {
            now = t + c.ticks[i];
            EXPECT_EQ(tick.Run(File()).size(), int(i) == c.firesAtTick ? 1U : 0U)
                << c.name << " tick " << i;
        }
        // The flag lives in the file all cases share, and the first case ends on the tick that
        // sets it.
        ASSERT_TRUE(File().SetRunFlag(QStringLiteral("once,713P"), 0));
    }
}

TEST_F(ScheduleTickTest, RepeatingRulesFireOnceAtEachMatchOverADay)
{
    const QDateTime yesterday(kDay.addDays(-1), QTime(12, 0, 0));
    const QDateTime tomorrow(kDay.addDays(1), QTime(12, 0, 0));
    Add(Task(kRuleOnce, QStringLiteral("once"), QDateTime(kDay, QTime(10, 0, 0))));
    // Its start lies in the future: its second matches 1440 times, it fires none of them.
    ScheduleTask future = Task(kRuleEveryMinute, QStringLiteral("future"), tomorrow);
    future.Second = 5;
    Add(future);
    // Matches at minute 30 of each hour, 24 times in the day; its start on the day before has
    // passed.
    ScheduleTask hour = Task(kRuleEveryHour, QStringLiteral("hour"), yesterday);
    hour.Minute = 30;
    hour.Second = 0;
    Add(hour);
    ScheduleTask day = Task(kRuleEveryDay, QStringLiteral("day"), yesterday);
    day.Time = 8;
    day.Minute = 15;
    day.Second = 0;
    Add(day);
    ScheduleTask week = Task(kRuleEveryWeek, QStringLiteral("week"), yesterday);
    week.Time = 9;
    week.Minute = 0;
    week.Second = 0;
    week.Week = 1 << 2; // Wednesday
    Add(week);
    ScheduleTask otherDays = week;
    otherDays.TaskId = QStringLiteral("otherDays");
    // The seven weekday bits without Wednesday's: 7F less 04 is 7B.
    otherDays.Week = 0x7F & ~(1 << 2);
    Add(otherDays);
    ScheduleTask month = Task(kRuleEveryMonth, QStringLiteral("month"), yesterday);
    // The start lies a month back, so the task fires because its day of the month matches, not its
    // month.
    month.Month = kDay.month() - 1;
    month.Day = kDay.day();
    month.Time = 7;
    month.Minute = 0;
    month.Second = 0;
    Add(month);
    ScheduleTask otherMonthDay = month;
    otherMonthDay.TaskId = QStringLiteral("otherMonthDay");
    // The start on 5 February has passed as well, so nothing but the day of the month keeps this
    // task from firing.
    otherMonthDay.Day = kDay.day() + 1;
    Add(otherMonthDay);
    // A chain of one task of an hour, counted from midnight: it matches a whole minute in every
    // hour and fires once in each.
    ScheduleTask hourly = Task(kRuleChainMinutes, QStringLiteral("hourly"), yesterday);
    hourly.Duration = 60;
    Add(hourly);
    // Rules end at 7, so a task with rule 8 must stay silent without stopping those after it.
    Add(Task(8, QStringLiteral("unknownRule"), yesterday));
    // Another model's task in the same list: neither fired nor reset.
    ScheduleTask other = Task(kRuleEveryMinute, QStringLiteral("other"), yesterday);
    other.TaskId = QStringLiteral("other,713");
    Add(other);
    // Set by hand, so that a tick which resets other models' tasks would be noticed at the end.
    ASSERT_TRUE(File().SetRunFlag(QStringLiteral("other,713"), 1));

    // Chains count from the stamp, so this puts the hourly chain's first round at midnight.
    m_state.stamp = At(kDay, 0, 0, 0);
    // Runs 86400 ticks. The last one is a second before the next midnight, when the hourly chain
    // would fire a 25th time.
    const std::map<QString, int> counts =
        FiringsOver(At(kDay, 0, 0, 0), At(kDay.addDays(1), 0, 0, 0) - 1);
    const std::map<QString, int> expected = {
        {QStringLiteral("once"), 1}, {QStringLiteral("hour"), 24}, {QStringLiteral("day"), 1},
        {QStringLiteral("week"), 1}, {QStringLiteral("month"), 1}, {QStringLiteral("hourly"), 24},
    };
    EXPECT_EQ(counts, expected);
    EXPECT_EQ(File().RunFlag(QStringLiteral("other,713")), 1);
}

TEST_F(ScheduleTickTest, AMinuteTaskFiresInItsSecondOfEachMinuteOnceItsStartHasPassed)
{
    const qint64 t = At(kDay, 9, 0, 0);
    ScheduleTask minute =
        Task(kRuleEveryMinute, QStringLiteral("minute"), QDateTime::fromSecsSinceEpoch(t + 90));
    // The second belongs to the start and is also what is matched in each minute. With it the
    // start reads 9:01:05, and the first firing expected is at 125 seconds, 9:02:05.
    minute.Second = 5;
    Add(minute);
    std::vector<qint64> fired;
    for (qint64 now = t; now < t + 240; ++now) {
        if (!TickAt(now).empty()) {
            fired.push_back(now - t);
        }
    }
    // 9:00:05 and 9:01:05 lie before the start (9:01:30).
    EXPECT_EQ(fired, (std::vector<qint64>{125, 185}));
}

TEST_F(ScheduleTickTest, ADailyTaskKeepsRunFlagSetFromItsTickToTheNext)
{
    ScheduleTask day =
        Task(kRuleEveryDay, QStringLiteral("day"), QDateTime(kDay.addDays(-3), QTime(8, 15, 0)));
    Add(day);
    // Two days in a row show that the cleared flag lets the task fire again, and that the jump
    // between them fires nothing late.
    for (const QDate& date : {kDay, kDay.addDays(1)}) {
        const qint64 t = At(date, 8, 15, 0);
        EXPECT_EQ(TickAt(t - 1), Ids{});
        EXPECT_EQ(File().RunFlag(day.TaskId), 0);
        EXPECT_EQ(TickAt(t), Ids{QStringLiteral("day")});
        EXPECT_EQ(File().RunFlag(day.TaskId), 1);
        EXPECT_EQ(TickAt(t + 1), Ids{});
        EXPECT_EQ(File().RunFlag(day.TaskId), 0);
    }
}

TEST_F(ScheduleTickTest, AChainOfTenTwentyAndThirtySecondsFiresInTurnEveryMinute)
{
    const QDateTime start(kDay, QTime(12, 0, 0));
    for (const auto& [id, duration] : {std::pair{"ten", 10}, {"twenty", 20}, {"thirty", 30}}) {
        ScheduleTask task = Task(kRuleChainSeconds, QLatin1String(id), start);
        task.Duration = duration;
        Add(task);
    }
    // The tasks were sent at t0; the first tick follows a second later.
    const qint64 t0 = start.toSecsSinceEpoch();
    // The first tick comes one second after the stamp, and the chain starts at that tick. That is
    // why the expected times are 1, 11 and 31 instead of 0, 10 and 30.
    m_state.stamp = t0;
    std::map<QString, std::vector<qint64>> fired;
    for (qint64 now = t0 + 1; now <= t0 + 200; ++now) {
        for (const QString& id : TickAt(now)) {
            fired[id].push_back(now - t0);
        }
    }
    // One round lasts 10 + 20 + 30 = 60 seconds, so each task returns 60 later. The next firing of
    // "thirty" would be at 211, past the 200 ticks.
    EXPECT_EQ(fired[QStringLiteral("ten")], (std::vector<qint64>{1, 61, 121, 181}));
    EXPECT_EQ(fired[QStringLiteral("twenty")], (std::vector<qint64>{11, 71, 131, 191}));
    EXPECT_EQ(fired[QStringLiteral("thirty")], (std::vector<qint64>{31, 91, 151}));
    EXPECT_TRUE(m_state.chainFlag);
    // The start is kept as seconds after the stamp, not as a time of day.
    EXPECT_EQ(m_state.chainStart, 1);

    m_state.ClearChains();
    EXPECT_FALSE(m_state.chainFlag);
}

TEST_F(ScheduleTickTest, ChainsInSecondsAndInMinutesKeepStartsOfTheirOwn)
{
    const QDateTime start(kDay, QTime(12, 0, 0));
    ScheduleTask minutes = Task(kRuleChainMinutes, QStringLiteral("minutes"), start);
    minutes.Duration = 5;
    Add(minutes);
    ScheduleTask seconds = Task(kRuleChainSeconds, QStringLiteral("seconds"), start);
    seconds.Duration = 30;
    Add(seconds);

    const qint64 t0 = start.toSecsSinceEpoch() + 30;
    m_state.stamp = t0 - 30;
    // The first tick is 30 seconds after the stamp, and both chains begin with it. The start in
    // seconds is 30, while in whole minutes it is 0.
    EXPECT_EQ(TickAt(t0), (Ids{QStringLiteral("minutes"), QStringLiteral("seconds")}));
    EXPECT_EQ(m_state.chainStart, 30);
    EXPECT_EQ(m_state.minuteChainStart, 0);
    // 600 further seconds hold 20 rounds of 30 seconds. The minutes chain comes round when 5 and
    // 10 minutes have passed since the stamp, so it fires twice.
    const std::map<QString, int> counts = FiringsOver(t0 + 1, t0 + 600);
    EXPECT_EQ(counts.at(QStringLiteral("seconds")), 20);
    EXPECT_EQ(counts.at(QStringLiteral("minutes")), 2);
    // Before the stamp nothing of a chain matches.
    m_state.stamp = t0 + 10000;
    EXPECT_EQ(TickAt(t0 + 601), Ids{});
}

TEST_F(ScheduleTickTest, AChainWhoseTasksLastNothingFiresWhenItStartsAndNeverAgain)
{
    const QDateTime start(kDay, QTime(12, 0, 0));
    Add(Task(kRuleChainSeconds, QStringLiteral("empty"), start));
    // The duration stays 0, so the chain's sum is 0 too. A tick must not divide by such a round,
    // and there is no second round to fire in.
    ASSERT_EQ(File().Load().front().Interval, 0);
    m_state.stamp = start.toSecsSinceEpoch();
    const std::map<QString, int> counts = FiringsOver(m_state.stamp, m_state.stamp + 120);
    EXPECT_EQ(counts, (std::map<QString, int>{{QStringLiteral("empty"), 1}}));
}

TEST_F(ScheduleTickTest, ATaskWithoutAValidStartIsSkippedAndTheOthersStillRun)
{
    const QDateTime start(kDay.addDays(-1), QTime(12, 0, 0));
    struct Broken
    {
        const char* id;
        int year, month, day, hour, minute, second;
    };
    // Each row breaks one field. February 30 shows that the day is checked against its month, and
    // 1899 that years have a lower limit although it is a real date.
    const Broken broken[] = {
        {"year", 1899, 5, 1, 0, 0, 5},    {"month", 2020, 13, 1, 0, 0, 5},
        {"day", 2020, 2, 30, 0, 0, 5},    {"hour", 2020, 5, 1, 24, 0, 5},
        {"minute", 2020, 5, 1, 0, 60, 5}, {"second", 2020, 5, 1, 0, 0, 60},
    };
    for (const Broken& b : broken) {
        ScheduleTask task = Task(kRuleEveryMinute, QLatin1String(b.id), start);
        // Assigns six fields at once, so both sides must list them in the same order.
        std::tie(task.Year, task.Month, task.Day, task.Time, task.Minute, task.Second) =
            std::tie(b.year, b.month, b.day, b.hour, b.minute, b.second);
        EXPECT_FALSE(ScheduleTaskStart(task).has_value()) << b.id;
        Add(task);
    }
    ScheduleTask valid = Task(kRuleEveryMinute, QStringLiteral("valid"), start);
    valid.Second = 5;
    Add(valid);
    // The second is 5, as in all broken rows but the one that breaks the second, so those would
    // match too if they were not skipped. The valid task stands last in the list and must still be
    // reached.
    EXPECT_EQ(TickAt(At(kDay, 9, 0, 5)), Ids{QStringLiteral("valid")});
}

} // namespace
