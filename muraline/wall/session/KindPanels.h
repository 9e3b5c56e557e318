#pragma once

#include "device/DeviceKind.h"
#include "device/ModelCode.h"
#include "models/ModelUiPlan.h"

#include <functional>

// The texts the kinds' ribbon panels take: a caption of the language in use by its number, and
// the text of a model check box ("Config.ini" [DeviceName]: key, text when the key is missing).
struct KindPanelTexts
{
    std::function<QString(int caption)> caption;
    std::function<QString(const QString& key, const QString& defaultText)> deviceName;
};

// Adds to the plan the ribbon panels a device kind changes. The "Devices" panel (category 1,
// panel 0) keeps its first four elements: the processor kind adds the model check boxes and Exit
// after them, every other kind keeps only the last element (Exit) besides. Edge blending keeps
// the first two and the last two elements of category 8's channel panel. The separation kind
// fills categories 17 and 20 by model; for the Users level (plan.userType 2) it changes no panel.
void AddKindPanels(ModelUiPlan& plan, DeviceKind kind, ModelCode code, const KindPanelTexts& texts);
