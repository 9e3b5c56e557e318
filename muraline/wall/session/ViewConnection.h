#pragma once

#include "device/DeviceKind.h"
#include "profile/SetupSeams.h"
#include "profile/WallModelSwitch.h"
#include "wall/session/SetupCommandDialogs.h"

struct BuiltFrame;
class WallSession;

// What the device's answers need of the wall: the wall's part of the hello answer's model and
// kind switch (through the device profile), and the frames of the wall that the set-up commands
// send (as seams). UI thread only.
class ViewConnection final : public WallModelSwitch
{
public:
    // The session must outlive this part.
    ViewConnection(WallSession& view, SetupCommandDialogs dialogs)
        : m_view(view), m_dialogs(std::move(dialogs))
    {}

    // WallModelSwitch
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
