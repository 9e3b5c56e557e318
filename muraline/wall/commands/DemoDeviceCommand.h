#pragma once

#include "core/CommandScope.h"
#include "screens/rules/DemoDevice.h"
#include "wall/commands/WallParts.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>

class DeviceProfile;
class WallModelSwitch;

// Runs the demo device dialog modally over the setup; its answer on OK, none on Cancel.
using DemoDeviceDialog =
    std::function<std::optional<DemoDevice::DialogAnswer>(const DemoDevice::DialogSetup& setup)>;

// What the described device changes beyond the wall's parts; everything outlives the command.
struct DemoDeviceTarget
{
    // Takes the described output cards and model.
    DeviceProfile& profile;
    // Empties the picture list and sets the separation wall up for a new model.
    WallModelSwitch& modelSwitch;
    // Hands a frame to the reply dispatcher as if the device had sent it.
    std::function<void(std::span<const std::uint8_t> frame)> dispatchReply;
};

// "Demo" (32805): a separation device described instead of connected. On OK the console takes
// the described output card count and model (setting the separation wall up for a new model) and
// processes the described input-card frame as the device's reply, through the reply dispatcher,
// so that the handler registered for it rebuilds the source tree. Cancel changes nothing.
// Registered in the session's command registry for the command's lifetime. UI thread only.
class DemoDeviceCommand
{
public:
    static constexpr int ID_SEPARATION_DEMO = 32805;

    // The parts and the target must outlive the command; the frame's trees give the source tree.
    // An empty dialog leaves the command doing nothing.
    DemoDeviceCommand(const WallParts& parts, DemoDeviceTarget target, DemoDeviceDialog dialog);

    DemoDeviceCommand(const DemoDeviceCommand&) = delete;
    DemoDeviceCommand& operator=(const DemoDeviceCommand&) = delete;

    void OnSeparationDemo();
    // What the dialog describes, taken over as OK does.
    void Apply(const DemoDevice::DialogAnswer& answer);

private:
    DemoDevice::DialogSetup Setup() const;

    const LanguageText& m_texts;
    const ViewFrameServices* m_frameServices;
    const WallTrees& m_trees;
    DemoDeviceTarget m_target;
    DemoDeviceDialog m_dialog;
    // Last: the commands leave the registry before the members they use go.
    CommandScope m_commands;
};
