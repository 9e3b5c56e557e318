/*
 * Drives the loop and group editors as a user would, by selecting rows, setting values and
 * clicking buttons found by control id, and then compares the lists shown with the steps given
 * back. Each dialog is filled from an input struct when it is built and takes its texts from a
 * language file that the fixture writes beforehand. The tests also cover when OK refuses to close
 * and which stored steps are dropped on opening.
 */
#include "TestDataFolder.h"
#include "wall/dialogs/CLoopConfigDlg.h"
#include "wall/dialogs/CSGroupConfigDlg.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimeEdit>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

class TourConfigDlgTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // Each section holds only a title and one control text, so the other controls have to fall
        // back on their built-in texts.
        folder.Write(QStringLiteral("Languages/English.ini"),
                     "[IDD413]\nTitle=Loop Config\n1298=Add >>\n"
                     "[IDD415]\nTitle=Group Config\n1306=Group:\n");
    }

    // Five modes, of which four are saved, and one step: mode 1 for 30 seconds. No mayApply is
    // set, so a test that needs the link check adds its own.
    static LayoutLoopEditorInput LoopInput()
    {
        LayoutLoopEditorInput input;
        input.name = QStringLiteral("Layout Loop 2");
        input.userModes = {"Lobby", "Hall", "Stage", "Night", "Test"};
        for (const int mode : {0, 2, 3, 4}) {
            input.savedFlags[std::size_t(mode)] = 1;
        }
        // Hall is no longer saved; its step still shows.
        input.steps = {{1, 0, 0, 0, 30}};
        return input;
    }

    static QStringList Texts(const QTreeWidget& list, int column)
    {
        QStringList texts;
        for (int row = 0; row < list.topLevelItemCount(); ++row) {
            texts.push_back(list.topLevelItem(row)->text(column));
        }
        return texts;
    }

    // Replaces the selection with the given rows, counted from 0. The rows must exist, because the
    // item is used without a check. The order of the numbers does not matter to the editors, which
    // work in list order.
    static void Select(QTreeWidget& list, std::initializer_list<int> rows)
    {
        list.clearSelection();
        for (const int row : rows) {
            list.topLevelItem(row)->setSelected(true);
        }
    }

    // Runs the button's handler before returning, so the result can be checked at once. Qt ignores
    // the click if the button is disabled.
    static void Click(const IdDialog& dialog, int id) { dialog.Control<QPushButton>(id)->click(); }

    TestDataFolder folder;
};

} // namespace

TEST_F(TourConfigDlgTest, TheLoopEditorAddsEditsAndDeletesRowsAndGivesTheStepsBack)
{
    CLoopConfigDlg dialog(LoopInput());
    EXPECT_EQ(dialog.windowTitle(), QLatin1String("Loop Config"));
    EXPECT_EQ(dialog.Control<QPushButton>(CLoopConfigDlg::IDC_ADD)->text(),
              QLatin1String("Add >>"));
    // A text the language file lacks keeps the built-in one.
    EXPECT_EQ(dialog.Control<QLabel>(CLoopConfigDlg::IDC_NAME_LABEL)->text(),
              QString::fromUtf8("Loop Name："));
    auto& modes = *dialog.Control<QTreeWidget>(CLoopConfigDlg::IDC_MODES);
    auto& loop = *dialog.Control<QTreeWidget>(CLoopConfigDlg::IDC_LOOP);
    EXPECT_EQ(Texts(modes, 0), (QStringList{"Lobby", "Stage", "Night", "Test"}));
    EXPECT_EQ(Texts(loop, 0), QStringList{"Hall"});
    EXPECT_EQ(Texts(loop, 1), QStringList{"0,00:00:30"});
    EXPECT_EQ(dialog.Control<QLineEdit>(CLoopConfigDlg::IDC_NAME)->text(),
              QLatin1String("Layout Loop 2"));

    // Three modes with the initial duration, twice.
    Select(modes, {3, 0, 1});
    Click(dialog, CLoopConfigDlg::IDC_ADD);
    // Nothing is selected again in between, so this also shows that adding keeps the selection.
    Click(dialog, CLoopConfigDlg::IDC_ADD);
    EXPECT_EQ(Texts(loop, 0),
              (QStringList{"Hall", "Lobby", "Stage", "Test", "Lobby", "Stage", "Test"}));
    // Skips Hall, whose 30 seconds came from the input; the six added rows carry the initial five
    // minutes.
    EXPECT_EQ(Texts(loop, 1).mid(1), QStringList(6, QStringLiteral("0,00:05:00")));

    // Rows 2 and 3 get a new time; rows 5 and 6 go.
    dialog.Control<QSpinBox>(CLoopConfigDlg::IDC_DURATION_DAYS)->setValue(1);
    dialog.Control<QTimeEdit>(CLoopConfigDlg::IDC_DURATION_TIME)->setTime(QTime(2, 3, 4));
    Select(loop, {1, 2});
    Click(dialog, CLoopConfigDlg::IDC_EDIT);
    // These are Lobby and Stage of the second round, so the Test of each round remains.
    Select(loop, {4, 5});
    Click(dialog, CLoopConfigDlg::IDC_DELETE);
    EXPECT_EQ(Texts(loop, 0), (QStringList{"Hall", "Lobby", "Stage", "Test", "Test"}));
    EXPECT_EQ(Texts(loop, 1),
              (QStringList{"0,00:00:30", "1,02:03:04", "1,02:03:04", "0,00:05:00", "0,00:05:00"}));

    // Closes even though the input has no mayApply to ask.
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    ASSERT_EQ(dialog.Steps().size(), 5u);
    const LayoutModeInfo& second = dialog.Steps()[1];
    // The new time comes back split into its parts: mode 0 for 1 day, 2 hours, 3 minutes and 4
    // seconds.
    EXPECT_EQ((std::array{second.mode, second.days, second.hours, second.minutes, second.seconds}),
              (std::array{0, 1, 2, 3, 4}));
    EXPECT_EQ(dialog.Steps()[0].mode, 1);
    // The step holds the mode number 4, not row 3, where Test stood in the list.
    EXPECT_EQ(dialog.Steps()[4].mode, 4);
}

