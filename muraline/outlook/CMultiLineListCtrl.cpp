/*
 * Shows a table whose rows belong to groups, with the rows held by a model and drawn by a delegate
 * that reads the same model. Edits go to the model, while selection changes are reduced to one
 * row, the topmost selected, which is passed to the delegate. The groups of the old and the new
 * row are then repainted, since the highlight covers more than the rows Qt itself marks as
 * changed.
 */
#include "outlook/CMultiLineListCtrl.h"

#include "outlook/MultiLineDelegate.h"
#include "outlook/MultiLineListModel.h"

#include <QHeaderView>
#include <QItemSelectionModel>

#include <algorithm>

// The delegate is built from *m_rows, so m_rows has to be declared before m_delegate in the class.
CMultiLineListCtrl::CMultiLineListCtrl(QWidget* parent)
    : QTableView(parent), m_rows(new MultiLineListModel(this)),
      m_delegate(new MultiLineDelegate(*m_rows, this))
{
    // Setting the model creates the selection model, so this has to come before the connection to
    // selectionModel() below; a later setModel would leave that connection on the old one.
    setModel(m_rows);
    setItemDelegate(m_delegate);
    setShowGrid(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Rows share one fixed height: a font 16 pixels high gives rows of 22.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    // The double-click notification comes before the activation it causes.
    connect(this, &QAbstractItemView::doubleClicked, this, [this] { m_rows->OnDoubleClick(); });
    connect(this, &QAbstractItemView::activated, this, [this](const QModelIndex& index) {
        if (m_rows->Activate(index.row())) {
            viewport()->update();
        }
    });
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CMultiLineListCtrl::SelectionChanged);
    // Removing a row above the selection moves it without a selectionChanged signal: with row 5
    // selected, removing row 2 makes it row 4, and the delegate has to learn that.
    connect(m_rows, &QAbstractItemModel::rowsRemoved, this, &CMultiLineListCtrl::SelectionChanged);
}

int CMultiLineListCtrl::InsertColumn(int column, const QString& heading, int width)
{
    const int index = m_rows->InsertColumn(column, heading);
    // The width goes to the index the model returned, which need not be the one asked for.
    setColumnWidth(index, width);
    return index;
}

int CMultiLineListCtrl::InsertItem(int row, const QString& text)
{
    return m_rows->InsertItem(row, text);
}

bool CMultiLineListCtrl::SetItemText(int row, int column, const QString& text)
{
    return m_rows->SetItemText(row, column, text);
}

int CMultiLineListCtrl::SelectedRow() const
{
    const QModelIndexList rows = selectionModel()->selectedRows();
    if (rows.isEmpty()) {
        return -1;
    }
    // selectedRows() promises no order, so the smallest is searched for: rows 7, 3 and 5 give 3.
    return std::min_element(
               rows.begin(), rows.end(),
               [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); })
        ->row();
}

void CMultiLineListCtrl::SetGridLines(bool on)
{
    m_delegate->SetGridLines(on);
    viewport()->update();
}

void CMultiLineListCtrl::SetJoinedDisplay(bool joined)
{
    m_rows->SetJoinedDisplay(joined);
    viewport()->update();
}

void CMultiLineListCtrl::SelectionChanged()
{
    const int selected = SelectedRow();
    // Extending a selection from row 3 down to row 6 keeps 3 as the topmost row, so nothing more
    // is redrawn here.
    if (selected == m_currentSelection) {
        return;
    }
    m_previousSelection = m_currentSelection;
    m_currentSelection = selected;
    // The delegate gets the new row before the repaints, which draw from it.
    m_delegate->SetSelection(selected);
    // The highlight spans whole groups: both the group left and the group entered are redrawn.
    RepaintGroup(m_previousSelection);
    RepaintGroup(m_currentSelection);
}

void CMultiLineListCtrl::RepaintGroup(int row)
{
    const int master = m_rows->MasterRow(row);
    // A negative master row means there is no group to redraw.
    if (master < 0) {
        return;
    }
    const QRect first = visualRect(m_rows->index(master, 0));
    const QRect last = visualRect(m_rows->index(m_rows->LastGroupRow(master), 0));
    // QRect::bottom() is the last pixel inside the rectangle, hence the + 1: a group from top 22
    // to bottom 87 is 66 pixels high, three rows of 22.
    viewport()->update(QRect(0, first.top(), viewport()->width(), last.bottom() - first.top() + 1));
}
