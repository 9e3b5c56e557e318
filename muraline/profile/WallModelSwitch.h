#pragma once

// What the wall does when the device's answer switches the model or the kind: the wall registers
// it with the device profile, which passes the hello answer's steps on. UI thread only.
class WallModelSwitch
{
public:
    virtual ~WallModelSwitch() = default;

    // The device-kind switches, without asking.
    virtual void ApplyProcessorKind() = 0;
    virtual void SetupSeparationWall() = 0;

    // The model's signal names, input types and communication state from its files.
    virtual void LoadModelFiles() = 0;
    // Empties the wall's picture list (the list only; its pictures live on elsewhere).
    virtual void ClearPictureList() = 0;
    // The model's panes rebuilt and the wall emptied (see ModelSwitchView::RefreshModelUi).
    virtual void RefreshModelUi() = 0;
};
