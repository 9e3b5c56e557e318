/*
 * Checks what is typed on the task sheet's pages and turns it into a ScheduleTask. MayLeave asks
 * the form behind a page whether its values will do, and FillTask then gathers all the forms into
 * one task. FillTask does not repeat the page checks, so it belongs after them: a date or time
 * text that is no number would simply become 0.
 */
#include "scenes/schedule/TaskSheetForms.h"

#include <QDateTime>

#include <algorithm>

namespace {

using Range = TaskTimeForm::Range;

// In the order of TaskTimeForm::Field, which indexes this table.
constexpr std::array<Range, TaskTimeForm::kDateTimeFields> kDateTimeRanges = {
    {{0, 10000}, {1, 12}, {1, 31}, {0, 23}, {0, 59}, {0, 59}}};

// The number of a text of digits only within range.
std::optional<int> NumberIn(const QString& text, Range range)
{
    // Signs and blanks are refused along with letters. Nine digits are at most 999999999, which
    // fits an int, so the conversion below cannot overflow.
    if (text.isEmpty() || text.size() > 9 ||
        !std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); })) {
        return std::nullopt;
    }
    const int number = text.toInt();
    if (number < range.lowest || number > range.highest) {
        return std::nullopt;
    }
    return number;
}

int NumberOr0(const QString& text)
{
    // toInt gives 0 for a text that is no number, an empty one included.
    return text.toInt();
}

} // namespace

TaskTimeForm::Range TaskTimeForm::RangeOf(Field field)
{
    if (field >= 0 && field < kDateTimeFields) {
        return kDateTimeRanges[field];
    }
    return {0, kLargestDuration};
}

void TaskTimeForm::SetStart(const QDateTime& localTime)
{
    const QDate date = localTime.date();
    const QTime time = localTime.time();
    dateTimeTexts = {QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0')),
                     QString::number(date.month()),
                     QString::number(date.day()),
                     QString::number(time.hour()),
                     QString::number(time.minute()),
                     QString::number(time.second())};
}

TaskTimeForm::ControlStates TaskTimeForm::StatesFor(int rule)
{
    ControlStates states;
    states.dateTime.fill(true);
    states.duration = IsChainRule(rule);
    // How many of year, month, day, hour, minute (in that order) the rule ignores.
    int ignored = 0;
    switch (rule) {
    case kRuleEveryMinute:
        ignored = 5;
        break;
    case kRuleEveryHour:
        ignored = 4;
        break;
    case kRuleEveryDay:
    case kRuleEveryWeek:
        ignored = 3;
        break;
    case kRuleEveryMonth:
        ignored = 2;
        break;
    case kRuleChainSeconds:
    case kRuleChainMinutes:
        ignored = kDateTimeFields;
        break;
    default:
        break;
    }
    // The ignored fields are the leading ones. A daily rule switches off the first three (year,
    // month, day) and leaves hour, minute and second; a cyclic rule switches off all six.
    std::fill_n(states.dateTime.begin(), ignored, false);
    states.weekdays = rule == kRuleEveryWeek;
    if (rule == kRuleChainSeconds) {
        states.unitKey = QStringLiteral("1161_s");
    } else if (rule == kRuleChainMinutes) {
        states.unitKey = QStringLiteral("1161_m");
    }
    return states;
}

std::optional<TaskTimeForm::Field> TaskTimeForm::RefusedField() const
{
    // All six fields are checked under every rule, including those StatesFor disables, because
    // FillTask copies them regardless.
    for (int field = 0; field < kDateTimeFields; ++field) {
        if (!NumberIn(dateTimeTexts[field], RangeOf(static_cast<Field>(field)))) {
            return static_cast<Field>(field);
        }
    }
    // The cycle length counts only for a cyclic rule; under another rule a bad text here does not
    // hold the operator back.
    if (IsChainRule(repeatRule) && !NumberIn(durationText, RangeOf(kDuration))) {
        return kDuration;
    }
    if (repeatRule == kRuleEveryWeek && WeekBits() == 0) {
        return kWeekdays;
    }
    return std::nullopt;
}

