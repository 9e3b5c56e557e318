/*
 * Stands in for the view and the device profile while link code connects, switches the model or
 * runs the set-up commands. The calls that act add a short text to one list in the order they
 * arrive, so a test can check the sequence as well as the number. Dialogs and frame builders hand
 * back what the test stored beforehand. The model and kind switches also write into the device
 * passed at construction, so code that reads that device afterwards sees the new state.
 */
#pragma once

#include "SettableDevice.h"
#include "link/session/CommunicationChoice.h"
#include "link/session/ConnectionView.h"
#include "link/session/ModelSwitchView.h"
#include "link/session/SetupCommandView.h"
#include "models/DeviceType_State.h"
#include "models/ModelFactory.h"
#include "shell/language/LanguageText.h"

#include <QStringList>

#include <memory>
#include <optional>

// The main view and the device profile as connecting, the hello answer and the set-up commands
// see them: every call is recorded, the dialogs answer what the test set. The model and kind
// switches change the device as the profile would.
class FakeConnectionView : public ConnectionView, public ModelSwitchView, public SetupCommandView
{
public:
    // Held by reference, so the device must outlive this view.
    explicit FakeConnectionView(SettableDevice& device) : m_device(device) {}

    // Connecting.
    const LanguageText& ViewTexts() const override { return texts; }
    // The choice is input and output at once: the value on entry is kept in dialogStart before the
    // answer overwrites it. With no answer set the call returns false and leaves the choice as it
    // was, like a cancelled dialog.
    bool ShowCommunicationDialog(CommunicationChoice& choice) override
    {
        calls.push_back(QStringLiteral("dialog"));
        dialogStart = choice;
        if (!dialogAnswer) {
            return false;
        }
        choice = *dialogAnswer;
        return true;
    }
    void ShowLinkStatus(bool connected) override
    {
        calls.push_back(connected ? QStringLiteral("status connected")
                                  : QStringLiteral("status disconnected"));
    }
    void ShowStatusNotice(const QString& text) override
    {
        calls.push_back(QStringLiteral("notice"));
        notices.push_back(text);
    }
    void ResetReception() override { calls.push_back(QStringLiteral("reset reception")); }

    // The model switch.
    bool HasModelObject() const override { return model != nullptr; }
    // Replaces the model object, destroying the former one, and sets the device's model code; from
    // then on HasModelObject follows what CreateDeviceType returned.
    void TakeProcessorModel(ModelCode code) override
    {
        calls.push_back(QStringLiteral("set model"));
        model = CreateDeviceType(code);
        m_device.model = code;
    }
    // Leaves no entry in the call list and creates no model object; its effect shows in the
    // device's model code.
    void TakeSeparationModel(ModelCode code) override { m_device.model = code; }
    void ApplyProcessorKind() override
    {
        calls.push_back(QStringLiteral("processor kind"));
        m_device.kind = DeviceKind::Processor;
    }
    void SetupSeparationWall() override
    {
        calls.push_back(QStringLiteral("separation wall"));
        m_device.kind = DeviceKind::Separation;
    }
    void LoadModelFiles() override { calls.push_back(QStringLiteral("load model files")); }
    void ClearPictureList() override { calls.push_back(QStringLiteral("clear pictures")); }
    void RefreshModelUi() override { calls.push_back(QStringLiteral("refresh model ui")); }

    // The set-up commands.
    std::optional<NetAddressTexts> ShowNetConfigDialog(const NetAddressTexts&) override
    {
        calls.push_back(QStringLiteral("net config dialog"));
        return netConfigAnswer;
    }
    // Which dialog was asked for is kept in the recorded text; the current baud choice passed in
    // is ignored.
    std::optional<DeviceBaudChoice> ShowComConfigDialog(bool bothPorts,
                                                        const DeviceBaudChoice&) override
    {
        calls.push_back(bothPorts ? QStringLiteral("two-port dialog")
                                  : QStringLiteral("com1 dialog"));
        return comConfigAnswer;
    }
    QStringList BuildScreenParamFrames() override { return screenParamFrames; }
    QString BuildLayoutFrame() override { return layoutFrame; }
    bool HasWindows() const override { return hasWindows; }

    // How many times a call was recorded.
    qsizetype Count(const QString& call) const { return calls.count(call); }

    LanguageText texts;
    std::optional<CommunicationChoice> dialogAnswer;
    // Holds a default value until ShowCommunicationDialog has run once.
    CommunicationChoice dialogStart;
    std::unique_ptr<DeviceType_State> model;
    std::optional<NetAddressTexts> netConfigAnswer;
    std::optional<DeviceBaudChoice> comConfigAnswer;
    QStringList screenParamFrames;
    QString layoutFrame;
    bool hasWindows = false;
    QStringList calls;
    QStringList notices;

private:
    SettableDevice& m_device;
};
