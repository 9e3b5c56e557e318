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

// A state whose caption comes from a caption table: an empty text (a table not filled yet) leaves
// the elements the text they have.
inline CommandState CaptionedState(const QString& caption, bool enabled = true,
                                   bool checked = false)
{
    return {enabled, checked, caption.isEmpty() ? std::nullopt : std::optional(caption)};
}
