/*
 * Turns a pair of colours and the caller's extra declarations into a control's style sheet.
 */
#include "outlook/ControlColours.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

ControlColours::ControlColours()
    : m_text(Qt::black), m_background(QApplication::palette().color(QPalette::Button))
{}

void ControlColours::Apply(QWidget& control, const char* extraRules) const
{
    // One arg call fills all three places, so a %1 inside extraRules stays untouched.
    control.setStyleSheet(QStringLiteral("color: %1; background-color: %2; %3")
                              .arg(m_text.name(), m_background.name(), QLatin1String(extraRules)));
    control.update();
}
