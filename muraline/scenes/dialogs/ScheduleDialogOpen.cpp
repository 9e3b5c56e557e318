/*
 * Runs the schedule dialog from the stack; exec's result is dropped because task changes are
 * stored at once.
 */
#include "scenes/dialogs/ScheduleDialogOpen.h"

#include "scenes/dialogs/CTaskScheduleDlg.h"

void OpenScheduleDialog(QWidget* parent, const ScheduleDialogContext& context,
                        ScheduleRunControl& run)
{
    CTaskScheduleDlg dialog(
        context, run, [] { return QDateTime::currentDateTime(); }, parent);
    dialog.exec();
}
