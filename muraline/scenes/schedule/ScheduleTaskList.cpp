/*
 * Builds the texts of the schedule list's rows and keeps the table of tasks in step with the
 * schedule file. Load fills m_tasks from the file, and Add and Remove write the file first and
 * change m_tasks only when that write succeeded. A task's number is its position in m_tasks plus
 * one, so Load has to come first: on a table not yet loaded, Add would number its task 1 whatever
 * the file holds.
 */
#include "scenes/schedule/ScheduleTaskList.h"

#include "shell/language/LanguageText.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

constexpr int kColumns = 3;
constexpr int kTypeNames = 4;
constexpr int kRepeatNames = 8;
constexpr int kWeekdays = 7;
const QString kWeekSeparator = QStringLiteral("\u3001");

// The result has slotCount entries whatever the language file says, so callers can rely on fixed
// positions. With slotCount 4 and a stored count of 2, list 2 reads Param2_1 and Param2_2 and
// entries 3 and 4 stay empty; a negative count reads nothing.
QStringList ListOf(const LanguageText& language, const QString& section, int list, int slotCount)
{
    const int count = std::clamp(language.GetLangInt(list, section), 0, slotCount);
    QStringList names;
    for (int i = 1; i <= slotCount; ++i) {
        names.append(i <= count ? language.GetLangString(
                                      section, QStringLiteral("Param%1_%2").arg(list).arg(i))
                                : QString());
    }
    return names;
}

QString NameAt(const QStringList& names, int index)
{
    // Both ends are checked because the indexes come from task fields: a TaskType of 0, for
    // example, asks for index -1.
    return index >= 0 && index < names.size() ? names[index] : QString();
}

QString WhatText(const ScheduleTask& task, const ScheduleListTexts& texts,
                 const QStringList& modeNames, const QStringList& sourceNames)
{
    const QString type = NameAt(texts.typeNames, task.TaskType - 1);
    switch (task.TaskType) {
    case kTaskCallUserMode:
        return type + QLatin1Char(':') + NameAt(modeNames, task.ModeNum);
    case kTaskLoadScene:
        return type + QLatin1Char(':') + task.FilePath;
    case kTaskBrightness:
        return type + QLatin1Char(':') + QString::number(task.Brightness);
    default:
        break;
    }
    // Windows 1 and 3 enabled give two lines, numbered 1 and 3. With no window enabled the cell is
    // empty. These line breaks are why one task can cover several list lines, which
    // TaskNumberAtLine has to undo.
    QStringList lines;
    for (int j = 0; j < kScheduleSubTasks; ++j) {
        if (task.BSubTaskW[j]) {
            lines.append(QStringLiteral("%1:%2-%3")
                             .arg(type)
                             .arg(j + 1)
                             .arg(NameAt(sourceNames, task.SubTaskS[j])));
        }
    }
    return lines.join(QLatin1Char('\n'));
}

QString WhenText(const ScheduleTask& task, const ScheduleListTexts& texts)
{
    const QString repeat = NameAt(texts.repeatNames, task.NotCareMode);
    if (task.NotCareMode == kRuleEveryWeek) {
        QString days;
        for (int day = 0; day < kWeekdays; ++day) {
            // Bit 0 is the first name, Monday: a Week of 5 (bits 0 and 2) lists Monday and
            // Wednesday.
            if ((task.Week & (1 << day)) != 0) {
                days += NameAt(texts.weekNames, day);
            }
        }
        // The names bring their own separator, so only the one after the last day is cut; a name
        // without it stays whole.
        if (days.endsWith(kWeekSeparator)) {
            days.chop(kWeekSeparator.size());
        }
        return repeat + QStringLiteral("  ") + days;
    }
    if (IsChainRule(task.NotCareMode)) {
        return repeat + QStringLiteral(": ") + QString::number(task.Duration);
    }
    return repeat;
}

} // namespace

ScheduleListTexts ScheduleListTexts::FromLanguage(const LanguageText& language,
                                                  const QString& section)
{
    ScheduleListTexts texts;
    texts.columnTitles = ListOf(language, section, 1, kColumns);
    texts.typeNames = ListOf(language, section, 2, kTypeNames);
    texts.repeatNames = ListOf(language, section, 3, kRepeatNames);
    for (int day = 1; day <= kWeekdays; ++day) {
        texts.weekNames.append(language.GetLangString(section, QStringLiteral("Week%1").arg(day)));
    }
    return texts;
}

QStringList ScheduleRowTexts(const ScheduleTask& task, const ScheduleListTexts& texts,
                             const QStringList& modeNames, const QStringList& sourceNames)
{
    // The cut is at the last comma because the date and time before it are themselves parted by
    // one. An identifier without a comma is shown whole.
    const qsizetype lastComma = task.TaskId.lastIndexOf(QLatin1Char(','));
    return {lastComma < 0 ? task.TaskId : task.TaskId.left(lastComma),
            WhatText(task, texts, modeNames, sourceNames), WhenText(task, texts)};
}

ScheduleTaskList::ScheduleTaskList(ScheduleFile file) : m_file(std::move(file))
{}

void ScheduleTaskList::Load()
{
    m_tasks = m_file.Load();
}

ScheduleTaskList::AddResult ScheduleTaskList::Add(ScheduleTask task)
{
    // Tested before anything else, since the identifier made below is built from the suffix of
    // these names.
    if (m_file.Names().IsEmpty()) {
        return AddResult::NoModel;
    }
    if (static_cast<int>(m_tasks.size()) >= kScheduleTableSize) {
        return AddResult::TableFull;
    }
    // Identifiers from the file and from the table both count as taken, so one that only either of
    // them knows is avoided too.
    QStringList taken = m_file.TaskIds();
    for (const ScheduleTask& listed : m_tasks) {
        taken.append(listed.TaskId);
    }
    const QString& suffix = m_file.Names().suffix;
    task.TaskId = UniqueScheduleTaskId(ScheduleTaskId(task, suffix), suffix, taken);
    const int number = static_cast<int>(m_tasks.size()) + 1;
    // A model used for the first time has no Config folder of its own yet.
    const QString folder = QFileInfo(m_file.Path()).absolutePath();
    // mkpath also succeeds when the folder is there already. If it fails, Append is not tried, and
    // the table has not been touched yet.
    if (!QDir().mkpath(folder) || !m_file.Append(task, number)) {
        return AddResult::WriteFailed;
    }
    m_tasks.push_back(std::move(task));
    return AddResult::Added;
}

bool ScheduleTaskList::Remove(int number)
{
    const int count = static_cast<int>(m_tasks.size());
    // Numbers start at 1 and m_tasks at 0, hence the number - 1 below.
    if (number < 1 || number > count) {
        return false;
    }
    // Entries past the table (a list longer than the table holds) move up with the others.
    const int listed = std::max(count, m_file.StoredTaskCount());
    if (!m_file.Remove(m_tasks[number - 1], number, listed)) {
        return false;
    }
    // The tasks behind the removed one each drop by one number, so a number taken before this call
    // may now mean another task.
    m_tasks.erase(m_tasks.begin() + (number - 1));
    return true;
}

int ScheduleTaskList::TaskNumberAtLine(const QStringList& firstColumn, int line)
{
    if (line < 0 || line >= firstColumn.size()) {
        return 0;
    }
    int number = 0;
    for (int row = 0; row <= line; ++row) {
        if (!firstColumn[row].isEmpty()) {
            ++number;
        }
    }
    return number;
}
