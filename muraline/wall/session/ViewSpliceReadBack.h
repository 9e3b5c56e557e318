#pragma once

#include "wall/readback/ReadBackSettingSinks.h"
#include "wall/readback/SpliceDeviceValues.h"
#include "wall/readback/SpliceReadBackHost.h"

class WallSession;

// The wall session as the read-back of the video-wall and separation kinds sees it, and the
// device values of those kinds that have no other home; the output settings go to the sinks.
// The session and the sinks must outlive it.
class ViewSpliceReadBack final : public SpliceReadBackHost
{
public:
    ViewSpliceReadBack(WallSession& session, const ReadBackSettingSinks& sinks)
        : m_session(session), m_sinks(sinks)
    {}

    const SpliceDeviceValues& Values() const { return m_values; }

    SwitchEffects& Effects() override;
    UserModeFacts& UserModes() override;
    const ScreenGaps& Gaps() const override;
    const DeviceIdentity& Device() const override;
    void TakeDeviceSerialPorts(std::optional<std::array<int, 2>> bauds, bool com2Control) override;
    WallState& Wall() override;
    SpliceDeviceValues& DeviceValues() override { return m_values; }
    void TakeOutputSwitches(bool output50Hz, bool multiSync) override;
    void TakeOutputSync(std::size_t index, int value) override;
    SpliceSourceTree SourceTree() const override;
    RuleVerdict CanOpenWindow(const CRectangle& candidate) const override;
    QString GetWindowName(int mode, int windowNumber) const override;
    void SetWindowName(int mode, int windowNumber, const QString& name) override;
    ModelFrame* Frame() const override;

private:
    WallSession& m_session;
    const ReadBackSettingSinks& m_sinks;
    SpliceDeviceValues m_values;
};
