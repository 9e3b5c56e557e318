/*
 * Remembers the ids the registry accepted from this owner and unregisters exactly those on
 * destruction. Both bulk forms go through the single Add, so a refused id is skipped and the rest
 * are still added.
 */
#include "core/CommandScope.h"

CommandScope::~CommandScope()
{
    for (const int command : m_commands) {
        m_registry.Unregister(command);
    }
}

bool CommandScope::Add(int command, CommandRegistry::Handler handler,
                       CommandRegistry::StateProvider state)
{
    if (!m_registry.Register(command, std::move(handler), std::move(state))) {
        return false;
    }
    // Recorded only after success; otherwise the destructor would remove another owner's handler.
    m_commands.push_back(command);
    return true;
}

void CommandScope::Add(std::initializer_list<int> commands, const CommandRegistry::Handler& handler,
                       const CommandRegistry::StateProvider& state)
{
    for (const int command : commands) {
        Add(command, handler, state);
    }
}

void CommandScope::Add(std::initializer_list<Range> ranges)
{
    for (const Range& range : ranges) {
        // Both ends count: first 10 and last 12 add 10, 11 and 12, while a first above last adds
        // nothing.
        for (int command = range.first; command <= range.last; ++command) {
            Add(command, range.handler, range.state);
        }
    }
}
