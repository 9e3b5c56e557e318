#pragma once

#include <QStyledItemDelegate>

#include <vector>

class QTableWidgetItem;

// The cells of a screen-to-port grid: each shows "Port %d" of its screen's port (item data
// kPortRole) and edits it in a drop-down list of the offered ports. A cell whose port is not
// offered shows it until the operator picks another.
class PortCellDelegate : public QStyledItemDelegate
{
public:
    static constexpr int kPortRole = Qt::UserRole;

    // ports: the ports the lists offer, in the order shown.
    explicit PortCellDelegate(std::vector<int> ports, QObject* parent = nullptr);

    // A cell's item showing port.
    static QTableWidgetItem* MakeItem(int port);
    static QString PortText(int port);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;

private:
    void CommitAndClose();

    std::vector<int> m_ports;
};
