#pragma once

#include "commands/CommandState.h"
#include "device/ModelCode.h"

#include <QString>

class DeviceSession;
class UserModeFacts;
struct ViewNames;

// The panes of the status bar that the view fills: 33260 the link label (disabled), 33261 the
// link picture (marked on), 33262 the link state, 33263 the device's hardware identifier
// (separation kind) or the current user mode's name, 33264 the user-mode switch effect.
namespace StatusPanes {

inline constexpr int ID_FIRST = 33260;
inline constexpr int ID_LAST = 33264;

// The state of the pane from the device session's link and texts, the device's user modes and
// the user-mode and scene names.
CommandState State(int pane, const DeviceSession& device, const UserModeFacts& userModes,
                   const ViewNames& names);

// The identifier the separation models report in their hello answer: model byte A0 and the
// variant byte that names the model.
QString HardwareId(ModelCode code);

} // namespace StatusPanes
