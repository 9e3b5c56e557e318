#pragma once

#include <memory>

class DeviceType_State;

// What the hello answer's model switch needs of the main view. The view implements it; tests use a
// recording fake. UI thread only.
class ModelSwitchView
{
public:
    virtual ~ModelSwitchView() = default;

    virtual bool HasModelObject() const = 0;
    // Replaces the model object (the old one is deleted).
    virtual void SetModelObject(std::unique_ptr<DeviceType_State> model) = 0;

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
