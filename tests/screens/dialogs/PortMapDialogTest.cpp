/*
 * Checks the three port map dialogs from the device's reply to the frame that goes back. Two of
 * them hold one port for each screen and edit it through a list in the grid cell; the third holds
 * one screen for each port and is edited by dragging port pictures. OK refuses a duplicate or
 * missing port in the list kind, then needs an open link, and a link marked as held lets the
 * dialog close without sending. A memory link records the frames, so the tests compare exact bytes
 * and can prove that nothing was sent.
 */
#include "FrameTestSupport.h"
#include "ScreenDialogFixture.h"
#include "link/transport/MemoryLink.h"
#include "screens/dialogs/C6OutputPortMapDlg.h"
#include "screens/dialogs/COutputPortMapDlg.h"
#include "screens/dialogs/COutputPortMapDlg3100.h"
#include "screens/dialogs/PortCellDelegate.h"
#include "screens/dialogs/PortMapDialogs.h"
#include "screens/replies/PortMapReply.h"

#include <QComboBox>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

using Dlg = C6OutputPortMapDlg;

// Two rows of three screens on ports 1 to 6; five cards of six, ports 1 to 12 present.
class SixPortMapDialogTest : public testing::Test
{
protected:
    // The presence flags run over all cards in port order: five cards of six have 30 flags, and
    // setting the first 12 makes cards 1 and 2 complete. The link is opened because OK refuses to
    // send on a closed one.
    SixPortMapDialogTest()
    {
        WriteScreenLanguage(m_folder);
        m_setup = SixPortMap::Setup(2, 3);
        m_setup.presence.cards = 5;
        m_setup.presence.portsPerCard = 6;
        for (int flag = 0; flag < 12; ++flag) {
            m_setup.presence.flags[static_cast<std::size_t>(flag)] = 1;
        }
        m_link.Open(UdpLinkSettings{}, {});
    }

    // The second value marks the link as held; false lets the dialog send.
    DeviceLinkRef Link() { return {&m_link, false}; }

    // The drop-down list the operator opens on a cell.
    static QComboBox* OpenList(SeparationPortMapDlg& dialog, int row, int column)
    {
        QTableWidget* grid = dialog.Grid();
        // Opening a persistent editor makes the cell's delegate create its list at once, and
        // indexWidget can then return it.
        grid->openPersistentEditor(grid->item(row, column));
        return qobject_cast<QComboBox*>(grid->indexWidget(grid->model()->index(row, column)));
    }

    // Picks by port number, which the list keeps as item data, because an item's position need not
    // match its port. Row and column count from 0.
    static void Choose(SeparationPortMapDlg& dialog, int row, int column, int port)
    {
        QComboBox* list = OpenList(dialog, row, column);
        ASSERT_NE(list, nullptr);
        const int index = list->findData(port);
        list->setCurrentIndex(index);
        // Setting the index in code does not count as a pick, so the signal an operator's choice
        // would raise is emitted here.
        emit list->activated(index);
    }

    TestDataFolder m_folder;
    RecordingMessageBox m_boxes;
    SixPortSetup m_setup;
    MemoryLink m_link;
};

TEST_F(SixPortMapDialogTest, GridShowsEveryScreensPortAndOffersOnlyPresentPorts)
{
    // Index 4 is screen 5, which in rows of three is row 1, column 1.
    m_setup.ports[4] = 20; // reported on a port that is not present
    Dlg dialog(0, m_setup, Link());
    ASSERT_EQ(dialog.Grid()->rowCount(), 2);
    ASSERT_EQ(dialog.Grid()->columnCount(), 3);
    EXPECT_EQ(dialog.Grid()->item(0, 2)->text(), QStringLiteral("Port 3"));
    EXPECT_EQ(dialog.Grid()->item(1, 1)->text(), QStringLiteral("Port 20"));
    EXPECT_EQ(dialog.Grid()->item(1, 0)->background().color(), QColor(255, 255, 224));

    QComboBox* list = OpenList(dialog, 1, 1);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 12);
    EXPECT_EQ(list->itemText(0), QStringLiteral("Port 1"));
    EXPECT_EQ(list->itemText(11), QStringLiteral("Port 12"));
    EXPECT_EQ(list->findText(QStringLiteral("Port 13")), -1);
    // No entry is selected, so opening the list does not silently move the screen to an offered
    // port; the placeholder keeps the reported one readable.
    EXPECT_EQ(list->currentIndex(), -1); // port 20 is shown, not offered
    EXPECT_EQ(list->placeholderText(), QStringLiteral("Port 20"));
}

