#pragma once

#include "core/DeviceSwitchWatch.h"
#include "preview/api/PreviewFrames.h"
#include "wall/commands/DisplayPaneHost.h"
#include "wall/paint/PreviewCells.h"

#include <QMetaObject>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

// Starts (or starts again) the wall-stream receiver program of the display preview with the local
// address of the network link and the device's address.
using WallStreamStarter =
    std::function<void(const QString& localAddress, const QString& deviceAddress)>;

class CurrentDevice;
class DeviceSession;
class MonitorReceiver;
class WallSession;
class ViewTimers;

// The display preview: whether the main frame shows the pane of live thumbnails, how the monitor
// frame is cut into them, and each frame the receiver hands over, which the pane and the wall's
// windows show. Live preview is the connection's echo flag, whoever sets it (the echo commands,
// the hello answer, the factory default): it starts off and outlives the device reset, which the
// hello answer runs after setting it. A hello answer has the pane follow the flag when it does
// not. UI thread only.
class DisplayPreview final : public PreviewFrames
{
public:
    // One RGB24 frame at 1920 x 1080: the frame buffer's size.
    static constexpr int kPreviewFrameBytes = 1920 * 1080 * 3;

    // The sessions, the device, the timers and the receiver must outlive the preview; the wall
    // session gives the source tree; the receiver is the one whose frames are taken and which
    // stops when the pane hides. host may be null: nothing is shown. treeChildren gives the
    // children texts of each root of a tree (the separation kind's sources); may be empty.
    // startWallStream may be empty: no receiver is started.
    DisplayPreview(WallSession& session, DeviceSession& device, const CurrentDevice& profile,
                   ViewTimers& timers, MonitorReceiver& receiver, DisplayPaneHost* host,
                   std::function<std::vector<QStringList>(int treeId)> treeChildren,
                   WallStreamStarter startWallStream = {});
    ~DisplayPreview() override;

    DisplayPreview(const DisplayPreview&) = delete;
    DisplayPreview& operator=(const DisplayPreview&) = delete;

    // Shows and feeds the pane while live preview is on for a model that has one (the processor
    // models with thumbnails once the network socket is open, with the 100 ms preview timer; the
    // separation models, which are asked for their monitor address when the link is open);
    // otherwise hides it and stops the monitor receiver.
    void UpdateDisplayPane();
    // Whether the last UpdateDisplayPane showed the pane.
    bool PaneShown() const { return m_paneShown; }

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
    bool OnFrame(std::span<const std::uint8_t> frame) override;
    bool TakesReceiverFrame(qint64 sender, int tag, qsizetype size) const override;

    // The sources the preview cuts, as the session's trees have them now.
    PreviewSources Sources() const;

    const PreviewLayout& Layout() const override { return m_layout; }
    const std::vector<PreviewCell>& Cells() const override { return m_cells; }
    std::span<const std::uint8_t> Frame() const override;
    // The whole frame buffer, kPreviewFrameBytes long.
    const std::vector<std::uint8_t>& FrameBuffer() const { return m_previewFrame; }

    bool LivePreview() const override;
    void SetLivePreview(bool live);

private:
    void FeedPane();

    WallSession& m_session;
    DeviceSession& m_device;
    ViewTimers& m_timers;
    MonitorReceiver& m_receiver;
    DisplayPaneHost* m_host;
    std::function<std::vector<QStringList>(int treeId)> m_treeChildren;
    WallStreamStarter m_startWallStream;
    QMetaObject::Connection m_timerConnection;
    bool m_paneShown = false;
    std::vector<std::uint8_t> m_previewFrame;
    DeviceSwitchWatch m_deviceSwitch;
    PreviewLayout m_layout;
    std::vector<PreviewCell> m_cells;
};
