#include "wall/view/CMURALINEView.h"

#include <QPaintEvent>
#include <QPainter>

CMURALINEView::CMURALINEView(const ViewEnvironment& environment, QWidget* parent)
    : QWidget(parent), m_session(environment, *this, ViewWindow{this, this})
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
}

CMURALINEView::~CMURALINEView() = default;

void CMURALINEView::OnCommand(int command)
{
    m_session.OnCommand(command);
}

void CMURALINEView::RefreshWall(int width, int height)
{
    setMinimumSize(width, height);
    update();
}

void CMURALINEView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), palette().window());
}
