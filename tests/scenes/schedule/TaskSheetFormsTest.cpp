/*
 * Exercises the rules behind the task sheet on plain form values, with no window created.
 * NextTaskPage, ButtonsOf and WindowCountOf settle the path from the time page over the task type
 * page to one last page. Typed values stay text in the forms, so RefusedField and MayLeave must
 * judge them before a page is left. FillTask then gathers the forms into one ScheduleTask, and it
 * can also meet text that was refused on a page since abandoned.
 */
#include "scenes/schedule/TaskSheetForms.h"

#include <QDateTime>

#include <gtest/gtest.h>

namespace {

TEST(TaskSheetFlowTest, TheTaskTypePageLeadsToThePageOfTheTypeAndModel)
{
    struct Case
    {
        int taskType;
        ModelCode model;
        TaskPage next;
    };
    // Only the window task is tried on several models, because there the model picks the page: 30
    // gives six windows, 34 four and 10 one. Types 0 and 5 lead nowhere, so the result is
    // kNoTaskPage.
    const Case cases[] = {
        {kTaskCallUserMode, 25, kPageUserMode},
        {kTaskLoadScene, 25, kPageFile},
        {kTaskBrightness, 25, kPageBrightness},
        {kTaskSwitchWindows, 30, kPageWindow6},
        {kTaskSwitchWindows, 34, kPageWindow4},
        {kTaskSwitchWindows, 12, kPageWindow2},
        {kTaskSwitchWindows, 10, kPageWindow1},
        {kTaskSwitchWindows, 26, kPageWindow3},
        {kTaskSwitchWindows, 0, kPageWindow6},
        {kTaskSwitchWindows, 4, kPageWindow2},
        {kTaskSwitchWindows, 104, kPageWindow2},
        {0, 25, kNoTaskPage},
        {5, 25, kNoTaskPage},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NextTaskPage(kPageTaskType, c.taskType, c.model), c.next)
            << c.taskType << " on " << c.model;
    }
    // A type that has a page of its own does not let the time page skip the type page.
    EXPECT_EQ(NextTaskPage(kPageTime, kTaskBrightness, 25), kPageTaskType);
    // These eight pages end the flow. The middle button flag is set just where a next page exists,
    // the first is clear only on the time page where the flow starts, and the third is set only
    // here.
    for (const TaskPage last : {kPageUserMode, kPageFile, kPageBrightness, kPageWindow1,
                                kPageWindow2, kPageWindow3, kPageWindow4, kPageWindow6}) {
        EXPECT_EQ(NextTaskPage(last, kTaskCallUserMode, 25), kNoTaskPage) << last;
        EXPECT_EQ(ButtonsOf(last), (TaskPageButtons{true, false, true})) << last;
    }
    EXPECT_EQ(ButtonsOf(kPageTime), (TaskPageButtons{false, true, false}));
    EXPECT_EQ(ButtonsOf(kPageTaskType), (TaskPageButtons{true, true, false}));

    // A page without windows counts as 0 rather than failing.
    const std::pair<TaskPage, int> windows[] = {{kPageWindow1, 1}, {kPageWindow2, 2},
                                                {kPageWindow3, 3}, {kPageWindow4, 4},
                                                {kPageWindow6, 6}, {kPageFile, 0}};
    for (const auto& [page, count] : windows) {
        EXPECT_EQ(WindowCountOf(page), count) << page;
    }
}

