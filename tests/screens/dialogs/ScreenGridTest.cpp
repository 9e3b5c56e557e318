/*
 * Checks the editable screen table: how it grows, which cells can be edited, and which changes it
 * reports. Row 0 and column 0 of the table hold the headers, so screen (row, column) sits at table
 * cell (row + 1, column + 1). Editable and TypeIntoGrid take table positions, while the grid's own
 * setters and signals count screens from 0.
 */
#include "screens/dialogs/ScreenGrid.h"

#include "ScreenGridTyping.h"

#include <QComboBox>

#include <gtest/gtest.h>

namespace {

using Kind = ScreenGrid::CellKind;

bool Editable(const ScreenGrid& grid, int gridRow, int gridColumn)
{
    return grid.item(gridRow, gridColumn)->flags().testFlag(Qt::ItemIsEditable);
}

TEST(ScreenGridTest, CountsKeepTheCellsThatStayAndHeadersFollowTheirSetting)
{
    // Growing from 2 by 2 to 3 by 3 must keep old texts and give the new headers the current edit
    // setting. The corner and a screen cell with no kind given stay read-only.
    ScreenGrid grid;
    grid.SetScreenCounts(2, 2);
    grid.SetCell(1, 1, QStringLiteral("four"));
    grid.SetColumnHeader(1, QStringLiteral("800"));
    grid.SetScreenCounts(3, 3);
    EXPECT_EQ(grid.ScreenRows(), 3);
    EXPECT_EQ(grid.CellText(1, 1), QStringLiteral("four"));
    EXPECT_EQ(grid.ColumnHeader(1), QStringLiteral("800"));
    EXPECT_TRUE(Editable(grid, 0, 3));
    EXPECT_TRUE(Editable(grid, 3, 0));
    EXPECT_FALSE(Editable(grid, 0, 0));
    EXPECT_FALSE(Editable(grid, 3, 3));
    grid.SetHeadersEditable(false);
    // The added column 4 must take over the locked setting made before it existed.
    grid.SetScreenCounts(3, 4);
    EXPECT_FALSE(Editable(grid, 0, 1));
    EXPECT_FALSE(Editable(grid, 0, 4));
    // Cells beyond the grid are ignored.
    grid.SetCell(3, 0, QStringLiteral("x"));
    grid.SetColumnHeader(4, QStringLiteral("x"));
    EXPECT_EQ(grid.rowCount(), 4);
    EXPECT_EQ(grid.columnCount(), 5);
}

TEST(ScreenGridTest, EditedCellsComeOutAsSignalsAndTextsSetByTheDialogDoNot)
{
    ScreenGrid grid;
    grid.show();
    grid.SetScreenCounts(2, 2);
    grid.SetCell(0, 1, QStringLiteral("7"), Kind::Number);
    grid.SetChoiceCell(1, 0, {QStringLiteral("Port 1"), QStringLiteral("Port 2")},
                       QStringLiteral("Port 1"));
    std::vector<QString> cells; // "row,column,text"
    std::vector<QString> rows;  // "row,text"
    QObject::connect(&grid, &ScreenGrid::CellEdited, [&cells](int row, int column, QString text) {
        cells.push_back(QStringLiteral("%1,%2,%3").arg(row).arg(column).arg(text));
    });
    QObject::connect(&grid, &ScreenGrid::RowHeaderEdited, [&rows](int row, QString text) {
        rows.push_back(QStringLiteral("%1,%2").arg(row).arg(text));
    });
    grid.SetRowHeader(0, QStringLiteral("1080"));
    EXPECT_TRUE(rows.empty());

    // Table cell (1, 2) is screen (0, 1). The number editor's validator drops the letter, so 12a3
    // arrives as 123.
    TypeIntoGrid(grid, 1, 2, QStringLiteral("12a3"));
    EXPECT_EQ(cells, std::vector<QString>{QStringLiteral("0,1,123")});
    // Column 0 holds the row headers, so this edit comes out as RowHeaderEdited for row 1 and adds
    // nothing to cells.
    TypeIntoGrid(grid, 2, 0, QStringLiteral("540"));
    EXPECT_EQ(rows, std::vector<QString>{QStringLiteral("1,540")});

    grid.setCurrentCell(2, 1);
    grid.editItem(grid.item(2, 1));
    auto* combo = grid.viewport()->findChild<QComboBox*>();
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->currentText(), QStringLiteral("Port 1"));
    combo->setCurrentIndex(1);
    grid.setCurrentCell(1, 1); // leaving the cell commits the choice
    // The commit and the signal after it are queued calls, so the event loop has to turn a few
    // times before the result can be read.
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::processEvents();
    }
    ASSERT_EQ(cells.size(), 2U);
    EXPECT_EQ(cells[1], QStringLiteral("1,0,Port 2"));
    EXPECT_EQ(grid.CellText(1, 0), QStringLiteral("Port 2"));
}

} // namespace
