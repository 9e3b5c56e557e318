#pragma once

#include "scenes/schedule/ScheduleFile.h"

#include <QStringList>

#include <vector>

class LanguageText;

// The names the schedule list shows, from the dialog's language section: three column titles,
// the four task type names (types 1 to 4), the eight repeat names (rules 0 to 7) and the seven
// weekday names Monday to Sunday, each ending in the separator "、". A language file with fewer
// names leaves the rest empty; with more, the rest is not read.
struct ScheduleListTexts
{
    QStringList columnTitles;
    QStringList typeNames;
    QStringList repeatNames;
    QStringList weekNames;

    static ScheduleListTexts FromLanguage(const LanguageText& language, const QString& section);
};

// The three cells of a task's list row: its start ("date,time", the identifier up to its last
// comma); what it does (for a window task one line per enabled window "<type>:<j>-<source>");
// and when it repeats (a weekly task with its weekdays, a cyclic task with its length). Names
// past the end of their lists show as empty texts.
QStringList ScheduleRowTexts(const ScheduleTask& task, const ScheduleListTexts& texts,
                             const QStringList& modeNames, const QStringList& sourceNames);

// The schedule dialog's table of tasks over TimeSchedule.ini: every change is written at once.
class ScheduleTaskList
{
public:
    explicit ScheduleTaskList(ScheduleFile file);

    const ScheduleFile& File() const { return m_file; }
    const std::vector<ScheduleTask>& Tasks() const { return m_tasks; }

    // Rereads the file.
    void Load();

    enum class AddResult
    {
        Added,
        TableFull,   // the table holds kScheduleTableSize tasks already
        NoModel,     // no schedule names: the processor kind is not selected
        WriteFailed, // the file could not be written; the table is as before
    };
    // The task gets the identifier of its start with the model's suffix, made unique among the
    // listed tasks so that no task takes another's section, and is appended to the file as the
    // last task. The model's Config folder is made when it is missing.
    AddResult Add(ScheduleTask task);

    // Removes task number (from 1) from the file and the table. False for a number outside the
    // table or a failed write, which leaves both as they were.
    bool Remove(int number);

    // The task number (from 1) whose row holds list line `line`, from the first column's texts:
    // the lines whose first cell is not empty start a task, continuation lines belong to the task
    // above. 0 for a line outside the list.
    static int TaskNumberAtLine(const QStringList& firstColumn, int line);

private:
    ScheduleFile m_file;
    std::vector<ScheduleTask> m_tasks;
};
