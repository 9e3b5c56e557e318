#include "wall/view/CMURALINEView.h"

#include "MessageBoxSeam.h"
#include "maintenance/dialogs/CProgressDlg.h"
#include "meshbend.h"
#include "osd/dialogs/OsdWindows.h"
#include "scenes/dialogs/SceneFileDialogs.h"
#include "wall/commands/ReceiverHandOff.h"
#include "wall/commands/SessionAdmission.h"
#include "wall/commands/WarpGridKeys.h"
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
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <span>

namespace {

// The busy bar over the view, run modally until it has filled itself.
ProgressWaitDialog MakeProgressWait(QWidget* parent)
{
    return [parent](int language, int position, int minimum, int maximum) {
        CProgressDlg::Run(language, position, minimum, maximum, parent);
    };
}

} // namespace

CMURALINEView::CMURALINEView(const ViewEnvironment& environment, const WallEnvironment& wall,
                             const SettingsEnvironment& settings, QWidget* parent)
    : QWidget(parent), m_session(environment, *this, ViewWindow{this, this}),
      m_commands(m_session, wall), m_splice(m_session, wall.spliceDialogs),
      m_edid(m_session, wall.edidDialogs), m_vga(m_session),
      m_shapeSplice(m_session, wall.shapeSpliceDialog),
      m_demoDevice(m_session, wall.demoDeviceDialog),
      m_preview(m_session, wall.displayPane, wall.treeChildren, wall.startWallStream),
      m_canvas(m_session, WithSessionAdmission(wall, m_session), &m_preview, this),
      m_gestures(m_session, m_canvas, this, wall.rightsLevel),
      m_windowCommands(m_session, m_gestures, wall.windowDialogs),
      m_scenes(
          m_session, this, MakeSceneFileDialogs(this),
          [this](const ScenePicture& picture, int) { return m_osd.UploadScenePicture(picture); }),
      m_schedules(m_session, this),
      m_scheduleTimers(m_session, m_scenes.Controller(), m_schedules.RunState(), this),
      m_screenPower(m_session, this),
      m_progressWaits(m_session.Timers(), m_session.Texts(), this, MakeProgressWait(this)),
      m_layers(m_session, m_canvas, this, wall.sourceGroupPrompt),
      m_tours(m_session, wall.tourDialogs),
      m_propertyCommands(m_session, m_canvas, m_layers.Prompt(), this, wall.windowDialogs),
      m_osd(m_session, m_canvas,
            OsdController::ViewHooks{[this] { return m_gestures.CurrentPicture(); },
                                     wall.selectedOsdIndex, [this] { update(); },
                                     [this](const QString& scene) {
                                         m_scenes.Controller().CallScene(scene);
                                     }},
            MakeOsdWindows(this), this),
      m_sync(m_session, this), m_openWindow(
                                   m_session, m_canvas,
                                   [this](int sourceNumber) {
                                       return m_layers.Prompt().PromptSourceGroupSwitch(
                                           sourceNumber, SourceGroupPrompt::kNewWindow, 0);
                                   },
                                   this),
      m_inputCommands(m_session, settings.inputDialogs),
      m_userModes(m_session, settings.renameModes, settings.preedit, settings.selectedModeIndex),
      m_userModeCalls(m_session, m_scenes.Controller(), settings.callMode, settings.saveMode),
      m_screenPowerCommands(m_session, m_screenPower, settings.screenPower),
      m_wallSelect(m_session),
      m_factoryDefault(m_session, [this] { m_preview.UpdateDisplayPane(); }),
      m_shortcut(m_session, m_canvas, m_layers.Prompt(), this, settings.shortcut),
      m_treeClicks(m_session, this, m_layers.Prompt(), m_tours),
      m_inputCard(m_session, settings.inputCardPanel), m_outputs(m_session, settings.playback),
      m_products(m_session, this, settings.products), m_delays(m_session, this, settings.delays),
      m_painter(logicalDpiY())
{
    connect(
        this, &CMURALINEView::SourceDropped, this,
        [this](const DropSource& source, const QPoint& at) { m_layers.OnDropSource(source, at); });
    m_gestures.SetSourceGroupPrompt([this](int sourceNumber) {
        return m_layers.Prompt().PromptSourceGroupSwitch(sourceNumber,
                                                         SourceGroupPrompt::kNewWindow, 0);
    });
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setAcceptDrops(true);
    setMouseTracking(true);
}