TEST_F(SixPortMapDialogTest, PortButtonRowsFollowTheCardCount)
{
    // Two cards of six make ports 1 to 12 visible, and the fixture's flags mark the same twelve as
    // present, which is what checks the buttons.
    m_setup.presence.cards = 2;
    Dlg dialog(0, m_setup, Link());
    for (int port = 1; port <= Dlg::kPortButtons; ++port) {
        EXPECT_EQ(dialog.PortButton(port)->isHidden(), port > 12) << port;
        EXPECT_EQ(dialog.PortButton(port)->text(), QStringLiteral("Port %1").arg(port));
        EXPECT_EQ(dialog.PortButton(port)->isChecked(), port <= 12) << port;
    }
    EXPECT_EQ(dialog.PortButton(1)->objectName(), ControlId::ObjectName(1063));
    // The control numbers do not run along with the ports: counting on from 1063 would give 1092
    // for port 30, but it is 1076.
    EXPECT_EQ(dialog.PortButton(30)->objectName(), ControlId::ObjectName(1076));
    EXPECT_EQ(dialog.PortButton(31), nullptr);
}

TEST_F(SixPortMapDialogTest, OkSendsTheEditedMapAndCloses)
{
    Dlg dialog(0, m_setup, Link());
    dialog.show();
    Choose(dialog, 0, 0, 12);
    EXPECT_EQ(dialog.Ports(), (std::vector<int>{12, 2, 3, 4, 5, 6}));
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(m_boxes.TextKeys().empty());
    const std::vector<QByteArray> writes = m_link.Writes();
    ASSERT_EQ(writes.size(), 1U);
    // The frame has 6 leading bytes, 6 ports, the two card values, 5 x 6 = 30 flags and 3 closing
    // bytes, 47 in all.
    ASSERT_EQ(writes[0].size(), 47);
    // The frame counts ports from 0 while the dialog counts from 1, so port 12 travels as 11.
    EXPECT_EQ(static_cast<std::uint8_t>(writes[0][6]), 11); // port 12 of screen 1
    EXPECT_EQ(static_cast<std::uint8_t>(writes[0][7]), 1);
}

TEST_F(SixPortMapDialogTest, TwoScreensOnOnePortAreRefusedBeforeAnythingIsSent)
{
    Dlg dialog(0, m_setup, Link());
    dialog.show();
    // Screen 6 moves to port 3, which screen 3 still holds. The list allows the pick; the clash is
    // found on OK.
    Choose(dialog, 1, 2, 3);
    dialog.accept();
    EXPECT_EQ(m_boxes.TextKeys(),
              (std::vector<QString>{QStringLiteral("OutputPortMapFailedText")}));
    EXPECT_TRUE(m_link.Writes().empty());
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_NE(dialog.result(), QDialog::Accepted);
}

