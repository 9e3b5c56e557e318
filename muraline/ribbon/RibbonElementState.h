#pragma once

#include "commands/CommandState.h"

#include <functional>
#include <optional>

class QWidget;

// What the ribbon asks when it refreshes: the state of the elements with that command, or nothing
// for a command that runs without telling a state (its elements are enabled and keep their check
// and text). The ribbon knows the state value only, not who keeps it.
using RibbonStateQuery = std::function<std::optional<CommandState>(int command)>;

// Applies the state of command to element (a button, check box or combo box) and, for a button
// with a menu, the states of its items' commands to the items. True when a text changed, so that
// the panel's width may have.
bool ApplyRibbonState(QWidget& element, int command, const RibbonStateQuery& query);
