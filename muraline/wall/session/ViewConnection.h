#pragma once

#include "device/DeviceKind.h"
#include "link/session/ConnectionView.h"
#include "link/session/DeviceConnector.h"
#include "link/session/HelloAnswerHandler.h"
#include "link/session/ModelSwitchView.h"
#include "link/session/SetupCommandView.h"
#include "link/session/SetupCommands.h"

#include <functional>

struct BuiltFrame;
class CSerialPort;
class ViewSession;
class QWidget;

// Runs the communication dialog modally over the view's serial port; true on OK with the choice
// edited.
using CommunicationDialog = std::function<bool(int language, CSerialPort& serialPort,
                                               CommunicationChoice& choice, QWidget* parent)>;

// The session's part that connects: Connect and Disconnect with the watchdog and the reminder, the
// hello answer (registered with the view's reply dispatcher) and the communication set-up
// commands, and what they need of the view. UI thread only.
class ViewConnection final : public ConnectionView, public ModelSwitchView, public SetupCommandView
{
    // First: the parts below are built from them.
    ViewSession& m_view;
    CommunicationDialog m_dialog;

public:
    // The session must outlive this part; dialog may be empty (Connect then goes on with the stored
    // settings as if confirmed).
    ViewConnection(ViewSession& view, CommunicationDialog dialog,
                   DeviceConnector::Options options = {});
    ~ViewConnection() override;

    // ConnectionView
    const LanguageText& ViewTexts() const override;
    bool ShowCommunicationDialog(CommunicationChoice& choice) override;
    void ShowLinkStatus(bool connected) override;
    void ResetReception() override;

    // ModelSwitchView
    bool HasModelObject() const override;
    void SetModelObject(std::unique_ptr<DeviceType_State> model) override;
    void ApplyProcessorKind() override;
    void SetupSeparationWall() override;
    // The separation set-up for the model code already stored, without a report.
    void SetupSeparationKind();
    void LoadModelFiles() override;
    void ClearPictureList() override;
    void RefreshModelUi() override;

    // SetupCommandView
    std::optional<NetAddressTexts> ShowNetConfigDialog(const NetAddressTexts& current) override;
    std::optional<DeviceBaudChoice> ShowComConfigDialog(bool bothPorts,
                                                        const DeviceBaudChoice& current) override;
    QStringList BuildScreenParamFrames() override;
    QString BuildLayoutFrame() override;
    bool HasWindows() const override;

    DeviceConnector m_connector;
    HelloAnswerHandler m_hello;
    SetupCommands m_setupCommands;

    // The separation set-up's fresh records: per-position input records and tables, tours, the
    // user-mode tree's texts, the input types the source tree shows, and for models 104 to 109
    // empty tour trees. The factory default starts them afresh too.
    void ResetSeparationRecords();

private:
    DeviceConnector::Endpoints MakeEndpoints();
    // Logs a change to kind caused by the device's answer and shows the text of textKey.
    void ReportDeviceKindSwitch(DeviceKind kind, const QString& textKey);
    // The frame text, or nothing after showing why the frame was refused.
    QString Checked(const BuiltFrame& frame) const;
};
