#pragma once

#include "link/protocol/BuiltFrame.h"

class DeviceType_State;
struct ScheduleTask;

// The device numbers the tasks it keeps with four bits: a task further down the list would take
// the place of an earlier one.
inline constexpr int kDeviceTaskPlaces = 16;

// A task field does not fit its byte or bytes in the device's frame (a year before 2000 or after
// 2255, a brightness above 255, an interval above 65535, ...): the task's number is the insert.
inline const QString kScheduleTaskValueText = QStringLiteral("ScheduleTaskValueText");
// A task stands beyond the places the device can number; the insert is the task's number.
inline const QString kScheduleTaskPlaceText = QStringLiteral("ScheduleTaskPlaceText");

// The frame that gives the device the task at the 0-based position of the list: EA, the rule in
// the high and the position in the low four bits, the command (36 user mode, 37 window sources,
// 38 brightness), the one-byte total length, the six bytes of the time part, the task's data,
// 00 where a checksum would stand, 0D 0A. The window sources go as the model's source codes.
// A scene-file task (or another type) has no device frame: neither text nor refusal. A value
// that does not fit its field, or a position beyond kDeviceTaskPlaces, refuses the frame rather
// than send a cut value.
BuiltFrame BuildScheduleTaskFrame(const ScheduleTask& task, int position,
                                  const DeviceType_State& model);