CMURALINEView::~CMURALINEView() = default;

void CMURALINEView::OnCommand(int command)
{
    m_session.OnCommand(command);
}

void CMURALINEView::RefreshWall(int width, int height)
{
    setMinimumSize(width, height);
    update();
}

bool CMURALINEView::OnPreviewFrame(const QByteArray& frame)
{
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(frame.constData());
    if (!m_preview.OnFrame(std::span(bytes, std::size_t(frame.size())))) {
        return false;
    }
    update();
    return true;
}

bool CMURALINEView::OnReceiverFrame(qint64 sender, int tag, const QByteArray& frame)
{
    return AcceptReceiverFrame(m_session.Receiver(), sender, tag, frame.size(),
                               ViewToolState::kPreviewFrameBytes) &&
           OnPreviewFrame(frame);
}

QImage CMURALINEView::PreviewImage() const
{
    const std::span<const std::uint8_t> frame = m_preview.Frame();
    const PreviewLayout& layout = m_preview.Layout();
    if (frame.empty()) {
        return {};
    }
    return QImage(frame.data(), layout.frameWidth, layout.frameHeight, layout.frameWidth * 3,
                  QImage::Format_RGB888);
}

int CMURALINEView::WarpChannel()
{
    return std::clamp(m_session.Tools().m_currentFusionChannel, 1, MESHBEND_CHANNEL_COUNT) - 1;
}

void CMURALINEView::PaintWarpGridView(QPainter& painter)
{
    PaintWarpGrid(painter, size(),
                  WarpGridImage(grid_rec_dll[WarpChannel()], col_display_dll, row_display_dll));
}

void CMURALINEView::paintEvent(QPaintEvent* event)
{
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    // The buffer keeps the last picture: a part of the view that did not change is not painted
    // again, unless the buffer is new or a band is drawn over the wall.
    const bool newBuffer = m_buffer.size() != pixels;
    if (newBuffer) {
        m_buffer = QImage(pixels, QImage::Format_RGB32);
    }
    const bool banding = m_gestures.Band().has_value();
    const QRect dirty = newBuffer || banding || m_bandWasShown ? rect() : event->rect();
    m_bandWasShown = banding;
    m_buffer.setDevicePixelRatio(ratio);
    {
        QPainter painter(&m_buffer);
        if (m_canvas.ShowsWarpGrid()) {
            PaintWarpGridView(painter);
        } else {
            const std::optional<WallDrawing> drawing = m_canvas.Prepare(size());
            const QImage preview = PreviewImage();
            m_painter.Paint(painter, size(), drawing ? &*drawing : nullptr, &preview, &m_pictures,
                            dirty);
            if (const std::optional<QRect> band = m_gestures.Band()) {
                painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(*band);
            }
        }
    }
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
    QTimer::singleShot(0, this, [this, failed] {
        // The pictures take their placeholder file, drawn from the next paint on.
        m_osd.AdoptPlaceholders(failed);
        update();
        for (const QString& file : failed) {
            m_session.Texts().LangMessageBox(MessageBoxSeam::MB_ICONINFORMATION,
                                             QStringLiteral("LoadPictureFailText"), file);
        }
    });
}

void CMURALINEView::dragEnterEvent(QDragEnterEvent* event)
{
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
    emit SourceDropped(*source, event->position().toPoint());
}

