/*
 * Connects Qt's events to the offline wall held in m_pane. Mouse points are shifted by the scroll
 * bars into pane coordinates and handed to the gestures, whose feedback sets the cursor or asks
 * for a repaint; painting then rebuilds the drawing from m_pane. Menu commands, the wheel, drops
 * and double clicks in the watched source tree change the same state and likewise end in update().
 * A source drag starts in the event filter on the tree's viewport, travels as a 32-bit key in mime
 * data, and is read back in dropEvent.
 */
#include "shell/frame/CPreeditOutlookPane.h"

#include "preedit/PreeditDrawing.h"
#include "preedit/PreeditMenu.h"
#include "preedit/PreeditSources.h"
#include "preedit/PreeditWindowCommands.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDrag>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QTreeWidget>
#include <QtEndian>

#include <optional>

namespace {

std::optional<quint32> ReadSourceKey(const QMimeData& data)
{
    const QByteArray bytes = data.data(CPreeditOutlookPane::SourceKeyFormat());
    // Missing data comes back as an empty array, so this one size test rejects both an absent key
    // and a malformed one.
    if (bytes.size() != int(sizeof(quint32))) {
        return std::nullopt;
    }
    return qFromLittleEndian<quint32>(bytes.constData());
}

} // namespace

// m_gestures is built from m_pane, so m_pane has to stay declared before it in the class.
CPreeditOutlookPane::CPreeditOutlookPane(QWidget* parent)
    : QWidget(parent), m_gestures(m_pane), m_painter(logicalDpiY()),
      m_horizontal(new QScrollBar(Qt::Horizontal, this)),
      m_vertical(new QScrollBar(Qt::Vertical, this))
{
    m_pane.SetLanguage(m_pane.m_language, this);
    // Without tracking, moves would arrive only while a button is held, and the gestures could not
    // change the cursor on hovering.
    setMouseTracking(true);
    setAcceptDrops(true);
    setFocusPolicy(Qt::ClickFocus);
    for (QScrollBar* bar : {m_horizontal, m_vertical}) {
        bar->hide();
        // The bars' values are the only record of the scroll position here, and painting reads
        // them afresh, so a repaint is enough after a scroll.
        connect(bar, &QScrollBar::valueChanged, this, [this] { update(); });
    }
}

CPreeditOutlookPane::~CPreeditOutlookPane()
{
    // The pointer is null once the viewport has been destroyed, so a tree that goes before this
    // pane is not touched.
    if (m_sourceViewport != nullptr) {
        m_sourceViewport->removeEventFilter(this);
    }
}

QString CPreeditOutlookPane::SourceKeyFormat()
{
    return QStringLiteral("application/x-muraline-preedit-source");
}

void CPreeditOutlookPane::WriteSourceKey(QMimeData& data, quint32 key)
{
    // The byte order is fixed to match ReadSourceKey: key 5 is written as the bytes 5, 0, 0, 0.
    QByteArray bytes(int(sizeof(quint32)), Qt::Uninitialized);
    qToLittleEndian(key, bytes.data());
    data.setData(SourceKeyFormat(), bytes);
}

QSize CPreeditOutlookPane::ClientSize() const
{
    // isHidden() tells whether the bar itself was hidden, whereas isVisible() would also be false
    // while the pane is not on screen. With a width of 800 and a shown vertical bar 16 wide, the
    // client is 784 wide.
    return {width() - (!m_vertical->isHidden() ? m_vertical->sizeHint().width() : 0),
            height() - (!m_horizontal->isHidden() ? m_horizontal->sizeHint().height() : 0)};
}

QPoint CPreeditOutlookPane::PanePoint(QPoint client) const
{
    // With the horizontal bar at 100 and the vertical one hidden, client point (30, 40) becomes
    // (130, 40).
    return client + QPoint(!m_horizontal->isHidden() ? m_horizontal->value() : 0,
                           !m_vertical->isHidden() ? m_vertical->value() : 0);
}

void CPreeditOutlookPane::paintEvent(QPaintEvent* /*event*/)
{
    // Mapping the client's origin yields the scroll offset itself.
    const QPoint scroll = PanePoint(QPoint());
    const std::optional<WallDrawing> drawing =
        BuildPreeditDrawing(m_pane, ClientSize(), scroll, nullptr);
    QPainter painter(this);
    m_painter.Paint(painter, ClientSize(), drawing ? &*drawing : nullptr, nullptr, &m_pictures);
    // A picture that cannot be read is drawn as a placeholder: painting shows no message.
    m_pictures.EndPass();
    // The widget paints into its back buffer, so the band never flickers over the windows.
    if (const std::optional<QRect> band = m_gestures.Band()) {
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        // The gestures were fed pane points, so the scroll offset is taken off again to draw the
        // band in client coordinates.
        painter.drawRect(band->translated(-scroll));
    }
}

