/*
 * Prepares a table without headers and gives its cells one common size. Prepare must run before
 * FitCells, which reads the row and column counts back from the grid.
 */
#include "screens/dialogs/PortMapGrid.h"

#include "screens/rules/SixPortMap.h"

#include <QHeaderView>
#include <QTableWidget>

namespace PortMapGrid {

void Prepare(QTableWidget& grid, int rows, int columns)
{
    QFont font(QStringLiteral("微软雅黑"));
    font.setPixelSize(12);
    grid.setFont(font);
    grid.setRowCount(rows);
    grid.setColumnCount(columns);
    grid.horizontalHeader()->hide();
    grid.verticalHeader()->hide();
}

void FitCells(QTableWidget& grid, QSize startCell)
{
    // The viewport leaves out the frame, so the size is worked out from the area cells can really
    // fill.
    const QSize cell = SixPortMap::CellSize(grid.viewport()->size(), grid.rowCount(),
                                            grid.columnCount(), startCell);
    for (int row = 0; row < grid.rowCount(); ++row) {
        grid.setRowHeight(row, cell.height());
    }
    for (int column = 0; column < grid.columnCount(); ++column) {
        grid.setColumnWidth(column, cell.width());
    }
}

} // namespace PortMapGrid
