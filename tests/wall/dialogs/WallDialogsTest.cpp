/*
 * Checks that three small wall dialogs take their titles and labels from a language file and give
 * an edited name back unchanged. The fixture writes a short English.ini into a test folder before
 * each test; the test then builds a dialog, finds its controls by ID and reads or edits them
 * directly, without running the dialog's event loop.
 */
#include "TestDataFolder.h"
#include "wall/dialogs/CRenameSourceDlg.h"
#include "wall/dialogs/CRenameWindowDlg.h"
#include "wall/dialogs/CShowWindowInfoDlg.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include <gtest/gtest.h>

namespace {

class WallDialogsTest : public testing::Test
{
protected:
    // The expected titles come from this file, so it has to be written before a dialog is built.
    // Numeric keys belong to their section: 1154 is the card label under IDD347 but the window
    // label under IDD352.
    void SetUp() override
    {
        folder.Write(QStringLiteral("Languages/English.ini"),
                     "[IDD347]\nTitle=Source Name\n1154=Card:\n1156=Name:\n"
                     "[IDD352]\nTitle=Window Name\n1154=Window:\n1155=Name:\n"
                     "[IDD365]\nTitle=Window Info\n");
    }

    TestDataFolder folder;
};

} // namespace

TEST_F(WallDialogsTest, TheWindowNameDialogOffersOnlyTheWindowsNumberAndGivesTheNameBack)
{
    CRenameWindowDlg dialog(0, 7, QStringLiteral("Lobby"));
    EXPECT_EQ(dialog.windowTitle(), QLatin1String("Window Name"));
    EXPECT_EQ(dialog.Control<QLabel>(CRenameWindowDlg::IDC_NAME_LABEL)->text(),
              QLatin1String("Name:"));
    const auto* number = dialog.Control<QComboBox>(CRenameWindowDlg::IDC_WINDOW);
    ASSERT_EQ(number->count(), 1);
    // The window number is shown as passed, 7 for 7, with no counting from one.
    EXPECT_EQ(number->currentText(), QLatin1String("7"));
    auto* name = dialog.Control<QLineEdit>(CRenameWindowDlg::IDC_NAME);
    EXPECT_EQ(name->text(), QLatin1String("Lobby"));
    // An empty name is not checked: it comes back as it is.
    name->clear();
    // A null and an empty QString compare equal, so this holds for either.
    EXPECT_EQ(dialog.Name(), QString());
}

TEST_F(WallDialogsTest, TheSourceNameDialogShowsTheCardAndTheSourceCountedFromOne)
{
    // Card and source are passed counted from zero, so {11, 0, 1} reads 12 and 1_1. The third
    // value follows an underscore as it is, and 0 adds nothing. Card -1 hides both card controls,
    // so that row's card text is not compared.
    const struct
    {
        CRenameSourceDlg::Source source;
        bool cardShown;
        const char* card;
        const char* number;
    } rows[] = {
        {{-1, 4, 0}, false, "0", "5"},
        {{0, 4, 0}, true, "1", "5"},
        {{0, 4, 2}, true, "1", "5_2"},
        {{11, 0, 1}, true, "12", "1_1"},
    };
    for (const auto& row : rows) {
        CRenameSourceDlg dialog(0, row.source, QStringLiteral("Camera"));
        // Qt reports a child widget as visible only while its parent is shown; without this call
        // the rows with a card would fail.
        dialog.show();
        EXPECT_EQ(dialog.windowTitle(), QLatin1String("Source Name"));
        const auto* cardLabel = dialog.Control<QLabel>(CRenameSourceDlg::IDC_CARD_LABEL);
        const auto* card = dialog.Control<QLabel>(CRenameSourceDlg::IDC_CARD);
        EXPECT_EQ(cardLabel->isVisible(), row.cardShown) << row.number;
        EXPECT_EQ(card->isVisible(), row.cardShown) << row.number;
        if (row.cardShown) {
            EXPECT_EQ(card->text(), QLatin1String(row.card));
        }
        EXPECT_EQ(dialog.Control<QLabel>(CRenameSourceDlg::IDC_SOURCE)->text(),
                  QLatin1String(row.number));
        // A key the language file lacks keeps the dialog's own text.
        EXPECT_EQ(dialog.Control<QLabel>(CRenameSourceDlg::IDC_SOURCE_LABEL)->text(),
                  QLatin1String("Source:"));
        EXPECT_EQ(dialog.Control<QLabel>(CRenameSourceDlg::IDC_NAME_LABEL)->text(),
                  QLatin1String("Name:"));
        auto* name = dialog.Control<QLineEdit>(CRenameSourceDlg::IDC_NAME);
        EXPECT_EQ(dialog.Name(), QLatin1String("Camera"));
        name->clear();
        EXPECT_EQ(dialog.Name(), QString());
    }
}

TEST_F(WallDialogsTest, TheInformationDialogListsTheLinesInOrder)
{
    CShowWindowInfoDlg dialog(0, {QStringLiteral("Win-1:DVI"), QStringLiteral("Name:Lobby")});
    EXPECT_EQ(dialog.windowTitle(), QLatin1String("Window Info"));
    const auto* list = dialog.Control<QListWidget>(CShowWindowInfoDlg::IDC_LINES);
    // Stops the test here on a wrong count, since item() returns null for a missing row.
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(1)->text(), QLatin1String("Name:Lobby"));
    EXPECT_EQ(list->item(0)->sizeHint().height(), CShowWindowInfoDlg::kItemHeight);

    CShowWindowInfoDlg empty(0, {});
    EXPECT_EQ(empty.Control<QListWidget>(CShowWindowInfoDlg::IDC_LINES)->count(), 0);
}
