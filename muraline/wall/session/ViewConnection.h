#pragma once

#include "device/DeviceKind.h"
#include "link/session/ModelSwitchView.h"
#include "profile/SetupSeams.h"
#include "wall/session/SetupCommandDialogs.h"

#include <memory>

struct BuiltFrame;
class WallSession;

// What the device session's connection needs of the model and the wall: the hello answer's model
// and kind switch, and the frames of the wall that the set-up commands send (as seams). UI thread
// only.
class ViewConnection final : public ModelSwitchView
{
public:
    // The session must outlive this part.
    ViewConnection(WallSession& view, SetupCommandDialogs dialogs)
        : m_view(view), m_dialogs(std::move(dialogs))
    {}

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

    // What the set-up commands ask of the wall, as the session's seams; this part must outlive
    // them.
    SetupSeams Seams();
    std::optional<NetAddressTexts> ShowNetConfigDialog(const NetAddressTexts& current);
    std::optional<DeviceBaudChoice> ShowComConfigDialog(bool bothPorts,
                                                        const DeviceBaudChoice& current);
    QStringList BuildScreenParamFrames();
    QString BuildLayoutFrame();
    bool HasWindows() const;

    // The separation set-up's fresh records: per-position input records and tables, tours, the
    // user-mode tree's texts, the input types the source tree shows, and for models 104 to 109
    // empty tour trees. The factory default starts them afresh too.
    void ResetSeparationRecords();

private:
    // Logs a change to kind caused by the device's answer and shows the text of textKey.
    void ReportDeviceKindSwitch(DeviceKind kind, const QString& textKey);
    // The frame text, or nothing after showing why the frame was refused.
    QString Checked(const BuiltFrame& frame) const;

    WallSession& m_view;
    SetupCommandDialogs m_dialogs;
};
