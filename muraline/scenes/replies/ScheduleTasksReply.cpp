/*
 * Turns the device's task list into ScheduleTask entries and writes them to the schedule file. The
 * handler fetches a new context for each frame, decodes the frame with it and saves the result
 * under the context's names, showing a box if the write fails. Decoding checks the length of the
 * whole list before it reads the fixed-length records one by one. Chain durations and unique ids
 * are filled in afterwards, because they depend on the other tasks in the list.
 */
#include "scenes/replies/ScheduleTasksReply.h"

#include "link/protocol/ByteReader.h"
#include "link/replies/ReplyBoxes.h"
#include "link/replies/ReplyDispatcher.h"
#include "scenes/schedule/ScheduleFile.h"

#include <QDebug>
#include <QStringList>

#include <algorithm>
#include <array>
#include <memory>

namespace {

constexpr std::size_t kCountByte = 5;
constexpr std::size_t kFirstRecord = 6;
// The checksum and 0D 0A after the records.
constexpr std::size_t kTailBytes = 3;
constexpr std::size_t kShortRecord = 17;
constexpr std::size_t kLongRecord = 23;
constexpr std::size_t kFirstPair = 10;
constexpr int kFirstYear = 2000;

// A model outside the list has the long record. The length is also the step from one record to the
// next, so a wrong one would misread every record after the first.
std::size_t RecordLength(ModelCode code)
{
    constexpr std::array kShortRecordModels = {1, 2, 3, 4, 5, 7, 8, 10, 11, 13, 14, 15, 28, 29};
    return std::find(kShortRecordModels.begin(), kShortRecordModels.end(), code) !=
                   kShortRecordModels.end()
               ? kShortRecord
               : kLongRecord;
}

// Any command byte other than these two is read as a user-mode call.
int TaskTypeOf(std::uint8_t command)
{
    switch (command) {
    case 0x37:
        return kTaskSwitchWindows;
    case 0x38:
        return kTaskBrightness;
    default:
        return kTaskCallUserMode;
    }
}

void SetStart(ScheduleTask& task, const QDateTime& at)
{
    const QDate date = at.date();
    const QTime time = at.time();
    task.Year = date.year();
    task.Month = date.month();
    task.Day = date.day();
    task.Time = time.hour();
    task.Minute = time.minute();
    task.Second = time.second();
}

// The window pairs of a record: as many as its count names, within the six windows and before
// the brightness byte.
void ReadWindowPairs(std::span<const std::uint8_t> t, ScheduleTask& task,
                     const ScheduleReplyContext& context)
{
    // The pairs lie between byte 10 and the last byte, which is the brightness: a 17-byte record
    // has room for (17 - 1 - 10) / 2 = 3 pairs, a 23-byte one for 6.
    const std::size_t room = (t.size() - 1 - kFirstPair) / 2;
    const std::size_t count =
        std::min<std::size_t>(t[9], std::min<std::size_t>(room, kScheduleSubTasks));
    if (count < t[9]) {
        qDebug() << "a device task names" << t[9] << "windows; its record holds" << count;
    }
    for (std::size_t j = 0; j < count; ++j) {
        const std::uint8_t window = t[kFirstPair + 2 * j];
        const std::optional<int> input = context.sourceCodeToInput
                                             ? context.sourceCodeToInput(t[kFirstPair + 2 * j + 1])
                                             : std::nullopt;
        const std::optional<std::size_t> slot = TableIndex(window, kScheduleSubTasks);
        // Only the faulty pair is skipped. If the context has no source converter, this drops all
        // pairs; if a window is named twice, the later pair wins.
        if (!slot || !input || *input < 0) {
            qDebug() << "a device task's window pair" << window << "is left out";
            continue;
        }
        task.SubTaskS[*slot] = *input;
        task.BSubTaskW[*slot] = true;
    }
}

std::optional<ScheduleTask> ReadRecord(std::span<const std::uint8_t> t, std::size_t place,
                                       const ScheduleReplyContext& context)
{
    // Starting from a fresh task gives defaults to the fields that a record does not carry.
    ScheduleTask task = FreshScheduleTask(context.names, context.modelFolder);
    // The rule is the upper half of the byte, so 0x30 gives rule 3. Four bits can hold up to 15,
    // hence the check that follows.
    task.NotCareMode = t[0] >> 4;
    if (task.NotCareMode > kRuleChainMinutes) {
        qDebug() << "a device task with rule" << task.NotCareMode << "is left out";
        return std::nullopt;
    }
    if (task.NotCareMode == kRuleEveryWeek) {
        // A weekly record has a weekday but no date, so today's date is used. SetStart also sets
        // the time and must therefore come before the record's own.
        SetStart(task, context.now);
        task.Time = t[5];
        task.Minute = t[6];
        task.Second = t[7];
        task.Week = t[2];
    } else if (IsChainRule(task.NotCareMode)) {
        // Both values are two bytes, high byte first: 0x01 0x2C is 300.
        task.Interval = t[2] << 8 | t[3];
        task.Delay = t[4] << 8 | t[5];
        // Chain records carry no start. Adding the place in seconds keeps their order: the third
        // record, place 2, starts two seconds after now.
        SetStart(task, context.now.addSecs(static_cast<qint64>(place)));
    } else {
        task.Year = t[2] + kFirstYear;
        task.Month = t[3];
        task.Day = t[4];
        task.Time = t[5];
        task.Minute = t[6];
        task.Second = t[7];
    }
    task.TaskType = TaskTypeOf(t[1]);
    // The device counts modes from 1 and the task from 0: 5 becomes 4, while 0 and 1 both become
    // 0.
    task.ModeNum = t[8] > 0 ? t[8] - 1 : 0;
    task.Brightness = t[t.size() - 1];
    if (task.TaskType == kTaskSwitchWindows) {
        ReadWindowPairs(t, task, context);
    }
    return task;
}

// Walking back, each chain task's Duration is what its cycle leaves after its offset and the
// later tasks of its own chain.
void FillChainDurations(std::vector<ScheduleTask>& tasks)
{
    // One running sum for each chain rule, so the two chains do not mix. The index relies on the
    // minutes rule following directly after the seconds rule.
    std::array<int, 2> later{};
    for (auto task = tasks.rbegin(); task != tasks.rend(); ++task) {
        if (!IsChainRule(task->NotCareMode)) {
            continue;
        }
        int& sum = later[task->NotCareMode - kRuleChainSeconds];
        // With a cycle of 60 and offsets 0, 20 and 45, the last task gets 60 - 45 = 15, the middle
        // 60 - 20 - 15 = 25 and the first 60 - 40 = 20. Inconsistent offsets give 0 instead of a
        // negative time.
        task->Duration = std::max(0, task->Interval - task->Delay - sum);
        sum += task->Duration;
    }
}

} // namespace

