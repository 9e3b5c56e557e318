/*
 * Keeps a model's task list in an ini file, where numbered entries name the task sections and a
 * stored count says how many of them apply. ReadList judges that count against the entries found;
 * loading starts from its result, and the methods that change the list run RepairList before they
 * number anything. Those methods collect their writes in one ProfileIni::Batch and report success
 * only when the writes and the commit all succeeded. Positions and counts come from the caller and
 * must fit the list as the file holds it at that moment.
 */
#include "scenes/schedule/ScheduleFile.h"

#include "ProfileIni.h"
#include "ProgramFolder.h"

#include <QLoggingCategory>

#include <algorithm>
#include <array>
#include <limits>
#include <map>
#include <optional>
#include <utility>

namespace {

Q_LOGGING_CATEGORY(lcSchedule, "muraline.schedule")

const QString kTaskNum = QStringLiteral("TaskNum");
const QString kRunFlag = QStringLiteral("RunFlag");
const QString kListStem = QStringLiteral("Schedule");
// More digits than any count of entries a file can hold.
constexpr qsizetype kMaxCountDigits = 9;

QString ListKey(int n)
{
    return kListStem + QString::number(n);
}

// The number of a list key "Schedule<n>" spelled as the writers spell it; 0 for any other key.
int ListNumber(const QString& key)
{
    if (!key.startsWith(kListStem, Qt::CaseInsensitive)) {
        return 0;
    }
    const QString digits = key.mid(kListStem.size());
    bool ok = false;
    // Nine digits reach at most 999999999, which fits an int.
    const int n = digits.size() <= kMaxCountDigits ? digits.toInt(&ok) : 0;
    // Converting the number back rejects other spellings: "Schedule07" parses as 7, but "07" is
    // not "7", so the key counts as no list entry.
    return ok && n >= 1 && digits == QString::number(n) ? n : 0;
}

// A count written as the writers write it: decimal digits only.
std::optional<int> PlainCount(const QString& text)
{
    // The digit test keeps out signs, which toInt would accept. Leading zeros pass, so "007" is
    // the count 7.
    if (text.isEmpty() || text.size() > kMaxCountDigits ||
        !std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; })) {
        return std::nullopt;
    }
    return text.toInt();
}

// Durations are read from the file: a sum that would overflow stays at the largest value.
int SaturatingAdd(int sum, int value)
{
    // Adding in 64 bits lets the clamp see the true total: 2147483647 + 10 stays at 2147483647
    // instead of wrapping to a negative offset.
    const long long total = static_cast<long long>(sum) + value;
    return static_cast<int>(std::clamp<long long>(total, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()));
}

// Windows count from 0 in the arrays and from 1 in the keys: "SubTaskS" with j = 0 is "SubTaskS1".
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

ScheduleFile::ListEntries ScheduleFile::ReadList() const
{
    // The empty result keeps trusted at true, so without a model RepairList finds nothing to
    // rewrite.
    if (m_names.IsEmpty()) {
        return {};
    }
    const ProfileIni::SectionValues list = ProfileIni::ReadSection(m_path, m_names.section);
    // Sorted by number, whatever the order of the keys in the file, so entry 10 follows entry 9.
    // If two keys give the same number, emplace keeps the first.
    std::map<int, QString> present;
    for (const QString& key : list.KeyNames()) {
        const int n = ListNumber(key);
        const QString id =
            n > 0 ? list.GetString(key, QString(), ProfileIni::kMaxPathBuffer) : QString();
        // An entry with an empty value counts as absent and so can make the stored count
        // untrusted.
        if (!id.isEmpty()) {
            present.emplace(n, id);
        }
    }
    const QString stored = list.GetString(kTaskNum, QStringLiteral("0"));
    const std::optional<int> count = PlainCount(stored);
    // The numbers in the map are distinct and start at 1 or above, so checking one position is
    // enough. With entries 1, 2 and 4, a count of 2 is trusted because the second number is 2; a
    // count of 3 is not, because the third number is 4.
    ListEntries entries;
    // Every entry 1..count is present exactly when the count does not pass the entries and the
    // last of them is entry count.
    entries.trusted =
        count && (*count == 0 ? present.empty()
                              : *count <= static_cast<int>(present.size()) &&
                                    std::next(present.begin(), *count - 1)->first == *count);
    for (const auto& [n, id] : present) {
        // A trusted count ends ids but not all; under an untrusted count both lists hold every
        // entry present.
        if (!entries.trusted || n <= *count) {
            entries.ids.append(id);
        }
        entries.all.append(id);
    }
    if (!entries.trusted && !m_damageLogged) {
        m_damageLogged = true;
        qCWarning(lcSchedule).noquote().nospace()
            << m_path << ": TaskNum \"" << stored.left(32) << "\" does not match the "
            << present.size() << " task entries present; the list is read from the entries";
    }
    return entries;
}

int ScheduleFile::StoredTaskCount() const
{
    return static_cast<int>(ReadList().ids.size());
}

QStringList ScheduleFile::TaskIds() const
{
    QStringList ids = ReadList().ids;
    if (ids.size() > kScheduleTableSize) {
        ids.resize(kScheduleTableSize);
    }
    return ids;
}

bool ScheduleFile::RepairList() const
{
    const ListEntries entries = ReadList();
    if (entries.trusted) {
        return true;
    }
    bool written = true;
    // The old entry keys go before the new ones are written, so no number above the new count
    // survives: entries 1, 2 and 5 become 1, 2 and 3, and key 5 is gone.
    for (const QString& key : ProfileIni::KeyNames(m_path, m_names.section)) {
        if (ListNumber(key) > 0) {
            // The write stands to the left of && so that it still runs after an earlier failure;
            // the other way round, the first failure would skip the rest.
            written = ProfileIni::DeleteKey(m_path, m_names.section, key) && written;
        }
    }
    for (qsizetype k = 0; k < entries.ids.size(); ++k) {
        written =
            ProfileIni::WriteString(m_path, m_names.section, ListKey(int(k) + 1), entries.ids[k]) &&
            written;
    }
    return ProfileIni::WriteInt(m_path, m_names.section, kTaskNum, int(entries.ids.size())) &&
           written;
}

