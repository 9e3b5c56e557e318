/*
 * Ties the commands for the selected window to four handler objects that work through one shared
 * m_steps, and registers their ids from a single table of ranges. A handler that serves several
 * ids is given the id to tell them apart, while those for a single id ignore it.
 */
#include "wall/commands/SelectedWindowCommands.h"

#include <functional>

SelectedWindowCommands::SelectedWindowCommands(const WallParts& parts, CanvasGestures& gestures,
                                               const WindowDialogs& dialogs)
    : m_steps(parts), m_state(m_steps, parts.profile, parts.windowFlags),
      m_name(m_steps, parts.context.texts, dialogs.windowName),
      m_effects(m_steps, parts.context.texts, dialogs),
      m_stack(m_steps, parts.context.device, parts.wall, gestures),
      m_commands(parts.context.commands)
{
    Register();
}

// The handlers registered here hold this, so they must be out of the registry before the members
// they call are destroyed.
void SelectedWindowCommands::Register()
{
    // Each range of commands and the handler that serves it.
    const struct
    {
        int first;
        int last;
        CommandRegistry::Handler handler;
    } ranges[] = {
        {WindowStateCommands::ID_LOCK_POSITION, WindowStateCommands::ID_LOCK_POSITION,
         [this](int) {
             m_state.OnLockWindowPosition();
         }},
        {WindowNameCommand::ID_WINDOW_NAME, WindowNameCommand::ID_WINDOW_NAME,
         [this](int) {
             m_name.OnRenameWindow();
         }},
        {WindowStateCommands::ID_FREEZE, WindowStateCommands::ID_ACTIVE,
         [this](int command) {
             // The range takes in the ids between ID_FREEZE and ID_ACTIVE as well, so a new id
             // placed between them would also arrive here.
             m_state.OnWindowFreeze(command);
         }},
        {WindowStateCommands::ID_PART, WindowStateCommands::ID_PART,
         [this](int) {
             m_state.OnWindowPart();
         }},
        {WindowStateCommands::ID_3D_FIRST, WindowStateCommands::ID_3D_LAST,
         [this](int command) {
             m_state.OnWindow3DMode(command);
         }},
        {WindowEffectCommands::ID_TRANSPARENCY, WindowEffectCommands::ID_MATTING,
         [this](int command) {
             m_effects.OnWindowEffect(command);
         }},
        {WindowStackCommands::ID_TOP, WindowStackCommands::ID_CLOSE_ALL,
         [this](int command) {
             m_stack.OnWindowCommand(command);
         }},
    };
    for (const auto& range : ranges) {
        // Both ends are included; a single command is a range whose first and last are equal.
        for (int command = range.first; command <= range.last; ++command) {
            m_commands.Add(command, range.handler);
        }
    }
    m_commands.NotifyStateChanged();
}
