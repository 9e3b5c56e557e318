#pragma once

#include "core/DeviceSwitchWatch.h"
#include "wall/commands/DisplayPaneHost.h"
#include "wall/paint/PreviewCells.h"

#include <QMetaObject>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

class CurrentDevice;
class DeviceSession;
class WallSession;
class ViewTimers;

// The display preview: whether the main frame shows the pane of live thumbnails, how the monitor
// frame is cut into them, and each frame the receiver hands over, which the pane and the wall's
// windows show. Live preview starts off, and the device reset turns it off. UI thread only.
class DisplayPreview
{
public:
    // One RGB24 frame at 1920 x 1080: the frame buffer's size.
    static constexpr int kPreviewFrameBytes = 1920 * 1080 * 3;

    // The sessions, the device and the timers must outlive the preview; the wall session gives
    // the source tree and the monitor receiver. host may be null: nothing is shown. treeChildren
    // gives the children texts of each root of a tree (the separation kind's sources); may be
    // empty. startWallStream may be empty: no receiver is started.
    DisplayPreview(WallSession& session, DeviceSession& device, const CurrentDevice& profile,
                   ViewTimers& timers, DisplayPaneHost* host,
                   std::function<std::vector<QStringList>(int treeId)> treeChildren,
                   WallStreamStarter startWallStream = {});
    ~DisplayPreview();

    DisplayPreview(const DisplayPreview&) = delete;
    DisplayPreview& operator=(const DisplayPreview&) = delete;

    // Shows and feeds the pane while live preview is on for a model that has one (the processor
    // models with thumbnails once the network socket is open, with the 100 ms preview timer; the
    // separation models, which are asked for their monitor address when the link is open);
    // otherwise hides it and stops the monitor receiver.
    void UpdateDisplayPane();

    // The pane back on its first page, then shown or hidden as UpdateDisplayPane decides: after
    // the link went down and after a switch to another kind or model, both of which it does by
    // itself.
    void ResetDisplayPane();

    // The preview timer's expiry: it stops, and the wall-stream receiver starts with the
    // network link's local address and the device's address.
    void OnPreviewTimer();

    // A frame handed over by the receiver: RGB, rows packed. Refused (false, the buffer keeps the
    // last frame) when it is larger than the frame buffer; otherwise it is stored and given to the
    // pane.
    bool OnFrame(std::span<const std::uint8_t> frame);

    // The sources the preview cuts, as the session's trees have them now.
    PreviewSources Sources() const;

    const PreviewLayout& Layout() const { return m_layout; }
    const std::vector<PreviewCell>& Cells() const { return m_cells; }
    // The stored frame, the layout's frame width x height x 3 bytes (empty without a layout that
    // fits the buffer).
    std::span<const std::uint8_t> Frame() const;
    // The whole frame buffer, kPreviewFrameBytes long.
    const std::vector<std::uint8_t>& FrameBuffer() const { return m_previewFrame; }

    bool LivePreview() const { return m_livePreview; }
    void SetLivePreview(bool live) { m_livePreview = live; }

private:
    void FeedPane();

    WallSession& m_session;
    DeviceSession& m_device;
    ViewTimers& m_timers;
    DisplayPaneHost* m_host;
    std::function<std::vector<QStringList>(int treeId)> m_treeChildren;
    WallStreamStarter m_startWallStream;
    QMetaObject::Connection m_timerConnection;
    bool m_livePreview = false;
    std::vector<std::uint8_t> m_previewFrame;
    // Before the switch watch: the reset turns live preview off before the pane is reset.
    QMetaObject::Connection m_resetConnection;
    DeviceSwitchWatch m_deviceSwitch;
    PreviewLayout m_layout;
    std::vector<PreviewCell> m_cells;
};
