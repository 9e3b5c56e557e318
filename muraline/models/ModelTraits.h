#pragma once

#include "models/InputNumbering.h"
#include "models/ModelCodes.h"
#include "models/ModelNames.h"
#include "models/WindowRebuild.h"
#include "models/WizardPlacement.h"

#include <array>
#include <memory>
#include <span>

class DeviceType_State;
struct PresetSet;
struct ResolutionRules;
struct ScreenDialogRule;

// One row of the model table: who a model is and everything in which it differs from the others
// without behaviour of its own. Adding a model is adding a row (and its one-line class).
struct ModelTraits
{
    ModelCodeInfo identity{};
    std::unique_ptr<DeviceType_State> (*create)() = nullptr;
    const char* namesAs = nullptr; // the designation of the INI names, when not the model's own
    bool signalNamesWithVq = true;
    std::array<int, 3> modeLabelVariants{}; // variant picked for commands 33090, 33091, 33092
    DisplayNameRule displayNames = DisplayNameRule::OlderTreeItem;
    const ResolutionRules* resolution = nullptr;
    const PresetSet* presets = nullptr;
    std::span<const ScreenDialogRule> screenDialogs{};
    InputNumbering::Rules numbering{};
    // The windows that follow an input the operator chooses.
    WindowRebuild::Partners rebuild = WindowRebuild::Partners::None;
    WizardBody placement = WizardBody::Copy;
};

// Every row: the 31 models with a code, then the one that no path creates.
std::span<const ModelTraits> ModelTraitsTable();

// The row of a class of the model tree, by the code it names (kNoModelCode for the one without).
const ModelTraits& ModelTraitsOf(ModelCode code);
