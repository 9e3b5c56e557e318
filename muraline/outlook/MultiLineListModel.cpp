/*
 * Keeps masters and continuation rows in one flat vector and works out from the item data of a row
 * and its neighbours whether it is expanded, highlighted, boxed or separated. Activate decides
 * whether a request reaches Toggle, which copies the lines of the master's cells into rows below
 * it or removes those rows again. The master keeps its full text throughout, so collapsing has
 * nothing to write back. InsertEmptyRow and RemoveRow wrap changes to the vector in the
 * notifications that attached views rely on.
 */
#include "outlook/MultiLineListModel.h"

#include <QScopedValueRollback>

#include <algorithm>

MultiLineListModel::MultiLineListModel(QObject* parent) : QAbstractTableModel(parent)
{}

int MultiLineListModel::rowCount(const QModelIndex& parent) const
{
    // A table has no child rows, so a valid parent yields 0, as Qt expects of flat models.
    return parent.isValid() ? 0 : ItemCount();
}

int MultiLineListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_headings.size());
}

QVariant MultiLineListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= ItemCount()) {
        return {};
    }
    switch (role) {
    case Qt::DisplayRole:
        return DisplayText(index.row(), index.column());
    case Qt::EditRole:
        // The edit role gives the full text with its line feeds, the display role only what the
        // cell shows.
        return ItemText(index.row(), index.column());
    case kItemDataRole:
        return ItemData(index.row());
    default:
        return {};
    }
}

QVariant MultiLineListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole) {
        return m_headings.value(section);
    }
    return {};
}

int MultiLineListModel::InsertColumn(int column, const QString& heading)
{
    if (column < 0 || column > columnCount()) {
        column = columnCount();
    }
    beginInsertColumns(QModelIndex(), column, column);
    m_headings.insert(column, heading);
    // Existing rows get an empty cell at the same place, which keeps one cell per heading;
    // SetItemText indexes the cells relying on that.
    for (Row& row : m_rows) {
        row.cells.insert(column, QString());
    }
    endInsertColumns();
    return column;
}

int MultiLineListModel::InsertItem(int row, const QString& text)
{
    if (row < 0 || row > ItemCount()) {
        row = ItemCount();
    }
    InsertEmptyRow(row);
    if (!m_busy) {
        m_rows[std::size_t(row)].data = LineCount(text);
    }
    if (columnCount() > 0) {
        m_rows[std::size_t(row)].cells[0] = text;
        CellChanged(row, 0);
    }
    return row;
}

bool MultiLineListModel::SetItemText(int row, int column, const QString& text)
{
    if (row < 0 || row >= ItemCount() || column < 0 || column >= columnCount()) {
        return false;
    }
    Row& target = m_rows[std::size_t(row)];
    target.cells[column] = text;
    // The longest cell sets the count: after a three-line text, a two-line text in another column
    // leaves it at 3. While Toggle fills continuation rows, their data must not become a line
    // count.
    if (!m_busy) {
        target.data = std::max(target.data, LineCount(text));
    }
    CellChanged(row, column);
    return true;
}

bool MultiLineListModel::DeleteItem(int row)
{
    if (row < 0 || row >= ItemCount()) {
        return false;
    }
    RemoveRow(row);
    return true;
}

void MultiLineListModel::DeleteAllItems()
{
    beginResetModel();
    m_rows.clear();
    endResetModel();
}

QString MultiLineListModel::ItemText(int row, int column) const
{
    if (row < 0 || row >= ItemCount()) {
        return {};
    }
    return m_rows[std::size_t(row)].cells.value(column);
}

int MultiLineListModel::ItemData(int row) const
{
    return row >= 0 && row < ItemCount() ? m_rows[std::size_t(row)].data : 0;
}

void MultiLineListModel::SetItemData(int row, int data)
{
    if (row >= 0 && row < ItemCount()) {
        m_rows[std::size_t(row)].data = data;
        emit dataChanged(index(row, 0), index(row, std::max(0, columnCount() - 1)));
    }
}

bool MultiLineListModel::Activate(int row)
{
    // An ordinary row returns before the lock is set, so it does not use up the pending
    // double-click.
    if (m_activationLocked || ItemData(row) == 1) {
        return false;
    }
    m_activationLocked = true;
    Toggle(row);
    return true;
}

void MultiLineListModel::Toggle(int row)
{
    const int lines = ItemData(row);
    if (row < 0 || row >= ItemCount() || lines <= 0) {
        return;
    }
    // Restored on every way out, including the return after expanding.
    const QScopedValueRollback<bool> busy(m_busy, true);
    if (!IsExpanded(row)) {
        int inserted = 0;
        // Rows are created by the first column that needs them and reused by later ones. With
        // "a\nb\nc" and "x\ny" in a master of 3 lines, column 0 inserts rows for "b" (-1) and "c"
        // (-2); column 1 puts "y" into the first of them and stops at k = 2, as no line feed is
        // left.
        for (int column = 0; column < columnCount(); ++column) {
            QString rest = ItemText(row, column);
            for (int k = 1; k < lines; ++k) {
                const qsizetype feed = rest.indexOf(QLatin1Char('\n'));
                if (feed < 0) {
                    break;
                }
                rest = rest.mid(feed + 1);
                if (k > inserted) {
                    InsertEmptyRow(row + k);
                    inserted = k;
                }
                SetItemText(row + k, column, FirstLine(rest));
                m_rows[std::size_t(row + k)].data = -k;
            }
        }
        return;
    }
    // Only the continuation rows go: a count that overstates the lines never takes the rows
    // that follow the group with it.
    for (int k = 1; k < lines && ItemData(row + 1) < 0; ++k) {
        RemoveRow(row + 1);
    }
}

