#pragma once

class QWidget;
class ScheduleRunControl;
struct ScheduleDialogContext;

// Shows the schedule dialog modally over parent on the PC's clock; its Start and Stop buttons go
// to run.
void OpenScheduleDialog(QWidget* parent, const ScheduleDialogContext& context,
                        ScheduleRunControl& run);
