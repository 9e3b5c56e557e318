/*
 * Shows the wall in a scrollable widget and passes mouse, wheel, keyboard and drop input to the
 * wall's controller. Attach supplies the objects the view works on; until then it paints a plain
 * background and most handlers fall back to the base class or do nothing. Gestures take points in
 * canvas coordinates, which CanvasPoint derives from the scroll bars, and answer with feedback
 * that Apply turns into cursor, scroll position and repaint. Painting goes through an image buffer
 * that keeps the last picture. While the canvas shows the warp grid, left-button mouse input goes
 * to the grid instead, in unscrolled view coordinates.
 */
#include "wall/view/CMURALINEView.h"

#include "MessageBoxSeam.h"
#include "fusion/api/FusionQuery.h"
#include "fusion/warp/WarpEngine.h"
#include "preview/api/PreviewFrames.h"
#include "wall/commands/CanvasGestures.h"
#include "wall/commands/WarpGridKeys.h"
#include "wall/controller/WallController.h"
#include "wall/session/WallSession.h"
#include "wall/view/WallContextMenu.h"

#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>

CMURALINEView::CMURALINEView(QWidget* parent)
    : QWidget(parent), m_painter(logicalDpiY()), m_horizontal(new QScrollBar(Qt::Horizontal, this)),
      m_vertical(new QScrollBar(Qt::Vertical, this))
{
    // Qt does not clear the background of such a widget, so paintEvent has to cover the whole
    // dirty area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setAcceptDrops(true);
    // Without tracking, moves would arrive only while a button is held, and the gestures could not
    // set a cursor for a hovering mouse.
    setMouseTracking(true);
    for (QScrollBar* bar : {m_horizontal, m_vertical}) {
        // The bars start explicitly hidden, since ClientSize and CanvasPoint read isHidden() to
        // decide whether a bar counts.
        bar->hide();
        bar->setObjectName(bar == m_horizontal ? QStringLiteral("WallHorizontalScroll")
                                               : QStringLiteral("WallVerticalScroll"));
        connect(bar, &QScrollBar::valueChanged, this, [this] { update(); });
    }
}

CMURALINEView::~CMURALINEView() = default;

void CMURALINEView::Attach(WallSession& session, WallController& wall, PreviewFrames& preview,
                           std::function<void(const QStringList& files)> adoptPlaceholders,
                           const FusionQuery& fusion, FusionGridInput& grid)
{
    // Only addresses are kept, so the session, wall, preview, fusion and grid objects must outlive
    // their use by the view.
    m_session = &session;
    m_wall = &wall;
    m_preview = &preview;
    m_adoptPlaceholders = std::move(adoptPlaceholders);
    m_fusion = &fusion;
    m_grid = &grid;
    connect(this, &CMURALINEView::SourceDropped, this,
            [this](const DropSource& source, const QPoint& at) {
                // The live drop handler, if one is set, gets the source first, with a screen
                // position; returning true ends the drop there. Otherwise the layers receive it at
                // the canvas point.
                if (m_liveDrop && m_liveDrop(source, mapToGlobal(at))) {
                    return;
                }
                m_wall->Layers().OnDropSource(source, CanvasPoint(at));
            });
    update();
}

void CMURALINEView::OnCommand(int command)
{
    if (m_session != nullptr) {
        m_session->Device().OnCommand(command);
    }
}

void CMURALINEView::RefreshWall(int width, int height)
{
    UpdateScrollBars(width, height);
    update();
}

QSize CMURALINEView::ClientSize() const
{
    // isHidden() reports the bar's own state, whereas isVisible() would also be false while the
    // view itself is not on screen, making the area too large before the first show.
    return {width() - (!m_vertical->isHidden() ? m_vertical->sizeHint().width() : 0),
            height() - (!m_horizontal->isHidden() ? m_horizontal->sizeHint().height() : 0)};
}

QPoint CMURALINEView::CanvasPoint(QPoint client) const
{
    // A hidden bar adds nothing. With the horizontal bar at 100, a mouse at x 20 is over canvas x
    // 120.
    return client + QPoint(!m_horizontal->isHidden() ? m_horizontal->value() : 0,
                           !m_vertical->isHidden() ? m_vertical->value() : 0);
}

