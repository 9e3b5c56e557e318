/*
 * Turns drags of port pictures into a map of ports to screens and writes that map to the device. A
 * press on a picture starts a drag whose mime data holds the port number; the grid decodes it over
 * a cell and hands port, row and column to DropPort, which changes m_setup. The cells are texts
 * made from m_setup and nothing is read back from them, so each change to the map is followed by
 * FillGrid. Drops stay inside the dialog until Apply sends the map, and accept runs Apply before
 * it closes.
 */
#include "screens/dialogs/COutputPortMapDlg3100.h"

#include "screens/dialogs/PortMapGrid.h"
#include "screens/rules/ScreenLinkSend.h"
#include "screens/rules/SixPortMap.h"

#include <QDialogButtonBox>
#include <QDrag>
#include <QDragEnterEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <functional>

namespace {

constexpr int kPicturesPerRow = 6;

// The port carried by mime, 0 when it carries none.
int PortOf(const QMimeData* mime)
{
    if (mime == nullptr || !mime->hasFormat(COutputPortMapDlg3100::kPortMimeType)) {
        return 0;
    }
    bool number = false;
    // Text that is no number leaves number false, and 0 or 13 fails the range check, so each of
    // them comes back as 0, which the grid takes as no port.
    const int port = mime->data(COutputPortMapDlg3100::kPortMimeType).toInt(&number);
    return number && port >= 1 && port <= ProcessorPortSetup::kPorts ? port : 0;
}

// The picture of one output port: a press starts dragging the port, its picture under the pointer
// where it was pressed.
class PortDragPicture : public QLabel
{
public:
    PortDragPicture(int port, QWidget* parent) : QLabel(parent), m_port(port)
    {
        QPixmap picture(56, 36);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.setPen(QColor(64, 64, 64));
        painter.setBrush(QColor(70, 130, 200));
        // The outline is drawn one pixel inside the edge: the 56 x 36 rectangle becomes 53 x 33 at
        // (1, 1), and the pen's own width still fits within the picture.
        painter.drawRoundedRect(picture.rect().adjusted(1, 1, -2, -2), 4, 4);
        painter.setPen(Qt::white);
        painter.drawText(picture.rect(), Qt::AlignCenter, QString::number(port));
        // The painter object lives until the constructor returns, so painting is ended by hand
        // before the label takes the pixmap.
        painter.end();
        setPixmap(picture);
        setToolTip(QStringLiteral("Port %1").arg(port));
        setCursor(Qt::OpenHandCursor);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() != Qt::LeftButton) {
            QLabel::mousePressEvent(event);
            return;
        }
        // Qt deletes the drag object when the drag is over, and the drag owns its mime data, so
        // nothing is freed here.
        auto* drag = new QDrag(this);
        drag->setMimeData(COutputPortMapDlg3100::PortMimeData(m_port));
        drag->setPixmap(pixmap());
        drag->setHotSpot(event->position().toPoint());
        // The result is not needed: the map is changed by the grid's dropEvent, not by the picture
        // that was dragged.
        drag->exec(Qt::MoveAction);
    }

private:
    int m_port;
};

// The grid of screens: a port dropped on a cell goes to that cell's screen.
class PortDropGrid : public QTableWidget
{
public:
    using Drop = std::function<void(int port, int row, int column)>;

    PortDropGrid(Drop drop, QWidget* parent) : QTableWidget(parent), m_drop(std::move(drop))
    {
        setAcceptDrops(true);
        // Drag events of a table arrive through its viewport, so the viewport must accept drops as
        // well. Their positions are then viewport positions, which is what indexAt expects.
        viewport()->setAcceptDrops(true);
    }

protected:
    // Entering and moving ask the same question, because the answer changes with the cell under
    // the pointer. The base class is not called, so the table's own handling of dragged items
    // stays out of it.
    void dragEnterEvent(QDragEnterEvent* event) override { Offer(event); }
    void dragMoveEvent(QDragMoveEvent* event) override { Offer(event); }

    void dropEvent(QDropEvent* event) override
    {
        const int port = PortOf(event->mimeData());
        const QModelIndex cell = indexAt(event->position().toPoint());
        // Checked again at the drop itself, since m_drop must get a real port and an existing
        // cell.
        if (port == 0 || !cell.isValid()) {
            event->ignore();
            return;
        }
        event->acceptProposedAction();
        m_drop(port, cell.row(), cell.column());
    }

private:
    // Only a port over a cell may be dropped.
    void Offer(QDragMoveEvent* event)
    {
        const bool onCell = indexAt(event->position().toPoint()).isValid();
        if (PortOf(event->mimeData()) != 0 && onCell) {
            event->acceptProposedAction();
        } else {
            event->ignore();
        }
    }

    Drop m_drop;
};

} // namespace

const QString COutputPortMapDlg3100::kPortMimeType =
    QStringLiteral("application/x-muraline-output-port");

