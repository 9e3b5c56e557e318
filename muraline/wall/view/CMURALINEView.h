#pragma once

#include "maintenance/ProgressWaits.h"
#include "osd/OsdController.h"
#include "scenes/SceneCommands.h"
#include "scenes/ScheduleController.h"
#include "scenes/ScheduleTimers.h"
#include "scenes/ScreenPowerTimers.h"
#include "settings/DeviceSyncCommand.h"
#include "settings/FactoryDefaultCommand.h"
#include "settings/InputCardCommand.h"
#include "settings/InputDelayCommands.h"
#include "settings/InputSourceCommands.h"
#include "settings/OpenWindowCommand.h"
#include "settings/OutputPlaybackCommands.h"
#include "settings/ProductCommands.h"
#include "settings/ScreenPowerCommands.h"
#include "settings/SettingsEnvironment.h"
#include "settings/TreeDoubleClicks.h"
#include "settings/UserModeCallCommands.h"
#include "settings/UserModeCommands.h"
#include "settings/WallSelectCommands.h"
#include "sources/EdidCommands.h"
#include "sources/VgaCommands.h"
#include "wall/commands/CanvasGestures.h"
#include "wall/commands/DemoDeviceCommand.h"
#include "wall/commands/DisplayPreview.h"
#include "wall/commands/DropSource.h"
#include "wall/commands/LayerCommands.h"
#include "wall/commands/SelectedWindowCommands.h"
#include "wall/commands/ShapeSpliceCommand.h"
#include "wall/commands/SpliceCommands.h"
#include "wall/commands/TourListCommands.h"
#include "wall/commands/WallCanvas.h"
#include "wall/commands/WallCommands.h"
#include "wall/commands/WindowPropertyCommands.h"
#include "wall/paint/OsdPictureCache.h"
#include "wall/paint/WallPainter.h"
#include "wall/session/ViewSession.h"
#include "wall/session/WallRefresh.h"

#include <QByteArray>
#include <QImage>
#include <QWidget>

// The main view: the widget that shows the wall to scale and hands the operator's input to the
// view session, which holds the console's state and talks to the device. The wall's commands,
// the display preview and the drawing of each paint are parts of it over the session.
class CMURALINEView : public QWidget, private WallRefresh
{
    Q_OBJECT

public:
    // Opens no link and sends nothing.
    explicit CMURALINEView(const ViewEnvironment& environment = {},
                           const WallEnvironment& wall = {},
                           const SettingsEnvironment& settings = {}, QWidget* parent = nullptr);
    ~CMURALINEView() override;

    // A command of the ribbon, a pane or a menu, run through the command registry.
    void OnCommand(int command);

    ViewSession& Session() { return m_session; }
    DisplayPreview& Preview() { return m_preview; }
    const WallCanvas& Canvas() const { return m_canvas; }
    ScheduleController& Schedules() { return m_schedules; }
    // The double clicks and check clicks of the frame's trees.
    TreeDoubleClicks& TreeClicks() { return m_treeClicks; }
    UserModeCommands& UserModes() { return m_userModes; }
    OsdController& Osd() { return m_osd; }
    VgaCommands& Vga() { return m_vga; }

    // A frame of the monitor receiver (RGB, rows packed): shown in the display pane and in the
    // windows' live thumbnails. A frame larger than the frame buffer is dropped (false).
    bool OnPreviewFrame(const QByteArray& frame);

public slots:
    // A display frame handed over by a receiver program (the process sender, the frame's tag):
    // taken only from the receiver the view started, with the display frame's tag and no larger
    // than the frame buffer; anything else is dropped (false).
    bool OnReceiverFrame(qint64 sender, int tag, const QByteArray& frame);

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
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    // WallRefresh
    void RefreshWall(int width, int height) override;

    // The monitor frame of the live thumbnails, over the preview's buffer (no copy).
    QImage PreviewImage() const;
    void PaintWarpGridView(QPainter& painter);
    // The pictures that could not be read during the paint, each reported once after it.
    void ReportPictureFailures();
    // Shows what a gesture step asks for: its cursor and a repaint.
    void Apply(const GestureFeedback& feedback);
    // The edge-blending kind hands the pointer to the warp grid of the current fusion channel.
    void ForwardToWarpGrid(int event, QPoint point, Qt::KeyboardModifiers modifiers);
    // The context menu of what lies under the point of the view, shown at the screen point
    // without waiting for the choice; nothing opens where the menu's rules say so.
    void OpenContextMenu(QPoint point, QPoint screenPoint);
    // The warp grid's channel: the current fusion channel less one.
    int WarpChannel();

    ViewSession m_session;
    WallCommands m_commands;
    SpliceCommands m_splice;
    EdidCommands m_edid;
    VgaCommands m_vga;
    ShapeSpliceCommand m_shapeSplice;
    DemoDeviceCommand m_demoDevice;
    DisplayPreview m_preview;
    WallCanvas m_canvas;
    CanvasGestures m_gestures;
    SelectedWindowCommands m_windowCommands;
    SceneCommands m_scenes;
    ScheduleController m_schedules;
    ScheduleTimers m_scheduleTimers;
    ScreenPowerTimers m_screenPower;
    ProgressWaits m_progressWaits;
    LayerCommands m_layers;
    TourListCommands m_tours;
    WindowPropertyCommands m_propertyCommands;
    OsdController m_osd;
    DeviceSyncCommand m_sync;
    OpenWindowCommand m_openWindow;
    InputSourceCommands m_inputCommands;
    UserModeCommands m_userModes;
    UserModeCallCommands m_userModeCalls;
    ScreenPowerCommands m_screenPowerCommands;
    WallSelectCommands m_wallSelect;
    FactoryDefaultCommand m_factoryDefault;
    ShortcutCommand m_shortcut;
    TreeDoubleClicks m_treeClicks;
    InputCardCommand m_inputCard;
    OutputPlaybackCommands m_outputs;
    ProductCommands m_products;
    InputDelayCommands m_delays;
    WallPainter m_painter;
    OsdPictureCache m_pictures;
    // The view's picture, drawn in logical pixels at the screen's pixel ratio.
    QImage m_buffer;
    // The last paint drew a band over the wall: the next one paints the whole view.
    bool m_bandWasShown = false;
};