TEST_F(SixPortMapDialogTest, ClosedLinkTellsTheOperatorAndKeepsTheDialogOpen)
{
    m_link.Close();
    MemoryLink serial(LinkPath::Serial);
    // The message depends on the kind of link: a serial link has its own text, while a closed
    // network link and no link at all share the other one.
    const struct
    {
        DeviceLinkRef link;
        const char* key;
    } cases[] = {{Link(), "NetConnectStateText"},
                 {{&serial, false}, "COMOpenStateText"},
                 {{nullptr, false}, "NetConnectStateText"}};
    for (const auto& c : cases) {
        RecordingMessageBox boxes;
        Dlg dialog(0, m_setup, c.link);
        dialog.show();
        dialog.accept();
        EXPECT_EQ(boxes.TextKeys(), (std::vector<QString>{QLatin1String(c.key)}));
        EXPECT_TRUE(dialog.isVisible()) << c.key;
    }
    EXPECT_TRUE(m_link.Writes().empty());
    EXPECT_TRUE(serial.Writes().empty());
}

TEST_F(SixPortMapDialogTest, HeldLinkClosesWithoutSending)
{
    // The link is open here, so the missing write comes from the hold and not from a closed link.
    Dlg dialog(0, m_setup, {&m_link, true});
    dialog.show();
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(m_boxes.TextKeys().empty());
    EXPECT_TRUE(m_link.Writes().empty());
}

TEST_F(SixPortMapDialogTest, TheOpenerShowsTheReplysMapOverTheGrid)
{
    // Two screens on ports 3 and 1; one card of six with ports 1 to 3 present.
    PortMapRequest request;
    request.form = PortMapForm::SixPort;
    // The fifth byte is the frame's full length, 0x13 = 19, with the closing bytes included. Then
    // come the screen count 2, the ports 2 and 0 counted from 0, which show as 3 and 1, one card
    // of six, and its flags.
    request.reply = {0xEA, 0x01, 0x31, 0x00, 0x13, 0x02, 0x02, 0x00, 0x01, 0x06, 1, 1, 1, 0, 0, 0};
    request.modelCode = 104;
    request.context = {0, 1, 2, Link()};
    std::vector<int> shown;
    int offered = 0;
    int resource = 0;
    // The handler runs while Open is blocked. It copies what it needs into the locals and rejects
    // the dialog, so that Open returns and nothing is sent.
    OnNextModal([&](QWidget* modal) {
        auto* dialog = static_cast<Dlg*>(modal);
        shown = dialog->Ports();
        offered = OpenList(*dialog, 0, 0)->count();
        resource = dialog->ResourceId();
        dialog->reject();
    });
    PortMapDialogs::Open(request, nullptr);
    EXPECT_EQ(resource, Dlg::IDD);
    EXPECT_EQ(shown, (std::vector<int>{3, 1}));
    EXPECT_EQ(offered, 3);
    EXPECT_TRUE(m_link.Writes().empty());
}

// The port lists of separation models 101, 102 and 106 to 109: a wall of 2 x 2 screens on ports
// 1 to 4, one card of four present ports.
class SeparationPortMapDialogTest : public SixPortMapDialogTest
{
protected:
    // The base constructor has already written the language and opened the link; only the setup is
    // replaced.
    SeparationPortMapDialogTest()
    {
        m_setup = SixPortMap::Setup(2, 2);
        m_setup.presence.cards = 1;
        m_setup.presence.portsPerCard = 4;
        m_setup.presence.flags = {1, 1, 1, 1};
    }
};

TEST_F(SeparationPortMapDialogTest, PortButtonsShowARowOfFourPerCard)
{
    const struct
    {
        int cards;
        int shown;
    } cases[] = {{2, 8}, {0, 0}, {8, 32}};
    // The cases cover a partial set, no card at all and the full 32 buttons.
    for (const auto& c : cases) {
        m_setup.presence.cards = c.cards;
        m_setup.presence.flags = {1, 0, 1, 1, 0, 1};
        COutputPortMapDlg dialog(0, m_setup, Link());
        for (int port = 1; port <= COutputPortMapDlg::kPortButtons; ++port) {
            EXPECT_EQ(dialog.PortButton(port)->isHidden(), port > c.shown)
                << c.cards << " cards, port " << port;
        }
        // The check marks come from the flags and not from the card count, so they hold even in
        // the case with no cards, where the buttons are hidden.
        EXPECT_TRUE(dialog.PortButton(1)->isChecked());
        EXPECT_FALSE(dialog.PortButton(2)->isChecked());
        EXPECT_EQ(dialog.PortButton(31)->objectName(), ControlId::ObjectName(1084));
        EXPECT_EQ(dialog.PortButton(32)->objectName(), ControlId::ObjectName(1114));
        EXPECT_EQ(dialog.PortButton(33), nullptr);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Port lists"));
    }
}

