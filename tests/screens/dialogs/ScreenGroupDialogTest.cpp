/*
 * Checks the screen group dialog, its pages, the small dialog that asks for a group count, and the
 * picture of the output ports. The fixture holds the setup, layout and groups; tests adjust them
 * first and then build the dialog on them. Each group gets a tab whose page keeps its own port
 * choices, and OK checks all pages together before it writes to the layout and the groups. A
 * refused map leaves both untouched and the dialog open. The helpers act on a page through its
 * grid and port list.
 */
#include "ScreenDialogFixture.h"
#include "screens/dialogs/CBCGPSpliceScreenGroupDlg.h"
#include "screens/dialogs/CBCGPSpliceScreenGroupNumDlg.h"
#include "screens/dialogs/PortPicture.h"
#include "screens/dialogs/ScreenGrid.h"
#include "screens/dialogs/ScreenGroupPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Dlg = CBCGPSpliceScreenGroupDlg;

class ScreenGroupDialogTest : public testing::Test
{
protected:
    ScreenGroupDialogTest()
    {
        WriteScreenLanguage(m_folder);
        // Group 1 has two rows of two screens and group 2 one row of three, both at format 3. With
        // 12 ports on 2 cards, card 1 has ports 1 to 6 and card 2 has 7 to 12.
        SetGroup(0, 2, 2, 3);
        SetGroup(1, 1, 3, 3);
        for (int port = 1; port <= 12; ++port) {
            m_setup.presentFlags[static_cast<std::size_t>(port - 1)] = 1;
        }
        m_setup.modelCode = 106;
        m_setup.groupCount = 2;
        m_setup.outputPortCount = 12;
        m_setup.cardCount = 2;
    }

    // Cells are filled row by row from index 0. A later call for the same group overwrites its
    // earlier values, but a smaller grid leaves the texts of the cells beyond it in place.
    void SetGroup(int group, int rows, int columns, int format)
    {
        ScreenGroupInfo& info = m_groups[static_cast<std::size_t>(group)];
        info.rowCountText = QString::number(rows);
        info.columnCountText = QString::number(columns);
        info.resolutionIndex = format;
        info.width = 1920;
        info.height = 1080;
        for (int cell = 0; cell < rows * columns; ++cell) {
            info.cellWidthTexts[static_cast<std::size_t>(cell)] = QStringLiteral("1920");
            info.cellHeightTexts[static_cast<std::size_t>(cell)] = QStringLiteral("1080");
        }
    }

    // Clicks a screen of the page and chooses a port for it in the page's port list.
    static void ChoosePort(ScreenGroupPage& page, int row, int column, int port)
    {
        // Row and column count screens from 0, and the added 1 skips the table's headers. The
        // click must come first, since it selects the screen that the port list then changes.
        emit page.Grid()->cellClicked(row + 1, column + 1);
        auto* list = page.Control<QComboBox>(ScreenGroupPage::IDC_PORT);
        const int entry = list->findText(QStringLiteral("Port %1").arg(port));
        // A failed ASSERT in a helper leaves only the helper; the calling test goes on with the
        // port unchanged.
        ASSERT_GE(entry, 0);
        list->setCurrentIndex(entry);
        emit list->activated(entry);
    }

    // Takes table positions, headers included, unlike ChoosePort. The rectangle is in viewport
    // coordinates, so the mouse event goes to the viewport and not to the grid itself.
    static void ClickCell(ScreenGroupPage& page, int gridRow, int gridColumn)
    {
        ScreenGrid& grid = *page.Grid();
        const QRect cell = grid.visualItemRect(grid.item(gridRow, gridColumn));
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    }

    static std::vector<int> Ports(const ScreenGroupPage& page, int cells)
    {
        // The page values are held in one local object because both iterators must come from the
        // same array. The caller keeps cells within the page's capacity.
        const GroupPage values = page.Page();
        return {values.ports.begin(), values.ports.begin() + cells};
    }

    TestDataFolder m_folder;
    RecordingMessageBox m_boxes;
    Dlg::Setup m_setup;
    ScreenLayout m_layout;
    ScreenGroups m_groups;
};