int TaskTimeForm::WeekBits() const
{
    int bits = 0;
    for (std::size_t day = 0; day < weekdays.size(); ++day) {
        if (weekdays[day]) {
            // Monday and Sunday checked give 1 + 64 = 65.
            bits |= 1 << day;
        }
    }
    return bits;
}

QStringList TaskUserModeForm::ComboNames() const
{
    // mid takes a negative length to mean the whole rest of the list, so a negative modeCount is
    // raised to 0. A count above the number of names gives all of them.
    return modeNames.mid(0, std::max(modeCount, 0));
}

bool TaskUserModeForm::CanFinish() const
{
    // Measured against the names offered, not modeNames, which may be longer than modeCount.
    return modeIndex >= 0 && modeIndex < ComboNames().size();
}

void TaskFileForm::SetDefault(const QString& modelFolder)
{
    // A path already chosen is kept, so calling this again does no harm.
    if (filePath.isEmpty()) {
        filePath = modelFolder + QStringLiteral("/Config/UseConfig1.ini");
    }
}

std::optional<int> TaskBrightForm::Brightness() const
{
    return NumberIn(brightText, {0, 255});
}

bool TaskWindowForm::CanFinish() const
{
    // Keeps the loop inside the fixed arrays whatever windowCount says.
    const int windows = std::clamp(windowCount, 0, kScheduleSubTasks);
    bool any = false;
    for (int j = 0; j < windows; ++j) {
        if (!enabled[j]) {
            continue;
        }
        // One checked window with a bad source refuses the page even if the others are in order;
        // the source of an unchecked window is not looked at.
        if (source[j] < 0 || source[j] >= sources.size()) {
            return false;
        }
        any = true;
    }
    return any;
}

bool TaskSheetForms::MayLeave(TaskPage page) const
{
    switch (page) {
    case kPageTime:
        return !time.RefusedField().has_value();
    case kPageTaskType:
        // Holds the operator here while the task type leads to no page.
        return NextPage(page) != kNoTaskPage;
    case kPageUserMode:
        return userMode.CanFinish();
    case kPageFile:
        return file.CanFinish();
    case kPageBrightness:
        return bright.CanFinish();
    case kNoTaskPage:
        return false;
    // The window pages all share one form, so they need no cases of their own.
    default:
        return window.CanFinish();
    }
}

void TaskSheetForms::FillTask(ScheduleTask& task) const
{
    task.NotCareMode = time.repeatRule;
    task.Year = NumberOr0(time.dateTimeTexts[TaskTimeForm::kYear]);
    task.Month = NumberOr0(time.dateTimeTexts[TaskTimeForm::kMonth]);
    task.Day = NumberOr0(time.dateTimeTexts[TaskTimeForm::kDay]);
    task.Time = NumberOr0(time.dateTimeTexts[TaskTimeForm::kHour]);
    task.Minute = NumberOr0(time.dateTimeTexts[TaskTimeForm::kMinute]);
    task.Second = NumberOr0(time.dateTimeTexts[TaskTimeForm::kSecond]);
    // Not checked for rules without a cycle, so an unreadable text ends up as 0 here.
    task.Duration = NumberOr0(time.durationText);
    task.Week = time.WeekBits();
    task.TaskType = mode.taskType;
    task.ModeNum = userMode.modeIndex;
    // A value refused on a page left by Back keeps the default brightness.
    task.Brightness = bright.Brightness().value_or(ScheduleTask{}.Brightness);
    task.FilePath = file.filePath;
    task.bBright = false;
    // Leaves before the sub-tasks, so for the other types they stay as the caller passed them.
    if (mode.taskType != kTaskSwitchWindows) {
        return;
    }
    const int windows = std::clamp(window.windowCount, 0, kScheduleSubTasks);
    for (int j = 0; j < windows; ++j) {
        // The source index is copied for unchecked windows too, though CanFinish did not check it;
        // BSubTaskW tells which ones count.
        task.SubTaskS[j] = window.source[j];
        task.BSubTaskW[j] = window.enabled[j];
    }
}