// The expected bytes are the length, the screen count, the ports from 0, the card count, the ports
// per card and one flag for each port. With two cards there are four more flags, and the length
// grows from 0x13 to 0x17.
TEST_F(SeparationPortMapDialogTest, OkSendsTheMapByteForByte)
{
    const struct
    {
        const char* name;
        std::vector<std::pair<int, int>> picks; // screen, port
        int cards;
        std::array<int, 8> flags;
        const char* bytesBeforeChecksum;
    } cases[] = {
        {"as opened", {}, 1, {1, 1, 1, 1}, "EA 01 31 00 13 04 00 01 02 03 01 04 01 01 01 01"},
        {"edited on two cards",
         {{0, 8}, {3, 6}},
         2,
         {1, 0, 1, 1, 0, 1, 0, 1},
         "EA 01 31 00 17 04 07 01 02 05 02 04 01 00 01 01 00 01 00 01"},
    };
    for (const auto& c : cases) {
        MemoryLink link;
        link.Open(UdpLinkSettings{}, {});
        m_setup.presence.cards = c.cards;
        std::copy(c.flags.begin(), c.flags.end(), m_setup.presence.flags.begin());
        COutputPortMapDlg dialog(0, m_setup, {&link, false});
        dialog.show();
        for (const auto& [screen, port] : c.picks) {
            // Turns the screen number, counted from 0, into a cell of the wall of two columns:
            // screen 3 is row 1, column 1.
            Choose(dialog, screen / 2, screen % 2, port);
        }
        dialog.accept();
        EXPECT_EQ(dialog.result(), QDialog::Accepted) << c.name;
        EXPECT_EQ(link.Writes(),
                  std::vector<QByteArray>{SealedBytes(QLatin1String(c.bytesBeforeChecksum))})
            << c.name;
    }
    // Pins the sum itself, so that a mistake shared by SealedBytes and the dialog cannot go
    // unnoticed: the bytes add up to 0x142, and the low byte is sent.
    EXPECT_EQ(
        static_cast<std::uint8_t>(SealedBytes(QLatin1String(cases[0].bytesBeforeChecksum)).at(16)),
        0x42);
}

TEST_F(SeparationPortMapDialogTest, TwoScreensOnOnePortAreRefusedUntilOneIsChanged)
{
    COutputPortMapDlg dialog(0, m_setup, Link());
    dialog.show();
    // Screen 2 takes port 4 while screen 4 still has it.
    Choose(dialog, 0, 1, 4);
    dialog.accept();
    EXPECT_EQ(m_boxes.TextKeys(), std::vector<QString>{QStringLiteral("OutputPortMapFailedText")});
    EXPECT_TRUE(m_link.Writes().empty());
    EXPECT_TRUE(dialog.isVisible());

    // Moving screen 4 to the freed port 2 resolves the clash. The ports are then 1, 4, 3, 2, which
    // travel as 00 03 02 01.
    Choose(dialog, 1, 1, 2);
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    ASSERT_EQ(m_link.Writes().size(), 1U);
    EXPECT_EQ(m_link.Writes()[0].mid(6, 4), QByteArray::fromHex("00030201"));
}