bool MultiLineListModel::IsExpanded(int row) const
{
    // The count alone does not tell: a collapsed master also has 2 or more, so the next row must
    // be a continuation.
    return ItemData(row) > 1 && row + 1 < ItemCount() && ItemData(row + 1) < 0;
}

int MultiLineListModel::MasterRow(int row) const
{
    const int data = ItemData(row);
    if (data >= 0) {
        return row;
    }
    // The number is an offset, not a row index, so inserting rows above a group needs no
    // renumbering. Row 7 with -2 has its master at 5.
    const int master = row + data;
    return master >= 0 && master < ItemCount() ? master : -1;
}

int MultiLineListModel::LastGroupRow(int row) const
{
    int last = std::max(row, MasterRow(row));
    while (last + 1 < ItemCount() && ItemData(last + 1) < 0) {
        ++last;
    }
    return last;
}

bool MultiLineListModel::IsHighlighted(int row, int selection) const
{
    if (selection < 0) {
        return false;
    }
    if (row == selection) {
        return true;
    }
    const int data = ItemData(row);
    // A group covers the master and the data - 1 rows after it. With a master of 3 lines at row 5
    // and row 6 selected, rows 5 to 7 are highlighted.
    if (IsExpanded(row)) {
        return selection > row && selection < row + data;
    }
    if (data < 0) {
        const int master = row + data;
        return master >= 0 && master < ItemCount() && selection >= master &&
               selection < master + ItemData(master);
    }
    return false;
}

bool MultiLineListModel::HasBottomSeparator(int row) const
{
    // With the data 3, -1, -2, 1 the first two rows have no separator; the third has one because
    // an ordinary row follows.
    return ItemData(row) == 1 || row + 1 >= ItemCount() || ItemData(row + 1) > 0;
}

bool MultiLineListModel::HasBox(int row, int column) const
{
    return ItemData(row) >= 2 && ItemText(row, column).contains(QLatin1Char('\n'));
}

MultiLineListModel::TreeLine MultiLineListModel::ContinuationLine(int row, int column) const
{
    const int k = -ItemData(row);
    const int master = MasterRow(row);
    if (k <= 0 || master < 0) {
        return TreeLine::None;
    }
    const QString masterText = ItemText(master, column);
    if (!masterText.contains(QLatin1Char('\n'))) {
        return TreeLine::None;
    }
    // Counts the lines of this column's cell, which may be fewer than the group's. A two-line cell
    // in a group of 3 gives Elbow for k = 1 and None for k = 2.
    const int lines = LineCount(masterText);
    if (k >= lines) {
        return TreeLine::None;
    }
    return k == lines - 1 ? TreeLine::Elbow : TreeLine::Through;
}

QString MultiLineListModel::DisplayText(int row, int column) const
{
    const QString text = ItemText(row, column);
    if (!HasBox(row, column)) {
        return text;
    }
    if (m_joinedDisplay && !IsExpanded(row)) {
        QString joined = text;
        // The pair goes first; otherwise its carriage return would be left in front of the " | ".
        joined.replace(QLatin1String("\r\n"), QLatin1String(" | "));
        joined.replace(QLatin1Char('\n'), QLatin1String(" | "));
        return joined;
    }
    return FirstLine(text);
}

void MultiLineListModel::SetJoinedDisplay(bool joined)
{
    m_joinedDisplay = joined;
    if (ItemCount() > 0) {
        emit dataChanged(index(0, 0), index(ItemCount() - 1, std::max(0, columnCount() - 1)));
    }
}

int MultiLineListModel::LineCount(const QString& text)
{
    return 1 + int(text.count(QLatin1Char('\n')));
}

QString MultiLineListModel::FirstLine(const QString& text)
{
    // Without a line feed indexOf gives -1, and left(-1) returns the whole text.
    QString line = text.left(text.indexOf(QLatin1Char('\n')));
    const qsizetype carriage = line.indexOf(QLatin1Char('\r'));
    return carriage >= 0 ? line.left(carriage) : line;
}

void MultiLineListModel::InsertEmptyRow(int row)
{
    beginInsertRows(QModelIndex(), row, row);
    QStringList cells;
    for (int c = 0; c < columnCount(); ++c) {
        cells << QString();
    }
    // Starts at 0, which counts neither as a continuation nor as a master until the caller sets
    // the role.
    m_rows.insert(m_rows.begin() + row, Row{cells, 0});
    endInsertRows();
}

void MultiLineListModel::RemoveRow(int row)
{
    beginRemoveRows(QModelIndex(), row, row);
    m_rows.erase(m_rows.begin() + row);
    endRemoveRows();
}

void MultiLineListModel::CellChanged(int row, int column)
{
    const QModelIndex cell = index(row, column);
    emit dataChanged(cell, cell);
}
