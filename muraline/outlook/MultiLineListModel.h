#pragma once

#include <QAbstractTableModel>
#include <QStringList>

#include <vector>

// The rows of a list whose cells may hold several lines (separated by line feeds), with each
// row's role as its item data:
//   1      an ordinary row, every cell one line;
//   n >= 2 a master row whose longest cell has n lines; expanded while continuation rows follow;
//   -k     continuation row k of an expanded group, showing line k + 1 of each cell of the master
//          row k rows above;
//   0      a row just inserted for a group and not numbered yet.
// Expanding a master row inserts its continuation rows below it; collapsing removes them.
class MultiLineListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    // The role under which data() gives a row's item data.
    static constexpr int kItemDataRole = Qt::UserRole;

    // How a continuation row's cell connects to its master row's cell.
    enum class TreeLine
    {
        None,    // the master cell has one line, or this row lies past its lines
        Through, // a line down through the whole row: more lines follow
        Elbow,   // down to the middle, then right: the master cell's last line
    };

    explicit MultiLineListModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // Inserts a column before column (appends when out of range); returns its index.
    int InsertColumn(int column, const QString& heading);
    // Inserts a row before row (appends when out of range) with the first cell's text; its item
    // data becomes the text's line count. Returns the row's index.
    int InsertItem(int row, const QString& text);
    // Sets a cell's text and raises the row's item data to the text's line count when that is
    // larger. False for a cell out of range.
    bool SetItemText(int row, int column, const QString& text);
    bool DeleteItem(int row);
    void DeleteAllItems();

    int ItemCount() const { return int(m_rows.size()); }
    QString ItemText(int row, int column) const;
    // A row's role; 0 for a row out of range.
    int ItemData(int row) const;
    void SetItemData(int row, int data);

    // An activation of the row (double-click or Enter): toggles it, unless a previous
    // activation has not yet been followed by a double-click notification, or the row is an
    // ordinary row. True when the row was toggled.
    bool Activate(int row);
    // The double-click notification, which comes before the activation it causes.
    void OnDoubleClick() { m_activationLocked = false; }

    // Expands a collapsed master row or collapses an expanded one.
    void Toggle(int row);

    // A master row with continuation rows right after it.
    bool IsExpanded(int row) const;
    // The master row of a group row (the row itself for rows that are not continuations); -1 when
    // a continuation row's master lies outside the list.
    int MasterRow(int row) const;
    // The last row of the group that row belongs to.
    int LastGroupRow(int row) const;
    // Whether the row is drawn highlighted while `selection` is the selected row: the selected row
    // itself and every row of the expanded group that holds it.
    bool IsHighlighted(int row, int selection) const;
    // Whether a separator runs along the row's bottom: not between the rows of a group.
    bool HasBottomSeparator(int row) const;
    // Whether the cell shows a plus or minus box: a master row whose cell holds a line feed.
    bool HasBox(int row, int column) const;
    TreeLine ContinuationLine(int row, int column) const;
    // The text a cell shows: a master cell its first line, or with joined display on and the
    // group collapsed all its lines joined by " | "; other cells their text.
    QString DisplayText(int row, int column) const;

    void SetJoinedDisplay(bool joined);
    bool JoinedDisplay() const { return m_joinedDisplay; }

    // 1 plus the number of line feeds.
    static int LineCount(const QString& text);
    // The text up to the first line feed, then up to the first carriage return.
    static QString FirstLine(const QString& text);

private:
    struct Row
    {
        QStringList cells;
        int data;
    };

    void InsertEmptyRow(int row);
    void RemoveRow(int row);
    void CellChanged(int row, int column);

    std::vector<Row> m_rows;
    QStringList m_headings;
    bool m_activationLocked = false;
    bool m_busy = false;
    bool m_joinedDisplay = false;
};
