#include "outlook/CColorButton.h"

namespace {

// A coloured button keeps a frame and room around its text, which a style background removes.
constexpr const char* kButtonRules = "border: 1px solid palette(mid); padding: 3px 8px;";

} // namespace

CColorButton::CColorButton(const QString& text, QWidget* parent) : QPushButton(text, parent)
{
    m_colours.Apply(*this, kButtonRules);
}

void CColorButton::SetTextColor(const QColor& colour)
{
    m_colours.SetText(colour);
    m_colours.Apply(*this, kButtonRules);
}

void CColorButton::SetBkColor(const QColor& colour)
{
    m_colours.SetBackground(colour);
    m_colours.Apply(*this, kButtonRules);
}
