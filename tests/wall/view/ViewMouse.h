#pragma once

#include "wall/view/CMURALINEView.h"

#include <QApplication>
#include <QMouseEvent>

// One mouse event sent to the view as the operator's hand makes it, then the view painted, so
// that what the event changed is laid out before the test looks.
inline void SendMouse(CMURALINEView& view, QEvent::Type type, QPoint at, Qt::MouseButton button,
                      Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QMouseEvent event(type, QPointF(at), view.mapToGlobal(QPointF(at)), button, buttons, modifiers);
    QApplication::sendEvent(&view, &event);
    view.grab();
}

// A drag with the left button held, through the middle point, as a drawn band or a moved window.
inline void DragWithLeftButton(CMURALINEView& view, QPoint from, QPoint to)
{
    SendMouse(view, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    SendMouse(view, QEvent::MouseMove, (from + to) / 2, Qt::LeftButton, Qt::LeftButton);
    SendMouse(view, QEvent::MouseMove, to, Qt::LeftButton, Qt::LeftButton);
    SendMouse(view, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}