// With no port present the lists are empty: an edit keeps the cell's port, and a cell left
// without one is refused rather than sent as port FF.
TEST_F(SeparationPortMapDialogTest, ACellWithoutAPortIsNeverSent)
{
    m_setup.presence.flags = {};
    COutputPortMapDlg dialog(0, m_setup, Link());
    dialog.show();
    QComboBox* list = OpenList(dialog, 0, 0);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->count(), 0);
    QTableWidget* grid = dialog.Grid();
    // Commits the empty list as the grid does when an edit ends; with no entry to take a port
    // from, the delegate must leave the cell's value alone.
    grid->itemDelegate()->setModelData(list, grid->model(), grid->model()->index(0, 0));
    grid->closePersistentEditor(grid->item(0, 0));
    EXPECT_EQ(dialog.Ports(), (std::vector<int>{1, 2, 3, 4}));

    // Clears screens 1 and 3. Both then read as port 0, which is also a duplicate, but the box
    // must tell of the empty cells, so that check comes first.
    for (const int row : {0, 1}) {
        grid->item(row, 0)->setData(PortCellDelegate::kPortRole, QVariant());
    }
    EXPECT_EQ(dialog.Ports(), (std::vector<int>{0, 2, 0, 4}));
    dialog.accept();
    EXPECT_EQ(m_boxes.TextKeys(), std::vector<QString>{QStringLiteral("OutputPortMapEmptyText")});
    EXPECT_TRUE(m_link.Writes().empty());
    EXPECT_TRUE(dialog.isVisible());
}

// A reply of fewer screens than the grid leaves the others on the port of their own number.
TEST_F(SeparationPortMapDialogTest, TheOpenerShowsTheReplysScreensAndKeepsTheRest)
{
    PortMapRequest request;
    request.form = PortMapForm::Separation;
    // Two screens are reported, on ports 3 and 2 counted from 0, that is 4 and 3; screens 3 and 4
    // keep ports 3 and 4. The map shown therefore has duplicates, which only OK would refuse.
    request.reply = {0xEA, 0x01, 0x31, 0x00, 0x11, 0x02, 0x03, 0x02, 0x01, 0x04, 1, 1, 1, 1};
    request.modelCode = 106;
    request.context = {0, 2, 2, Link()};
    std::vector<int> shown;
    int resource = 0;
    OnNextModal([&](QWidget* modal) {
        auto* dialog = static_cast<COutputPortMapDlg*>(modal);
        shown = dialog->Ports();
        resource = dialog->ResourceId();
        dialog->reject();
    });
    PortMapDialogs::Open(request, nullptr);
    EXPECT_EQ(resource, COutputPortMapDlg::IDD);
    EXPECT_EQ(shown, (std::vector<int>{4, 3, 3, 4}));
    EXPECT_TRUE(m_link.Writes().empty());
}

// The processor kind's twelve ports over a wall of 2 x 2 screens, port p on screen p.
class ProcessorPortMapDialogTest : public testing::Test
{
protected:
    ProcessorPortMapDialogTest()
    {
        WriteScreenLanguage(m_folder);
        m_link.Open(UdpLinkSettings{}, {});
    }

    DeviceLinkRef Link() { return {&m_link, false}; }

    static QString CellText(const COutputPortMapDlg3100& dialog, int row, int column)
    {
        return dialog.Grid()->item(row, column)->text();
    }

