#pragma once

#include <QString>

#include <functional>
#include <optional>

// What an effect dialog of a window shows and hands back: the value as the text of its edit and
// which of its two radio buttons is selected (0 the first, effect on; 1 the second, effect off).
// The transparency dialog has no radio buttons and leaves the choice as it was given.
struct EffectDialogValues
{
    QString text;
    int radio = 0;
};

// Runs an effect dialog modally in the language over the values; the values on OK, none on
// Cancel. The text comes back as typed: the caller reads it as a number and keeps it in range.
using EffectDialog =
    std::function<std::optional<EffectDialogValues>(int language, const EffectDialogValues&)>;

// Runs the window-name dialog modally in the language for the window number with its current
// name; the name on OK (possibly empty), none on Cancel.
using WindowNameDialog =
    std::function<std::optional<QString>(int language, int windowNumber, const QString& name)>;

// The dialogs of the commands on the selected window, which the program hands in; a member left
// empty makes its command do nothing.
struct WindowDialogs
{
    WindowNameDialog windowName;
    EffectDialog transparency;
    EffectDialog edgeFeather;
    EffectDialog matting;
};
