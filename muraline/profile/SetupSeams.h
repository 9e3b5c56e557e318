#pragma once

#include "link/session/SetupCommandView.h"

#include <functional>

// What the communication set-up commands need of the wall and of its dialogs, handed down when
// the wall attaches to the session: the Net Config and COM Config dialogs (the edited values on
// OK, nothing otherwise), the screen-parameter frames (command "55"), the window-layout frame
// (command "66") and whether the wall holds a window. A seam left empty answers nothing.
struct SetupSeams
{
    std::function<std::optional<NetAddressTexts>(const NetAddressTexts& current)> netConfigDialog;
    std::function<std::optional<DeviceBaudChoice>(bool bothPorts, const DeviceBaudChoice& current)>
        comConfigDialog;
    std::function<QStringList()> screenParamFrames;
    std::function<QString()> layoutFrame;
    std::function<bool()> hasWindows;
};

// The set-up commands' view over the seams, so that the link layer asks the session and never the
// wall. UI thread only.
class SeamSetupView final : public SetupCommandView
{
public:
    explicit SeamSetupView(SetupSeams seams) : m_seams(std::move(seams)) {}

    std::optional<NetAddressTexts> ShowNetConfigDialog(const NetAddressTexts& current) override
    {
        return m_seams.netConfigDialog ? m_seams.netConfigDialog(current) : std::nullopt;
    }
    std::optional<DeviceBaudChoice> ShowComConfigDialog(bool bothPorts,
                                                        const DeviceBaudChoice& current) override
    {
        return m_seams.comConfigDialog ? m_seams.comConfigDialog(bothPorts, current) : std::nullopt;
    }
    QStringList BuildScreenParamFrames() override
    {
        return m_seams.screenParamFrames ? m_seams.screenParamFrames() : QStringList();
    }
    QString BuildLayoutFrame() override
    {
        return m_seams.layoutFrame ? m_seams.layoutFrame() : QString();
    }
    bool HasWindows() const override { return m_seams.hasWindows && m_seams.hasWindows(); }

private:
    SetupSeams m_seams;
};
