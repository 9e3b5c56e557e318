#include "scenes/schedule/ScheduleFile.h"

#include "ProfileIni.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

const QString kTaskNum = QStringLiteral("TaskNum");
const QString kRunFlag = QStringLiteral("RunFlag");

QString ListKey(int n)
{
    return QStringLiteral("Schedule") + QString::number(n);
}

QString SubKey(const char* name, int j)
{
    return QLatin1String(name) + QString::number(j + 1);
}

} // namespace

ScheduleFile::ScheduleFile(const QString& modelFolder, ScheduleNames names)
    : m_path(PathIn(modelFolder)), m_modelFolder(modelFolder), m_names(std::move(names))
{}

QString ScheduleFile::PathIn(const QString& modelFolder)
{
    return modelFolder + QStringLiteral("/Config/TimeSchedule.ini");
}

int ScheduleFile::StoredTaskCount() const
{
    if (m_names.IsEmpty()) {
        return 0;
    }
    return ProfileIni::GetInt(m_path, m_names.section, kTaskNum, 0);
}

QStringList ScheduleFile::TaskIds() const
{
    QStringList ids;
    const int count = std::clamp(StoredTaskCount(), 0, kScheduleTableSize);
    const ProfileIni::SectionValues list = ProfileIni::ReadSection(m_path, m_names.section);
    for (int k = 1; k <= count; ++k) {
        ids.append(list.GetString(ListKey(k), m_names.defaultId, ProfileIni::kMaxPathBuffer));
    }
    return ids;
}

std::vector<ScheduleTask> ScheduleFile::Load() const
{
    const QStringList ids = TaskIds();
    std::vector<ScheduleTask> tasks;
    tasks.reserve(static_cast<std::size_t>(ids.size()));
    std::vector<ProfileIni::SectionValues> sections;
    sections.reserve(tasks.capacity());

    // The running sums of the two chains: a task's Delay is its chain's sum before it.
    std::array<int, 2> chainSum{};
    for (const QString& id : ids) {
        sections.push_back(ProfileIni::ReadSection(m_path, id));
        const ProfileIni::SectionValues& keys = sections.back();
        ScheduleTask task = FreshScheduleTask(m_names, m_modelFolder);
        task.TaskId = id;
        task.NotCareMode = keys.GetInt(QStringLiteral("NotCareMode"), 0);
        task.Duration = keys.GetInt(QStringLiteral("Duration"), 0);
        if (IsChainRule(task.NotCareMode)) {
            int& sum = chainSum[task.NotCareMode - kRuleChainSeconds];
            task.Delay = sum;
            sum += task.Duration;
        }
        tasks.push_back(std::move(task));
    }

    for (std::size_t i = 0; i < tasks.size(); ++i) {
        ScheduleTask& task = tasks[i];
        const ProfileIni::SectionValues& keys = sections[i];
        task.Week = keys.GetInt(QStringLiteral("Week"), 0);
        if (IsChainRule(task.NotCareMode)) {
            task.Interval = chainSum[task.NotCareMode - kRuleChainSeconds];
        }
        task.Year = keys.GetInt(QStringLiteral("Year"), 2013);
        task.Month = keys.GetInt(QStringLiteral("Month"), 4);
        task.Day = keys.GetInt(QStringLiteral("Day"), 25);
        task.Time = keys.GetInt(QStringLiteral("Time"), 17);
        task.Minute = keys.GetInt(QStringLiteral("Minute"), 35);
        task.Second = keys.GetInt(QStringLiteral("Second"), 1);
        task.TaskType = keys.GetInt(QStringLiteral("TaskType"), kTaskCallUserMode);
        task.ModeNum = keys.GetInt(QStringLiteral("ModeNum"), 0);
        task.Brightness = keys.GetInt(QStringLiteral("Brightness"), 128);
        task.FilePath =
            keys.GetString(QStringLiteral("FilePath"), task.FilePath, ProfileIni::kMaxPathBuffer);
        task.bBright = keys.GetInt(QStringLiteral("bBright"), 0) != 0;
        for (int j = 0; j < kScheduleSubTasks; ++j) {
            task.BSubTaskW[j] = keys.GetInt(SubKey("BSubTaskW", j), 0) != 0;
            task.SubTaskS[j] = keys.GetInt(SubKey("SubTaskS", j), 0);
        }
    }
    return tasks;
}

bool ScheduleFile::Append(const ScheduleTask& task, int n) const
{
    if (m_names.IsEmpty() || n < 1 || n > kScheduleTableSize || task.TaskId.isEmpty()) {
        return false;
    }
    ProfileIni::Batch batch;
    bool written = ProfileIni::WriteString(m_path, m_names.section, ListKey(n), task.TaskId);
    const QString& s = task.TaskId;
    const auto put = [&](const QString& key, int value) {
        written = ProfileIni::WriteInt(m_path, s, key, value) && written;
    };
    put(kRunFlag, 0);
    put(QStringLiteral("NotCareMode"), task.NotCareMode);
    put(QStringLiteral("Interval"), task.Interval);
    put(QStringLiteral("Delay"), task.Delay);
    put(QStringLiteral("Duration"), task.Duration);
    put(QStringLiteral("Year"), task.Year);
    put(QStringLiteral("Month"), task.Month);
    put(QStringLiteral("Day"), task.Day);
    put(QStringLiteral("Time"), task.Time);
    put(QStringLiteral("Minute"), task.Minute);
    put(QStringLiteral("Second"), task.Second);
    put(QStringLiteral("Week"), task.Week);
    put(QStringLiteral("TaskType"), task.TaskType);
    put(QStringLiteral("ModeNum"), task.ModeNum);
    put(QStringLiteral("Brightness"), task.Brightness);
    written =
        ProfileIni::WriteString(m_path, s, QStringLiteral("FilePath"), task.FilePath) && written;
    put(QStringLiteral("bBright"), task.bBright ? 1 : 0);
    for (int j = 0; j < kScheduleSubTasks; ++j) {
        put(SubKey("BSubTaskW", j), task.BSubTaskW[j] ? 1 : 0);
        put(SubKey("SubTaskS", j), task.SubTaskS[j]);
    }
    written = ProfileIni::WriteInt(m_path, m_names.section, kTaskNum, n) && written;
    return batch.Commit() && written;
}

bool ScheduleFile::Remove(const ScheduleTask& task, int n, int count) const
{
    if (m_names.IsEmpty() || n < 1 || n > count) {
        return false;
    }
    ProfileIni::Batch batch;
    bool written = ProfileIni::DeleteSection(m_path, task.TaskId);
    for (int k = n; k < count; ++k) {
        const QString next = ProfileIni::GetString(m_path, m_names.section, ListKey(k + 1),
                                                   m_names.defaultId, ProfileIni::kMaxPathBuffer);
        written = ProfileIni::WriteString(m_path, m_names.section, ListKey(k), next) && written;
    }
    written = ProfileIni::DeleteKey(m_path, m_names.section, ListKey(count)) && written;
    written = ProfileIni::WriteInt(m_path, m_names.section, kTaskNum, count - 1) && written;
    return batch.Commit() && written;
}

int ScheduleFile::RunFlag(const QString& taskId) const
{
    return ProfileIni::GetInt(m_path, taskId, kRunFlag, 0);
}

bool ScheduleFile::SetRunFlag(const QString& taskId, int value) const
{
    return ProfileIni::WriteInt(m_path, taskId, kRunFlag, value);
}
