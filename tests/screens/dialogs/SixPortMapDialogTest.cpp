/*
 * Covers the dialog that assigns the output ports of a six-port-per-card device to the screens of
 * a wall. A setup holds the map and the ports that are present; the grid shows the map and offers
 * the present ports in a drop-down list per cell. Accept checks the map, writes it to the link as
 * one packet and closes, unless two screens share a port or the link is closed. MemoryLink keeps
 * the written packets, so the tests can look at the bytes, or see that nothing was sent. The last
 * test starts from a device reply instead of a setup.
 */
#include "ScreenDialogFixture.h"
#include "link/transport/MemoryLink.h"
#include "screens/dialogs/C6OutputPortMapDlg.h"
#include "screens/dialogs/PortCellDelegate.h"

#include <QComboBox>
#include <QTableWidget>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using Dlg = C6OutputPortMapDlg;

// Two rows of three screens on ports 1 to 6; five cards of six, ports 1 to 12 present.
class SixPortMapDialogTest : public testing::Test
{
protected:
    SixPortMapDialogTest()
    {
        WriteScreenLanguage(m_folder);
        m_setup = SixPortMap::Setup(2, 3);
        m_setup.presence.cards = 5;
        m_setup.presence.portsPerCard = 6;
        // Twelve of the 5 * 6 = 30 possible ports are marked present; flag 0 stands for port 1.
        for (int flag = 0; flag < 12; ++flag) {
            m_setup.presence.flags[static_cast<std::size_t>(flag)] = 1;
        }
        // Accept refuses a closed link, so it is opened here for the tests that expect a packet or
        // a duplicate message.
        m_link.Open(UdpLinkSettings{}, {});
    }

    // The second field says whether the link is held; false lets accept send.
    DeviceLinkRef Link() { return {&m_link, false}; }

    // The drop-down list the operator opens on a cell.
    static QComboBox* OpenList(Dlg& dialog, int row, int column)
    {
        QTableWidget* grid = dialog.Grid();
        // A persistent editor is created at once by the delegate, without a click or an event
        // loop, and can then be fetched as the cell's widget. The cast gives null if the editor is
        // not a combo box.
        grid->openPersistentEditor(grid->item(row, column));
        return qobject_cast<QComboBox*>(grid->indexWidget(grid->model()->index(row, column)));
    }

    static void Choose(Dlg& dialog, int row, int column, int port)
    {
        QComboBox* list = OpenList(dialog, row, column);
        ASSERT_NE(list, nullptr);
        // Searches by the port number stored with the entry and not by its position, since absent
        // ports are left out of the list. A port that is not offered gives -1.
        const int index = list->findData(port);
        list->setCurrentIndex(index);
        emit list->activated(index);
    }

    TestDataFolder m_folder;
    RecordingMessageBox m_boxes;
    SixPortSetup m_setup;
    MemoryLink m_link;
};

TEST_F(SixPortMapDialogTest, GridShowsEveryScreensPortAndOffersOnlyPresentPorts)
{
    // Index 4 is row 1, column 1 of the 2 x 3 wall: 1 * 3 + 1.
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
    EXPECT_EQ(list->currentIndex(), -1); // port 20 is shown, not offered
    EXPECT_EQ(list->placeholderText(), QStringLiteral("Port 20"));
}

TEST_F(SixPortMapDialogTest, PortButtonRowsFollowTheCardCount)
{
    // Two cards of six give 12 ports, so the buttons for 13 and above are hidden and unchecked,
    // though they still carry their text.
    m_setup.presence.cards = 2;
    Dlg dialog(0, m_setup, Link());
    for (int port = 1; port <= Dlg::kPortButtons; ++port) {
        EXPECT_EQ(dialog.PortButton(port)->isHidden(), port > 12) << port;
        EXPECT_EQ(dialog.PortButton(port)->text(), QStringLiteral("Port %1").arg(port));
        EXPECT_EQ(dialog.PortButton(port)->isChecked(), port <= 12) << port;
    }
    EXPECT_EQ(dialog.PortButton(1)->objectName(), ControlId::ObjectName(1063));
    // The control ids don't follow the port numbers: port 30 has 1076, not 1063 + 29 = 1092.
    EXPECT_EQ(dialog.PortButton(30)->objectName(), ControlId::ObjectName(1076));
    EXPECT_EQ(dialog.PortButton(31), nullptr);
}

