/*
 * Checks the bytes a schedule task is sent as, and the tasks that must not be sent.
 * BuildScheduleTaskFrame takes a task, its place counted from 0 and the model, and gives hex text,
 * a refusal with a message key and the task's number, or neither. A table of named rows covers the
 * frames, and the tests after it cover the refusals.
 */
#include "scenes/schedule/ScheduleFrames.h"

#include "HexBytes.h"
#include "link/protocol/HexText.h"
#include "models/DeviceType_State.h"
#include "models/ModelFactory.h"
#include "scenes/schedule/ScheduleTask.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// The 713 numbers its inputs 1 to 4 as source codes 00, 10, 20 and 30, so a source sent as its
// input number, or one input off, shows.
const std::unique_ptr<DeviceType_State> k713 = CreateDeviceType(4);

// Fields a row leaves alone keep the defaults of ScheduleTask, which is where zero bytes such as
// an unset second come from.
ScheduleTask Task(int rule, int type)
{
    ScheduleTask task;
    task.NotCareMode = rule;
    task.TaskType = type;
    return task;
}

struct FrameCase
{
    const char* name;
    // A function instead of a task, so the task is built when the test runs and each row can set
    // its own fields.
    std::function<ScheduleTask()> task;
    // Counted from 0; it ends up in the low four bits of the second byte.
    int position;
    const char* bytes;
};

class ScheduleTaskFrameTest : public testing::TestWithParam<FrameCase>
{};

TEST_P(ScheduleTaskFrameTest, IsSentByteForByte)
{
    const FrameCase& row = GetParam();
    const BuiltFrame frame = BuildScheduleTaskFrame(row.task(), row.position, *k713);
    ASSERT_FALSE(frame.IsRefused()) << frame.refusalKey.toStdString();
    // Both sides pass through the same formatting, so spacing and letter case cannot differ and a
    // failure prints readable bytes.
    EXPECT_EQ(HexTextToBytes(frame.text).toHex(' ').toUpper().toStdString(),
              HexBytes(QLatin1String(row.bytes)).toHex(' ').toUpper().toStdString());
}

// The second byte joins rule and place: 43 is rule 4 at place 3. The fourth equals the length of
// the whole frame, 0E for 14 bytes and 13 for 19.
const FrameCase kFrames[] = {
    {"WeeklyUserModeOnMondayAndWednesday",
     [] {
         // The first data byte is the set of weekdays, 05 for bits 0 and 2, where a one-time task
         // has its year. ModeNum 1 is sent as 02, one higher.
         ScheduleTask task = Task(kRuleEveryWeek, kTaskCallUserMode);
         task.Week = 5;
         task.Month = 5;
         task.Day = 12;
         task.Time = 7;
         task.Minute = 30;
         task.ModeNum = 1;
         return task;
     },
     3, "EA 43 36 0E 05 05 0C 07 1E 00 02 00 0D 0A"},
    {"OnceOnlyWindowTaskWithTwoOfSixWindows",
     [] {
         // The year is sent as its distance from 2000, 19 hex for 25. The enabled windows follow
         // as pairs of window and source code, 00 10 and 02 30, then the brightness C8 for 200.
         ScheduleTask task = Task(kRuleOnce, kTaskSwitchWindows);
         task.Year = 2025;
         task.Month = 6;
         task.Day = 9;
         task.Time = 10;
         task.Second = 5;
         task.Brightness = 200;
         task.BSubTaskW[0] = true;
         task.SubTaskS[0] = 1; // input 2
         task.BSubTaskW[2] = true;
         task.SubTaskS[2] = 3; // input 4
         task.SubTaskS[1] = 2; // not enabled: not sent
         return task;
     },
     0, "EA 00 37 13 19 06 09 0A 00 05 02 00 10 02 30 C8 00 0D 0A"},
    {"ChainOfSecondsCarriesCycleAndOffsetBigEndian",
     [] {
         // A chain sends interval and delay in two bytes each, 01 E0 for 480 and 00 78 for 120,
         // followed by minute and second without a date or an hour.
         ScheduleTask task = Task(kRuleChainSeconds, kTaskBrightness);
         task.Interval = 480;
         task.Delay = 120;
         task.Minute = 7;
         task.Second = 8;
         task.Brightness = 77;
         return task;
     },
     2, "EA 62 38 0F 01 E0 00 78 07 08 00 4D 00 0D 0A"},
    {"ChainOfMinutesAtTheLastPlaceTheDeviceNumbers",
     [] {
         // Place 15 fills the low four bits, giving 7F, and ModeNum 254 becomes FF, the highest
         // value that fits after adding one.
         ScheduleTask task = Task(kRuleChainMinutes, kTaskCallUserMode);
         task.Interval = 0x1234;
         task.Delay = 0x0FFF;
         task.ModeNum = 254;
         return task;
     },
     15, "EA 7F 36 0E 12 34 0F FF 00 00 FF 00 0D 0A"},
    {"MonthlyTaskSendsItsDateLikeAOnceOnlyOne",
     [] {
         // 2255 is the last year that fits, sent as FF.
         ScheduleTask task = Task(kRuleEveryMonth, kTaskCallUserMode);
         task.Year = 2255;
         task.Month = 12;
         task.Day = 31;
         task.Time = 23;
         task.Minute = 59;
         task.Second = 58;
         return task;
     },
     1, "EA 51 36 0E FF 0C 1F 17 3B 3A 01 00 0D 0A"},
};

