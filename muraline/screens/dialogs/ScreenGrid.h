#pragma once

#include <QStringList>
#include <QTableWidget>

// The grid of screens that the screen dialogs share: grid row 0 and grid column 0 are headers
// (the width of each column, the height of each row), every other cell is one screen. A cell is
// read-only with the fixed look, a number edited in place (digits only) or a choice from a list;
// the header cells are numbers unless SetHeadersEditable(false) makes them read-only. Edits the
// operator finishes come out as signals, queued after the editor closed; texts set by the
// dialog raise none.
class ScreenGrid : public QTableWidget
{
    Q_OBJECT

public:
    enum class CellKind
    {
        ReadOnly,
        Number,
        Choice
    };

    explicit ScreenGrid(QWidget* parent = nullptr);

    // rows x columns screens: rows + 1 grid rows and columns + 1 grid columns. Cells that stay
    // keep their text; new ones start empty and read-only.
    void SetScreenCounts(int rows, int columns);
    int ScreenRows() const { return rowCount() - 1; }
    int ScreenColumns() const { return columnCount() - 1; }

    // Header cells editable as numbers (white), or read-only with the fixed look.
    void SetHeadersEditable(bool editable);
    void SetColumnHeader(int column, const QString& text);
    void SetRowHeader(int row, const QString& text);
    QString ColumnHeader(int column) const;
    QString RowHeader(int row) const;

    // The screen cell in data row row and data column column.
    void SetCell(int row, int column, const QString& text, CellKind kind = CellKind::ReadOnly);
    // A choice cell: the list to choose from and the chosen text.
    void SetChoiceCell(int row, int column, const QStringList& choices, const QString& text);
    QString CellText(int row, int column) const;

    // Shows a screen form whole: its counts, header texts and cell texts (cells filled from
    // cellFormat), with the drawing held back until it is done. Form has Rows(), Columns(),
    // ColumnHeader(column), RowHeader(row) and CellText(format, row, column).
    template <class Form>
    void ShowForm(const Form& form, const QString& cellFormat)
    {
        setUpdatesEnabled(false);
        SetScreenCounts(form.Rows(), form.Columns());
        for (int column = 0; column < form.Columns(); ++column) {
            SetColumnHeader(column, form.ColumnHeader(column));
        }
        for (int row = 0; row < form.Rows(); ++row) {
            SetRowHeader(row, form.RowHeader(row));
            for (int column = 0; column < form.Columns(); ++column) {
                SetCell(row, column, form.CellText(cellFormat, row, column));
            }
        }
        setUpdatesEnabled(true);
    }

    // Heights of the header row and the screen rows, widths of the header column and the
    // screen columns.
    void SetCellSizes(int headerHeight, int rowHeight, int headerWidth, int columnWidth);

signals:
    void ColumnHeaderEdited(int column, const QString& text);
    void RowHeaderEdited(int row, const QString& text);
    void CellEdited(int row, int column, const QString& text);

private:
    friend class ScreenGridDelegate;
    // The delegate stored text the operator finished in grid cell (gridRow, gridColumn).
    void Edited(int gridRow, int gridColumn, const QString& text);
    void Tell(int gridRow, int gridColumn, const QString& text);
    QTableWidgetItem* Item(int gridRow, int gridColumn);
    void Style(QTableWidgetItem* item, CellKind kind, bool header);
    void ApplySizes();

    bool m_headersEditable = true;
    int m_headerHeight = 25;
    int m_rowHeight = 150;
    int m_headerWidth = 64;
    int m_columnWidth = 130;
};
