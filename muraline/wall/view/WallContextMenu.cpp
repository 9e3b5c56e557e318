/*
 * Turns the menu model into Qt menu entries in the model's order, calling itself for each
 * sub-menu, and ties each item to the command registry.
 */
#include "wall/view/WallContextMenu.h"

#include "commands/CommandRegistry.h"

#include <QAction>
#include <QMenu>

void FillWallContextMenu(QMenu& popup, const std::vector<WallMenuEntry>& entries,
                         CommandRegistry& commands)
{
    for (const WallMenuEntry& entry : entries) {
        switch (entry.type) {
        case WallMenuEntry::Type::Separator:
            popup.addSeparator();
            break;
        case WallMenuEntry::Type::Popup: {
            QMenu* sub = popup.addMenu(entry.caption);
            sub->setEnabled(entry.enabled);
            FillWallContextMenu(*sub, entry.children, commands);
            break;
        }
        case WallMenuEntry::Type::Item: {
            QAction* action = popup.addAction(entry.caption);
            action->setData(entry.command);
            // Only a checked entry is made checkable; an unchecked one is a plain item.
            action->setCheckable(entry.checked);
            action->setChecked(entry.checked);
            // The registry is asked once, while filling, so a handler registered later does not
            // enable the item.
            action->setEnabled(entry.enabled && commands.IsRegistered(entry.command));
            const int command = entry.command;
            // The command is copied, so the entries need not outlive this call; the registry is
            // held by reference and must outlive the popup.
            QObject::connect(action, &QAction::triggered, &popup,
                             [&commands, command] { commands.Dispatch(command); });
            break;
        }
        }
    }
}
