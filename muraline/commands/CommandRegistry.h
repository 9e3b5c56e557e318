#pragma once

#include "commands/CommandState.h"

#include <QObject>

#include <functional>
#include <map>
#include <optional>

// Every command of the ribbon, the menus and the panes: per id the handler that runs it and,
// optionally, the state its elements show. Each part registers its own commands when it starts
// and removes them before it goes. Qt has no idle update, so the registry says when states may
// have changed (StateChanged): after every command it ran, and whenever a part calls
// NotifyStateChanged for a change that came without a command (a link that came up or died, a
// language switch). UI thread only.
class CommandRegistry : public QObject
{
    Q_OBJECT

public:
    // Runs the command; it gets the id, so that one handler may serve several.
    using Handler = std::function<void(int command)>;
    // The state of the command's elements now.
    using StateProvider = std::function<CommandState(int command)>;

    explicit CommandRegistry(QObject* parent = nullptr);

    // False (and logged) when the id already has a handler or the handler is empty; the first
    // registration stays.
    bool Register(int command, Handler handler, StateProvider state = {});
    // Forgets the command's handler and state; an unknown id is ignored.
    void Unregister(int command);
    bool IsRegistered(int command) const;

    // Runs the command's handler and then emits StateChanged. A command without a handler does
    // nothing and is reported as unhandled: false, and logged.
    bool Dispatch(int command);

    // The state of the command's elements, or nothing when the command has no state provider
    // (its elements are enabled and keep their check and text). A command nobody registered is
    // disabled: an element that does nothing when chosen must not look as if it would.
    std::optional<CommandState> State(int command) const;

    void NotifyStateChanged();

signals:
    void StateChanged();

private:
    struct Entry
    {
        Handler handler;
        StateProvider state;
    };

    std::map<int, Entry> m_entries;
};
