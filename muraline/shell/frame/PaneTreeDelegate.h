#pragma once

#include <QStyledItemDelegate>

class QTreeWidget;

// Draws the rows of one of the outlook bar's trees in the colours of its rule (PaneTreeColours):
// the chosen source or mode highlighted, the source trees' cards in their colours.
class PaneTreeDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    PaneTreeDelegate(int treeId, QTreeWidget& tree);

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    int m_treeId;
    QTreeWidget& m_tree;
};
