#pragma once

#include "core/CurrentDevice.h"
#include "device/DeviceKind.h"
#include "device/ModelCode.h"
#include "link/session/ModelSwitchView.h"
#include "models/ModelHost.h"

#include <QString>

#include <memory>

class DeviceEvents;
class DeviceType_State;
class WallModelSwitch;

// Which device the console works with: the kind, the model code, the model object of the
// processor kind, the model's folder under the program folder, the device-kind file and section
// the console's state is saved in, and the output cards of a separation device. The profile alone
// holds and changes them: the hello answer, the kind switch and the demo device report the model
// and kind to it, the demo device the output cards. UI thread only.
class DeviceProfile final : public CurrentDevice, public ModelSwitchView
{
public:
    // Starts in the processor kind on the console's first model. The events and the main frame
    // and screen dialogs of models must outlive the profile.
    DeviceProfile(DeviceEvents& events, const ModelHost& models);
    ~DeviceProfile() override;

    DeviceProfile(const DeviceProfile&) = delete;
    DeviceProfile& operator=(const DeviceProfile&) = delete;

    // CurrentDevice
    DeviceKind Kind() const override { return m_deviceKind; }
    ModelCode Model() const override { return m_modelCode; }
    DeviceType_State* ModelObject() const override { return m_pDeviceType.get(); }
    QString ModelConfigFolder() const override { return GetModelConfigFolder(); }
    bool IsNewGeneration() const override { return IsNewGenerationModel(); }
    QString KindIniPath() const override { return m_kindIniPath; }
    QString KindIniSection() const override { return m_kindIniSection; }
    int OutputCardCount() const override { return m_outputCardCount; }
    int UpgradeOutputCardCount() const override { return m_upgradeOutputCardCount; }

    // ModelSwitchView: the models are taken here, the wall's steps go to the registered wall.
    bool HasModelObject() const override { return m_pDeviceType != nullptr; }
    void TakeProcessorModel(ModelCode code) override;
    void TakeSeparationModel(ModelCode code) override;
    void ApplyProcessorKind() override;
    void SetupSeparationWall() override;
    void LoadModelFiles() override;
    void ClearPictureList() override;
    void RefreshModelUi() override;

    // What the wall does on a switch the device's answer makes; null (the wall going) does
    // nothing. The wall must outlive its registration.
    void SetWallSwitch(WallModelSwitch* wall) { m_wall = wall; }

    // The processor model in use; none in the video-wall and separation kinds, whose frames carry
    // the source numbers themselves.
    DeviceType_State* DeviceType() const { return m_pDeviceType.get(); }
    // Takes model (null drops it) and hands it the console's main frame and screen dialogs.
    void SetModelObject(std::unique_ptr<DeviceType_State> model);
    // Takes the model code with its model object; a code without one keeps the model in use and
    // returns false.
    bool SelectModel(ModelCode code);
    // Takes the model code alone and leaves the model object as it is: the separation family has
    // none.
    void SetModelCode(ModelCode code) { m_modelCode = code; }
    // Sets the one device kind and the device-kind file and section its state is saved in.
    void SetDeviceKind(DeviceKind kind);
    // Takes the output card count a separation device was described with (the demo device); the
    // hardware upgrade is offered as many.
    void TakeOutputCardCount(int count);
    // The processor kind with a model code of the new generation.
    bool IsNewGenerationModel() const;
    // The program's folder followed by the current model's folder.
    QString GetModelConfigFolder() const;
    // The program's data folder.
    const QString& AppFolder() const { return m_appFolder; }
    // The main frame and screen dialogs of this console; each model object it takes gets them.
    const ModelHost& Models() const { return m_models; }
    // The device-state reset, announced to every owner of device state.
    void ResetDeviceState();

private:
    DeviceEvents& m_events;
    ModelHost m_models;
    QString m_appFolder;
    DeviceKind m_deviceKind = DeviceKind::Processor;
    ModelCode m_modelCode = kStartModelCode;
    QString m_kindIniSection;
    QString m_kindIniPath;
    int m_outputCardCount = 1;
    int m_upgradeOutputCardCount = 1;
    std::unique_ptr<DeviceType_State> m_pDeviceType;
    WallModelSwitch* m_wall = nullptr;
};
