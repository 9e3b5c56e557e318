#include "shell/frame/CChildFrame.h"

#include <QEvent>

CChildFrame::CChildFrame(QWidget* view, QWidget* parent)
    : QMdiSubWindow(parent, Qt::FramelessWindowHint)
{
    setWidget(view);
    setAttribute(Qt::WA_DeleteOnClose, false);
    // The child frame has no system menu: nothing may restore, move or close it.
    setSystemMenu(nullptr);
}

void CChildFrame::KeepMaximised()
{
    const Qt::WindowStates state = windowState();
    if (m_maximising || ((state & Qt::WindowMaximized) && !(state & Qt::WindowMinimized))) {
        return;
    }
    m_maximising = true;
    setWindowState((state & ~Qt::WindowMinimized) | Qt::WindowMaximized);
    m_maximising = false;
}

bool CChildFrame::event(QEvent* event)
{
    if (event->type() != QEvent::StyleChange) {
        return QMdiSubWindow::event(event);
    }
    // On a new look the base window leaves the maximised state and enters it again; stepping in
    // half way would leave it at its normal size.
    m_maximising = true;
    const bool handled = QMdiSubWindow::event(event);
    m_maximising = false;
    KeepMaximised();
    return handled;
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