// Works in two passes, because a chain task's Interval is the sum of its whole chain and is known
// only once every task's Duration has been read.
std::vector<ScheduleTask> ScheduleFile::Load() const
{
    const QStringList ids = TaskIds();
    std::vector<ScheduleTask> tasks;
    tasks.reserve(static_cast<std::size_t>(ids.size()));
    // Keeps the sections from the first pass, so both passes see the same values and each section
    // is read once per list entry.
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
            // Rule 6 uses sum 0 and rule 7 sum 1, so chains in seconds and in minutes never mix,
            // even when their tasks alternate in the list.
            int& sum = chainSum[task.NotCareMode - kRuleChainSeconds];
            task.Delay = sum;
            // The sum grows after Delay is taken: Durations 10, 20 and 30 give Delays 0, 10 and
            // 30, and the second pass gives all three the Interval 60.
            sum = SaturatingAdd(sum, task.Duration);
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
        // A section without date and time keys reads as 25 April 2013, 17:35:01.
        task.Year = keys.GetInt(QStringLiteral("Year"), 2013);
        task.Month = keys.GetInt(QStringLiteral("Month"), 4);
        task.Day = keys.GetInt(QStringLiteral("Day"), 25);
        task.Time = keys.GetInt(QStringLiteral("Time"), 17);
        task.Minute = keys.GetInt(QStringLiteral("Minute"), 35);
        task.Second = keys.GetInt(QStringLiteral("Second"), 1);
        task.TaskType = keys.GetInt(QStringLiteral("TaskType"), kTaskCallUserMode);
        task.ModeNum = keys.GetInt(QStringLiteral("ModeNum"), 0);
        task.Brightness = keys.GetInt(QStringLiteral("Brightness"), 128);
        // The default is the path FreshScheduleTask has already set, so a section without the key
        // keeps the model's own file.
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
    // A model used for the first time has no folder yet; the profile writes make none.
    ProgramFolder::MakeFolderFor(m_path);
    // Opened before the repair, so that the repaired list and the new entry are committed
    // together.
    ProfileIni::Batch batch;
    bool written = RepairList();
    written = ProfileIni::WriteString(m_path, m_names.section, ListKey(n), task.TaskId) && written;
    written = WriteTask(task) && written;
    // n becomes the new total, so it should be one past the current list. With entries 1 to 3 and
    // n = 5, the count 5 would exceed the four entries present and be untrusted at the next read.
    written = ProfileIni::WriteInt(m_path, m_names.section, kTaskNum, n) && written;
    return batch.Commit() && written;
}

bool ScheduleFile::WriteTask(const ScheduleTask& task) const
{
    bool written = true;
    const QString& s = task.TaskId;
    const auto put = [&](const QString& key, int value) {
        written = ProfileIni::WriteInt(m_path, s, key, value) && written;
    };
    // Rewriting a task that already has a section therefore clears its run flag as well.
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
    return written;
}

bool ScheduleFile::ReplaceFirst(const std::vector<ScheduleTask>& tasks) const
{
    if (m_names.IsEmpty() || tasks.size() > static_cast<std::size_t>(kScheduleTableSize)) {
        return false;
    }
    if (tasks.empty()) {
        return true;
    }
    ProgramFolder::MakeFolderFor(m_path);
    ProfileIni::Batch batch;
    bool written = RepairList();
    // Taken before the loop overwrites the entries, since the old identifiers are needed to find
    // the sections to delete.
    const QStringList before = ReadList().all;
    QStringList after;
    for (std::size_t k = 0; k < tasks.size(); ++k) {
        const ScheduleTask& task = tasks[k];
        if (task.TaskId.isEmpty()) {
            return false;
        }
        written =
            ProfileIni::WriteString(m_path, m_names.section, ListKey(int(k) + 1), task.TaskId) &&
            written;
        written = WriteTask(task) && written;
        after.append(task.TaskId);
    }
    const qsizetype replaced = std::min<qsizetype>(before.size(), after.size());
    // From here after holds the new identifiers followed by the old ones past them. With A, B, C,
    // D before and tasks X, B, it is X, B, C, D: the section of A is deleted, while B stays
    // because it is still named.
    after.append(before.mid(replaced));
    for (qsizetype k = 0; k < replaced; ++k) {
        // Ignoring case keeps a section whose name differs only in case from one still in use.
        if (!after.contains(before[k], Qt::CaseInsensitive)) {
            written = ProfileIni::DeleteSection(m_path, before[k]) && written;
        }
    }
    written = ProfileIni::WriteInt(m_path, m_names.section, kTaskNum, int(tasks.size())) && written;
    return batch.Commit() && written;
}

bool ScheduleFile::Remove(const ScheduleTask& task, int n, int count) const
{
    if (m_names.IsEmpty() || n < 1 || n > count) {
        return false;
    }
    ProfileIni::Batch batch;
    bool written = RepairList();
    // The section is found by identifier but the list entry by n, so task must be the one listed
    // at n.
    written = ProfileIni::DeleteSection(m_path, task.TaskId) && written;
    // Runs upwards so that each entry is read before it is overwritten. Removing 2 of 4 copies
    // entry 3 to 2 and entry 4 to 3, and then key 4 is deleted.
    for (int k = n; k < count; ++k) {
        // A missing entry is filled with the model's default identifier, so the shifted list has
        // no gap.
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
