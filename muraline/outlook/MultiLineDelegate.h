#pragma once

#include <QColor>
#include <QStyledItemDelegate>

class MultiLineListModel;

// Draws the cells of a multi-line list: the group highlight, the plus and minus boxes of master
// rows, the dotted lines to the continuation rows and the grid lines that leave the rows of a
// group joined.
class MultiLineDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    MultiLineDelegate(const MultiLineListModel& model, QObject* parent = nullptr);

    // The selected row whose group is highlighted; -1 for none.
    void SetSelection(int row) { m_selection = row; }
    void SetGridLines(bool on) { m_gridLines = on; }
    bool GridLines() const { return m_gridLines; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    const MultiLineListModel& m_model;
    int m_selection = -1;
    bool m_gridLines = true;
    QColor m_boxColour{0xB4, 0xB4, 0xB4};
    QColor m_gridColour{0xEC, 0xE9, 0xD8};
};
