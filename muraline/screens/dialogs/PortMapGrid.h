#pragma once

#include <QSize>

class QTableWidget;

// The grid of the port-map dialogs: one cell per screen of the wall, no header row or column.
namespace PortMapGrid {

// Sets grid up for rows x columns screens in the dialogs' font.
void Prepare(QTableWidget& grid, int rows, int columns);

// Sizes the cells to the grid's client area from startCell (SixPortMap::CellSize).
void FitCells(QTableWidget& grid, QSize startCell);

} // namespace PortMapGrid
