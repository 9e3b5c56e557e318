/*
 * Shows screens in a table whose first row and column are headers, so a screen's grid position is
 * one higher than its data position. Style stores each cell's kind in its item, where the delegate
 * finds it to choose an editor. A finished edit comes back from the delegate through Edited, which
 * queues Tell to raise the signal for that cell. The setters bypass this path, so they raise no
 * edit signal.
 */
#include "screens/dialogs/ScreenGrid.h"

#include "screens/dialogs/ScreenGridDelegate.h"

#include <QHeaderView>

#include <algorithm>

namespace {

const QColor kScreenBackground(255, 255, 224);
const QColor kEditableBackground(Qt::white);

} // namespace

ScreenGrid::ScreenGrid(QWidget* parent) : QTableWidget(1, 1, parent)
{
    // setItemDelegate takes no ownership; the delegate is freed because its constructor makes it a
    // child of this grid.
    setItemDelegate(new ScreenGridDelegate(*this));
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    QFont grid = font();
    grid.setFamilies({QStringLiteral("Microsoft YaHei"), QStringLiteral("WenQuanYi Zen Hei")});
    grid.setPixelSize(12);
    grid.setWeight(QFont::Normal);
    setFont(grid);
    // The corner is styled here because SetScreenCounts styles only cells beyond the old counts,
    // and the corner is within them from the start.
    Style(Item(0, 0), CellKind::ReadOnly, true);
    ApplySizes();
}

void ScreenGrid::SetScreenCounts(int rows, int columns)
{
    // The old counts are read before the resize, as the loop below tells new cells by them.
    const int oldRows = rowCount();
    const int oldColumns = columnCount();
    // A negative count is taken as 0, which leaves just the header cells.
    setRowCount(std::max(rows, 0) + 1);
    setColumnCount(std::max(columns, 0) + 1);
    for (int gridRow = 0; gridRow < rowCount(); ++gridRow) {
        for (int gridColumn = 0; gridColumn < columnCount(); ++gridColumn) {
            // Going from one screen to two side by side turns a 2 x 2 grid into 2 x 3: only (0, 2)
            // and (1, 2) are styled, and the others keep their text and kind.
            if (gridRow >= oldRows || gridColumn >= oldColumns) {
                const bool header = gridRow == 0 || gridColumn == 0;
                const bool corner = gridRow == 0 && gridColumn == 0;
                Style(Item(gridRow, gridColumn),
                      header && !corner && m_headersEditable ? CellKind::Number
                                                             : CellKind::ReadOnly,
                      header);
            }
        }
    }
    ApplySizes();
}

void ScreenGrid::SetHeadersEditable(bool editable)
{
    m_headersEditable = editable;
    const CellKind kind = editable ? CellKind::Number : CellKind::ReadOnly;
    // Both loops start at 1, so the corner stays read-only.
    for (int gridColumn = 1; gridColumn < columnCount(); ++gridColumn) {
        Style(Item(0, gridColumn), kind, true);
    }
    for (int gridRow = 1; gridRow < rowCount(); ++gridRow) {
        Style(Item(gridRow, 0), kind, true);
    }
}

void ScreenGrid::SetColumnHeader(int column, const QString& text)
{
    // A header outside the present counts is dropped, so SetScreenCounts has to come before the
    // texts.
    if (column >= 0 && column + 1 < columnCount()) {
        Item(0, column + 1)->setText(text);
    }
}

void ScreenGrid::SetRowHeader(int row, const QString& text)
{
    if (row >= 0 && row + 1 < rowCount()) {
        Item(row + 1, 0)->setText(text);
    }
}

QString ScreenGrid::ColumnHeader(int column) const
{
    // item() gives null outside the table as well as for a cell without an item; both read as
    // empty text.
    const QTableWidgetItem* cell = item(0, column + 1);
    return cell != nullptr ? cell->text() : QString();
}

QString ScreenGrid::RowHeader(int row) const
{
    const QTableWidgetItem* cell = item(row + 1, 0);
    return cell != nullptr ? cell->text() : QString();
}

