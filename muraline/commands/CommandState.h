#pragma once

#include <QString>

#include <optional>

// How the elements of a command show: enabled, checked and, when given, a caption that replaces
// the text they were created with.
struct CommandState
{
    bool enabled = true;
    bool checked = false;
    std::optional<QString> caption;

    friend bool operator==(const CommandState&, const CommandState&) = default;
};