void CMURALINEView::Apply(const GestureFeedback& feedback)
{
    if (feedback.cursor) {
        setCursor(*feedback.cursor);
    }
    if (feedback.repaint && feedback.dirty) {
        update(*feedback.dirty);
    } else if (feedback.repaint) {
        update();
    }
}

void CMURALINEView::ForwardToWarpGrid(int event, QPoint point, Qt::KeyboardModifiers modifiers)
{
    // The warp-grid image starts at (10, 30) of the view.
    on_mouse(event, point.x() - 10, point.y() - 30, modifiers.testFlag(Qt::ControlModifier),
             modifiers.testFlag(Qt::ShiftModifier), WarpChannel());
    update();
}

void CMURALINEView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    if (m_canvas.ShowsWarpGrid()) {
        // Grid editing goes to the fusion controller: only with the device link up.
        if (m_session.Link().IsLinkOpen()) {
            ForwardToWarpGrid(MESHBEND_MOUSE_PRESS, event->position().toPoint(),
                              event->modifiers());
        }
        return;
    }
    Apply(m_gestures.Press(event->position().toPoint()));
}

void CMURALINEView::mouseMoveEvent(QMouseEvent* event)
{
    if (m_canvas.ShowsWarpGrid()) {
        if (event->buttons().testFlag(Qt::LeftButton)) {
            ForwardToWarpGrid(MESHBEND_MOUSE_MOVE, event->position().toPoint(), event->modifiers());
        }
        return;
    }
    Apply(m_gestures.Move(event->position().toPoint()));
}

void CMURALINEView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton && !m_canvas.ShowsWarpGrid()) {
        event->accept();
        OpenContextMenu(event->position().toPoint(), event->globalPosition().toPoint());
        return;
    }
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    if (m_canvas.ShowsWarpGrid()) {
        ForwardToWarpGrid(MESHBEND_MOUSE_RELEASE, event->position().toPoint(), event->modifiers());
        return;
    }
    Apply(m_gestures.Release(event->position().toPoint()));
}

void CMURALINEView::contextMenuEvent(QContextMenuEvent* event)
{
    event->accept();
    // The mouse's menu opens on the right button's release; the keyboard's opens at the last
    // point the mouse was on the wall.
    if (event->reason() != QContextMenuEvent::Mouse && !m_canvas.ShowsWarpGrid()) {
        const QPoint point = m_session.Wall().m_lastMousePoint;
        OpenContextMenu(point, mapToGlobal(point));
    }
}

void CMURALINEView::OpenContextMenu(QPoint point, QPoint screenPoint)
{
    const std::optional<WallMenu> menu =
        BuildWallMenu(m_gestures.ContextMenu(point), m_session.Texts());
    update();
    if (!menu) {
        return;
    }
    auto* popup = new QMenu(this);
    popup->setAttribute(Qt::WA_DeleteOnClose);
    FillWallContextMenu(*popup, menu->entries, m_session.Commands());
    popup->popup(screenPoint);
}

void CMURALINEView::wheelEvent(QWheelEvent* event)
{
    event->accept();
    const int delta = event->angleDelta().y();
    if (delta != 0) {
        Apply(m_gestures.Wheel(delta, size()));
    }
}

void CMURALINEView::keyPressEvent(QKeyEvent* event)
{
    Apply(m_gestures.KeyDown(event->key()));
    if (m_canvas.ShowsWarpGrid()) {
        if (const std::optional<unsigned> code = WarpGridKeyCode(event->key())) {
            const WallState& wall = m_session.Wall();
            on_keyboard(*code, WarpChannel(), wall.m_ctrlDown, wall.m_shiftDown);
            update();
        }
    }
    QWidget::keyPressEvent(event);
}

void CMURALINEView::keyReleaseEvent(QKeyEvent* event)
{
    Apply(m_gestures.KeyUp(event->key()));
    QWidget::keyReleaseEvent(event);
}
