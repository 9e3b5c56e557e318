#pragma once

#include "device/ModelCode.h"
#include "models/WizardSettings.h"

#include <QStringList>

// What a run of the set-up wizard starts from: the language, the model, a copy of the record,
// and the sources its windows can show (the root items of the source tree and, in the same
// order, their input types).
struct WizardRun
{
    int language = 0;
    ModelCode model = 0;
    WizardSettings record;
    QStringList sourceNames;
    QStringList sourceTypes;
};