TEST_F(SixPortMapDialogTest, OkSendsTheEditedMapAndCloses)
{
    Dlg dialog(0, m_setup, Link());
    dialog.show();
    // Port 12 is free at this point, so the map stays without duplicates and can be sent.
    Choose(dialog, 0, 0, 12);
    EXPECT_EQ(dialog.Ports(), (std::vector<int>{12, 2, 3, 4, 5, 6}));
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(m_boxes.TextKeys().empty());
    const std::vector<QByteArray> writes = m_link.Writes();
    ASSERT_EQ(writes.size(), 1U);
    ASSERT_EQ(writes[0].size(), 47);
    // Ports are counted from 0 in the packet, starting at byte 6 with one byte per screen: port 12
    // is sent as 11, and port 2 of the next screen as 1.
    EXPECT_EQ(static_cast<std::uint8_t>(writes[0][6]), 11); // port 12 of screen 1
    EXPECT_EQ(static_cast<std::uint8_t>(writes[0][7]), 1);
}

TEST_F(SixPortMapDialogTest, TwoScreensOnOnePortAreRefusedBeforeAnythingIsSent)
{
    Dlg dialog(0, m_setup, Link());
    dialog.show();
    // Gives the last screen port 3, which the third screen already has. The choice itself is
    // allowed; accept finds the clash.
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
    // Not opened, so it counts as closed like m_link, but on a serial path, which calls for a
    // different message.
    MemoryLink serial(LinkPath::Serial);
    const struct
    {
        DeviceLinkRef link;
        const char* key;
    } cases[] = {{Link(), "NetConnectStateText"},
                 {{&serial, false}, "COMOpenStateText"},
                 {{nullptr, false}, "NetConnectStateText"}};
    for (const auto& c : cases) {
        // A fresh recorder for each case keeps its keys apart from those of the case before.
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
    // With the link held, accept closes as accepted without a write and without a message,
    // although the link is open.
    Dlg dialog(0, m_setup, {&m_link, true});
    dialog.show();
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(m_boxes.TextKeys().empty());
    EXPECT_TRUE(m_link.Writes().empty());
}

TEST_F(SixPortMapDialogTest, TheReplyOpensTheDialogOnTheSixPortModelsOnly)
{
    // Two screens on ports 3 and 1; one card of six with ports 1 to 3 present.
    const std::vector<std::uint8_t> reply = {0xEA, 0x01, 0x31, 0x00, 0x13, 0x02, 0x02, 0x00,
                                             0x01, 0x06, 1,    1,    1,    0,    0,    0};
    // The same reply with model 106 must be declined. No modal handler is registered yet, as no
    // dialog is expected here.
    EXPECT_FALSE(Dlg::OpenOnReply(reply, 106, 0, 1, 2, Link(), nullptr));
    std::vector<int> shown;
    int offered = 0;
    OnNextModal([&shown, &offered](QWidget* modal) {
        auto* dialog = static_cast<Dlg*>(modal);
        shown = dialog->Ports();
        offered = OpenList(*dialog, 0, 0)->count();
        dialog->reject();
    });
    // True although the dialog was rejected, so the result tells that the dialog was opened and
    // not that the map was changed.
    EXPECT_TRUE(Dlg::OpenOnReply(reply, 104, 0, 1, 2, Link(), nullptr));
    // The reply counts ports from 0 just like the packet that is sent: its bytes 2 and 0 at
    // offsets 6 and 7 appear as ports 3 and 1.
    EXPECT_EQ(shown, (std::vector<int>{3, 1}));
    EXPECT_EQ(offered, 3);
    EXPECT_TRUE(m_link.Writes().empty());
}

} // namespace
