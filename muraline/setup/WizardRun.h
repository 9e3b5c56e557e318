#pragma once

#include "device/ModelCode.h"
#include "models/WizardSettings.h"

#include <QStringList>

#include <functional>
#include <vector>

// What a run of the set-up wizard starts from: the language, the model, a copy of the record,
// the sources its windows can show (the root items of the source tree and, in the same order,
// their input types), and the check of the sources chosen for the windows.
struct WizardRun
{
    int language = 0;
    ModelCode model = 0;
    WizardSettings record;
    QStringList sourceNames;
    QStringList sourceTypes;
    // Whether windows on these sources (source numbers, window 1 first) may open together: false
    // when the operator declined, and the page then stays. Unset, every choice may.
    std::function<bool(const std::vector<int>& sources)> confirmSources;
};
