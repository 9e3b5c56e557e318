#pragma once

#include "wall/readback/SpliceDeviceValues.h"
#include "wall/readback/SpliceReadBackHost.h"

class ViewSession;

// The view session as the read-back of the video-wall and separation kinds sees it, and the
// device values of those kinds that have no other home. The session must outlive it.
class ViewSpliceReadBack final : public SpliceReadBackHost
{
public:
    explicit ViewSpliceReadBack(ViewSession& session) : m_session(session) {}

    const SpliceDeviceValues& Values() const { return m_values; }

    DeviceStateMirror& State() override;
    ConnectionSettings& Connection() override;
    WallState& Wall() override;
    SpliceDeviceValues& DeviceValues() override { return m_values; }
    SpliceSourceTree SourceTree() const override;
    RuleVerdict CanOpenWindow(const CRectangle& candidate) const override;
    QString GetWindowName(int mode, int windowNumber) const override;
    void SetWindowName(int mode, int windowNumber, const QString& name) override;

private:
    ViewSession& m_session;
    SpliceDeviceValues m_values;
};
