#pragma once

#include "commands/CommandState.h"
#include "device/ModelCode.h"

#include <QString>

class CurrentDevice;
class LanguageText;
class LinkStatus;
class UserModeFacts;
struct ViewNames;

// The panes of the status bar that the view fills: 33260 the link label (disabled), 33261 the
// link picture (marked on), 33262 the link state, 33263 the device's hardware identifier
// (separation kind) or the current user mode's name, 33264 the user-mode switch effect.
namespace StatusPanes {

inline constexpr int ID_FIRST = 33260;
inline constexpr int ID_LAST = 33264;

// The state of the pane in the texts, from the device, whether it answered on the link, its user
// modes and the user-mode and scene names.
CommandState State(int pane, const LanguageText& texts, const CurrentDevice& device,
                   const LinkStatus& link, const UserModeFacts& userModes, const ViewNames& names);

// The identifier the separation models report in their hello answer: model byte A0 and the
// variant byte that names the model.
QString HardwareId(ModelCode code);

} // namespace StatusPanes
