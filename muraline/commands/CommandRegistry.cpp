/*
 * Keeps the handler and optional state provider of each command id in one map that every method
 * works on. Dispatch runs a handler and then announces that states may have changed; State asks
 * the provider afresh at each call, and nothing is cached.
 */
#include "commands/CommandRegistry.h"

#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(lcCommands, "muraline.commands")

} // namespace

CommandRegistry::CommandRegistry(QObject* parent) : QObject(parent)
{}

bool CommandRegistry::Register(int command, Handler handler, StateProvider state)
{
    if (!handler) {
        qCWarning(lcCommands) << "command" << command << "refused: no handler";
        return false;
    }
    // try_emplace inserts only when the id is absent, so a single lookup both tests and adds, and
    // an existing entry is left untouched.
    if (!m_entries.try_emplace(command, Entry{std::move(handler), std::move(state)}).second) {
        qCWarning(lcCommands) << "command" << command << "refused: it has a handler already";
        return false;
    }
    return true;
}

void CommandRegistry::Unregister(int command)
{
    m_entries.erase(command);
}

bool CommandRegistry::IsRegistered(int command) const
{
    return m_entries.contains(command);
}

bool CommandRegistry::Dispatch(int command)
{
    const auto found = m_entries.find(command);
    if (found == m_entries.end()) {
        qCInfo(lcCommands) << "command" << command << "unhandled";
        return false;
    }
    // A copy: the handler may unregister its own command, or register others, while it runs.
    const Handler handler = found->second.handler;
    handler(command);
    // Emitted after the handler, so that listeners who ask for states see what it left behind. The
    // entry found above may be gone by now and must not be used here.
    emit StateChanged();
    return true;
}

std::optional<CommandState> CommandRegistry::State(int command) const
{
    const auto found = m_entries.find(command);
    if (found == m_entries.end()) {
        return CommandState{false, false, std::nullopt};
    }
    if (!found->second.state) {
        return std::nullopt;
    }
    return found->second.state(command);
}

void CommandRegistry::NotifyStateChanged()
{
    emit StateChanged();
}
