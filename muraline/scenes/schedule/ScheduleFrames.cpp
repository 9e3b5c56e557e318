/*
 * Builds the device frame for one task. The data part goes into a writer of its own, because its
 * size must be known when the length byte is written, ahead of the time part and the data. A task
 * type without a command gives an empty result; a position, rule or value that does not fit gives
 * a refusal with the task's 1-based number.
 */
#include "scenes/schedule/ScheduleFrames.h"

#include "link/protocol/FrameWriter.h"
#include "models/DeviceType_State.h"
#include "scenes/schedule/ScheduleTask.h"

#include <optional>

namespace {

constexpr int kFirstYear = 2000;
constexpr int kLastRule = kRuleChainMinutes;
// Head, first byte, command, length, the time part; the tail 00 0D 0A.
constexpr int kFixedBytes = 13;

std::optional<int> CommandOf(int taskType)
{
    switch (taskType) {
    case kTaskCallUserMode:
        return 0x36;
    case kTaskSwitchWindows:
        return 0x37;
    case kTaskBrightness:
        return 0x38;
    default:
        return std::nullopt;
    }
}

void WriteTimePart(FrameWriter& frame, const ScheduleTask& task)
{
    if (task.NotCareMode == kRuleEveryWeek) {
        frame.U8(task.Week).U8(task.Month).U8(task.Day);
        frame.U8(task.Time).U8(task.Minute).U8(task.Second);
    } else if (IsChainRule(task.NotCareMode)) {
        // Two 16-bit fields and two bytes fill the same six bytes as the dated forms, which
        // kFixedBytes counts on.
        frame.U16(task.Interval).U16(task.Delay).U8(task.Minute).U8(task.Second);
    } else {
        frame.U8(task.Year - kFirstYear).U8(task.Month).U8(task.Day);
        frame.U8(task.Time).U8(task.Minute).U8(task.Second);
    }
}

} // namespace

BuiltFrame BuildScheduleTaskFrame(const ScheduleTask& task, int position,
                                  const DeviceType_State& model)
{
    const std::optional<int> command = CommandOf(task.TaskType);
    if (!command) {
        return {};
    }
    const QString number = QString::number(position + 1);
    if (position < 0 || position >= kDeviceTaskPlaces) {
        return BuiltFrame::Refused(kScheduleTaskPlaceText, number);
    }
    if (task.NotCareMode < 0 || task.NotCareMode > kLastRule) {
        return BuiltFrame::Refused(kScheduleTaskValueText, number);
    }

    FrameWriter data;
    if (*command == 0x36) {
        data.U8(task.ModeNum + 1);
    } else {
        FrameWriter pairs;
        int count = 0;
        for (int j = 0; j < kScheduleSubTasks; ++j) {
            if (task.BSubTaskW[j]) {
                // SubTaskS is 0-based while the model is asked with the input counted from 1.
                pairs.U8(j).U8(model.InputToSourceCode(task.SubTaskS[j] + 1));
                ++count;
            }
        }
        data.U8(count).Raw(pairs.Bytes()).U8(task.Brightness);
        // Only the bytes of pairs pass into data, so its refusal has to be checked separately.
        if (pairs.IsRefused()) {
            return BuiltFrame::Refused(kScheduleTaskValueText, number);
        }
    }

    FrameWriter frame;
    // The checks above keep both values within four bits: rule 4 at position 2 is 0x42.
    frame.U8(0xEA).U8(task.NotCareMode << 4 | position).U8(*command);
    // A user mode task has one data byte, so 14 in all; two window pairs make 1 + 4 + 1 = 6 data
    // bytes, so 19.
    frame.U8(data.Size() + kFixedBytes);
    WriteTimePart(frame, task);
    frame.Raw(data.Bytes()).SealWith(0x00);
    if (data.IsRefused() || frame.IsRefused()) {
        return BuiltFrame::Refused(kScheduleTaskValueText, number);
    }
    return BuiltFrame::Frame(frame.FrameText());
}
