#pragma once

#include <QString>

#include <functional>
#include <optional>

class QWidget;

// How the ribbon's elements with one command show: enabled, checked and, when given, a caption
// that replaces their text.
struct RibbonElementState
{
    bool enabled = true;
    bool checked = false;
    std::optional<QString> caption;
};

// What the ribbon asks when it refreshes: the state of the elements with that command, or nothing
// to leave them as they are.
using RibbonStateQuery = std::function<std::optional<RibbonElementState>(int command)>;

// Applies the state of command to element (a button, check box or combo box) and, for a button
// with a menu, the states of its items' commands to the items. True when a text changed, so that
// the panel's width may have.
bool ApplyRibbonState(QWidget& element, int command, const RibbonStateQuery& query);