TEST(TaskSheetFlowTest, CvbsAndHdmiSourcesListTheirSecondChannelAfterAllSources)
{
    // Type names match in any letter case: "hdmi" here and "HDMI" below both give two channels.
    // The second channels come after all sources, so the position of a first entry equals its
    // source index: on model 0, A_1, B and C_1 are 0 to 2, then A_2 is 3 and C_2 is 4.
    const QStringList names{"A", "B", "C"};
    const QStringList types{"hdmi", "DVI", "CVBS"};
    struct Case
    {
        ModelCode model;
        QStringList entries;
    };
    const Case cases[] = {
        {0, {"A_1", "B", "C_1", "A_2", "C_2"}}, {9, {"A_1", "B", "C_1", "A_2", "C_2"}},
        {4, {"A", "B", "C_1", "C_2"}}, // only the last source has two channels
        {8, {"A", "B", "C_1", "C_2"}},          {25, {"A", "B", "C"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WindowSourceList(c.model, names, types), c.entries) << c.model;
    }
    // A source without a type name has one channel.
    EXPECT_EQ(WindowSourceList(0, names, {"HDMI"}), (QStringList{"A_1", "B", "C", "A_2"}));
}

TEST(TaskTimeFormTest, EachRuleLeavesItsFieldsEnabled)
{
    struct Case
    {
        int rule;
        std::array<bool, 6> dateTime; // year, month, day, hour, minute, second
        bool weekdays;
        bool duration;
        const char* unitKey;
    };
    // Rules 1 to 3 free the fields from the smallest unit upwards, and rule 5 adds the day. Rule 4
    // has the same time fields as rule 3 but also needs weekdays. Rules 6 and 7 take a duration
    // instead of a date and differ only in the key of its unit.
    const Case cases[] = {
        {0, {1, 1, 1, 1, 1, 1}, false, false, ""},
        {1, {0, 0, 0, 0, 0, 1}, false, false, ""},
        {2, {0, 0, 0, 0, 1, 1}, false, false, ""},
        {3, {0, 0, 0, 1, 1, 1}, false, false, ""},
        {4, {0, 0, 0, 1, 1, 1}, true, false, ""},
        {5, {0, 0, 1, 1, 1, 1}, false, false, ""},
        {6, {0, 0, 0, 0, 0, 0}, false, true, "1161_s"},
        {7, {0, 0, 0, 0, 0, 0}, false, true, "1161_m"},
    };
    for (const Case& c : cases) {
        const TaskTimeForm::ControlStates states = TaskTimeForm::StatesFor(c.rule);
        EXPECT_EQ(states.dateTime, c.dateTime) << c.rule;
        EXPECT_EQ(states.weekdays, c.weekdays) << c.rule;
        EXPECT_EQ(states.duration, c.duration) << c.rule;
        EXPECT_EQ(states.unitKey, QLatin1String(c.unitKey)) << c.rule;
    }
}

TEST(TaskTimeFormTest, NextIsRefusedForValuesOutsideTheirRangesAndAWeekWithoutDays)
{
    TaskTimeForm form;
    // The start is split into six texts without leading zeros, so 08:05:00 becomes "8", "5", "0".
    // These texts must pass unchanged, since the rows below build on them.
    form.SetStart(QDateTime(QDate(2024, 3, 8), QTime(8, 5, 0)));
    EXPECT_EQ(form.dateTimeTexts, (std::array<QString, 6>{"2024", "3", "8", "8", "5", "0"}));
    EXPECT_FALSE(form.RefusedField());

    using F = TaskTimeForm::Field;
    struct Case
    {
        int rule;
        int field; // the text changed: a date or time field, or kDuration
        const char* text;
        std::optional<F> refused;
    };
    // The pairs sit on the limits: year 10000 passes and 10001 does not, duration 65535 passes and
    // 65536 does not. An empty or partly numeric text such as "1x" is refused. A duration counts
    // only under a rule that uses it, so an empty one passes under rule 0. The eleven-digit
    // duration exceeds 32 bits and must be refused, not wrapped into range.
    const Case cases[] = {
        {0, F::kYear, "10000", std::nullopt},
        {0, F::kYear, "10001", F::kYear},
        {0, F::kYear, "0", std::nullopt},
        {0, F::kMonth, "0", F::kMonth},
        {0, F::kMonth, "13", F::kMonth},
        {0, F::kDay, "31", std::nullopt},
        {0, F::kDay, "32", F::kDay},
        {0, F::kHour, "24", F::kHour},
        {0, F::kMinute, "60", F::kMinute},
        {0, F::kSecond, "59", std::nullopt},
        {0, F::kSecond, "", F::kSecond},
        {0, F::kSecond, "-1", F::kSecond},
        {0, F::kMinute, "1x", F::kMinute},
        {0, F::kDuration, "", std::nullopt},
        {6, F::kDuration, "65535", std::nullopt},
        {6, F::kDuration, "65536", F::kDuration},
        {7, F::kDuration, "", F::kDuration},
        {7, F::kDuration, "99999999999", F::kDuration},
    };
    for (const Case& c : cases) {
        // Each row starts from a copy of the accepted form, so a refusal can come only from the
        // one text it changes.
        TaskTimeForm changed = form;
        changed.repeatRule = c.rule;
        // The duration has its own text. The date and time enumerators double as indexes into
        // dateTimeTexts, so their order must match the array.
        if (c.field == F::kDuration) {
            changed.durationText = QLatin1String(c.text);
        } else {
            changed.dateTimeTexts[c.field] = QLatin1String(c.text);
        }
        EXPECT_EQ(changed.RefusedField(), c.refused) << c.rule << " " << c.field << " " << c.text;
    }

    form.repeatRule = kRuleEveryWeek;
    EXPECT_EQ(form.RefusedField(), F::kWeekdays);
    form.weekdays[4] = true; // Friday
    EXPECT_FALSE(form.RefusedField());
    // Day n of the array becomes bit n, with Monday at index 0: Friday is 1 << 4 = 16, and index 6
    // adds 64.
    EXPECT_EQ(form.WeekBits(), 16);
    form.weekdays[6] = true;
    EXPECT_EQ(form.WeekBits(), 16 | 64);
}

TEST(TaskSheetFormsTest, LastPagesFinishOnlyWithAValueToStore)
{
    TaskSheetForms forms;
    forms.mode.modelCode = 25;

    forms.userMode.modeNames = {"one", "two", "three"};
    // The count limits the choice even when more names exist: index 1 is accepted, while index 2
    // is refused although "three" is in the list.
    forms.userMode.modeCount = 2;
    EXPECT_EQ(forms.userMode.ComboNames(), (QStringList{"one", "two"}));
    forms.userMode.modeIndex = 1;
    EXPECT_TRUE(forms.MayLeave(kPageUserMode));
    forms.userMode.modeIndex = 2;
    EXPECT_FALSE(forms.MayLeave(kPageUserMode));
    forms.userMode.modeCount = 0;
    forms.userMode.modeIndex = 0;
    EXPECT_FALSE(forms.MayLeave(kPageUserMode)); // a model without user modes has none to call
    forms.userMode.modeCount = 9; // more modes than names: only the names are offered
    EXPECT_EQ(forms.userMode.ComboNames().size(), 3);

    // Brightness must be a whole number from 0 to 255 in plain digits, so "1e2" is refused
    // although it could be read as 100.
    const std::pair<const char*, bool> brightness[] = {{"128", true},  {"0", true}, {"255", true},
                                                       {"256", false}, {"", false}, {"1e2", false}};
    for (const auto& [text, finishes] : brightness) {
        forms.bright.brightText = QLatin1String(text);
        EXPECT_EQ(forms.MayLeave(kPageBrightness), finishes) << text;
    }

    EXPECT_FALSE(forms.MayLeave(kPageFile));
    // The default fills only an empty path; the second call below must keep the file already
    // chosen. No such file is created here, so leaving the page depends on the path text alone.
    forms.file.SetDefault(QStringLiteral("/data/713P"));
    EXPECT_EQ(forms.file.filePath, QStringLiteral("/data/713P/Config/UseConfig1.ini"));
    forms.file.filePath = QStringLiteral("/scenes/a.ini");
    forms.file.SetDefault(QStringLiteral("/data/713P"));
    EXPECT_EQ(forms.file.filePath, QStringLiteral("/scenes/a.ini"));
    EXPECT_TRUE(forms.MayLeave(kPageFile));

    forms.window.windowCount = 3;
    forms.window.sources = {"A", "B"};
    EXPECT_FALSE(forms.MayLeave(kPageWindow3)); // no window checked
    forms.window.enabled[0] = true;
    forms.window.enabled[2] = true;
    // Source values are indexes into the list, so with two sources only 0 and 1 are valid.
    forms.window.source[2] = 1;
    EXPECT_TRUE(forms.MayLeave(kPageWindow3));
    forms.window.source[2] = 2; // past the list
    EXPECT_FALSE(forms.MayLeave(kPageWindow3));
    // The valid source is restored first, so that the next refusal can come only from the missing
    // window.
    forms.window.source[2] = 1;
    forms.window.enabled[0] = false;
    forms.window.enabled[2] = false;
    // Index 3 is the fourth window on a page of three, so its check mark does not count.
    forms.window.enabled[3] = true; // beyond the page's windows
    EXPECT_FALSE(forms.MayLeave(kPageWindow3));

    forms.mode.taskType = 9;
    EXPECT_FALSE(forms.MayLeave(kPageTaskType));
    forms.mode.taskType = kTaskLoadScene;
    EXPECT_TRUE(forms.MayLeave(kPageTaskType));
}

TEST(TaskSheetFormsTest, FinishFillsTheTaskFromEveryPage)
{
    TaskSheetForms forms;
    // This rule disables the date fields and the weekdays, yet their values are still stored, as
    // the expected tuple shows.
    forms.time.repeatRule = kRuleChainSeconds;
    forms.time.dateTimeTexts = {"2025", "6", "9", "10", "0", "5"};
    forms.time.durationText = QStringLiteral("45");
    forms.time.weekdays[0] = true;
    forms.userMode.modeIndex = 3;
    forms.bright.brightText = QStringLiteral("200");
    forms.file.filePath = QStringLiteral("/s.ini");

    ScheduleTask task;
    // No form holds Interval or Delay, so FillTask must leave both as they were. The nines in
    // SubTaskS would reveal a window page read by mistake.
    task.Interval = 90;
    task.Delay = 7;
    task.bBright = true;
    task.SubTaskS = {9, 9, 9, 9, 9, 9};
    forms.mode.taskType = kTaskCallUserMode;
    forms.window.windowCount = 2;
    forms.window.enabled = {true, true, false, false, false, false};
    forms.FillTask(task);
    EXPECT_EQ(std::make_tuple(task.NotCareMode, task.Year, task.Month, task.Day, task.Time,
                              task.Minute, task.Second, task.Duration, task.Week),
              std::make_tuple(6, 2025, 6, 9, 10, 0, 5, 45, 1));
    EXPECT_EQ(std::make_tuple(task.TaskType, task.ModeNum, task.Brightness, task.FilePath),
              std::make_tuple(1, 3, 200, QStringLiteral("/s.ini")));
    EXPECT_FALSE(task.bBright);
    EXPECT_EQ(std::make_pair(task.Interval, task.Delay), std::make_pair(90, 7));
    EXPECT_EQ(task.SubTaskS[0], 9); // not a window task: the window page is not read
    EXPECT_FALSE(task.BSubTaskW[0]);

    // A window task on model 4 reads the two rows of its page; sub-tasks 3 to 6 keep their values.
    forms.mode.taskType = kTaskSwitchWindows;
    forms.mode.modelCode = 4;
    // Model 4 has the page with two windows, so the count is 2. The rows past it are checked and
    // given sources on purpose: reading them would put 6 to 9 into the last four sub-tasks.
    forms.window.windowCount = WindowCountOf(WindowPageOf(4));
    forms.window.enabled = {false, true, true, true, true, true};
    forms.window.source = {4, 5, 6, 7, 8, 9};
    ScheduleTask fresh;
    forms.FillTask(fresh);
    EXPECT_EQ(fresh.SubTaskS, (std::array<int, 6>{4, 5, 0, 0, 0, 0}));
    EXPECT_EQ(fresh.BSubTaskW, (std::array<bool, 6>{false, true, false, false, false, false}));

    // A brightness left refused on its page (Back, then another type) keeps the default.
    forms.bright.brightText = QStringLiteral("999");
    forms.FillTask(fresh);
    EXPECT_EQ(fresh.Brightness, 128);
}

} // namespace