TEST_F(TourConfigDlgTest, OkStaysOpenWithoutANameOrAStepOrWhileTheLinkIsDown)
{
    // Each row changes one condition against the first, which is the only one that closes.
    const struct
    {
        const char* name;
        bool clearName;
        bool clearSteps;
        bool linkOpen;
        bool closes;
    } rows[] = {
        {"WholeTour", false, false, true, true},
        {"NameCleared", true, false, true, false},
        {"NoStep", false, true, true, false},
        {"LinkDown", false, false, false, false},
    };
    for (const auto& row : rows) {
        LayoutLoopEditorInput input = LoopInput();
        int asked = 0;
        // Captures the counter and the row by reference; both outlive the dialog, which is created
        // later in the same pass.
        input.mayApply = [&] {
            ++asked;
            return row.linkOpen;
        };
        CLoopConfigDlg dialog(input);
        // Shows the dialog without blocking the test, so that its visibility after OK tells
        // whether it closed.
        dialog.open();
        if (row.clearName) {
            dialog.Control<QLineEdit>(CLoopConfigDlg::IDC_NAME)->clear();
        }
        if (row.clearSteps) {
            // The input has this one step only, so deleting it empties the tour.
            Select(*dialog.Control<QTreeWidget>(CLoopConfigDlg::IDC_LOOP), {0});
            Click(dialog, CLoopConfigDlg::IDC_DELETE);
        }
        Click(dialog, CLoopConfigDlg::IDOK);
        EXPECT_EQ(dialog.isVisible(), !row.closes) << row.name;
        EXPECT_EQ(dialog.result(), row.closes ? QDialog::Accepted : QDialog::Rejected) << row.name;
        // The link is asked about a whole tour only.
        EXPECT_EQ(asked, row.clearName || row.clearSteps ? 0 : 1) << row.name;
        dialog.reject();
    }
}

TEST_F(TourConfigDlgTest, TheGroupEditorDropsStepsOfUnknownSourcesAndKeepsCards)
{
    SourceGroupEditorInput input;
    input.sources = {{0, 0, "In1"}, {0, 1, "In2"}, {3, 0, "Cam"}};
    // The first step matches In2, source 1 with card 0 and input 1. The second names source 7
    // where only three exist, so it is dropped.
    input.steps = {{1, 0, 1, 0, 0, 0, 10}, {7, 5, 5, 0, 0, 0, 10}};
    CSGroupConfigDlg dialog(input);
    EXPECT_EQ(dialog.windowTitle(), QLatin1String("Group Config"));
    EXPECT_EQ(dialog.Control<QLabel>(CSGroupConfigDlg::IDC_NAME_LABEL)->text(),
              QLatin1String("Group:"));
    // Without a name from the opener the group is called "SGroup".
    EXPECT_EQ(dialog.Name(), QLatin1String("SGroup"));
    auto& sources = *dialog.Control<QTreeWidget>(CSGroupConfigDlg::IDC_SOURCES);
    auto& group = *dialog.Control<QTreeWidget>(CSGroupConfigDlg::IDC_GROUP);
    EXPECT_EQ(Texts(sources, 0), (QStringList{"In1", "In2", "Cam"}));
    EXPECT_EQ(Texts(group, 0), QStringList{"In2"});

    // Cam is named first, but the steps are added in list order: In1 becomes step 1 and Cam step
    // 2, after the In2 already there.
    Select(sources, {2, 0});
    Click(dialog, CSGroupConfigDlg::IDC_ADD);
    dialog.accept();
    ASSERT_EQ(dialog.Steps().size(), 3u);
    EXPECT_EQ(
        (std::array{dialog.Steps()[1].source, dialog.Steps()[1].card, dialog.Steps()[1].input}),
        (std::array{0, 0, 0}));
    // Cam comes back with its place in the source list, 2, as well as its card 3 and input 0, and
    // with the initial five minutes.
    EXPECT_EQ((std::array{dialog.Steps()[2].source, dialog.Steps()[2].card, dialog.Steps()[2].input,
                          dialog.Steps()[2].minutes}),
              (std::array{2, 3, 0, 5}));
}
