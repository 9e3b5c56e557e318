/*
 * Keeps a list of status bar widgets by id beside the bar's own layout, since elements are found,
 * replaced and updated by id. Adding and removing change both together, so the list never holds a
 * widget that RemoveElement has destroyed. If an id was added twice, lookup and removal take the
 * earlier one.
 */
#include "shell/frame/FrameStatusBar.h"

#include "shell/language/ControlId.h"

#include <QLabel>

#include <algorithm>

FrameStatusBar::FrameStatusBar(QWidget* parent) : QStatusBar(parent)
{
    setSizeGripEnabled(false);
}

void FrameStatusBar::AddElement(int id, QWidget* element, Area area, const QString& label)
{
    element->setObjectName(ControlId::ObjectName(id));
    element->setAccessibleName(label);
    if (area == Area::Main) {
        addWidget(element);
    } else {
        addPermanentWidget(element);
    }
    m_elements.emplace_back(id, element);
}

void FrameStatusBar::RemoveElement(int id)
{
    const auto found = std::find_if(m_elements.begin(), m_elements.end(),
                                    [id](const auto& entry) { return entry.first == id; });
    if (found == m_elements.end()) {
        return;
    }
    // The pointer is copied out first because erasing invalidates the iterator. Qt's removeWidget
    // merely takes the widget off the bar and hides it, so it still has to be deleted.
    QWidget* element = found->second;
    m_elements.erase(found);
    removeWidget(element);
    delete element;
}

QWidget* FrameStatusBar::FindElement(int id) const
{
    const auto found = std::find_if(m_elements.begin(), m_elements.end(),
                                    [id](const auto& entry) { return entry.first == id; });
    return found == m_elements.end() ? nullptr : found->second;
}

void FrameStatusBar::ApplyStates(const std::function<std::optional<CommandState>(int id)>& stateOf)
{
    for (const auto& [id, element] : m_elements) {
        const std::optional<CommandState> state = stateOf(id);
        if (!state) {
            continue;
        }
        element->setEnabled(state->enabled);
        auto* label = qobject_cast<QLabel*>(element);
        if (label != nullptr && state->caption) {
            label->setText(*state->caption);
        }
    }
}
