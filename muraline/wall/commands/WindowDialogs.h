#pragma once

#include "core/DialogSeams.h"
#include "wall/commands/WindowPropertyValues.h"

#include <QString>
#include <QStringList>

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

// Runs the property dialog modally over the window's values; the operator's choice on OK, none on
// Cancel. The texts come back as typed: the caller reads them as numbers.
using PropertyDialog =
    std::function<std::optional<PropertyDialogAnswer>(const PropertyDialogInputs& inputs)>;

// Shows the information lines of the wall's windows modally in the language.
using WindowInfoDialog = std::function<void(int language, const QStringList& lines)>;

// The dialogs of the commands on the selected window, which the program hands in; a member left
// empty makes its command do nothing.
struct WindowDialogs
{
    WindowNameDialog windowName;
    EffectDialog transparency;
    EffectDialog edgeFeather;
    EffectDialog matting;
    PropertyDialog property;
    WindowInfoDialog windowInfo;

    // The names of the seams left empty, in declaration order.
    std::vector<const char*> MissingSeams() const
    {
        return UnsetSeams({{"windowName", bool(windowName)},
                           {"transparency", bool(transparency)},
                           {"edgeFeather", bool(edgeFeather)},
                           {"matting", bool(matting)},
                           {"property", bool(property)},
                           {"windowInfo", bool(windowInfo)}});
    }
};
