#pragma once

#include <QString>

#include <array>

class DeviceType_State;

// The three texts that tie schedule tasks to a device model: the list section of TimeSchedule.ini
// ("ScheduleTask-713P"), the identifier of a task whose list entry is missing
// ("2013-4-25,17:35:1,713P") and the identifier suffix (",713P") that marks the model's own tasks.
// All empty when there is no model object (every kind but the processor).
struct ScheduleNames
{
    QString section;
    QString defaultId;
    QString suffix;

    bool IsEmpty() const { return section.isEmpty(); }
};

ScheduleNames ScheduleNamesOf(const DeviceType_State* model);

// How often a task fires.
enum ScheduleRule : int
{
    kRuleOnce = 0,
    kRuleEveryMinute = 1,
    kRuleEveryHour = 2,
    kRuleEveryDay = 3,
    kRuleEveryWeek = 4,
    kRuleEveryMonth = 5,
    kRuleChainSeconds = 6, // the tasks of one chain run one after the other, each for its Duration
    kRuleChainMinutes = 7,
};

// What a task does.
enum ScheduleTaskType : int
{
    kTaskCallUserMode = 1,
    kTaskSwitchWindows = 2,
    kTaskLoadScene = 3,
    kTaskBrightness = 4,
};

inline constexpr int kScheduleTableSize = 200;
inline constexpr int kScheduleSubTasks = 6;

inline bool IsChainRule(int rule)
{
    return rule == kRuleChainSeconds || rule == kRuleChainMinutes;
}

// One timed task. The field names are the key names of its section in TimeSchedule.ini ("Time" is
// the hour); TaskId names the section.
struct ScheduleTask
{
    int NotCareMode = kRuleOnce;
    int Interval = 60; // a chain task's cycle: seconds (rule 6) or minutes (rule 7)
    int Delay = 0;     // its offset inside the cycle
    int Duration = 0;  // its length inside the cycle
    int Year = 0;
    int Month = 0;
    int Day = 0;
    int Time = 0;
    int Minute = 0;
    int Second = 0;
    int Week = 0; // bit 0 Monday .. bit 6 Sunday
    int TaskType = kTaskCallUserMode;
    int ModeNum = 0; // 0-based: user mode n is ModeNum n - 1
    int Brightness = 128;
    std::array<int, kScheduleSubTasks> SubTaskS{}; // the 0-based input wall window j + 1 gets
    QString FilePath;
    QString TaskId;
    bool bBright = false; // carried with the task; no action reads it
    std::array<bool, kScheduleSubTasks> BSubTaskW{};
};

// A task with the values of a new one: FilePath is the model folder's "Config/UseConfig1.ini",
// TaskId the model's default identifier.
ScheduleTask FreshScheduleTask(const ScheduleNames& names, const QString& modelFolder);

// "%Y-%m-%d,%H:%M:%S" of the task's start followed by the suffix. Fields outside their range carry
// into the next one as the C library's local-time normalisation does (second 61 is one minute
// and one second later); a start before the year 1900 formats its fields as they stand.
QString ScheduleTaskId(const ScheduleTask& task, const QString& suffix);

// id itself when no entry of taken equals it, otherwise the first "<time>-<k><suffix>" (k from 2)
// that none does: two tasks starting in the same second keep sections of their own, and the
// identifier still ends in the model's suffix.
QString UniqueScheduleTaskId(const QString& id, const QString& suffix, const QStringList& taken);
