/*
 * Keeps a table cell's port number in item data under kPortRole and shows it as text, editing it
 * through a drop-down list. The view has createEditor build the list and setEditorData select the
 * cell's port. A pick then goes through CommitAndClose to setModelData, which writes the text and
 * the number together so that they agree.
 */
#include "screens/dialogs/PortCellDelegate.h"

#include <QComboBox>
#include <QTableWidgetItem>

PortCellDelegate::PortCellDelegate(std::vector<int> ports, QObject* parent)
    : QStyledItemDelegate(parent), m_ports(std::move(ports))
{}

QString PortCellDelegate::PortText(int port)
{
    return QStringLiteral("Port %1").arg(port);
}

QTableWidgetItem* PortCellDelegate::MakeItem(int port)
{
    auto* item = new QTableWidgetItem(PortText(port));
    item->setData(kPortRole, port);
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}

QWidget* PortCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                        const QModelIndex&) const
{
    auto* list = new QComboBox(parent);
    for (const int port : m_ports) {
        list->addItem(PortText(port), port);
    }
    // A pick is the end of the edit, as in a drop-down cell: the grid takes it at once.
    connect(list, &QComboBox::activated, this, &PortCellDelegate::CommitAndClose);
    return list;
}

void PortCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* list = static_cast<QComboBox*>(editor);
    list->setPlaceholderText(index.data(Qt::DisplayRole).toString());
    // findData gives -1 for a port that is not offered; no entry is then current, the placeholder
    // shows the cell's text, and setModelData writes nothing.
    list->setCurrentIndex(list->findData(index.data(kPortRole)));
}

void PortCellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                    const QModelIndex& index) const
{
    const auto* list = static_cast<QComboBox*>(editor);
    if (list->currentIndex() < 0) {
        return;
    }
    const int port = list->currentData().toInt();
    model->setData(index, PortText(port), Qt::DisplayRole);
    model->setData(index, port, kPortRole);
}

void PortCellDelegate::CommitAndClose()
{
    auto* list = qobject_cast<QWidget*>(sender());
    // Commit comes before close: the view answers commitData by calling setModelData on this
    // editor, and closing gives the editor up.
    emit commitData(list);
    emit closeEditor(list);
}
