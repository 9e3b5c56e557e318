/*
 * Shows which output port feeds each screen of a separation wall and writes the edited map to the
 * device. OpenOnReply turns a device reply into a SixPortSetup and runs the dialog on it; the
 * constructor builds the port buttons, then the texts, then the grid. The grid's items hold the
 * port numbers while the dialog is open: BuildGrid fills them row by row, the delegate edits them,
 * and Ports reads them back in the same order for accept. The buttons merely show which ports are
 * present.
 */
#include "screens/dialogs/C6OutputPortMapDlg.h"

#include "MessageBoxSeam.h"
#include "screens/dialogs/PortCellDelegate.h"
#include "screens/rules/ScreenLinkSend.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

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

C6OutputPortMapDlg::C6OutputPortMapDlg(int language, const SixPortSetup& setup,
                                       const DeviceLinkRef& link, QWidget* parent)
    : IdDialog(IDD, parent), m_setup(SixPortMap::Setup(setup.rows, setup.columns)), m_link(link)
{
    // Setup makes the layout for the rows and columns; the caller's port numbers and presence then
    // replace what it put there. BuildGrid reads one port for each cell, so setup.ports needs at
    // least rows times columns entries.
    m_setup.ports = setup.ports;
    m_setup.presence = setup.presence;
    auto* layout = new QVBoxLayout(this);
    m_grid = MakeControl<QTableWidget>(IDC_GRID);
    m_grid->setMinimumSize(480, 270);
    layout->addWidget(m_grid, 1);
    layout->addWidget(MakeControl<QLabel>(IDC_PORTS_LABEL, QStringLiteral("Output ports:")));
    auto* buttons = new QGridLayout;
    BuildButtons(buttons);
    layout->addLayout(buttons);
    layout->addWidget(MakeStandardButtons(true));

    m_texts.SetLanguage(language, this);
    ApplyLanguageTexts(m_texts, {IDC_PORTS_LABEL, IDOK, IDCANCEL});
    BuildGrid();
}

void C6OutputPortMapDlg::BuildButtons(QGridLayout* layout)
{
    for (int index = 0; index < kPortButtons; ++index) {
        const int port = index + 1;
        // Six buttons to a row: index 13 is port 14 and lands in row 2, column 1.
        const int row = index / kButtonsPerRow;
        auto* button = MakeControl<QToolButton>(kButtonIds[static_cast<std::size_t>(index)]);
        button->setText(QStringLiteral("Port %1").arg(port));
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        const bool present = m_setup.presence.flags[static_cast<std::size_t>(index)] == 1;
        button->setIcon(PortIcon(present));
        button->setCheckable(true);
        button->setChecked(present);
        // The checked state mirrors the port's presence, so mouse clicks must not reach the button
        // and toggle it.
        button->setAttribute(Qt::WA_TransparentForMouseEvents);
        // A row stands for an output card: rows past the device's cards are hidden.
        button->setVisible(m_setup.presence.cards > row);
        layout->addWidget(button, row, index % kButtonsPerRow);
        m_buttons[static_cast<std::size_t>(index)] = button;
    }
}

void C6OutputPortMapDlg::BuildGrid()
{
    QFont font(QStringLiteral("微软雅黑"));
    font.setPixelSize(12);
    m_grid->setFont(font);
    m_grid->setRowCount(m_setup.rows);
    m_grid->setColumnCount(m_setup.columns);
    m_grid->horizontalHeader()->hide();
    m_grid->verticalHeader()->hide();
    m_grid->setEditTriggers(QAbstractItemView::AllEditTriggers);
    // The view does not take ownership of its delegate; having the grid as parent is what deletes
    // it.
    m_grid->setItemDelegate(
        new PortCellDelegate(SixPortMap::OfferedPorts(m_setup.presence), m_grid));
    const QBrush background(QColor(255, 255, 224));
    for (int row = 0; row < m_setup.rows; ++row) {
        for (int column = 0; column < m_setup.columns; ++column) {
            // Screens are numbered row by row from 0: with 4 columns, row 1, column 2 is screen 6.
            // Ports relies on the same order.
            const int screen = row * m_setup.columns + column;
            QTableWidgetItem* item =
                PortCellDelegate::MakeItem(m_setup.ports[static_cast<std::size_t>(screen)]);
            item->setBackground(background);
            m_grid->setItem(row, column, item);
        }
    }
    FitCells();
}

void C6OutputPortMapDlg::FitCells()
{
    // Measured on the viewport, the area the cells really have, so the sizes go stale whenever the
    // dialog is resized; resizeEvent therefore fits them again.
    const QSize cell =
        SixPortMap::CellSize(m_grid->viewport()->size(), m_setup.rows, m_setup.columns);
    for (int row = 0; row < m_setup.rows; ++row) {
        m_grid->setRowHeight(row, cell.height());
    }
    for (int column = 0; column < m_setup.columns; ++column) {
        m_grid->setColumnWidth(column, cell.width());
    }
}

void C6OutputPortMapDlg::resizeEvent(QResizeEvent* event)
{
    IdDialog::resizeEvent(event);
    FitCells();
}

bool C6OutputPortMapDlg::OpenOnReply(std::span<const std::uint8_t> reply, ModelCode modelCode,
                                     int language, int rows, int columns, const DeviceLinkRef& link,
                                     QWidget* parent)
{
    // False means that no dialog was opened for this model. True means that one was shown, whether
    // it ended with OK or Cancel, since the result of exec is not passed on.
    if (modelCode < 103 || modelCode > 105) {
        return false;
    }
    SixPortSetup setup = SixPortMap::Setup(rows, columns);
    SixPortMap::ReadReply(reply, setup);
    C6OutputPortMapDlg dialog(language, setup, link, parent);
    dialog.exec();
    return true;
}

QToolButton* C6OutputPortMapDlg::PortButton(int port) const
{
    // Ports count from 1 and the array from 0, so port 1 is element 0; 0 or 31 gives null.
    return port >= 1 && port <= kPortButtons ? m_buttons[static_cast<std::size_t>(port - 1)]
                                             : nullptr;
}

std::vector<int> C6OutputPortMapDlg::Ports() const
{
    std::vector<int> ports;
    for (int row = 0; row < m_setup.rows; ++row) {
        for (int column = 0; column < m_setup.columns; ++column) {
            // Reads the number stored under the item's port role, not its displayed text. The item
            // is used without a null check, which holds because BuildGrid puts one in each cell.
            ports.push_back(m_grid->item(row, column)->data(PortCellDelegate::kPortRole).toInt());
        }
    }
    return ports;
}

void C6OutputPortMapDlg::accept()
{
    const std::vector<int> ports = Ports();
    // A port used twice stops OK before anything is sent, and the dialog stays open with the
    // operator's entries.
    if (SixPortMap::HasDuplicate(ports)) {
        m_texts.LangMessageBox(MessageBoxSeam::MB_ICONINFORMATION,
                               QStringLiteral("OutputPortMapFailedText"));
        return;
    }
    // The dialog closes only after the send has succeeded, so a failed one can be tried again with
    // the same map.
    if (!ScreenLinkSend::SendOrTell(m_link, SixPortMap::Frame(ports, m_setup.presence), m_texts)) {
        return;
    }
    IdDialog::accept();
}
