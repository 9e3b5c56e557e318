#pragma once

#include "core/CommandScope.h"
#include "wall/commands/SelectedWindowSteps.h"
#include "wall/commands/WindowDialogs.h"
#include "wall/commands/WindowEffectCommands.h"
#include "wall/commands/WindowNameCommand.h"
#include "wall/commands/WindowStackCommands.h"
#include "wall/commands/WindowStateCommands.h"

class CanvasGestures;

// The commands of the window menu on the window under the last mouse point: the state commands,
// the window name, the effects and the stacking and geometry commands. They are registered in the
// session's command registry for the commands' lifetime, which makes their menu items live. UI
// thread only.
class SelectedWindowCommands
{
public:
    // The parts (whose context's registry holds the commands) and the gestures must outlive the
    // commands.
    SelectedWindowCommands(const WallParts& parts, CanvasGestures& gestures,
                           const WindowDialogs& dialogs);

    SelectedWindowCommands(const SelectedWindowCommands&) = delete;
    SelectedWindowCommands& operator=(const SelectedWindowCommands&) = delete;

private:
    void Register();

    SelectedWindowSteps m_steps;
    WindowStateCommands m_state;
    WindowNameCommand m_name;
    WindowEffectCommands m_effects;
    WindowStackCommands m_stack;
    // Last: the commands leave the registry before the members they use go.
    CommandScope m_commands;
};
