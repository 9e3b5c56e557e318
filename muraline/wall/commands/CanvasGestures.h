#pragma once

#include "wall/commands/FramePacer.h"
#include "wall/commands/WallParts.h"
#include "wall/edit/WindowCaption.h"
#include "wall/edit/WindowEdit.h"
#include "wall/menus/WallMenuModel.h"
#include "wall/model/WindowRecord.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <Qt>

#include <functional>
#include <optional>

class CRectangle;
class QObject;
class WallCanvas;

// What the view does after a canvas event.
struct GestureFeedback
{
    bool repaint = false;
    // With a repaint: only this part of the view changed (a window dragged or resized: its old
    // and new places); none repaints the whole view.
    std::optional<QRect> dirty;
    std::optional<Qt::CursorShape> cursor;
    // The scroll sizes changed: the view takes them and scrolls to this position (clamped to
    // what the sizes allow).
    std::optional<QPoint> scroll;
};

// The gestures of the wall canvas as plain calls: a press starts one of select, move, resize, band
// (a new window) or picture drag; each pointer step changes the figures live; the release checks
// the result against the window-opening rules and tells the device, in this order: the selection
// frame (0x6C) when the selected window changed, the picture frames, then the layout (command 66)
// or the single window's frame. A plain user (rights level 2) only selects. The frames of one
// release are paced by timers: 200 ms after the selection and picture frames. Points are canvas
// points of the view; the scale is the one the last paint drew. UI thread only.
class CanvasGestures
{
public:
    static constexpr int kFramePauseMs = 200;
    static constexpr int kPlainUserLevel = 2;

    // The rights level of the logged-in user: 0 admin, 1 advanced, 2 plain user.
    using RightsLevel = std::function<int()>;

    // Of the parts' context the gestures use the texts, the device and the sender. Everything
    // given, and owner (the timers' owner), must outlive the gestures. The wall's trees give the
    // source trees and the opening rules, its frames the layout frames' values, its redraw the
    // input pane.
    CanvasGestures(const WallParts& parts, const WallCanvas& canvas, QObject* owner,
                   RightsLevel rightsLevel = {});

    GestureFeedback Press(QPoint point);
    GestureFeedback Move(QPoint point);
    GestureFeedback Release(QPoint point);
    // One wheel notch: delta below 0 is towards the user (zoom out). client is the view's size
    // without its scroll bars. A zoom beyond the whole wall that changes gives new scroll sizes
    // (zoom x client / 10) and centres the view on the drawing: ((scroll size - client) / 2).
    GestureFeedback Wheel(int delta, QSize client);
    // The view's client area is now client: the scroll sizes follow it (zoom x client / 10
    // beyond the whole wall, the client itself otherwise).
    void Resize(QSize client);
    GestureFeedback KeyDown(int key);
    GestureFeedback KeyUp(int key);

    // The band of a new window being drawn, in canvas pixels (end exclusive), while it is large
    // enough to become one.
    std::optional<QRect> Band() const { return m_bandShown; }
    // The OSD index of the picture last picked.
    int CurrentPicture() const { return m_currentPicture; }
    // Asked before a band becomes a window on the source number; false refuses the window.
    void SetSourceGroupPrompt(std::function<bool(int sourceNumber)> prompt)
    {
        m_sourceGroupPrompt = std::move(prompt);
    }

    // What the context menu opened at the point depends on. Like a press it picks the picture
    // under the point and takes the window of the selected layer there as the selected one (none
    // when there is none); with no drawing yet nothing is under the point.
    WallMenuInputs ContextMenu(QPoint point);

    // A caption operation chosen from the window menu: it acts on the selected-layer window under
    // the last mouse point and tells the device as a release on its button does. False, with
    // nothing done, while nothing is drawn (no window can be under the point then).
    bool RunCaptionCommand(CaptionButton button);

private:
    std::optional<EditContext> Context() const;
    bool PictureDrag() const;
    bool InWidenedImage(QPoint point) const;
    int Rights() const;
    bool SourceUsable() const;

    void UpdateBand(const EditContext& context, QPoint point);
    void PressWindow(QPoint point);
    void ReleaseWindow(const EditContext& context, QPoint point);
    void RunCaption(const EditContext& context, CaptionButton button);
    void DrawNewWindow(const EditContext& context);

    void SendSelection();
    void SendPictureFrames();
    void SendLayout();
    void SendClose(int wallNumber, int windowNumber);
    bool CanSend() const;
    void Send(const QString& frame, int pauseAfterMs = 0);
    RuleVerdict Admit(const CRectangle* previous, const CRectangle& candidate) const;

    const LanguageText& m_texts;
    const CurrentDevice& m_profile;
    const FrameSender& m_linkSender;
    WallState& m_wall;
    WallParts m_parts;
    const WallCanvas& m_canvas;
    RightsLevel m_rightsLevel;
    std::function<bool(int sourceNumber)> m_sourceGroupPrompt;
    FramePacer m_pacer;

    bool m_buttonDown = false;
    bool m_moving = false;
    bool m_resizing = false;
    bool m_band = false;
    bool m_windowPress = false;
    bool m_pictureHit = false;
    bool m_layoutChanged = false;
    bool m_selectedRectPending = false;
    QPoint m_anchor;
    QPoint m_bandEnd;
    int m_pressWindowNumber = 0;
    int m_currentPicture = 0;
    // The pressed window as it was, for taking back a change the device refuses.
    std::optional<WindowRecord> m_before;
    bool m_newWindow = false;
    std::optional<QRect> m_bandShown;
};