void CMURALINEView::UpdateScrollBars(int scrollWidth, int scrollHeight)
{
    // The size hints are used because a bar that has not been laid out yet has no meaningful
    // geometry.
    const int thickness = m_vertical->sizeHint().width();
    const int barHeight = m_horizontal->sizeHint().height();
    // One bar takes room from the other side's page, which may then need its bar too.
    const bool across =
        scrollWidth > width() || (scrollHeight > height() && scrollWidth > width() - thickness);
    // For a view of 800 x 600, bars 16 thick and a drawing of 790 x 700, the height calls for the
    // vertical bar; 790 then exceeds the remaining 784, so the horizontal bar appears as well.
    const bool down =
        scrollHeight > height() || (scrollWidth > width() && scrollHeight > height() - barHeight);
    const QSize client(width() - (down ? thickness : 0), height() - (across ? barHeight : 0));
    const auto set = [](QScrollBar& bar, bool shown, int extent, int page) {
        bar.setVisible(shown);
        // The range ends where the last page begins: 700 high in a client of 584 gives 0 to 116. A
        // drawing that fits gets the range 0 to 0, which also pulls the value back to 0.
        bar.setRange(0, std::max(extent - page, 0));
        bar.setPageStep(std::max(page, 1));
    };
    set(*m_horizontal, across, scrollWidth, client.width());
    set(*m_vertical, down, scrollHeight, client.height());
    // Each bar stops at the client's edge, leaving the corner free when both are shown.
    m_horizontal->setGeometry(0, height() - barHeight, client.width(), barHeight);
    m_vertical->setGeometry(width() - thickness, 0, thickness, client.height());
}

void CMURALINEView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_wall == nullptr) {
        return;
    }
    // A zoomed drawing follows the client area, which the bars it calls for make smaller: the
    // sizes are taken again for the area the bars leave.
    const ScreenLayout& layout = m_session->Wall().m_screenLayout;
    // Starting from the full size lets bars disappear again when the view has grown. As layout is
    // a reference, each UpdateScrollBars call sees the sizes as they stand after the Resize before
    // it.
    m_wall->Gestures().Resize(size());
    UpdateScrollBars(layout.scrollWidth, layout.scrollHeight);
    m_wall->Gestures().Resize(ClientSize());
    UpdateScrollBars(layout.scrollWidth, layout.scrollHeight);
}

bool CMURALINEView::OnPreviewFrame(const PreviewPicture& picture)
{
    // A picture the preview refuses causes no repaint, and the caller learns of it from the
    // result.
    if (m_preview == nullptr || !m_preview->OnPicture(picture)) {
        return false;
    }
    update();
    return true;
}

bool CMURALINEView::OnReceiverFrame(qint64 sender, int tag, const PreviewPicture& picture)
{
    // The sender, tag and bytes are checked first; only a frame that passes is handed on as an
    // ordinary preview picture.
    return m_preview != nullptr && m_preview->TakesReceiverFrame(sender, tag, picture.Bytes()) &&
           OnPreviewFrame(picture);
}

QImage CMURALINEView::PreviewImage() const
{
    // Needs m_preview to be set, which holds in paintEvent because Attach sets it together with
    // m_wall. A layout without a positive size yields a null image.
    const PreviewLayout& layout = m_preview->Layout();
    if (layout.frameWidth < 1 || layout.frameHeight < 1) {
        return {};
    }
    // A copy of the image, not of its pixels: it holds the picture while the paint lasts.
    return m_preview->Picture().Image();
}

std::optional<int> CMURALINEView::WarpChannel() const
{
    return m_fusion != nullptr ? m_fusion->EditedChannel() : std::nullopt;
}

void CMURALINEView::PaintWarpGridView(QPainter& painter)
{
    // Without a channel in use the view shows its background only.
    const std::optional<int> channel = WarpChannel();
    const WarpPreview preview = channel ? WarpEngine().Preview(*channel) : WarpPreview();
    PaintWarpGrid(painter, size(),
                  WarpGridImage(preview.pixels.data(), preview.width, preview.height));
}