TEST_F(ScreenGroupDialogTest, OpensOneTabPerGroupWithTheLayoutsPorts)
{
    m_layout.outputPorts[0] = 2;
    m_layout.outputPorts[1] = 40; // not present: the lowest present port
    m_setup.firstGroup = 1;
    Dlg dialog(m_setup, m_layout, m_groups);
    ASSERT_EQ(dialog.Tabs()->count(), 2);
    EXPECT_EQ(dialog.Tabs()->tabText(1), QStringLiteral("Group 2"));
    EXPECT_EQ(dialog.Tabs()->currentIndex(), 1);
    // Port 2 is present and stays, while 40 falls back to port 1. The two screens without a port
    // set here show port 1 too, so opening the dialog can leave duplicates on a page.
    EXPECT_EQ(Ports(*dialog.Page(0), 4), (std::vector<int>{2, 1, 1, 1}));
    EXPECT_EQ(dialog.Page(0)->Grid()->ScreenRows(), 2);
    EXPECT_EQ(dialog.Page(1)->Grid()->ScreenColumns(), 3);
    EXPECT_EQ(dialog.Page(2), nullptr);
}

TEST_F(ScreenGroupDialogTest, AutoMapThenOkWritesTheMapAndTheGroups)
{
    Dlg dialog(m_setup, m_layout, m_groups);
    dialog.show();
    dialog.OnAutoMap();
    EXPECT_EQ(Ports(*dialog.Page(0), 4), (std::vector<int>{1, 2, 3, 4}));
    // Group 2 starts on card 2 at port 7, and ports 5 and 6 of card 1 stay free.
    EXPECT_EQ(Ports(*dialog.Page(1), 3), (std::vector<int>{7, 8, 9}));
    dialog.accept();
    EXPECT_TRUE(m_boxes.Requests().empty());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(dialog.Changed());
    // The layout stores the ports of all groups in one run. Group 1 fills indexes 0 to 3, so index
    // 4 is the first screen of group 2 and holds port 7. The total width of group 2 is 3 * 1920 =
    // 5760.
    EXPECT_EQ(m_layout.outputPorts[3], 4);
    EXPECT_EQ(m_layout.outputPorts[4], 7);
    EXPECT_EQ(m_groups[1].totalWidthText, QStringLiteral("5760"));
}

TEST_F(ScreenGroupDialogTest, ARefusedMapWritesNothing)
{
    // With 8 ports on 2 cards each card has four, and group 2 now uses format 5 against format 3
    // of group 1. Both are needed for the second refusal below.
    m_setup.modelCode = 101;
    m_setup.outputPortCount = 8;
    SetGroup(1, 1, 3, 5);
    // A copy taken before the dialog exists, to compare with after both refusals.
    const ScreenGroups before = m_groups;
    Dlg dialog(m_setup, m_layout, m_groups);
    dialog.show();
    dialog.OnAutoMap(); // group 1 on ports 1 to 4 (card 1), group 2 on 5 to 7 (card 2)
    ChoosePort(*dialog.Page(1), 0, 0, 4); // group 1's port 4 twice
    EXPECT_EQ(dialog.Page(1)->Grid()->CellText(0, 0), QStringLiteral("1\n1920*1080\nPort 4"));
    dialog.accept();
    ASSERT_EQ(m_boxes.TextKeys(), (std::vector<QString>{"OutputPortMapFailedText"}));
    // Undoes the duplicate first, so that the next OK gets past that check and reaches the one for
    // formats on a shared card.
    ChoosePort(*dialog.Page(1), 0, 0, 5);
    // Group 1's last screen onto card 2, beside group 2 at another format.
    ChoosePort(*dialog.Page(0), 1, 1, 8);
    dialog.accept();
    ASSERT_EQ(m_boxes.Requests().size(), 2U);
    EXPECT_EQ(m_boxes.TextKeys().back(), QStringLiteral("OutputResolutionSameText"));
    EXPECT_TRUE(
        m_boxes.Requests().back().text.startsWith(QStringLiteral("OutputResolutionSameText 2 ")));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(m_layout.outputPorts, ScreenLayout().outputPorts);
    EXPECT_EQ(m_groups, before);
}

