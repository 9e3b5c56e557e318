/*
 * Applies the stored colours to the label at construction and again after a setter has changed one
 * of them.
 */
#include "outlook/CColorStatic.h"

CColorStatic::CColorStatic(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    m_colours.Apply(*this);
}

void CColorStatic::SetTextColor(const QColor& colour)
{
    m_colours.SetText(colour);
    m_colours.Apply(*this);
}

void CColorStatic::SetBkColor(const QColor& colour)
{
    m_colours.SetBackground(colour);
    m_colours.Apply(*this);
}
