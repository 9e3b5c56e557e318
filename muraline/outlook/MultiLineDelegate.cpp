/*
 * Paints a cell completely by itself, without the base class: background, then box or dotted line,
 * then text, then grid. The model answers what role the row plays, while m_selection and
 * m_gridLines hold the view's side. The highlight follows m_selection and not the option's state,
 * so the rows of a group light up together.
 */
#include "outlook/MultiLineDelegate.h"

#include "outlook/MultiLineListModel.h"

#include <QPainter>

namespace {

// Shift of the text past the box. Master and continuation cells share it, so their lines start at
// the same x: 2 + 12 = 14 pixels from the left edge in column 0.
constexpr int kBoxAdvance = 12;

} // namespace

MultiLineDelegate::MultiLineDelegate(const MultiLineListModel& model, QObject* parent)
    : QStyledItemDelegate(parent), m_model(model)
{}

void MultiLineDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const
{
    const int row = index.row();
    const int column = index.column();
    const QRect rect = option.rect;
    const QPalette& palette = option.palette;
    const bool highlighted = m_model.IsHighlighted(row, m_selection);

    painter->save();
    painter->fillRect(rect, palette.color(highlighted ? QPalette::Highlight : QPalette::Base));
    painter->setPen(palette.color(highlighted ? QPalette::HighlightedText : QPalette::Text));
    // Kept because the box and the dotted lines change the painter's pen before the text is drawn.
    const QPen textPen = painter->pen();

    int x = rect.left() + (column == 0 ? 2 : 6);
    const int top = rect.top();
    QPen dotted(m_boxColour, 1, Qt::DotLine);
    if (m_model.HasBox(row, column)) {
        painter->setPen(m_boxColour);
        painter->drawRect(QRect(QPoint(x, top + 2), QPoint(x + 8, top + 10)));
        // The horizontal stroke alone is the minus of an expanded row; a collapsed row adds the
        // vertical stroke below to make a plus.
        painter->drawLine(x + 2, top + 6, x + 6, top + 6);
        if (m_model.IsExpanded(row)) {
            painter->setPen(dotted);
            // Runs at x + 4 to the row's bottom, where the line of the continuation row below
            // takes over at the same x.
            painter->drawLine(x + 4, top + 11, x + 4, rect.bottom());
        } else {
            painter->drawLine(x + 4, top + 4, x + 4, top + 8);
        }
        x += kBoxAdvance;
    } else if (m_model.ItemData(row) < 0 &&
               m_model.ItemText(m_model.MasterRow(row), column).contains(QLatin1Char('\n'))) {
        painter->setPen(dotted);
        switch (m_model.ContinuationLine(row, column)) {
        case MultiLineListModel::TreeLine::Elbow:
            painter->drawLine(x + 4, top, x + 4, top + 6);
            painter->drawLine(x + 4, top + 6, x + 8, top + 6);
            break;
        case MultiLineListModel::TreeLine::Through:
            painter->drawLine(x + 4, top, x + 4, rect.bottom());
            break;
        case MultiLineListModel::TreeLine::None:
            break;
        }
        // Applies to TreeLine::None too, so a cell past its master's last line keeps the indent of
        // the group.
        x += kBoxAdvance;
    }

    painter->setPen(textPen);
    const QRect textRect(QPoint(x, rect.top()), rect.bottomRight());
    const QString text = option.fontMetrics.elidedText(m_model.DisplayText(row, column),
                                                       Qt::ElideRight, textRect.width());
    painter->drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, text);

    if (m_gridLines) {
        painter->setPen(m_gridColour);
        if (column > 0) {
            painter->drawLine(rect.topLeft(), rect.bottomLeft());
        }
        if (m_model.HasBottomSeparator(row)) {
            painter->drawLine(rect.bottomLeft(), rect.bottomRight());
        }
    }
    painter->restore();
}
