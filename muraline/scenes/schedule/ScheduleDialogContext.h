#pragma once

#include "device/ModelCode.h"
#include "link/session/DeviceLinkRef.h"
#include "scenes/schedule/ScheduleTask.h"

#include <QString>
#include <QStringList>

// What the schedule dialog is opened with: the view's language and model, the model's folder and
// schedule names, the link for the dialog's own sends (the clock), and the names its list and
// task sheet show. Whether the schedule runs is asked of the ScheduleRunControl given beside it.
struct ScheduleDialogContext
{
    int language = 0;
    ModelCode modelCode = kNoModelCode;
    int modeCount = 0;
    QString modelFolder;
    ScheduleNames names; // empty without a model object: the list stays empty
    DeviceLinkRef link;
    QStringList userModeNames; // index ModeNum
    QStringList sourceNames;   // in source tree order
    QStringList inputTypes;    // the signal type name of each source
};
