/*
 * Lets the operator assign an output port to each screen of a wall and sends the finished map over
 * the device link at OK. The constructor copies the setup, then builds the port buttons and the
 * grid from it. From then on the grid's cells hold the map: Ports() reads them back row by row,
 * while m_setup.ports keeps the starting values. The buttons only display which ports are present
 * and take no part in the choice.
 */
#include "screens/dialogs/SeparationPortMapDlg.h"

#include "MessageBoxSeam.h"
#include "screens/dialogs/PortCellDelegate.h"
#include "screens/dialogs/PortMapGrid.h"
#include "screens/rules/ScreenLinkSend.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The port buttons' two pictures: a present port filled, an absent one hollow.
QIcon PortIcon(bool present)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(QColor(64, 64, 64));
    painter.setBrush(present ? QBrush(QColor(220, 30, 30)) : QBrush(Qt::NoBrush));
    painter.drawRect(1, 3, 13, 10);
    return QIcon(pixmap);
}

} // namespace

SeparationPortMapDlg::SeparationPortMapDlg(int resourceId, int buttonCount, int buttonsPerRow,
                                           int language, const SixPortSetup& setup,
                                           const DeviceLinkRef& link, QWidget* parent)
    : IdDialog(resourceId, parent), m_setup(SixPortMap::Setup(setup.rows, setup.columns)),
      m_link(link)
{
    // Only ports and presence are copied over; the rows and columns used later are the ones
    // Setup() put into m_setup. BuildGrid indexes ports by them, so ports needs an entry for every
    // screen of that grid.
    m_setup.ports = setup.ports;
    m_setup.presence = setup.presence;
    auto* layout = new QVBoxLayout(this);
    m_grid = MakeControl<QTableWidget>(IDC_GRID);
    m_grid->setMinimumSize(480, 270);
    layout->addWidget(m_grid, 1);
    layout->addWidget(MakeControl<QLabel>(IDC_PORTS_LABEL, QStringLiteral("Output ports:")));
    auto* buttons = new QGridLayout;
    // The upper bound keeps BuildButtons inside kButtonIds, and the lower bound of 1 keeps its
    // division and remainder by buttonsPerRow defined.
    BuildButtons(buttons, std::clamp(buttonCount, 0, kMostPortButtons), std::max(buttonsPerRow, 1));
    layout->addLayout(buttons);
    layout->addWidget(MakeStandardButtons(true));

    m_texts.SetLanguage(language, this);
    ApplyLanguageTexts(m_texts, {IDC_PORTS_LABEL, IDOK, IDCANCEL});
    BuildGrid();
}

void SeparationPortMapDlg::BuildButtons(QGridLayout* layout, int buttonCount, int buttonsPerRow)
{
    for (int index = 0; index < buttonCount; ++index) {
        const int port = index + 1;
        // With 4 buttons per row, index 5 (port 6) falls in row 1, column 1, and is visible only
        // when the device has at least 2 cards.
        const int row = index / buttonsPerRow;
        auto* button = MakeControl<QToolButton>(kButtonIds[static_cast<std::size_t>(index)]);
        button->setText(QStringLiteral("Port %1").arg(port));
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        const bool present = m_setup.presence.flags[static_cast<std::size_t>(index)] == 1;
        button->setIcon(PortIcon(present));
        button->setCheckable(true);
        button->setChecked(present);
        // Without this a click would toggle the checkable button, and its state would no longer
        // match the port's presence.
        button->setAttribute(Qt::WA_TransparentForMouseEvents);
        // A row stands for an output card: rows past the device's cards are hidden.
        button->setVisible(m_setup.presence.cards > row);
        // Buttons of hidden rows are added as well, so position port - 1 in m_buttons stays right
        // for PortButton().
        layout->addWidget(button, row, index % buttonsPerRow);
        m_buttons.push_back(button);
    }
}

void SeparationPortMapDlg::BuildGrid()
{
    PortMapGrid::Prepare(*m_grid, m_setup.rows, m_setup.columns);
    m_grid->setEditTriggers(QAbstractItemView::AllEditTriggers);
    // The grid does not take ownership of a delegate set on it; passing the grid as parent is what
    // gets it deleted.
    m_grid->setItemDelegate(
        new PortCellDelegate(SixPortMap::OfferedPorts(m_setup.presence), m_grid));
    const QBrush background(QColor(255, 255, 224));
    for (int row = 0; row < m_setup.rows; ++row) {
        for (int column = 0; column < m_setup.columns; ++column) {
            // Screens are numbered row by row: with 3 columns, row 1, column 2 is screen 5.
            // Ports() walks the grid in the same order, so the map that is sent lines up with the
            // one that came in.
            const int screen = row * m_setup.columns + column;
            QTableWidgetItem* item =
                PortCellDelegate::MakeItem(m_setup.ports[static_cast<std::size_t>(screen)]);
            item->setBackground(background);
            // The table owns the item from here on.
            m_grid->setItem(row, column, item);
        }
    }
    PortMapGrid::FitCells(*m_grid, SixPortMap::kComboMapCell);
}

void SeparationPortMapDlg::resizeEvent(QResizeEvent* event)
{
    IdDialog::resizeEvent(event);
    PortMapGrid::FitCells(*m_grid, SixPortMap::kComboMapCell);
}

QToolButton* SeparationPortMapDlg::PortButton(int port) const
{
    return port >= 1 && port <= static_cast<int>(m_buttons.size())
               ? m_buttons[static_cast<std::size_t>(port - 1)]
               : nullptr;
}

std::vector<int> SeparationPortMapDlg::Ports() const
{
    std::vector<int> ports;
    for (int row = 0; row < m_setup.rows; ++row) {
        for (int column = 0; column < m_setup.columns; ++column) {
            const QTableWidgetItem* item = m_grid->item(row, column);
            ports.push_back(item ? item->data(PortCellDelegate::kPortRole).toInt() : 0);
        }
    }
    return ports;
}

// The checks run from the map itself to the link, and each failure returns before
// IdDialog::accept(), so the dialog stays open with the operator's choices intact. The empty-map
// check comes first, so a map that is both incomplete and has duplicates gets the message about
// the missing port.
void SeparationPortMapDlg::accept()
{
    const std::vector<int> ports = Ports();
    // A screen left without a port has no place in the map (read as port 0 it would go out as
    // FF): nothing is sent.
    const QString frame = SixPortMap::Frame(ports, m_setup.presence);
    if (frame.isEmpty()) {
        m_texts.LangMessageBox(MessageBoxSeam::MB_ICONINFORMATION,
                               QStringLiteral("OutputPortMapEmptyText"));
        return;
    }
    if (SixPortMap::HasDuplicate(ports)) {
        m_texts.LangMessageBox(MessageBoxSeam::MB_ICONINFORMATION,
                               QStringLiteral("OutputPortMapFailedText"));
        return;
    }
    // The link is tried only with a map that passed both checks; a false result leaves the dialog
    // open for another try.
    if (!ScreenLinkSend::SendOrTell(m_link, frame, m_texts)) {
        return;
    }
    IdDialog::accept();
}
