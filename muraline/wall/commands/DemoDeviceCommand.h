#pragma once

#include "core/CommandScope.h"
#include "screens/rules/DemoDevice.h"

#include <functional>
#include <optional>

class DeviceSession;
class WallSession;

// Runs the demo device dialog modally over the setup; its answer on OK, none on Cancel.
using DemoDeviceDialog =
    std::function<std::optional<DemoDevice::DialogAnswer>(const DemoDevice::DialogSetup& setup)>;

// "Demo" (32805): a separation device described instead of connected. On OK the console takes
// the described output card count and model (setting the separation wall up for a new model) and
// processes the described input-card frame as the device's reply, through the reply dispatcher,
// so that the handler registered for it rebuilds the source tree. Cancel changes nothing.
// Registered in the session's command registry for the command's lifetime. UI thread only.
class DemoDeviceCommand
{
public:
    static constexpr int ID_SEPARATION_DEMO = 32805;

    // Both sessions must outlive the command; the wall session gives the source tree and sets
    // the separation wall up. An empty dialog leaves the command doing nothing.
    DemoDeviceCommand(WallSession& session, DeviceSession& device, DemoDeviceDialog dialog);

    DemoDeviceCommand(const DemoDeviceCommand&) = delete;
    DemoDeviceCommand& operator=(const DemoDeviceCommand&) = delete;

    void OnSeparationDemo();
    // What the dialog describes, taken over as OK does.
    void Apply(const DemoDevice::DialogAnswer& answer);

private:
    DemoDevice::DialogSetup Setup() const;

    WallSession& m_session;
    DeviceSession& m_device;
    DemoDeviceDialog m_dialog;
    // Last: the commands leave the registry before the members they use go.
    CommandScope m_commands;
};
