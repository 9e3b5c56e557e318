#pragma once

#include "fusion/api/FusionGridInput.h"
#include "wall/commands/DropSource.h"
#include "wall/paint/OsdPictureCache.h"
#include "wall/paint/WallPainter.h"
#include "wall/session/WallRefresh.h"

#include <QImage>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

class FusionQuery;
struct GestureFeedback;
class PreviewFrames;
class PreviewPicture;
class QScrollBar;
class WallSession;
class WallController;

// The main view: the widget that shows the wall to scale and hands the operator's input to the
// wall's controller. A wall zoomed beyond the view gets scroll bars: the drawing is shown from the
// scroll position on, and every point of the operator's input is taken as the canvas point under
// it (the view's point plus the scroll position). It owns no controller: the program builds the
// session and the controllers and attaches the view to them; until then it paints its background
// only and takes no input.
class CMURALINEView : public QWidget, public WallRefresh
{
    Q_OBJECT

public:
    explicit CMURALINEView(QWidget* parent = nullptr);
    ~CMURALINEView() override;

    // What the view shows and forwards to; all must outlive the view's use of them (the program
    // detaches nothing: it destroys the view after the controllers, when no event can arrive).
    // preview takes the receivers' frames and gives the live thumbnails' picture;
    // adoptPlaceholders gives the pictures that could not be read their placeholder file;
    // fusion names the fusion channel whose warp grid the view draws; grid takes the operator's
    // input on it.
    void Attach(WallSession& session, WallController& wall, PreviewFrames& preview,
                std::function<void(const QStringList& files)> adoptPlaceholders,
                const FusionQuery& fusion, FusionGridInput& grid);

    // A command of the ribbon, a pane or a menu, run through the command registry.
    void OnCommand(int command);

    // Takes a dropped screen thumbnail, with the drop point on the screen, instead of the wall
    // while it returns true: the pre-edit pane's, while the operator edits offline.
    void SetLiveDrop(std::function<bool(const DropSource& source, QPoint screenPoint)> takeDrop)
    {
        m_liveDrop = std::move(takeDrop);
    }

    // A picture of the monitor stream: shown in the display pane and in the windows' live
    // thumbnails, painted from where it lies. A picture larger than a 1080p frame is dropped
    // (false).
    bool OnPreviewFrame(const PreviewPicture& picture);

    // A display frame handed over by a receiver program (the process sender, the frame's tag):
    // taken only from the receiver the preview started, with the display frame's tag and no
    // larger than a 1080p frame; anything else is dropped (false) and its slot given back.
    bool OnReceiverFrame(qint64 sender, int tag, const PreviewPicture& picture);

signals:
    // A screen thumbnail of the display pane was dropped on the wall, at a point of the view.
    void SourceDropped(const DropSource& source, const QPoint& at);

protected:
    void paintEvent(QPaintEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

    // WallRefresh
    void RefreshWall(int width, int height) override;

private:
    // The part of the view the wall is drawn in: the view without its shown scroll bars.
    QSize ClientSize() const;
    // The canvas point under a point of the view: the point moved by the scroll position.
    QPoint CanvasPoint(QPoint client) const;
    // The bars over the scroll sizes (the zoomed drawing); a drawing no larger than the client
    // area needs none.
    void UpdateScrollBars(int scrollWidth, int scrollHeight);
    // The monitor frame of the live thumbnails: the preview's picture itself (no copy), held for
    // the paint.
    QImage PreviewImage() const;
    void PaintWarpGridView(QPainter& painter);
    // The pictures that could not be read during the paint, each reported once after it.
    void ReportPictureFailures();
    // Shows what a gesture step asks for: its cursor and a repaint.
    void Apply(const GestureFeedback& feedback);
    // The edge-blending kind hands the pointer to the fusion controller's grid input.
    void ForwardToWarpGrid(FusionGridInput::Mouse event, QPoint point,
                           Qt::KeyboardModifiers modifiers);
    // The context menu of what lies under the point of the view, shown at the screen point
    // without waiting for the choice; nothing opens where the menu's rules say so.
    void OpenContextMenu(QPoint point, QPoint screenPoint);
    // The warp grid's channel (from 0): the edited fusion channel; none while there is none.
    std::optional<int> WarpChannel() const;

    WallSession* m_session = nullptr;
    WallController* m_wall = nullptr;
    PreviewFrames* m_preview = nullptr;
    std::function<void(const QStringList&)> m_adoptPlaceholders;
    const FusionQuery* m_fusion = nullptr;
    FusionGridInput* m_grid = nullptr;
    std::function<bool(const DropSource&, QPoint)> m_liveDrop;
    WallPainter m_painter;
    OsdPictureCache m_pictures;
    QScrollBar* m_horizontal = nullptr;
    QScrollBar* m_vertical = nullptr;
    // The view's picture, drawn in logical pixels at the screen's pixel ratio.
    QImage m_buffer;
    // The last paint drew a band over the wall: the next one paints the whole view.
    bool m_bandWasShown = false;
};
