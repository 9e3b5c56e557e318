#include "shell/frame/CPreeditOutlookPane.h"

#include "preedit/PreeditDrawing.h"
#include "preedit/PreeditSources.h"

#include <QPainter>
#include <QTreeWidget>

CPreeditOutlookPane::CPreeditOutlookPane(QWidget* parent)
    : QWidget(parent), m_painter(logicalDpiY())
{
    m_pane.SetLanguage(m_pane.m_language, this);
}

void CPreeditOutlookPane::paintEvent(QPaintEvent* /*event*/)
{
    const std::optional<WallDrawing> drawing =
        BuildPreeditDrawing(m_pane, size(), QPoint(), nullptr);
    QPainter painter(this);
    m_painter.Paint(painter, size(), drawing ? &*drawing : nullptr, nullptr, &m_pictures);
    // A picture that cannot be read is drawn as a placeholder: painting shows no message.
    m_pictures.EndPass();
}

void CPreeditOutlookPane::WatchSourceTree(QTreeWidget* tree)
{
    if (tree == nullptr) {
        return;
    }
    connect(tree, &QTreeWidget::itemDoubleClicked, this, [this] {
        PreeditSources::OnSourceTreeDblClk(m_pane);
        update();
    });
}