void ScreenGrid::SetCell(int row, int column, const QString& text, CellKind kind)
{
    if (row < 0 || column < 0 || row + 1 >= rowCount() || column + 1 >= columnCount()) {
        return;
    }
    QTableWidgetItem* cell = Item(row + 1, column + 1);
    Style(cell, kind, false);
    cell->setText(text);
}

void ScreenGrid::SetChoiceCell(int row, int column, const QStringList& choices, const QString& text)
{
    SetCell(row, column, text, CellKind::Choice);
    // SetCell ignores a position outside the grid without saying so, so the range is tested again
    // before the list is stored.
    if (row >= 0 && column >= 0 && row + 1 < rowCount() && column + 1 < columnCount()) {
        // The list travels with the item; the delegate reads it from there when an editor opens.
        Item(row + 1, column + 1)->setData(ScreenGridDelegate::kChoicesRole, choices);
    }
}

QString ScreenGrid::CellText(int row, int column) const
{
    const QTableWidgetItem* cell = item(row + 1, column + 1);
    return cell != nullptr ? cell->text() : QString();
}

void ScreenGrid::SetCellSizes(int headerHeight, int rowHeight, int headerWidth, int columnWidth)
{
    m_headerHeight = headerHeight;
    m_rowHeight = rowHeight;
    m_headerWidth = headerWidth;
    m_columnWidth = columnWidth;
    ApplySizes();
}

// The queued call holds its own copy of text, since the delegate's string is gone by the time it
// runs. With this as the context object, the call is dropped if the grid is destroyed first.
void ScreenGrid::Edited(int gridRow, int gridColumn, const QString& text)
{
    // Told after the editor has closed: the dialog may answer with a message box.
    QMetaObject::invokeMethod(
        this, [this, gridRow, gridColumn, text] { Tell(gridRow, gridColumn, text); },
        Qt::QueuedConnection);
}

void ScreenGrid::Tell(int gridRow, int gridColumn, const QString& text)
{
    // Grid positions become data positions here: (0, 3) reports column 2, and (2, 1) reports the
    // screen in row 1, column 0. The corner matches no branch and raises nothing.
    if (gridRow == 0 && gridColumn > 0) {
        emit ColumnHeaderEdited(gridColumn - 1, text);
    } else if (gridColumn == 0 && gridRow > 0) {
        emit RowHeaderEdited(gridRow - 1, text);
    } else if (gridRow > 0 && gridColumn > 0) {
        emit CellEdited(gridRow - 1, gridColumn - 1, text);
    }
}

QTableWidgetItem* ScreenGrid::Item(int gridRow, int gridColumn)
{
    QTableWidgetItem* cell = item(gridRow, gridColumn);
    if (cell == nullptr) {
        cell = new QTableWidgetItem;
        // The table owns the item from here on, so callers must not delete it.
        setItem(gridRow, gridColumn, cell);
    }
    return cell;
}

void ScreenGrid::Style(QTableWidgetItem* item, CellKind kind, bool header)
{
    item->setData(ScreenGridDelegate::kKindRole, static_cast<int>(kind));
    // The flags are built from scratch, so a cell turned back to read-only loses ItemIsEditable
    // and the view no longer opens an editor on it.
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (kind != CellKind::ReadOnly) {
        flags |= Qt::ItemIsEditable;
    }
    item->setFlags(flags);
    item->setTextAlignment(Qt::AlignCenter);
    if (kind != CellKind::ReadOnly) {
        item->setBackground(kEditableBackground);
    } else {
        item->setBackground(header ? palette().button() : QBrush(kScreenBackground));
    }
}

void ScreenGrid::ApplySizes()
{
    for (int gridRow = 0; gridRow < rowCount(); ++gridRow) {
        // Sizes belong to rows and columns, not items, so this runs again whenever the counts
        // change and new ones appear.
        setRowHeight(gridRow, gridRow == 0 ? m_headerHeight : m_rowHeight);
    }
    for (int gridColumn = 0; gridColumn < columnCount(); ++gridColumn) {
        setColumnWidth(gridColumn, gridColumn == 0 ? m_headerWidth : m_columnWidth);
    }
}
