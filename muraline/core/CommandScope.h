#pragma once

#include "commands/CommandRegistry.h"

#include <vector>

// The commands one owner registers, for as long as the owner lives: each Add registers an id with
// its handler and state, and the destructor takes every id it added out of the registry again, so
// that no handler outlives the object it calls. An id that another owner holds already stays with
// that owner (Add returns false and the registry logs it). UI thread only.
class CommandScope
{
public:
    // The registry must outlive the scope.
    explicit CommandScope(CommandRegistry& registry) : m_registry(registry) {}
    ~CommandScope();

    CommandScope(const CommandScope&) = delete;
    CommandScope& operator=(const CommandScope&) = delete;

    bool Add(int command, CommandRegistry::Handler handler,
             CommandRegistry::StateProvider state = {});
    // The same handler and state for each id of commands.
    void Add(std::initializer_list<int> commands, const CommandRegistry::Handler& handler,
             const CommandRegistry::StateProvider& state = {});

    // Ids first to last with one handler and state.
    struct Range
    {
        int first;
        int last;
        CommandRegistry::Handler handler;
        CommandRegistry::StateProvider state;
    };
    // Every id of every range.
    void Add(std::initializer_list<Range> ranges);

    // Tells the ribbon that the states of the commands may have changed.
    void NotifyStateChanged() { m_registry.NotifyStateChanged(); }
    CommandRegistry& Registry() const { return m_registry; }
    // The ids this scope holds, in the order they were added.
    const std::vector<int>& Commands() const { return m_commands; }

private:
    CommandRegistry& m_registry;
    std::vector<int> m_commands;
};
