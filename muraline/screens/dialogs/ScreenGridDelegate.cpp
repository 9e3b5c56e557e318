/*
 * Provides the in-place editors of the screen grid, chosen by the kind stored in each item. The
 * view calls createEditor, then setEditorData to load the cell's text, and setModelData on commit.
 * That last step writes the text to the model and passes it to the grid, which raises the signals.
 */
#include "screens/dialogs/ScreenGridDelegate.h"

#include "screens/dialogs/ScreenGrid.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace {

using Kind = ScreenGrid::CellKind;

// A screen size has at most five digits; anything longer is no size the devices know.
constexpr int kMostDigits = 5;

Kind KindOf(const QModelIndex& index)
{
    // An item without the role reads as 0, which is ReadOnly, the first enumerator.
    return static_cast<Kind>(index.data(ScreenGridDelegate::kKindRole).toInt());
}

} // namespace

ScreenGridDelegate::ScreenGridDelegate(ScreenGrid& grid) : QStyledItemDelegate(&grid), m_grid(grid)
{}

QWidget* ScreenGridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                          const QModelIndex& index) const
{
    switch (KindOf(index)) {
    case Kind::Number: {
        auto* edit = new QLineEdit(parent);
        // With the lower bound 0 the field may be emptied and committed empty; a sixth digit is
        // refused as it is typed.
        edit->setValidator(new QRegularExpressionValidator(
            QRegularExpression(QStringLiteral("\\d{0,%1}").arg(kMostDigits)), edit));
        edit->setAlignment(Qt::AlignCenter);
        return edit;
    }
    case Kind::Choice: {
        auto* combo = new QComboBox(parent);
        combo->addItems(index.data(kChoicesRole).toStringList());
        return combo;
    }
    case Kind::ReadOnly:
        break;
    }
    return QStyledItemDelegate::createEditor(parent, option, index);
}

void ScreenGridDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    const QString text = index.data(Qt::DisplayRole).toString();
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        // A text missing from the list gives -1, which leaves no entry current.
        combo->setCurrentIndex(combo->findText(text));
    } else if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
        edit->setText(text);
        edit->selectAll();
    }
}

void ScreenGridDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                      const QModelIndex& index) const
{
    QString text;
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        text = combo->currentText();
    } else if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
        text = edit->text();
    } else {
        return;
    }
    // The model is written before the grid is told, so a slot reading the cell finds the new text.
    model->setData(index, text, Qt::DisplayRole);
    m_grid.Edited(index.row(), index.column(), text);
}
