/*
 * Push button that keeps its two colours in one ControlColours object: the getters read from it,
 * and the setters change it and apply it again.
 */
#pragma once

#include "outlook/ControlColours.h"

#include <QPushButton>

// A push button with settable text and background colours.
class CColorButton : public QPushButton
{
    Q_OBJECT

public:
    explicit CColorButton(const QString& text = QString(), QWidget* parent = nullptr);

    void SetTextColor(const QColor& colour);
    void SetBkColor(const QColor& colour);
    QColor TextColor() const { return m_colours.Text(); }
    QColor BkColor() const { return m_colours.Background(); }

private:
    ControlColours m_colours;
};
