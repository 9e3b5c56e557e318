#pragma once

#include "scenes/schedule/ScheduleTask.h"

#include <QString>
#include <QStringList>

#include <vector>

// The current model's timed tasks in "Config/TimeSchedule.ini" of its folder: a list section
// ("TaskNum", "Schedule1".."ScheduleN" naming the tasks' sections in order) and one section per
// task. Every call reads or writes the file, so edits made elsewhere count at the next read.
class ScheduleFile
{
public:
    ScheduleFile(const QString& modelFolder, ScheduleNames names);

    static QString PathIn(const QString& modelFolder);
    const QString& Path() const { return m_path; }
    const ScheduleNames& Names() const { return m_names; }

    // The number of listed tasks (0 without list section or without model): "TaskNum" when it
    // is usable, else the number of list entries present (see TaskIds). May exceed the table.
    int StoredTaskCount() const;

    // The tasks in list order, missing keys at their read defaults. A chain task's Delay is the
    // sum of the Durations of its chain's earlier tasks and its Interval the sum of all of them;
    // every other task has Interval 60 and Delay 0. At most kScheduleTableSize tasks: entries
    // beyond stay in the file untouched.
    std::vector<ScheduleTask> Load() const;

    // The identifiers of the listed tasks, in order (at most kScheduleTableSize). "TaskNum" is
    // trusted when it is a plain number that names only entries present ("Schedule1".."ScheduleN";
    // their sections may be missing), or 0 with no entry. Any other count (damaged, negative,
    // not a number, past the entries) is not: the list is then the entries present, in the order
    // of their numbers, and the damage is logged once per object.
    QStringList TaskIds() const;

    // Writes list entry n (from 1) with the task's identifier, the task's section key by key
    // ("RunFlag" 0 first) and "TaskNum" = n, in one replacement of the file. A task whose
    // identifier is present already overwrites that section's keys. An untrusted list is first
    // rewritten as the entries TaskIds reads, numbered 1 on. False when n is outside
    // 1..kScheduleTableSize, there is no model, or the file could not be written.
    bool Append(const ScheduleTask& task, int n) const;

    // Deletes the task's section, moves list entries n+1..count one place up, deletes entry count
    // and writes "TaskNum" = count - 1; an untrusted list is rewritten first, as for Append. False
    // for n outside 1..count or a failed write.
    bool Remove(const ScheduleTask& task, int n, int count) const;

    // Makes tasks the list's entries 1..n with "TaskNum" n, as the device reports its table, in
    // one replacement of the file. Entries beyond n stay; the sections of the tasks whose entries
    // were overwritten go unless another entry still names them, so repeated reports do not grow
    // the file. False without model or when the file could not be written.
    bool ReplaceFirst(const std::vector<ScheduleTask>& tasks) const;

    // "RunFlag" of a task's section, which the timer keeps (default 0).
    int RunFlag(const QString& taskId) const;
    bool SetRunFlag(const QString& taskId, int value) const;

private:
    struct ListEntries
    {
        QStringList ids; // the entries that count, in order
        QStringList all; // every entry present, those past a trusted count as well
        bool trusted = true;
    };
    ListEntries ReadList() const;
    // Writes an untrusted list back as the entries it is read as.
    bool RepairList() const;
    bool WriteTask(const ScheduleTask& task) const;

    QString m_path;
    QString m_modelFolder;
    ScheduleNames m_names;
    mutable bool m_damageLogged = false;
};
