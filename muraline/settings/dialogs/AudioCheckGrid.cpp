/*
 * Builds a fixed table in which some cells carry a check state, and keeps at most one tick in each
 * row. Whether a cell has a check box is stored in the cell itself: its check-state data is valid
 * only if the constructor set one. Clicking, filling and reading all test that, so plain cells are
 * passed over.
 */
#include "settings/dialogs/AudioCheckGrid.h"

#include <QDialogButtonBox>
#include <QHeaderView>

namespace {

constexpr int kRowHeight = 30;
constexpr int kColumnWidth = 80;
const QColor kCellBackground(255, 255, 224);

} // namespace

AudioCheckGrid::AudioCheckGrid(const QStringList& rows, const QStringList& columns,
                               std::function<bool(int row, int column)> isCheckCell,
                               QWidget* parent)
    : QTableWidget(int(rows.size()), int(columns.size()), parent)
{
    setVerticalHeaderLabels(rows);
    setHorizontalHeaderLabels(columns);
    verticalHeader()->setDefaultSectionSize(kRowHeight);
    horizontalHeader()->setDefaultSectionSize(kColumnWidth);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setFocusPolicy(Qt::NoFocus);
    // The whole grid shows, without scrolling.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    for (int row = 0; row < rowCount(); ++row) {
        for (int column = 0; column < columnCount(); ++column) {
            auto* cell = new QTableWidgetItem;
            cell->setTextAlignment(Qt::AlignCenter);
            cell->setBackground(kCellBackground);
            // The grid ticks on a click itself, so that a row keeps one tick.
            cell->setFlags(Qt::ItemIsEnabled);
            // The predicate counts from 1, the table from 0. A cell that gets no state here stays
            // without a check box for the grid's lifetime.
            if (isCheckCell(row + 1, column + 1)) {
                cell->setCheckState(Qt::Unchecked);
            }
            setItem(row, column, cell);
        }
    }
    connect(this, &QTableWidget::cellClicked, this,
            [this](int row, int column) { ClickCell(row, column); });
}

// Clicks on cells without a check box are ignored and leave the row's tick in place.
void AudioCheckGrid::ClickCell(int tableRow, int tableColumn)
{
    QTableWidgetItem* clicked = item(tableRow, tableColumn);
    if (clicked == nullptr || !clicked->data(Qt::CheckStateRole).isValid()) {
        return;
    }
    // Read before the loop, because the loop overwrites the clicked cell too. If it was ticked,
    // the whole row ends up clear.
    const bool tick = clicked->checkState() != Qt::Checked;
    for (int column = 0; column < columnCount(); ++column) {
        QTableWidgetItem* cell = item(tableRow, column);
        if (cell->data(Qt::CheckStateRole).isValid()) {
            cell->setCheckState(tick && column == tableColumn ? Qt::Checked : Qt::Unchecked);
        }
    }
}

// Replaces the ticks of the whole grid: rows beyond the end of the list count as 0 and are
// cleared, and surplus values are ignored.
void AudioCheckGrid::SetValues(const std::vector<int>& values)
{
    for (int row = 0; row < rowCount(); ++row) {
        const int value = row < int(values.size()) ? values[std::size_t(row)] : 0;
        for (int column = 0; column < columnCount(); ++column) {
            QTableWidgetItem* cell = item(row, column);
            if (cell->data(Qt::CheckStateRole).isValid()) {
                // Value 3 ticks the cell at table column 2; 0 matches no column, so the row stays
                // empty.
                cell->setCheckState(column + 1 == value ? Qt::Checked : Qt::Unchecked);
            }
        }
    }
}

// Returns one entry per row, in row order, so a list read here can be given back to SetValues.
std::vector<int> AudioCheckGrid::Values() const
{
    std::vector<int> values;
    for (int row = 0; row < rowCount(); ++row) {
        int value = 0;
        // The search stops at the first tick, as a non-zero value ends the loop.
        for (int column = 0; column < columnCount() && value == 0; ++column) {
            const QTableWidgetItem* cell = item(row, column);
            if (cell->data(Qt::CheckStateRole).isValid() && cell->checkState() == Qt::Checked) {
                value = column + 1;
            }
        }
        values.push_back(value);
    }
    return values;
}
