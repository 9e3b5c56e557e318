/*
 * Adds icon buttons to a pane of pictures by painting the icon into a pixmap first and handing
 * that to the base class.
 */
#include "outlook/CButtonBCGPOutlookBarPane.h"

#include <QPainter>
#include <QScrollBar>

CButtonBCGPOutlookBarPane::CButtonBCGPOutlookBarPane(QWidget* parent) : OutlookBarPane(parent)
{}

bool CButtonBCGPOutlookBarPane::AddButton(const QIcon& icon, const QString& label, int command,
                                          const QSize& iconSize)
{
    QPixmap picture(iconSize);
    // A new pixmap has undefined contents, so it is filled even when the pane has no valid
    // background colour.
    picture.fill(BackgroundColour().isValid() ? BackgroundColour() : QColor(Qt::transparent));
    {
        QPainter painter(&picture);
        icon.paint(&painter, picture.rect());
    }
    OutlookBarPane::AddButton(AddImage(picture), label, command);
    return true;
}

void CButtonBCGPOutlookBarPane::RemoveAllButtons()
{
    OutlookBarPane::RemoveAllButtons();
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
    AdjustLayout();
    viewport()->update();
}
