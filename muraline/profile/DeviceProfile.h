#pragma once

#include "core/CurrentDevice.h"
#include "device/DeviceKind.h"
#include "models/ModelHost.h"

#include <memory>

class DeviceEvents;
class DeviceType_State;
class DeviceStateMirror;

// Which device the console works with: the kind, the model code, the model object of the
// processor kind, the model's folder under the program folder and the device-kind file and section
// the console's state is saved in. The kind and model code live in the device's state mirror (the
// frames read them there); this is the one place that changes them. UI thread only.
class DeviceProfile final : public CurrentDevice
{
public:
    // Starts in the processor kind on the console's first model. The mirror, the events and the
    // main frame and screen dialogs of models must outlive the profile.
    DeviceProfile(DeviceStateMirror& state, DeviceEvents& events, const ModelHost& models);
    ~DeviceProfile() override;

    DeviceProfile(const DeviceProfile&) = delete;
    DeviceProfile& operator=(const DeviceProfile&) = delete;

    // CurrentDevice
    DeviceKind Kind() const override;
    ModelCode Model() const override;
    DeviceType_State* ModelObject() const override { return m_pDeviceType.get(); }
    QString ModelConfigFolder() const override { return GetModelConfigFolder(); }
    bool IsNewGeneration() const override { return IsNewGenerationModel(); }

    // The processor model in use; none in the video-wall and separation kinds, whose frames carry
    // the source numbers themselves.
    DeviceType_State* DeviceType() const { return m_pDeviceType.get(); }
    // Takes model (null drops it) and hands it the console's main frame and screen dialogs.
    void SetModelObject(std::unique_ptr<DeviceType_State> model);
    // Takes the model code with its model object; a code without one keeps the model in use and
    // returns false.
    bool SelectModel(ModelCode code);
    // Sets the one device kind and the device-kind file and section its state is saved in.
    void SetDeviceKind(DeviceKind kind);
    // The processor kind with a model code of the new generation.
    bool IsNewGenerationModel() const;
    // The program's folder followed by the current model's folder.
    QString GetModelConfigFolder() const;
    // The program's data folder.
    const QString& AppFolder() const { return m_appFolder; }
    // The main frame and screen dialogs of this console; each model object it takes gets them.
    const ModelHost& Models() const { return m_models; }
    // The device-state reset (DeviceStateMirror::ResetDeviceSettings from the model's files),
    // announced to every owner of device state.
    void ResetDeviceState();

private:
    DeviceStateMirror& m_state;
    DeviceEvents& m_events;
    ModelHost m_models;
    QString m_appFolder;
    std::unique_ptr<DeviceType_State> m_pDeviceType;
};
