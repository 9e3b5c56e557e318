#pragma once

#include "device/ModelCode.h"
#include "scenes/schedule/ScheduleTask.h"
#include "scenes/schedule/TaskSheetFlow.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

class QDateTime;

// The values of the task sheet's pages as their controls hold them, and the checks that keep the
// operator on a page. The widgets only show these values and write back what is typed; a page
// never shown keeps its initial values, which go into the task all the same.

// The time page: the repeat rule, the start date and time and the cycle length as typed, and the
// weekdays Monday to Sunday.
struct TaskTimeForm
{
    enum Field : int
    {
        kYear,
        kMonth,
        kDay,
        kHour,
        kMinute,
        kSecond,
        kDuration,
        kWeekdays,
    };
    static constexpr int kDateTimeFields = 6;
    static constexpr int kLargestDuration = 65535; // the device's cycle fields are 16 bits

    int repeatRule = kRuleOnce;
    std::array<QString, kDateTimeFields> dateTimeTexts;
    QString durationText = QStringLiteral("0");
    std::array<bool, 7> weekdays{};

    // The numbers a field takes (kDuration: the cycle length).
    struct Range
    {
        int lowest;
        int highest;
    };
    static Range RangeOf(Field field);

    // The six date and time texts of a local time: the year with four digits, the others without
    // leading zeros.
    void SetStart(const QDateTime& localTime);

    // Which controls a rule leaves enabled, and the language key of the cycle unit ("1161_s",
    // "1161_m"), empty where the unit label shows a single blank.
    struct ControlStates
    {
        std::array<bool, kDateTimeFields> dateTime{};
        bool weekdays = false;
        bool duration = false;
        QString unitKey;
    };
    static ControlStates StatesFor(int rule);

    // The first field that keeps Next back: a number outside its range (year 0 to 10000, month 1
    // to 12, day 1 to 31, hour 0 to 23, minute and second 0 to 59, the cycle length of a cyclic
    // rule 0 to 65535), or the weekdays of a weekly task when none is checked. None when the page
    // may go on.
    std::optional<Field> RefusedField() const;

    // Week: Monday bit 0 .. Sunday bit 6.
    int WeekBits() const;
};

// The task-type page: 1 call a user mode, 2 switch window sources, 3 load a scene file, 4 set
// the brightness.
struct TaskModeForm
{
    int taskType = kTaskCallUserMode;
    ModelCode modelCode = kNoModelCode;
};

// The user-mode page: the combo holds the first modeCount names (as many as there are).
struct TaskUserModeForm
{
    int modeCount = 0;
    QStringList modeNames;
    int modeIndex = 0;

    QStringList ComboNames() const;
    // A user mode is chosen among those offered.
    bool CanFinish() const;
};

// The scene-file page; an empty path becomes the default scene file of the folder given.
struct TaskFileForm
{
    QString filePath;

    void SetDefault(const QString& modelFolder);
    bool CanFinish() const { return !filePath.isEmpty(); }
};

// The brightness page: the device carries one byte, so only 0 to 255 finish.
struct TaskBrightForm
{
    QString brightText = QStringLiteral("128");

    std::optional<int> Brightness() const;
    bool CanFinish() const { return Brightness().has_value(); }
};

// A window page: per window a check box and a source combo over the page's source list.
struct TaskWindowForm
{
    int windowCount = 0;
    QStringList sources;
    std::array<bool, kScheduleSubTasks> enabled{};
    std::array<int, kScheduleSubTasks> source{};

    // At least one window is checked, and each checked one names a source of the list.
    bool CanFinish() const;
};

// All pages of one sheet, and the task they make after Finish.
struct TaskSheetForms
{
    TaskTimeForm time;
    TaskModeForm mode;
    TaskUserModeForm userMode;
    TaskFileForm file;
    TaskBrightForm bright;
    TaskWindowForm window; // the model's window page, the only one the sheet can reach

    // Whether the page may be left forward (Next or Finish).
    bool MayLeave(TaskPage page) const;
    TaskPage NextPage(TaskPage page) const
    {
        return NextTaskPage(page, mode.taskType, mode.modelCode);
    }

    // Copies the pages into task: the time page's rule, start, cycle length and weekdays, the
    // type, the user mode, the brightness and the file; bBright cleared; Interval and Delay as
    // the task holds them. The window page's rows only for a window task; sub-tasks beyond its
    // windows keep their values.
    void FillTask(ScheduleTask& task) const;
};
