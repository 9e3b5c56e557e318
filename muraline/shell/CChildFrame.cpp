#include "CChildFrame.h"

#include <QEvent>

CChildFrame::CChildFrame(QWidget* view, QWidget* parent)
    : QMdiSubWindow(parent, Qt::FramelessWindowHint)
{
    setWidget(view);
    setAttribute(Qt::WA_DeleteOnClose, false);
}

void CChildFrame::changeEvent(QEvent* event)
{
    QMdiSubWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && !isMaximized()) {
        showMaximized();
    }
}

void CChildFrame::showEvent(QShowEvent* event)
{
    QMdiSubWindow::showEvent(event);
    if (!isMaximized()) {
        showMaximized();
    }
}
