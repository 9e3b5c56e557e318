#pragma once

#include "commands/CommandState.h"

#include <QStatusBar>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

// The status bar of the main frame: elements addressed by id, in a main area on the left and an
// extended area on the right. The link code replaces elements by removing and adding them.
class FrameStatusBar : public QStatusBar
{
    Q_OBJECT

public:
    enum class Area
    {
        Main,
        Extended,
    };

    explicit FrameStatusBar(QWidget* parent = nullptr);

    // Appends the element to its area and takes it over. label names it to assistive tools.
    void AddElement(int id, QWidget* element, Area area, const QString& label);
    // Removes and destroys the element; an unknown id is ignored.
    void RemoveElement(int id);
    // The element with that id, or null.
    QWidget* FindElement(int id) const;

    // Gives each element the state its id has now: enabled, and a caption as the text of a text
    // element. An element without a state keeps what it shows.
    void ApplyStates(const std::function<std::optional<CommandState>(int id)>& stateOf);

private:
    std::vector<std::pair<int, QWidget*>> m_elements;
};
