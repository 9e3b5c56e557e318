#pragma once

#include "device/ModelCode.h"

// What the hello answer reports when the device names its model: the device profile takes the
// model, and passes what the wall does on the switch on to the wall. The profile implements it;
// tests use a recording fake. UI thread only.
class ModelSwitchView
{
public:
    virtual ~ModelSwitchView() = default;

    virtual bool HasModelObject() const = 0;
    // Takes the processor model code with a new model object of that model.
    virtual void TakeProcessorModel(ModelCode code) = 0;
    // Takes the model code of the separation family, which has no model object; the separation
    // set-up that follows sets the kind.
    virtual void TakeSeparationModel(ModelCode code) = 0;

    // The device-kind switches, without asking.
    virtual void ApplyProcessorKind() = 0;
    virtual void SetupSeparationWall() = 0;

    // The model's signal names, input types and communication state from its files.
    virtual void LoadModelFiles() = 0;
    // Empties the wall's picture list (the list only; its pictures live on elsewhere).
    virtual void ClearPictureList() = 0;
    // The screen-thumbnail pane back to page 1 with thumbnail 1 selected, UpdateDisplayPane, and
    // RefreshModelUi(1), which rebuilds the model's panes and empties the wall.
    virtual void RefreshModelUi() = 0;
};