std::optional<std::vector<ScheduleTask>> DecodeScheduleTasks(const ByteReader& frame,
                                                             const ScheduleReplyContext& context)
{
    const std::optional<std::uint8_t> count = frame.U8(kCountByte);
    if (!count) {
        return std::nullopt;
    }
    const std::size_t length = RecordLength(context.modelCode);
    const std::size_t records = std::size_t{*count} * length;
    // Covers every record the count names, so the spans below can be dereferenced without a test.
    // Two 23-byte records need 46 + 3 = 49 bytes from byte 6 on.
    if (!frame.Has(kFirstRecord, records + kTailBytes)) {
        qDebug() << "a task list of" << *count << "tasks longer than its frame is dropped";
        return std::nullopt;
    }
    // Tasks beyond the table size are left out without rejecting the list.
    const std::size_t kept = ClampCount(*count, kScheduleTableSize);
    std::vector<ScheduleTask> tasks;
    tasks.reserve(kept);
    for (std::size_t i = 0; i < kept; ++i) {
        const std::span<const std::uint8_t> record = *frame.Span(kFirstRecord + i * length, length);
        if (std::optional<ScheduleTask> task = ReadRecord(record, i, context)) {
            tasks.push_back(std::move(*task));
        }
    }
    FillChainDurations(tasks);
    QStringList taken;
    for (ScheduleTask& task : tasks) {
        // Each id is made unique against those already given to earlier tasks in this list.
        task.TaskId = UniqueScheduleTaskId(ScheduleTaskId(task, context.names.suffix),
                                           context.names.suffix, taken);
        taken.append(task.TaskId);
    }
    // A count of 0 yields an empty list, not none, so the caller still saves it.
    return tasks;
}

// With no names there is nothing to write, and that counts as success.
bool SaveDeviceScheduleTasks(const std::vector<ScheduleTask>& tasks, const ScheduleFile& file)
{
    return file.Names().IsEmpty() || file.ReplaceFirst(tasks);
}

void RegisterScheduleTasksReply(ReplyDispatcher& dispatcher,
                                std::function<ScheduleReplyContext()> context,
                                const LanguageText& texts)
{
    auto boxes = std::make_shared<ReplyBoxes>(texts);
    dispatcher.SetHandler(ReplyHandlerId::ScheduleTasksReply, [context = std::move(context),
                                                               boxes](const ByteReader& frame) {
        // Fetched for each frame, so that the model, names and time are those at the moment the
        // reply arrives.
        const ScheduleReplyContext now = context();
        const auto tasks = DecodeScheduleTasks(frame, now);
        if (!tasks || now.names.IsEmpty()) {
            return;
        }
        const ScheduleFile file(now.modelFolder, now.names);
        if (!SaveDeviceScheduleTasks(*tasks, file)) {
            qWarning() << "the device's tasks could not be written to" << file.Path();
            boxes->ShowInformation(QStringLiteral("ScheduleSaveFailText"), file.Path());
        }
    });
}