    // The end of the operator's drag of what mime carries: it enters the grid's client area at
    // enteredAt and is dropped at droppedAt. True when the grid took the drop.
    static bool Drop(COutputPortMapDlg3100& dialog, QPoint enteredAt, QPoint droppedAt,
                     QMimeData* mime)
    {
        const std::unique_ptr<QMimeData> carried(mime);
        QWidget* target = dialog.Grid()->viewport();
        QDragEnterEvent enter(enteredAt, Qt::MoveAction, carried.get(), Qt::LeftButton,
                              Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        // A refused enter ends the drag, as it does in Qt, where a widget that did not accept the
        // enter gets no drop.
        if (!enter.isAccepted()) {
            return false;
        }
        QDropEvent drop(droppedAt, Qt::MoveAction, carried.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
        return drop.isAccepted();
    }

    static bool DropAt(COutputPortMapDlg3100& dialog, QPoint point, QMimeData* mime)
    {
        return Drop(dialog, point, point, mime);
    }

    // The centre is in viewport coordinates, the same that the drop events carry.
    static QPoint CellCentre(const COutputPortMapDlg3100& dialog, int row, int column)
    {
        const QTableWidget* grid = dialog.Grid();
        return grid->visualRect(grid->model()->index(row, column)).center();
    }

    TestDataFolder m_folder;
    RecordingMessageBox m_boxes;
    MemoryLink m_link;
};

TEST_F(ProcessorPortMapDialogTest, EachCellListsThePortsOfItsScreen)
{
    ProcessorPortSetup setup = ProcessorPortMap::Setup(2, 3);
    // The index is the port and the value its screen, with 0 for none: ports 1, 2 and 7 are on
    // screen 2, port 6 on screen 1 and port 4 on screen 6. Port 5 is on screen 9, outside the wall
    // of six, so no cell lists it.
    setup.screens = {2, 2, 0, 6, 9, 1, 2, 0, 0, 0, 0, 0};
    COutputPortMapDlg3100 dialog(0, setup, Link());
    ASSERT_EQ(dialog.Grid()->rowCount(), 2);
    ASSERT_EQ(dialog.Grid()->columnCount(), 3);
    EXPECT_EQ(CellText(dialog, 0, 0), QStringLiteral("Port 6"));
    EXPECT_EQ(CellText(dialog, 0, 1), QStringLiteral("Port 1,2,7"));
    EXPECT_EQ(CellText(dialog, 0, 2), QString());
    EXPECT_EQ(CellText(dialog, 1, 2), QStringLiteral("Port 4"));
    // Several ports can share a screen, so a cell has no single value to edit and typing into it
    // is off.
    EXPECT_EQ(dialog.Grid()->item(0, 1)->flags() & Qt::ItemIsEditable, Qt::NoItemFlags);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Port pictures"));
    EXPECT_EQ(dialog.Control<QPushButton>(COutputPortMapDlg3100::IDC_APPLY)->text(),
              QStringLiteral("Apply now"));
    EXPECT_EQ(dialog.PortPicture(8)->objectName(), ControlId::ObjectName(1152));
    EXPECT_EQ(dialog.PortPicture(13), nullptr);
}

// The drag of port 4 onto screen 3 (row 1, column 0) ends in a drop on that cell: screen 3 shows
// ports 3 and 4, screen 4 none; Apply sends the map, ports 5 to 12 on no screen, and stays open.
TEST_F(ProcessorPortMapDialogTest, DraggingPort4OntoScreen3ChangesTheMapAndApplySendsIt)
{
    COutputPortMapDlg3100 dialog(0, ProcessorPortMap::Setup(2, 2), Link());
    // A fixed size and a shown dialog give the grid a real layout, so that the computed points
    // fall on the intended cells.
    dialog.resize(800, 600);
    dialog.show();
    ASSERT_TRUE(DropAt(dialog, CellCentre(dialog, 1, 0), COutputPortMapDlg3100::PortMimeData(4)));
    EXPECT_EQ(CellText(dialog, 1, 0), QStringLiteral("Port 3,4"));
    EXPECT_EQ(CellText(dialog, 1, 1), QString());
    // The drop changes the map in the dialog only; sending waits for Apply or OK.
    EXPECT_TRUE(m_link.Writes().empty());

    dialog.Control<QPushButton>(COutputPortMapDlg3100::IDC_APPLY)->click();
    // After the length 0x15 and the port count 0x0C comes one screen for each port, counted from 1
    // with 0 for none. Port 4 now carries 3, the same as port 3.
    const QByteArray expected =
        SealedBytes(QStringLiteral("EA 01 31 00 15 0C 01 02 03 03 00 00 00 00 00 00 00 00"));
    EXPECT_EQ(static_cast<std::uint8_t>(expected.at(18)), 0x46);
    EXPECT_EQ(m_link.Writes(), std::vector<QByteArray>{expected});
    EXPECT_TRUE(dialog.isVisible());

    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // OK sends the map again even though Apply has just sent the same one.
    EXPECT_EQ(m_link.Writes(), (std::vector<QByteArray>{expected, expected}));
}

TEST_F(ProcessorPortMapDialogTest, ADropBesideTheCellsOrOfAnythingElseChangesNothing)
{
    COutputPortMapDlg3100 dialog(0, ProcessorPortMap::Setup(2, 2), Link());
    dialog.resize(800, 600);
    dialog.show();
    const QTableWidget* grid = dialog.Grid();
    // Two pixels right of the last column, at the height of row 0: inside the viewport but over no
    // cell. The assertion below makes sure the point is not outside the grid.
    const QPoint beside(grid->columnViewportPosition(1) + grid->columnWidth(1) + 2,
                        CellCentre(dialog, 0, 0).y());
    ASSERT_LT(beside.x(), grid->viewport()->width());
    auto* text = new QMimeData;
    text->setText(QStringLiteral("4"));
    auto* tooHigh = new QMimeData;
    // Port numbers end at 12, so 13 has the right type but no valid port.
    tooHigh->setData(COutputPortMapDlg3100::kPortMimeType, "13");
    EXPECT_FALSE(DropAt(dialog, beside, COutputPortMapDlg3100::PortMimeData(4)));
    // Enters over a cell and is released beside it, so the place of the drop must be checked again
    // and not just that of the enter.
    EXPECT_FALSE(
        Drop(dialog, CellCentre(dialog, 0, 0), beside, COutputPortMapDlg3100::PortMimeData(4)));
    EXPECT_FALSE(DropAt(dialog, CellCentre(dialog, 0, 0), text));
    EXPECT_FALSE(DropAt(dialog, CellCentre(dialog, 0, 0), tooHigh));
    EXPECT_EQ(dialog.Setup().screens, ProcessorPortMap::Setup(2, 2).screens);
    EXPECT_EQ(CellText(dialog, 1, 1), QStringLiteral("Port 4"));
}

TEST_F(ProcessorPortMapDialogTest, AClosedLinkIsToldAndOkStaysOpen)
{
    m_link.Close();
    COutputPortMapDlg3100 dialog(0, ProcessorPortMap::Setup(2, 2), Link());
    dialog.show();
    dialog.accept();
    EXPECT_EQ(m_boxes.TextKeys(), std::vector<QString>{QStringLiteral("NetConnectStateText")});
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(m_link.Writes().empty());
}

TEST_F(ProcessorPortMapDialogTest, TheOpenerShowsTheReplysMapOverTheGrid)
{
    PortMapRequest request;
    request.form = PortMapForm::Processor;
    // Three ports are reported: ports 1 and 2 on screen 4 and port 3 on screen 1. Port 4 is not in
    // the reply and keeps its own number as its screen, so screen 4 lists 1, 2 and 4.
    request.reply = {0xEA, 0x01, 0x31, 0x00, 0x0C, 3, 4, 4, 1, 0x00, 0x0D, 0x0A};
    request.context = {0, 2, 2, Link()};
    QString screen4;
    int resource = 0;
    OnNextModal([&](QWidget* modal) {
        auto* dialog = static_cast<COutputPortMapDlg3100*>(modal);
        screen4 = CellText(*dialog, 1, 1);
        resource = dialog->ResourceId();
        dialog->reject();
    });
    PortMapDialogs::Open(request, nullptr);
    EXPECT_EQ(resource, COutputPortMapDlg3100::IDD);
    EXPECT_EQ(screen4, QStringLiteral("Port 1,2,4"));
    EXPECT_TRUE(m_link.Writes().empty());
}

} // namespace
