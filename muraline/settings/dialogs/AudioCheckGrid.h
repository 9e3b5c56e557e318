#pragma once

#include <QTableWidget>

#include <functional>
#include <vector>

// The check-cell grid of the audio dialogs: one row per video source, one column per audio
// choice, at most one tick per row. A click on a check cell ticks it and clears the rest of its
// row; a click on a ticked cell clears it. A row's value is the column (from 1) of its tick, 0
// for none.
class AudioCheckGrid : public QTableWidget
{
    Q_OBJECT

public:
    // isCheckCell(row, column), both from 1, says which cells hold a check box.
    AudioCheckGrid(const QStringList& rows, const QStringList& columns,
                   std::function<bool(int row, int column)> isCheckCell, QWidget* parent = nullptr);

    // Ticks in every row the column of its value; a value that names no check cell ticks nothing.
    void SetValues(const std::vector<int>& values);
    std::vector<int> Values() const;

    // The click of the operator on a cell (rows and columns from 0, as the table counts them).
    void ClickCell(int tableRow, int tableColumn);
};