INSTANTIATE_TEST_SUITE_P(Tasks, ScheduleTaskFrameTest, testing::ValuesIn(kFrames),
                         [](const testing::TestParamInfo<FrameCase>& row) {
                             // The row's name becomes part of the test's name, so names must be
                             // unique and made of letters and digits.
                             return std::string(row.param.name);
                         });

TEST(ScheduleTaskFrameRefusalTest, ASceneFileTaskHasNoDeviceFrame)
{
    // Neither text nor refusal: an empty text alone does not mean that the task was refused.
    const BuiltFrame frame = BuildScheduleTaskFrame(Task(kRuleOnce, kTaskLoadScene), 0, *k713);
    EXPECT_TRUE(frame.text.isEmpty());
    EXPECT_FALSE(frame.IsRefused());
}

// The device numbers its tasks with four bits: the seventeenth place would stand where the first
// one does, so the task is refused rather than sent over it.
TEST(ScheduleTaskFrameRefusalTest, ThePlaceAfterTheSixteenthIsRefusedNotFoldedOntoTheFirst)
{
    // In four bits 16 and 32 would turn into 0, and 199 into 7.
    for (const int position : {16, 32, 199}) {
        const BuiltFrame frame =
            BuildScheduleTaskFrame(Task(kRuleOnce, kTaskCallUserMode), position, *k713);
        EXPECT_EQ(frame.refusalKey, kScheduleTaskPlaceText) << position;
        EXPECT_EQ(frame.refusalInsert, QString::number(position + 1));
        EXPECT_TRUE(frame.text.isEmpty());
    }
}

TEST(ScheduleTaskFrameRefusalTest, AValueThatDoesNotFitItsFieldRefusesTheTask)
{
    // Each entry pushes one field out of its range; some first set the rule or window switch that
    // makes the field part of the frame.
    const std::function<void(ScheduleTask&)> changes[] = {
        [](ScheduleTask& t) { t.Year = 1999; },
        [](ScheduleTask& t) { t.Year = 2256; },
        [](ScheduleTask& t) { t.Brightness = 256; },
        [](ScheduleTask& t) { t.Brightness = -1; },
        [](ScheduleTask& t) { t.NotCareMode = kRuleChainSeconds, t.Interval = 65536; },
        [](ScheduleTask& t) { t.NotCareMode = kRuleChainMinutes, t.Delay = -1; },
        [](ScheduleTask& t) { t.NotCareMode = kRuleEveryWeek, t.Week = 256; },
        [](ScheduleTask& t) { t.NotCareMode = 8; },
        [](ScheduleTask& t) { t.ModeNum = 255; },
        [](ScheduleTask& t) { t.BSubTaskW[5] = true, t.SubTaskS[5] = -2; },
    };
    int row = 0;
    for (const auto& change : changes) {
        ScheduleTask task = Task(kRuleOnce, kTaskSwitchWindows);
        // A year that fits, so the refusal can come from nothing but the change.
        task.Year = 2030;
        // Row 8 is the ModeNum entry, and a window task does not send that field. The index has to
        // follow if entries are added or moved above it.
        if (row == 8) {
            task.TaskType = kTaskCallUserMode;
        }
        change(task);
        const BuiltFrame frame = BuildScheduleTaskFrame(task, 4, *k713);
        EXPECT_EQ(frame.refusalKey, kScheduleTaskValueText) << "row " << row;
        // The message counts from 1, so place 4 is reported as 5.
        EXPECT_EQ(frame.refusalInsert, QStringLiteral("5")) << "row " << row;
        EXPECT_TRUE(frame.text.isEmpty()) << "row " << row;
        ++row;
    }
}

} // namespace