void CMURALINEView::paintEvent(QPaintEvent* event)
{
    const qreal ratio = devicePixelRatioF();
    // The buffer is sized in device pixels, so a view of 800 x 600 at a ratio of 1.5 gets 1200 x
    // 900 and stays sharp.
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    // The buffer keeps the last picture: a part of the view that did not change is not painted
    // again, unless the buffer is new or a band is drawn over the wall.
    const bool newBuffer = m_buffer.size() != pixels;
    if (newBuffer) {
        m_buffer = QImage(pixels, QImage::Format_RGB32);
    }
    const bool banding = m_wall != nullptr && m_wall->Gestures().Band().has_value();
    // m_bandWasShown still holds the previous paint's state here and must be updated only
    // afterwards: the first paint after a band has gone covers the whole view too, which wipes the
    // band from the buffer.
    const QRect dirty = newBuffer || banding || m_bandWasShown ? rect() : event->rect();
    const QPoint scroll = CanvasPoint(QPoint());
    const QSize client = ClientSize();
    m_bandWasShown = banding;
    // With the ratio set before the painter is created, all drawing below uses the view's logical
    // coordinates.
    m_buffer.setDevicePixelRatio(ratio);
    {
        // The inner scope ends this painter before the buffer is drawn onto the widget.
        QPainter painter(&m_buffer);
        if (m_wall == nullptr) {
            painter.fillRect(rect(), palette().window());
        } else if (m_wall->Canvas().ShowsWarpGrid()) {
            PaintWarpGridView(painter);
        } else {
            // The corner between two shown bars belongs to neither.
            painter.fillRect(QRect(QPoint(client.width(), client.height()), rect().bottomRight()),
                             palette().window());
            const std::optional<WallDrawing> drawing = m_wall->Canvas().Prepare(client, scroll);
            const QImage preview = PreviewImage();
            // Without a prepared drawing the painter gets a null pointer, so Paint has to cope
            // with an absent wall; the preview image is passed even when it is null.
            m_painter.Paint(painter, client, drawing ? &*drawing : nullptr, &preview, &m_pictures,
                            dirty);
            if (const std::optional<QRect> band = m_wall->Gestures().Band()) {
                painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
                painter.setBrush(Qt::NoBrush);
                // The band is kept in canvas coordinates and is moved back by the scroll offset to
                // land in the view.
                painter.drawRect(band->translated(-scroll));
            }
        }
    }
    // The source rectangle is in the buffer's device pixels: a dirty area at (10, 20) with a ratio
    // of 2 is read from (20, 40).
    QPainter(this).drawImage(
        dirty, m_buffer, QRectF(QPointF(dirty.topLeft()) * ratio, QSizeF(dirty.size()) * ratio));
    ReportPictureFailures();
}

void CMURALINEView::ReportPictureFailures()
{
    const QStringList failed = m_pictures.TakeNewFailures();
    if (failed.isEmpty()) {
        return;
    }
    // The zero timer puts the work off until the event loop runs again, because a message box
    // opened inside paintEvent could start another paint within this one. With the view as
    // context, the call is dropped if the view is destroyed first.
    QTimer::singleShot(0, this, [this, failed] {
        // The pictures take their placeholder file, drawn from the next paint on.
        if (m_adoptPlaceholders) {
            m_adoptPlaceholders(failed);
        }
        update();
        // All placeholders are adopted before the first box appears, so a repaint behind a box
        // already uses them.
        for (const QString& file : failed) {
            m_session->Device().Texts().LangMessageBox(MessageBoxSeam::MB_ICONINFORMATION,
                                                       QStringLiteral("LoadPictureFailText"), file);
        }
    });
}

void CMURALINEView::dragEnterEvent(QDragEnterEvent* event)
{
    // Only data that reads as a DropSource is accepted; anything else leaves the event as it came.
    if (DropSourceMime::Read(*event->mimeData())) {
        event->acceptProposedAction();
    }
}

void CMURALINEView::dragMoveEvent(QDragMoveEvent* event)
{
    if (DropSourceMime::Read(*event->mimeData())) {
        event->acceptProposedAction();
    }
}

void CMURALINEView::dropEvent(QDropEvent* event)
{
    const std::optional<DropSource> source = DropSourceMime::Read(*event->mimeData());
    if (!source) {
        return;
    }
    event->acceptProposedAction();
    // The slot connected in Attach handles the source, so the position is sent in view coordinates
    // and converted there.
    emit SourceDropped(*source, event->position().toPoint());
}

void CMURALINEView::Apply(const GestureFeedback& feedback)
{
    if (feedback.cursor) {
        setCursor(*feedback.cursor);
    }
    if (feedback.scroll) {
        const ScreenLayout& layout = m_session->Wall().m_screenLayout;
        // The ranges have to be brought up to date before the values are set, since a scroll bar
        // clamps a value to its current range; after zooming in, the old range could cut the new
        // position short.
        UpdateScrollBars(layout.scrollWidth, layout.scrollHeight);
        m_horizontal->setValue(feedback.scroll->x());
        m_vertical->setValue(feedback.scroll->y());
    }
    if (feedback.repaint && feedback.dirty) {
        // The dirty rectangle is in canvas coordinates and is shifted by the offset just set: with
        // the view scrolled to x 100, a left edge of 150 becomes 50. This is why scrolling comes
        // before repainting.
        update(feedback.dirty->translated(-CanvasPoint(QPoint())));
    } else if (feedback.repaint) {
        update();
    }
}

void CMURALINEView::ForwardToWarpGrid(FusionGridInput::Mouse event, QPoint point,
                                      Qt::KeyboardModifiers modifiers)
{
    if (m_grid != nullptr) {
        m_grid->GridMouse(event, point, modifiers.testFlag(Qt::ControlModifier),
                          modifiers.testFlag(Qt::ShiftModifier));
    }
}

