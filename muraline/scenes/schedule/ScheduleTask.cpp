/*
 * Creates tasks with their starting values and the identifiers that name their sections. An
 * identifier is the task's start, carried into a real date and time, plus the model's suffix;
 * UniqueScheduleTaskId then numbers it if the list already holds the same one.
 */
#include "scenes/schedule/ScheduleTask.h"

#include "models/DeviceType_State.h"

#include <QDateTime>
#include <QStringList>

namespace {

constexpr int kFirstNormalisedYear = 1900;

QString Two(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

QString FormatFields(int year, int month, int day, int hour, int minute, int second)
{
    return QStringLiteral("%1-%2-%3,%4:%5:%6")
        .arg(year, 4, 10, QLatin1Char('0'))
        .arg(Two(month), Two(day), Two(hour), Two(minute), Two(second));
}

} // namespace

ScheduleNames ScheduleNamesOf(const DeviceType_State* model)
{
    ScheduleNames names;
    if (model != nullptr) {
        model->GetScheduleNames(names.section, names.defaultId, names.suffix);
    }
    return names;
}

ScheduleTask FreshScheduleTask(const ScheduleNames& names, const QString& modelFolder)
{
    ScheduleTask task;
    task.FilePath = modelFolder + QStringLiteral("/Config/UseConfig1.ini");
    task.TaskId = names.defaultId;
    return task;
}

QString ScheduleTaskId(const ScheduleTask& task, const QString& suffix)
{
    if (task.Year < kFirstNormalisedYear) {
        return FormatFields(task.Year, task.Month, task.Day, task.Time, task.Minute, task.Second) +
               suffix;
    }
    // Month 13 is January of the next year, day 0 the last day of the month before, and so on.
    const qint64 months = static_cast<qint64>(task.Year) * 12 + (task.Month - 1);
    // Month 13 of 2024 gives 24288 + 12 = 24300 months, which is year 2025 with remainder 0, so
    // January.
    const int year = static_cast<int>(months / 12);
    const int month = static_cast<int>(months % 12) + 1;
    const qint64 seconds =
        static_cast<qint64>(task.Time) * 3600 + static_cast<qint64>(task.Minute) * 60 + task.Second;
    // Counting from the first of the month starts from a day that exists in every month: day 31 of
    // April adds 30 days and becomes 1 May.
    const QDateTime start = QDateTime(QDate(year, month, 1), QTime(0, 0))
                                .addDays(static_cast<qint64>(task.Day) - 1)
                                .addSecs(seconds);
    if (!start.isValid()) {
        return FormatFields(task.Year, task.Month, task.Day, task.Time, task.Minute, task.Second) +
               suffix;
    }
    return start.toString(QStringLiteral("yyyy-MM-dd,HH:mm:ss")) + suffix;
}

QString UniqueScheduleTaskId(const QString& id, const QString& suffix, const QStringList& taken)
{
    if (!taken.contains(id)) {
        return id;
    }
    // The suffix comes off so that the number goes before it: a second "2024-05-01,08:00:00,713P"
    // becomes "2024-05-01,08:00:00-2,713P".
    const QString time = id.endsWith(suffix) ? id.left(id.size() - suffix.size()) : id;
    // Ends because taken is finite and each k gives a different candidate.
    for (int k = 2;; ++k) {
        const QString candidate = time + QLatin1Char('-') + QString::number(k) + suffix;
        if (!taken.contains(candidate)) {
            return candidate;
        }
    }
}