void CPreeditOutlookPane::Apply(const PreeditFeedback& feedback)
{
    if (feedback.cursor) {
        setCursor(*feedback.cursor);
    }
    if (feedback.repaint) {
        update();
    }
}

void CPreeditOutlookPane::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        setFocus(Qt::MouseFocusReason);
        Apply(m_gestures.Press(PanePoint(event->position().toPoint())));
    }
    QWidget::mousePressEvent(event);
}

void CPreeditOutlookPane::mouseMoveEvent(QMouseEvent* event)
{
    Apply(m_gestures.Move(PanePoint(event->position().toPoint())));
    QWidget::mouseMoveEvent(event);
}

void CPreeditOutlookPane::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        Apply(m_gestures.Release(PanePoint(event->position().toPoint())));
    }
    QWidget::mouseReleaseEvent(event);
}

void CPreeditOutlookPane::contextMenuEvent(QContextMenuEvent* event)
{
    // A right click aims the menu's commands; the selection stays as it was.
    if (event->reason() == QContextMenuEvent::Mouse) {
        // A menu opened from the keyboard skips this and keeps aiming at the point stored before.
        m_pane.Wall().m_lastMousePoint = PanePoint(event->pos());
    }
    // exec() returns only after the menu has closed, so the menu can be deleted at the end of this
    // function.
    const std::unique_ptr<QMenu> menu = BuildContextMenu();
    menu->exec(event->globalPos());
}

std::unique_ptr<QMenu> CPreeditOutlookPane::BuildContextMenu()
{
    auto menu = std::make_unique<QMenu>(this);
    for (const WallMenuEntry& entry : BuildPreeditMenu(m_pane)) {
        if (entry.type == WallMenuEntry::Type::Separator) {
            menu->addSeparator();
            continue;
        }
        QAction* action = menu->addAction(entry.caption);
        // Copied because the lambda runs after the loop's entry is gone.
        const int command = entry.command;
        action->setData(command);
        // An entry that RunCommand could not carry out is shown greyed. The picture property is
        // tested by itself because it runs through EditPictureProperty and not through Run.
        action->setEnabled(entry.enabled &&
                           (PreeditWindowCommands::Handles(command) ||
                            command == PreeditWindowCommands::ID_PICTURE_PROPERTY));
        connect(action, &QAction::triggered, this, [this, command] { RunCommand(command); });
    }
    return menu;
}

void CPreeditOutlookPane::RunCommand(int command)
{
    const bool changed = command == PreeditWindowCommands::ID_PICTURE_PROPERTY
                             ? PreeditWindowCommands::EditPictureProperty(m_pane, m_pictureDialog)
                             : PreeditWindowCommands::Run(m_pane, command, m_dialogs);
    if (changed) {
        update();
    }
}

void CPreeditOutlookPane::wheelEvent(QWheelEvent* event)
{
    const PreeditZoom::WheelResult result =
        PreeditZoom::Wheel(m_pane.Wall().m_screenLayout, event->angleDelta().y(), ClientSize());
    // The bars are sized from the layout that Wheel has just been given, so this must follow it. A
    // new zoom recentres the view, while a mere resize does not ask for that.
    if (result.zoomChanged) {
        UpdateScrollBars(true);
    }
    if (result.repaint) {
        update();
    }
    event->accept();
}

void CPreeditOutlookPane::resizeEvent(QResizeEvent* event)
{
    PreeditZoom::Resize(m_pane.Wall().m_screenLayout, ClientSize());
    UpdateScrollBars(false);
    QWidget::resizeEvent(event);
}

void CPreeditOutlookPane::UpdateScrollBars(bool centred)
{
    const ScreenLayout& layout = m_pane.Wall().m_screenLayout;
    const QSize client = ClientSize();
    const auto set = [centred](QScrollBar& bar, int extent, int page) {
        // A drawing no larger than the client needs no bar.
        bar.setVisible(extent > page);
        // An extent of 1000 on a page of 800 gives the range 0 to 200, and centring puts the bar
        // at 100. A drawing that fits gets the range 0 to 0, which also pulls an old value back to
        // 0.
        bar.setRange(0, std::max(extent - page, 0));
        bar.setPageStep(page);
        if (centred) {
            bar.setValue(bar.maximum() / 2);
        }
    };
    set(*m_horizontal, layout.scrollWidth, client.width());
    set(*m_vertical, layout.scrollHeight, client.height());
    const int thickness = m_vertical->sizeHint().width();
    const int barHeight = m_horizontal->sizeHint().height();
    // Each bar stops short of the other when both are shown, leaving the corner free so that they
    // do not overlap.
    m_horizontal->setGeometry(0, height() - barHeight,
                              width() - (!m_vertical->isHidden() ? thickness : 0), barHeight);
    m_vertical->setGeometry(width() - thickness, 0, thickness,
                            height() - (!m_horizontal->isHidden() ? barHeight : 0));
}

