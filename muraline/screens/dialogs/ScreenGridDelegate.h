#pragma once

#include <QStyledItemDelegate>

class ScreenGrid;

// Edits a ScreenGrid cell by its kind: digits in a line edit, a choice in a combo box; the text
// the operator commits goes to the grid, which tells its dialog.
class ScreenGridDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    // The item data roles of a cell's kind and of a choice cell's list.
    static constexpr int kKindRole = Qt::UserRole + 1;
    static constexpr int kChoicesRole = Qt::UserRole + 2;

    explicit ScreenGridDelegate(ScreenGrid& grid);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;

private:
    ScreenGrid& m_grid;
};
