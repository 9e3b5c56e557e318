/*
 * Exercises a row model whose cells can hold several lines: a toggle inserts the extra lines as
 * rows of their own below the master row, and a second toggle takes them out again. The fixture
 * fills three rows before each test, and the tests call the model directly, without a widget.
 * Roles() reduces the model to one number per row, so a single comparison shows both the row count
 * and the grouping: a positive number is a line count, a negative one marks a continuation row.
 */
#include "outlook/MultiLineListModel.h"

#include <gtest/gtest.h>

namespace {

// A two-column list: an ordinary row, a master row of three lines, another ordinary row.
class MultiLineListModelTest : public testing::Test
{
protected:
    void SetUp() override
    {
        m_rows.InsertColumn(0, QStringLiteral("Time"));
        m_rows.InsertColumn(1, QStringLiteral("Task"));
        m_rows.InsertItem(0, QStringLiteral("08:00"));
        // Both kinds of line break in one text: the continuation rows must read "10:00" and
        // "11:00" without a stray carriage return.
        m_rows.InsertItem(1, QStringLiteral("09:00\n10:00\r\n11:00"));
        // One line fewer than column 0, so the row's count stays at the larger of the two, 3, and
        // this column runs out first.
        m_rows.SetItemText(1, 1, QStringLiteral("Open\nClose"));
        m_rows.InsertItem(2, QStringLiteral("12:00"));
    }

    std::vector<int> Roles() const
    {
        std::vector<int> roles;
        for (int row = 0; row < m_rows.ItemCount(); ++row) {
            roles.push_back(m_rows.ItemData(row));
        }
        return roles;
    }

