#pragma once

#include <QTableView>

class MultiLineDelegate;
class MultiLineListModel;

// A report list whose cells may hold several lines. A row with several lines shows its first
// line and a plus box; a double-click expands it into continuation rows showing the other lines,
// joined to it by dotted lines and highlighted as one group; another double-click collapses it.
class CMultiLineListCtrl : public QTableView
{
    Q_OBJECT

public:
    explicit CMultiLineListCtrl(QWidget* parent = nullptr);

    MultiLineListModel& Rows() const { return *m_rows; }

    int InsertColumn(int column, const QString& heading, int width = 100);
    int InsertItem(int row, const QString& text);
    bool SetItemText(int row, int column, const QString& text);

    // The first selected row, -1 when none.
    int SelectedRow() const;

    void SetGridLines(bool on);
    void SetJoinedDisplay(bool joined);

private:
    void SelectionChanged();
    void RepaintGroup(int row);

    MultiLineListModel* m_rows;
    MultiLineDelegate* m_delegate;
    int m_previousSelection = -1;
    int m_currentSelection = -1;
};
