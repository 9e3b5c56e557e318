#pragma once

#include "device/ModelCode.h"

#include <QString>

#include <cstdint>
#include <optional>

// One row of the model table.
struct ModelCodeInfo
{
    ModelCode code;
    const char* designation; // the class is "DeviceType_" followed by it
    int helloIndex;          // the model byte of the hello answer that selects the model
    int helloAlias;          // a further model byte that selects it, or -1
    int helloAliasVariant;   // the variant byte the alias needs; 0 for any
    int commandId;           // the view command that selects the model by hand
    int modeCount;           // user modes (scene memories)
    const char* folder;      // appended to the program folder for the model's files; "" for none
    bool newGeneration;      // the newer layout frame, OSD window frame, menus and panes
};

// The row of a processor model code; null for codes without a model class.
const ModelCodeInfo* FindModelCode(ModelCode code);

// The model that a hello answer names by its model byte and the variant byte after it. Model
// bytes above 33 name the start model; 160 (the separation family), byte 4 with a variant other
// than 1 to 3, and negative numbers name no processor model.
std::optional<ModelCode> ModelCodeFromHello(int helloIndex, int variant);

// The narrower map of DeviceType_State::SwitchModel: only each model's own hello index counts.
std::optional<ModelCode> ModelCodeFromSwitchIndex(int helloIndex);

// The model that a model-select command (33010 to 33040) names.
std::optional<ModelCode> ModelCodeFromCommand(int commandId);

// True for the newer processor models (codes 20 to 27, 30 and 33 to 36).
bool IsNewGenerationModelCode(ModelCode code);

// "/704" and the like: the folder below the program folder that holds the model's files; empty
// for a model that keeps them in the program folder itself, and for codes without a model class.
QString ModelFolder(ModelCode code);
