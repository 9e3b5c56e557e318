#pragma once

#include <QColor>

class QWidget;

// The text and background colours of a coloured control, applied as the control's own style so
// that the look of the window around it does not override them.
class ControlColours
{
public:
    // Black text on the system's button-face colour.
    ControlColours();

    QColor Text() const { return m_text; }
    QColor Background() const { return m_background; }
    void SetText(const QColor& colour) { m_text = colour; }
    void SetBackground(const QColor& colour) { m_background = colour; }

    // Gives the control these colours and repaints it; extraRules are further style declarations
    // of the control (its border, for a button).
    void Apply(QWidget& control, const char* extraRules = "") const;

private:
    QColor m_text;
    QColor m_background;
};
