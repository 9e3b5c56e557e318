/*
 * Text label that keeps its two colours in one ControlColours object, which the getters read and
 * the setters change and apply to the label again.
 */
#pragma once

#include "outlook/ControlColours.h"

#include <QLabel>

// A static text with settable text and background colours.
class CColorStatic : public QLabel
{
    Q_OBJECT

public:
    explicit CColorStatic(const QString& text = QString(), QWidget* parent = nullptr);

    void SetTextColor(const QColor& colour);
    void SetBkColor(const QColor& colour);
    QColor TextColor() const { return m_colours.Text(); }
    QColor BkColor() const { return m_colours.Background(); }

private:
    ControlColours m_colours;
};