TEST_F(ScreenGroupDialogTest, APageShowsItsGroupAndEnterInsideItClosesNothing)
{
    Dlg dialog(m_setup, m_layout, m_groups);
    dialog.show();
    ScreenGroupPage& page = *dialog.Page(0);
    EXPECT_EQ(page.ResourceId(), 382);
    EXPECT_EQ(dialog.Page(1)->ResourceId(), 383);
    auto* resolutions = page.Control<QComboBox>(ScreenGroupPage::IDC_RESOLUTION);
    EXPECT_EQ(resolutions->count(), 19); // no language entries: no custom size either
    EXPECT_EQ(resolutions->currentIndex(), 3);
    EXPECT_TRUE(page.Control<QComboBox>(ScreenGroupPage::IDC_REFRESH)->isVisible());
    EXPECT_TRUE(page.Control<QCheckBox>(ScreenGroupPage::IDC_LCD_MODE)->isVisible());
    EXPECT_FALSE(page.Control<QLabel>(ScreenGroupPage::IDC_CUSTOM_LABEL)->isVisible());

    auto* rows = page.Control<QLineEdit>(ScreenGroupPage::IDC_ROWS);
    rows->setFocus();
    // Return and the keypad's Enter would press a dialog's default button, so both are tried from
    // inside the page: neither the page nor the dialog around it may close.
    QTest::keyClick(rows, Qt::Key_Return);
    QTest::keyClick(page.Grid(), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(page.isVisible());
    EXPECT_NE(dialog.result(), QDialog::Accepted);

    // The port list follows the screen clicked last, and only a screen enables it.
    auto* ports = page.Control<QComboBox>(ScreenGroupPage::IDC_PORT);
    EXPECT_FALSE(ports->isEnabled());
    // Ports follow the cells row by row: table cell (1, 2) is screen index 1 with port 10, and (2,
    // 1) is index 2 with port 11. Cell (0, 1) is a header, so clicking it disables the list again.
    page.SetPorts(std::array<int, GroupPage::kCells>{1, 10, 11, 12});
    page.RefreshCellTexts();
    ClickCell(page, 1, 2);
    EXPECT_TRUE(ports->isEnabled());
    EXPECT_EQ(ports->currentText(), QStringLiteral("Port 10"));
    ClickCell(page, 2, 1);
    EXPECT_EQ(ports->currentText(), QStringLiteral("Port 11"));
    ClickCell(page, 0, 1);
    EXPECT_FALSE(ports->isEnabled());
    QTest::keyClick(rows, Qt::Key_Escape); // Escape still cancels the dialog
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(ScreenGroupDialogTest, OnlyModels106To109ShowTheRefreshAndTheLcdMode)
{
    m_setup.modelCode = 101;
    Dlg dialog(m_setup, m_layout, m_groups);
    dialog.show();
    // isHidden tells that the control itself was hidden. A false isVisible would prove less, since
    // it also results from a parent that is not shown.
    EXPECT_TRUE(dialog.Page(0)->Control<QComboBox>(ScreenGroupPage::IDC_REFRESH)->isHidden());
    EXPECT_TRUE(dialog.Page(0)->Control<QCheckBox>(ScreenGroupPage::IDC_LCD_MODE)->isHidden());
}

TEST_F(ScreenGroupDialogTest, TheCountDialogClosesOnlyOnACountItAllows)
{
    // The limit is 8 and is itself allowed. Zero, a count above the limit and an empty text keep
    // the dialog open, and no message box appears for them.
    CBCGPSpliceScreenGroupNumDlg dialog(0, QString(), 8);
    dialog.show();
    auto* edit = dialog.Control<QLineEdit>(CBCGPSpliceScreenGroupNumDlg::IDC_COUNT);
    EXPECT_EQ(edit->text(), QStringLiteral("1"));
    for (const char* refused : {"0", "9", ""}) {
        edit->setText(QLatin1String(refused));
        dialog.accept();
        EXPECT_TRUE(dialog.isVisible()) << refused;
    }
    edit->setText(QStringLiteral("8"));
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Count(), 8);
    EXPECT_TRUE(m_boxes.Requests().empty());
    // With a limit of 0 no count fits, so even 1 is refused and OK cannot close the dialog.
    CBCGPSpliceScreenGroupNumDlg none(0, QStringLiteral("1"), 0);
    none.show();
    none.accept();
    EXPECT_TRUE(none.isVisible());
}

} // namespace

namespace {

TEST(PortPictureTest, BoxesShowTheirPortsAndThePresentOnesAreFilled)
{
    // Model 102 pairs its boxes: boxes 1 and 2 stand for port 1, 3 and 4 for port 2.
    const PortPicture paired(102, 2, {1, 4});
    EXPECT_EQ(paired.PortOfBox(2), 1);
    EXPECT_EQ(paired.PortOfBox(3), 2);
    EXPECT_TRUE(paired.Filled(2));
    EXPECT_FALSE(paired.Filled(3));
    // Box 7 is the first of the pair for port 4, since boxes 7 and 8 follow three full pairs, so
    // it is filled although 7 is not in the list of present ports.
    EXPECT_TRUE(paired.Filled(7));
    // Model 106 has one box per port, so the box number is the port number.
    const PortPicture six(106, 2, {7});
    EXPECT_EQ(six.PortOfBox(7), 7);
    EXPECT_TRUE(six.Filled(7));
    EXPECT_FALSE(six.Filled(1));
    // Two rows of six 35-pixel boxes.
    EXPECT_EQ(six.sizeHint().height(), 2 * 10 + 2 * 35);
}

} // namespace
