#pragma once

#include "preedit/PreeditGestures.h"
#include "preedit/PreeditPane.h"
#include "preedit/PreeditPresetCommands.h"
#include "preedit/PreeditWindowCommands.h"
#include "wall/commands/DropSource.h"
#include "wall/commands/WindowDialogs.h"
#include "wall/paint/OsdPictureCache.h"
#include "wall/paint/WallPainter.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class QMenu;
class QMimeData;
class QScrollBar;
class QTreeWidget;

// The scene pre-edit pane of the live-mode bar: it holds the pane's offline copy of the wall for
// the whole run and shows its miniature; the live-mode commands fill it and take it back. The
// left button edits (PreeditGestures), the right one opens the window or picture menu, the wheel
// zooms with scroll bars beyond the whole wall, Ctrl makes the source commands act on every
// window, and a source item dragged from the pre-edit source tree gives the window under the
// drop its source.
class CPreeditOutlookPane : public QWidget
{
public:
    explicit CPreeditOutlookPane(QWidget* parent = nullptr);
    ~CPreeditOutlookPane() override;

    PreeditPane& Pane() { return m_pane; }
    // A double click in the pre-edit source tree gives the pane's target window the tree's
    // selected source; dragging one of its root items carries the item's position (from 1).
    void WatchSourceTree(QTreeWidget* tree);
    // The dialogs of the window commands and what the presets open; empty members make their
    // commands do nothing.
    void SetWindowDialogs(WindowDialogs dialogs) { m_dialogs = std::move(dialogs); }
    void SetPictureDialog(PreeditWindowCommands::PictureDialog dialog)
    {
        m_pictureDialog = std::move(dialog);
    }
    void SetPresetHost(PresetHost host) { m_presets = std::move(host); }
    const PresetHost& Presets() const { return m_presets; }

    // The menu of the last press or right click, its items running the pane's commands.
    std::unique_ptr<QMenu> BuildContextMenu();
    // Runs a command of the pane's menu on the window or picture at the last press or right
    // click, and repaints when it changed something shown.
    void RunCommand(int command);

    // A screen thumbnail of the display pane dropped at the screen point while live mode is
    // open, taken as a source item with the thumbnail's number for its key; false (nothing
    // done) while live mode is closed.
    bool DropScreenSource(const DropSource& source, QPoint screenPoint);

    // The drag data of a source item of the pre-edit source tree: its 32-bit key.
    static QString SourceKeyFormat();
    static void WriteSourceKey(QMimeData& data, quint32 key);

    // The client area the miniature is laid out in: the pane without its shown scroll bars.
    QSize ClientSize() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPoint PanePoint(QPoint client) const;
    // A source item of the pre-edit tree, or a screen thumbnail while live mode is open.
    bool TakesDrag(const QMimeData& mime) const;
    void Apply(const PreeditFeedback& feedback);
    // The scroll bars over the zoomed drawing's sizes; centred puts both in the middle.
    void UpdateScrollBars(bool centred);
    void ScrollTo();

    PreeditPane m_pane;
    PreeditGestures m_gestures;
    WallPainter m_painter;
    OsdPictureCache m_pictures;
    WindowDialogs m_dialogs;
    PreeditWindowCommands::PictureDialog m_pictureDialog;
    PresetHost m_presets;
    QScrollBar* m_horizontal = nullptr;
    QScrollBar* m_vertical = nullptr;
    // The tree a drag of a source starts from, and its viewport, which the pane's event filter
    // tells by its address: the viewport gets events while the tree is being destroyed, when
    // nothing of the tree's own may be asked.
    QPointer<QTreeWidget> m_sourceTree;
    QPointer<QObject> m_sourceViewport;
    QPoint m_dragStart;
};
