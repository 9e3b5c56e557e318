#include "screens/dialogs/ScreenGroupPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The port column edits through a list of the present ports; the item holds the port number.
class PortDelegate : public QStyledItemDelegate
{
public:
    PortDelegate(std::vector<int> ports, QObject* parent)
        : QStyledItemDelegate(parent), m_ports(std::move(ports))
    {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex&) const override
    {
        auto* list = new QComboBox(parent);
        for (int port : m_ports) {
            list->addItem(QStringLiteral("Port %1").arg(port), port);
        }
        return list;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        auto* list = static_cast<QComboBox*>(editor);
        list->setCurrentIndex(list->findData(index.data(Qt::UserRole)));
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override
    {
        auto* list = static_cast<QComboBox*>(editor);
        if (list->currentIndex() >= 0) {
            model->setData(index, list->currentData(), Qt::UserRole);
            model->setData(index, list->currentText(), Qt::DisplayRole);
        }
    }

private:
    std::vector<int> m_ports;
};

constexpr int kMostGrid = 16; // rows or columns of one group

} // namespace

ScreenGroupPage::ScreenGroupPage(ModelCode modelCode, const GroupPage& page,
                                 const std::vector<int>& ports, QWidget* parent)
    : QWidget(parent), m_page(page), m_ports(ports)
{
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    m_rows = new QSpinBox;
    m_columns = new QSpinBox;
    for (QSpinBox* spin : {m_rows, m_columns}) {
        spin->setRange(1, kMostGrid);
    }
    m_rows->setValue(std::clamp(page.rows, 1, kMostGrid));
    m_columns->setValue(std::clamp(page.columns, 1, kMostGrid));
    form->addRow(QStringLiteral("Rows:"), m_rows);
    form->addRow(QStringLiteral("Columns:"), m_columns);
    const bool timingModel = modelCode >= 106 && modelCode <= 109;
    m_lcdMode = new QCheckBox(QStringLiteral("LCD mode"));
    m_lcdMode->setChecked(page.lcdMode);
    m_refresh = new QComboBox;
    m_refresh->addItems({QStringLiteral("60HZ"), QStringLiteral("50HZ")});
    m_refresh->setCurrentIndex(page.refreshIndex == 1 ? 1 : 0);
    if (timingModel) {
        form->addRow(m_lcdMode);
        form->addRow(QStringLiteral("Refresh:"), m_refresh);
    } else {
        m_lcdMode->hide();
        m_refresh->hide();
    }
    layout->addLayout(form);
    m_grid = new QTableWidget(0, 3);
    m_grid->setHorizontalHeaderLabels(
        {QStringLiteral("Width"), QStringLiteral("Height"), QStringLiteral("Port")});
    m_grid->horizontalHeader()->setStretchLastSection(true);
    m_grid->setItemDelegateForColumn(kPortColumn, new PortDelegate(ports, m_grid));
    layout->addWidget(m_grid);
    m_page.rows = m_rows->value();
    m_page.columns = m_columns->value();
    Refresh();
    const auto regrid = [this] {
        m_page = Page();
        m_page.rows = m_rows->value();
        m_page.columns = m_columns->value();
        Refresh();
    };
    connect(m_rows, &QSpinBox::valueChanged, this, regrid);
    connect(m_columns, &QSpinBox::valueChanged, this, regrid);
}

GroupPage ScreenGroupPage::Page() const
{
    GroupPage page = m_page;
    for (int cell = 0; cell < m_grid->rowCount() && cell < GroupPage::kCells; ++cell) {
        const auto at = static_cast<std::size_t>(cell);
        page.cellWidthTexts[at] = m_grid->item(cell, kWidthColumn)->text();
        page.cellHeightTexts[at] = m_grid->item(cell, kHeightColumn)->text();
        page.ports[at] = m_grid->item(cell, kPortColumn)->data(Qt::UserRole).toInt();
    }
    page.lcdMode = m_lcdMode->isChecked();
    page.refreshIndex = m_refresh->currentIndex();
    return page;
}

void ScreenGroupPage::SetPorts(const std::array<int, GroupPage::kCells>& ports)
{
    m_page = Page();
    m_page.ports = ports;
    Refresh();
}

void ScreenGroupPage::Refresh()
{
    const QSignalBlocker blocker(m_grid);
    const int cells = m_page.CellCount();
    m_grid->setRowCount(cells);
    for (int cell = 0; cell < cells; ++cell) {
        const auto at = static_cast<std::size_t>(cell);
        m_grid->setItem(cell, kWidthColumn, new QTableWidgetItem(m_page.cellWidthTexts[at]));
        m_grid->setItem(cell, kHeightColumn, new QTableWidgetItem(m_page.cellHeightTexts[at]));
        auto* port = new QTableWidgetItem(QStringLiteral("Port %1").arg(m_page.ports[at]));
        port->setData(Qt::UserRole, m_page.ports[at]);
        m_grid->setItem(cell, kPortColumn, port);
    }
}
