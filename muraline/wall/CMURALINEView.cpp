/*
 * Has Qt fill the background and accepts focus by Tab or click.
 */
#include "CMURALINEView.h"

CMURALINEView::CMURALINEView(QWidget* parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);
}