    MultiLineListModel m_rows;
};

TEST_F(MultiLineListModelTest, RowsCountTheirLines)
{
    EXPECT_EQ(Roles(), (std::vector<int>{1, 3, 1}));
    // A shorter text never lowers the count.
    m_rows.SetItemText(1, 1, QStringLiteral("Open"));
    EXPECT_EQ(m_rows.ItemData(1), 3);
    m_rows.SetItemText(2, 1, QStringLiteral("a\nb"));
    EXPECT_EQ(m_rows.ItemData(2), 2);
}

TEST_F(MultiLineListModelTest, ExpandInsertsContinuationRowsAndCollapseRemovesThem)
{
    m_rows.Toggle(1);
    // Continuation rows are numbered downwards from -1, and the ordinary row moves from index 2 to
    // 4.
    EXPECT_EQ(Roles(), (std::vector<int>{1, 3, -1, -2, 1}));
    EXPECT_TRUE(m_rows.IsExpanded(1));
    EXPECT_EQ(m_rows.ItemText(2, 0), QStringLiteral("10:00"));
    EXPECT_EQ(m_rows.ItemText(3, 0), QStringLiteral("11:00"));
    EXPECT_EQ(m_rows.ItemText(2, 1), QStringLiteral("Close"));
    EXPECT_EQ(m_rows.ItemText(3, 1), QString());
    EXPECT_EQ(m_rows.DisplayText(1, 0), QStringLiteral("09:00"));

    m_rows.Toggle(1);
    EXPECT_EQ(Roles(), (std::vector<int>{1, 3, 1}));
    EXPECT_EQ(m_rows.ItemText(2, 0), QStringLiteral("12:00"));
}

TEST_F(MultiLineListModelTest, CollapseNeverTakesTheRowsAfterTheGroup)
{
    // The count says five lines, the cells hold three.
    m_rows.SetItemData(1, 5);
    m_rows.Toggle(1);
    // Expanding goes by the lines the cells really hold: three lines give two continuation rows,
    // although the stored count stays 5.
    EXPECT_EQ(Roles(), (std::vector<int>{1, 5, -1, -2, 1}));
    m_rows.Toggle(1);
    // Removing count - 1 = 4 rows would run past the two continuation rows and take "12:00" as
    // well.
    EXPECT_EQ(Roles(), (std::vector<int>{1, 5, 1}));
    EXPECT_EQ(m_rows.ItemText(2, 0), QStringLiteral("12:00"));
}

TEST_F(MultiLineListModelTest, ActivationTogglesOncePerDoubleClick)
{
    EXPECT_FALSE(m_rows.Activate(0)); // an ordinary row
    // Each double-click permits one activation, and the activation that toggles uses it up.
    m_rows.OnDoubleClick();
    EXPECT_TRUE(m_rows.Activate(1));
    EXPECT_EQ(m_rows.ItemCount(), 5);
    // A second activation without a double-click between is ignored.
    EXPECT_FALSE(m_rows.Activate(1));
    EXPECT_EQ(m_rows.ItemCount(), 5);
    m_rows.OnDoubleClick();
    EXPECT_TRUE(m_rows.Activate(1));
    EXPECT_EQ(m_rows.ItemCount(), 3);
}

TEST_F(MultiLineListModelTest, GroupIsHighlightedAndJoined)
{
    m_rows.Toggle(1);
    for (const int selection : {1, 2, 3}) {
        for (const int row : {1, 2, 3}) {
            EXPECT_TRUE(m_rows.IsHighlighted(row, selection)) << row << " " << selection;
        }
        EXPECT_FALSE(m_rows.IsHighlighted(0, selection));
        EXPECT_FALSE(m_rows.IsHighlighted(4, selection));
    }
    EXPECT_FALSE(m_rows.IsHighlighted(2, 4));
    EXPECT_FALSE(m_rows.IsHighlighted(1, -1));

    // Separators only between groups.
    EXPECT_TRUE(m_rows.HasBottomSeparator(0));
    EXPECT_FALSE(m_rows.HasBottomSeparator(1));
    EXPECT_FALSE(m_rows.HasBottomSeparator(2));
    EXPECT_TRUE(m_rows.HasBottomSeparator(3));
    EXPECT_TRUE(m_rows.HasBottomSeparator(4));

    EXPECT_EQ(m_rows.MasterRow(3), 1);
    EXPECT_EQ(m_rows.LastGroupRow(1), 3);
    // Column 0 has a further line below row 2, so its tree line runs on; column 1 ends there with
    // "Close", so it turns off and row 3 draws none.
    EXPECT_EQ(m_rows.ContinuationLine(2, 0), MultiLineListModel::TreeLine::Through);
    EXPECT_EQ(m_rows.ContinuationLine(3, 0), MultiLineListModel::TreeLine::Elbow);
    EXPECT_EQ(m_rows.ContinuationLine(2, 1), MultiLineListModel::TreeLine::Elbow);
    EXPECT_EQ(m_rows.ContinuationLine(3, 1), MultiLineListModel::TreeLine::None);
}

TEST_F(MultiLineListModelTest, JoinedDisplayShowsEveryLineWhileCollapsed)
{
    m_rows.SetJoinedDisplay(true);
    EXPECT_EQ(m_rows.DisplayText(1, 0), QStringLiteral("09:00 | 10:00 | 11:00"));
    EXPECT_EQ(m_rows.DisplayText(1, 1), QStringLiteral("Open | Close"));
    m_rows.Toggle(1);
    EXPECT_EQ(m_rows.DisplayText(1, 0), QStringLiteral("09:00"));
}

TEST(MultiLineListModelLines, FirstLineStopsAtFeedThenReturn)
{
    EXPECT_EQ(MultiLineListModel::FirstLine(QStringLiteral("a\r\nb")), QStringLiteral("a"));
    // Cutting at the feed leaves "a\rb"; the return before it then cuts that to "a".
    EXPECT_EQ(MultiLineListModel::FirstLine(QStringLiteral("a\rb\nc")), QStringLiteral("a"));
    EXPECT_EQ(MultiLineListModel::FirstLine(QStringLiteral("abc")), QStringLiteral("abc"));
    // The closing feed opens an empty third line.
    EXPECT_EQ(MultiLineListModel::LineCount(QStringLiteral("a\nb\n")), 3);
}

} // namespace