void CPreeditOutlookPane::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Control) {
        m_pane.m_ctrlDown = true;
    }
    QWidget::keyPressEvent(event);
}

void CPreeditOutlookPane::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Control) {
        m_pane.m_ctrlDown = false;
        update();
    }
    QWidget::keyReleaseEvent(event);
}

bool CPreeditOutlookPane::DropScreenSource(const DropSource& source, QPoint screenPoint)
{
    if (!m_pane.m_liveMode) {
        return false;
    }
    DropSourceOnPane(m_pane, PanePoint(mapFromGlobal(screenPoint)), source.selected);
    update();
    return true;
}

bool CPreeditOutlookPane::TakesDrag(const QMimeData& mime) const
{
    // A key from the source tree is taken in either mode; only the screen thumbnail depends on
    // live mode.
    return mime.hasFormat(SourceKeyFormat()) ||
           (m_pane.m_liveMode && DropSourceMime::Read(mime).has_value());
}

void CPreeditOutlookPane::dragEnterEvent(QDragEnterEvent* event)
{
    if (TakesDrag(*event->mimeData())) {
        event->acceptProposedAction();
    }
}

void CPreeditOutlookPane::dragMoveEvent(QDragMoveEvent* event)
{
    if (TakesDrag(*event->mimeData())) {
        event->acceptProposedAction();
    }
}

void CPreeditOutlookPane::dropEvent(QDropEvent* event)
{
    const QPoint at = event->position().toPoint();
    // A thumbnail is tried first and settles the drop: if live mode is closed, the drop stays
    // unaccepted and no source key is looked for.
    if (const std::optional<DropSource> thumbnail = DropSourceMime::Read(*event->mimeData())) {
        // DropScreenSource expects a screen point and maps it back, so it arrives at the same spot
        // in the widget.
        if (DropScreenSource(*thumbnail, mapToGlobal(at))) {
            event->acceptProposedAction();
        }
        return;
    }
    const std::optional<quint32> key = ReadSourceKey(*event->mimeData());
    if (!key) {
        return;
    }
    event->acceptProposedAction();
    DropSourceOnPane(m_pane, PanePoint(at), int(*key));
    update();
}

void CPreeditOutlookPane::WatchSourceTree(QTreeWidget* tree)
{
    if (tree == nullptr) {
        return;
    }
    m_sourceTree = tree;
    m_sourceViewport = tree->viewport();
    m_sourceViewport->installEventFilter(this);
    connect(tree, &QTreeWidget::itemDoubleClicked, this, [this] {
        PreeditSources::OnSourceTreeDblClk(m_pane);
        update();
    });
}

bool CPreeditOutlookPane::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // The viewport is the tree's child: while it gets mouse events, the tree is whole.
    if (watched != m_sourceViewport ||
        (type != QEvent::MouseButtonPress && type != QEvent::MouseMove)) {
        return QWidget::eventFilter(watched, event);
    }
    if (type == QEvent::MouseButtonPress) {
        // The press is only remembered and still passed on, so the tree selects the item as usual.
        m_dragStart = static_cast<QMouseEvent*>(event)->position().toPoint();
    } else {
        const auto* move = static_cast<QMouseEvent*>(event);
        // Looked up at the press point, not the current one, so the item first grabbed is dragged
        // even if the mouse has moved onto another. Both the point and itemAt() use viewport
        // coordinates.
        QTreeWidgetItem* item = m_sourceTree->itemAt(m_dragStart);
        // The distance is the sum of both axes: with a start distance of 10, moving 6 across and 3
        // down makes 9 and starts nothing.
        if ((move->buttons() & Qt::LeftButton) == 0 || item == nullptr ||
            (move->position().toPoint() - m_dragStart).manhattanLength() <
                QApplication::startDragDistance()) {
            return false;
        }
        // Dragging a child stands for dragging its root, since the key counts root items only.
        while (item->parent() != nullptr) {
            item = item->parent();
        }
        auto* payload = new QMimeData;
        // The first root item has index 0 and therefore key 1.
        WriteSourceKey(*payload, quint32(m_sourceTree->indexOfTopLevelItem(item) + 1));
        // The drag takes over the payload, and Qt disposes of the drag itself, so neither is
        // deleted here.
        auto* drag = new QDrag(m_sourceTree);
        drag->setMimeData(payload);
        drag->exec(Qt::CopyAction);
        // Swallows the move that started the drag, so that the tree does not act on it as well.
        return true;
    }
    return false;
}
