#pragma once

#include "core/CommandScope.h"
#include "screens/rules/ShapeSplice.h"

#include <QStringList>

#include <functional>
#include <optional>

class CurrentDevice;
class DeviceSession;
class InputTypeNames;
class WallSession;
class WallState;

// Runs the shaped splice dialog modally over the source names; the values on OK, none when it
// closed as cancelled.
using ShapeSpliceDialog =
    std::function<std::optional<ShapeSplice::Values>(int language, const QStringList& sources)>;

// "3S_Splice" (32605): one source across three screens of their own sizes. On OK the wall's
// windows are replaced by the three cropped windows of the screens; OK or not, the device is sent
// the window layout again when the link is open and the wall holds a window. Registered in the
// session's command registry for the command's lifetime. UI thread only.
class ShapeSpliceCommand
{
public:
    static constexpr int ID_SHAPE_SPLICE = 32605;

    // Everything given must outlive the command; the wall session gives the source tree, the
    // input pane, the redraw and the layout frame. An empty dialog leaves the command doing
    // nothing.
    ShapeSpliceCommand(WallSession& session, DeviceSession& device, const CurrentDevice& profile,
                       WallState& wall, const InputTypeNames& inputTypes, ShapeSpliceDialog dialog);

    ShapeSpliceCommand(const ShapeSpliceCommand&) = delete;
    ShapeSpliceCommand& operator=(const ShapeSpliceCommand&) = delete;

    void OnShapeSplice();
    // The three windows of accepted values in place of the wall's windows.
    void PlaceWindows(const ShapeSplice::Values& values);

private:
    WallSession& m_session;
    DeviceSession& m_device;
    const CurrentDevice& m_profile;
    WallState& m_wall;
    const InputTypeNames& m_inputTypes;
    ShapeSpliceDialog m_dialog;
    // Last: the commands leave the registry before the members they use go.
    CommandScope m_commands;
};