void CMURALINEView::mousePressEvent(QMouseEvent* event)
{
    // Other buttons go to the base class; the right button acts on its release instead.
    if (m_wall == nullptr || event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    if (m_wall->Canvas().ShowsWarpGrid()) {
        ForwardToWarpGrid(FusionGridInput::Mouse::Press, event->position().toPoint(),
                          event->modifiers());
        return;
    }
    Apply(m_wall->Gestures().Press(CanvasPoint(event->position().toPoint())));
}

void CMURALINEView::mouseMoveEvent(QMouseEvent* event)
{
    if (m_wall == nullptr) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    if (m_wall->Canvas().ShowsWarpGrid()) {
        // Tracking delivers hovering moves as well, so the grid is told only of moves with the
        // left button held.
        if (event->buttons().testFlag(Qt::LeftButton)) {
            ForwardToWarpGrid(FusionGridInput::Mouse::Move, event->position().toPoint(),
                              event->modifiers());
        }
        return;
    }
    Apply(m_wall->Gestures().Move(CanvasPoint(event->position().toPoint())));
}

void CMURALINEView::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_wall == nullptr) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    // The right button is handled before the left-button test, which would otherwise pass it to
    // the base class. Over the warp grid it falls through to exactly that.
    if (event->button() == Qt::RightButton && !m_wall->Canvas().ShowsWarpGrid()) {
        event->accept();
        OpenContextMenu(CanvasPoint(event->position().toPoint()),
                        event->globalPosition().toPoint());
        return;
    }
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    if (m_wall->Canvas().ShowsWarpGrid()) {
        ForwardToWarpGrid(FusionGridInput::Mouse::Release, event->position().toPoint(),
                          event->modifiers());
        return;
    }
    Apply(m_wall->Gestures().Release(CanvasPoint(event->position().toPoint())));
}

void CMURALINEView::contextMenuEvent(QContextMenuEvent* event)
{
    event->accept();
    // The mouse's menu opens on the right button's release; the keyboard's opens at the last
    // point the mouse was on the wall.
    if (m_wall != nullptr && event->reason() != QContextMenuEvent::Mouse &&
        !m_wall->Canvas().ShowsWarpGrid()) {
        // The stored point is in canvas coordinates, so the scroll offset is taken off again
        // before mapping it to the screen.
        const QPoint point = m_session->Wall().m_lastMousePoint;
        OpenContextMenu(point, mapToGlobal(point - CanvasPoint(QPoint())));
    }
}

void CMURALINEView::OpenContextMenu(QPoint point, QPoint screenPoint)
{
    const std::optional<WallMenu> menu =
        BuildWallMenu(m_wall->Gestures().ContextMenu(point), m_session->Device().Texts());
    // The repaint is requested even if no menu results, so a change made by the ContextMenu call
    // above still shows.
    update();
    if (!menu) {
        return;
    }
    // popup() returns at once, so the menu must live on the heap; it deletes itself when it
    // closes.
    auto* popup = new QMenu(this);
    popup->setAttribute(Qt::WA_DeleteOnClose);
    FillWallContextMenu(*popup, menu->entries, m_session->Device().Commands());
    popup->popup(screenPoint);
}

void CMURALINEView::wheelEvent(QWheelEvent* event)
{
    event->accept();
    const int delta = event->angleDelta().y();
    // A purely horizontal wheel movement has a vertical delta of 0 and is swallowed without
    // effect.
    if (m_wall != nullptr && delta != 0) {
        Apply(m_wall->Gestures().Wheel(delta, ClientSize()));
    }
}

void CMURALINEView::keyPressEvent(QKeyEvent* event)
{
    if (m_wall == nullptr) {
        QWidget::keyPressEvent(event);
        return;
    }
    // The gestures get the key before the grid does, so the Ctrl and Shift flags read from the
    // wall state below are those in force after KeyDown.
    Apply(m_wall->Gestures().KeyDown(event->key()));
    if (m_wall->Canvas().ShowsWarpGrid()) {
        const std::optional<unsigned> code = WarpGridKeyCode(event->key());
        if (code && m_grid != nullptr) {
            const WallState& wall = m_session->Wall();
            m_grid->GridKey(*code, wall.m_ctrlDown, wall.m_shiftDown);
        }
    }
    // The event also goes to the base class after being handled, so keys unknown to the view can
    // still reach the parent widget.
    QWidget::keyPressEvent(event);
}

void CMURALINEView::keyReleaseEvent(QKeyEvent* event)
{
    if (m_wall != nullptr) {
        Apply(m_wall->Gestures().KeyUp(event->key()));
    }
    QWidget::keyReleaseEvent(event);
}
