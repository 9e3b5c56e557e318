/*
 * Carries command states over to a ribbon element and then to the items of its menu, asking the
 * query once for each command. Buttons and menu actions share one template because the setters it
 * calls have the same names in both.
 */
#include "ribbon/RibbonElementState.h"

#include "ribbon/RibbonButton.h"

#include <QAction>
#include <QMenu>

namespace {

// Elements and menu items are only made checkable once a state checks them, so that a plain
// button does not latch when clicked.
template <typename Element>
bool ApplyTo(Element& element, const CommandState& state)
{
    element.setEnabled(state.enabled);
    if (state.checked) {
        element.setCheckable(true);
    }
    // An unchecked state leaves an element that was never checkable plain; one made checkable
    // earlier stays so and is just unchecked.
    element.setChecked(state.checked);
    if (!state.caption || element.text() == *state.caption) {
        return false;
    }
    element.setText(*state.caption);
    return true;
}

} // namespace

bool ApplyRibbonState(QWidget& element, int command, const RibbonStateQuery& query)
{
    bool textChanged = false;
    if (const std::optional<CommandState> state = query(command)) {
        if (auto* button = qobject_cast<QAbstractButton*>(&element)) {
            textChanged = ApplyTo(*button, *state);
        } else {
            // An element that is no button, such as a combo box, takes only the enabled flag.
            element.setEnabled(state->enabled);
        }
    } else {
        element.setEnabled(true);
    }
    const auto* ribbonButton = qobject_cast<RibbonButton*>(&element);
    if (ribbonButton == nullptr || ribbonButton->Menu() == nullptr) {
        return textChanged;
    }
    for (QAction* item : ribbonButton->Menu()->actions()) {
        if (item->isSeparator()) {
            continue;
        }
        if (const std::optional<CommandState> state = query(item->data().toInt())) {
            // The result is dropped because an item's text does not change the button's own.
            ApplyTo(*item, *state);
        } else {
            item->setEnabled(true);
        }
    }
    return textChanged;
}