// The caller owns the returned object until it passes it on, as the port picture does to its
// QDrag. PortOf is the reverse: port 7 travels as the text "7".
QMimeData* COutputPortMapDlg3100::PortMimeData(int port)
{
    auto* mime = new QMimeData;
    mime->setData(kPortMimeType, QByteArray::number(port));
    return mime;
}

COutputPortMapDlg3100::COutputPortMapDlg3100(int language, const ProcessorPortSetup& setup,
                                             const DeviceLinkRef& link, QWidget* parent)
    : IdDialog(IDD, parent), m_setup(ProcessorPortMap::Setup(setup.rows, setup.columns)),
      m_link(link)
{
    // The screens are taken over as they came, so a port may name a screen outside the grid. It
    // then shows in no cell until it is dropped on one or Apply clears it.
    m_setup.screens = setup.screens;
    auto* layout = new QVBoxLayout(this);
    m_grid = MakeControl<PortDropGrid>(
        IDC_GRID, [this](int port, int row, int column) { DropPort(port, row, column); });
    m_grid->setMinimumSize(480, 300);
    m_grid->setSelectionMode(QAbstractItemView::NoSelection);
    m_grid->setFocusPolicy(Qt::NoFocus);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(m_grid, 1);

    auto* pictures = new QGridLayout;
    // With six pictures to a row, index 5 (port 6) lands in row 1, column 5, and index 6 (port 7)
    // in row 0, column 0.
    for (int index = 0; index < ProcessorPortSetup::kPorts; ++index) {
        QLabel* picture = new PortDragPicture(index + 1, this);
        picture->setObjectName(ControlId::ObjectName(kPictureIds[static_cast<std::size_t>(index)]));
        // Ports 7 to 12 above ports 1 to 6.
        pictures->addWidget(picture, index < kPicturesPerRow ? 1 : 0, index % kPicturesPerRow);
        m_pictures[static_cast<std::size_t>(index)] = picture;
    }
    layout->addLayout(pictures);

    QDialogButtonBox* buttons = MakeStandardButtons(true);
    auto* apply = MakeControl<QPushButton>(IDC_APPLY, QStringLiteral("应用"));
    // Push buttons in a dialog are auto-default, so Enter could press this one while it has the
    // focus; it must be clicked on purpose.
    apply->setAutoDefault(false);
    buttons->addButton(apply, QDialogButtonBox::ApplyRole);
    connect(apply, &QPushButton::clicked, this, [this] { Apply(); });
    layout->addWidget(buttons);

    m_texts.SetLanguage(language, this);
    ApplyLanguageTexts(m_texts, {IDOK, IDCANCEL, IDC_APPLY});
    // The table gets its rows and columns before FillGrid, whose setItem needs them to exist.
    PortMapGrid::Prepare(*m_grid, m_setup.rows, m_setup.columns);
    FillGrid();
}

QLabel* COutputPortMapDlg3100::PortPicture(int port) const
{
    return port >= 1 && port <= ProcessorPortSetup::kPorts
               ? m_pictures[static_cast<std::size_t>(port - 1)]
               : nullptr;
}

void COutputPortMapDlg3100::FillGrid()
{
    const QBrush fixedLook = palette().button();
    for (int row = 0; row < m_setup.rows; ++row) {
        for (int column = 0; column < m_setup.columns; ++column) {
            // Screens count from 1, row by row: with 3 columns, row 1 and column 2 give 1 * 3 + 2
            // + 1 = 6.
            const int screen = row * m_setup.columns + column + 1;
            auto* item = new QTableWidgetItem(
                ProcessorPortMap::CellText(ProcessorPortMap::PortsOnScreen(m_setup, screen)));
            item->setFlags(Qt::ItemIsEnabled);
            item->setTextAlignment(Qt::AlignCenter);
            item->setBackground(fixedLook);
            // The table owns its items and deletes the one it replaces, so the grid can be
            // refilled any number of times.
            m_grid->setItem(row, column, item);
        }
    }
    PortMapGrid::FitCells(*m_grid, SixPortMap::kProcessorMapCell);
}

void COutputPortMapDlg3100::resizeEvent(QResizeEvent* event)
{
    IdDialog::resizeEvent(event);
    PortMapGrid::FitCells(*m_grid, SixPortMap::kProcessorMapCell);
}

// Changes only the dialog's own map. When Assign returns false the cells are left as they are.
void COutputPortMapDlg3100::DropPort(int port, int row, int column)
{
    if (ProcessorPortMap::Assign(m_setup, port, row, column)) {
        FillGrid();
    }
}

bool COutputPortMapDlg3100::Apply()
{
    // A port whose screen lies outside the grid is shown nowhere: it now drives no screen.
    m_setup.screens = ProcessorPortMap::Applied(m_setup);
    // The grid is redrawn and the frame built from the same adjusted map. That map stays in
    // m_setup even when the send fails.
    FillGrid();
    return ScreenLinkSend::SendOrTell(m_link, ProcessorPortMap::Frame(m_setup.screens), m_texts);
}

void COutputPortMapDlg3100::accept()
{
    if (Apply()) {
        IdDialog::accept();
    }
}
