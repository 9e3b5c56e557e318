/*
 * Hosts a view in a frameless MDI child that returns to maximised whenever it is shown or its
 * window state changes.
 */
#include "CChildFrame.h"

#include <QEvent>

CChildFrame::CChildFrame(QWidget* view, QWidget* parent)
    : QMdiSubWindow(parent, Qt::FramelessWindowHint)
{
    setWidget(view);
    // Closing then only hides the frame and keeps its view.
    setAttribute(Qt::WA_DeleteOnClose, false);
}

void CChildFrame::KeepMaximised()
{
    const Qt::WindowStates state = windowState();
    if (m_maximising || ((state & Qt::WindowMaximized) && !(state & Qt::WindowMinimized))) {
        return;
    }
    // setWindowState can re-enter here through changeEvent; the flag stops that.
    m_maximising = true;
    setWindowState((state & ~Qt::WindowMinimized) | Qt::WindowMaximized);
    m_maximising = false;
}

void CChildFrame::changeEvent(QEvent* event)
{
    QMdiSubWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
        KeepMaximised();
    }
}

void CChildFrame::showEvent(QShowEvent* event)
{
    QMdiSubWindow::showEvent(event);
    KeepMaximised();
}
