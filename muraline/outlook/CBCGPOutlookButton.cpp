/*
 * Builds a flat tool button from a picture, a label and a command number; it stretches across the
 * available width and keeps a fixed height.
 */
#include "outlook/CBCGPOutlookButton.h"

CBCGPOutlookButton::CBCGPOutlookButton(int command, const QString& label, const QPixmap& image,
                                       QWidget* parent)
    : QToolButton(parent), m_command(command)
{
    SetLabel(label);
    setIcon(QIcon(image));
    if (!image.isNull()) {
        // The size is in logical pixels: a 64-pixel picture with pixel ratio 2 shows at 32.
        setIconSize(image.deviceIndependentSize().toSize());
    }
    setAutoRaise(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    ShowTextLabel(true);
}

void CBCGPOutlookButton::SetLabel(const QString& label)
{
    setText(label);
    setToolTip(label);
}

void CBCGPOutlookButton::ShowTextLabel(bool show)
{
    setToolButtonStyle(show ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonIconOnly);
}
