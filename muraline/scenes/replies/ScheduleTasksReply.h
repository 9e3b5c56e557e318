#pragma once

#include "device/ModelCode.h"
#include "scenes/schedule/ScheduleTask.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class ByteReader;
class LanguageText;
class ReplyDispatcher;
class ScheduleFile;

// What the device's task list is read against: the current model's names and folder, its source
// numbering, and the PC's local time now.
struct ScheduleReplyContext
{
    ModelCode modelCode = kNoModelCode;
    ScheduleNames names;
    QString modelFolder;
    // The model's 0-based input of a source code; empty without a model object.
    std::function<std::optional<int>(int code)> sourceCodeToInput;
    QDateTime now;
};

// The tasks of the device's task list (EA 5B): byte 5 the count, then one record per task from
// byte 6, 17 bytes long for the older models and 23 bytes for the others. A weekly task takes
// today's date; a chain task its cycle and offset from the record and, as its start, now plus its
// place in the list (carried into the minute and beyond); every other task its date and time from
// the record. A chain task's Duration is its cycle less its offset less the Durations of the later
// tasks of its chain. Each task's identifier differs from those of the tasks before it.
//
// None when the records do not all stand in the frame before its checksum and line end. The list
// keeps at most the file's 200 tasks; a record with a rule the console does not know is left
// out, as are window pairs beyond the six windows, beyond the record's brightness byte, or whose
// source the model does not number.
std::optional<std::vector<ScheduleTask>> DecodeScheduleTasks(const ByteReader& frame,
                                                             const ScheduleReplyContext& context);

// Writes the tasks as tasks 1 to n of the file in one replacement (ScheduleFile::ReplaceFirst: the
// tasks they replace go, entries beyond n stay, "TaskNum" says how many count). Nothing for an
// empty list or a model without names; false when a write failed.
bool SaveDeviceScheduleTasks(const std::vector<ScheduleTask>& tasks, const ScheduleFile& file);

// Registers the handler of the device's task list: the tasks decoded against the context at the
// time of the reply go into the current model's TimeSchedule.ini; a failed write is reported
// ("ScheduleSaveFailText", after the dispatch). The context function and the texts must outlive
// the dispatcher. UI thread only.
void RegisterScheduleTasksReply(ReplyDispatcher& dispatcher,
                                std::function<ScheduleReplyContext()> context,
                                const LanguageText& texts);
