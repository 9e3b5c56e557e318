#pragma once

#include "core/ControllerContext.h"
#include "core/DeviceSwitchWatch.h"
#include "preview/DisplayParts.h"
#include "preview/api/PreviewFrames.h"
#include "wall/commands/DisplayPaneHost.h"
#include "wall/paint/PreviewCells.h"

#include <QMetaObject>
#include <QStringList>

#include <functional>
#include <vector>

// Starts (or starts again) the wall-stream receiver program of the display preview with the local
// address of the network link and the device's address.
using WallStreamStarter =
    std::function<void(const QString& localAddress, const QString& deviceAddress)>;

class MonitorReceiver;
class PicturePane;

// The display preview: whether the main frame shows the pane of live thumbnails, how the monitor
// frame is cut into them, and the newest picture a receiver or the decoder handed over, which the
// pane and the wall's windows paint from where it lies. Live preview is the connection's echo
// flag, whoever sets it (the echo commands, the hello answer, the factory default): it starts off
// and outlives the device reset, which the hello answer runs after setting it. A hello answer has
// the pane follow the flag when it does not. UI thread only.
class DisplayPreview final : public PreviewFrames
{
public:
    // One RGB24 frame at 1920 x 1080: the largest picture taken.
    static constexpr int kPreviewFrameBytes = 1920 * 1080 * 3;

    // The parts and the receiver must outlive the preview; the receiver is the one whose frames
    // are taken and which stops when the pane hides. startWallStream may be empty: no receiver is
    // started.
    DisplayPreview(const DisplayParts& parts, MonitorReceiver& receiver,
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

    // A picture handed over by the receiver or the decoder. Refused (false, the last picture
    // stays) when it is larger than kPreviewFrameBytes; otherwise it replaces the last and is
    // given to the picture pane.
    bool OnPicture(const PreviewPicture& picture) override;
    bool TakesReceiverFrame(qint64 sender, int tag, qsizetype size) const override;

    // The pane the pictures are given to; may be null (none). It must outlive the preview's use.
    void SetPicturePane(PicturePane* pane);

    // The sources the preview cuts, as the session's trees have them now.
    PreviewSources Sources() const;

    const PreviewLayout& Layout() const override { return m_layout; }
    const std::vector<PreviewCell>& Cells() const override { return m_cells; }
    const PreviewPicture& Picture() const override { return m_picture; }

    bool LivePreview() const override;
    void SetLivePreview(bool live);

private:
    void FeedPane();

    ControllerContext m_controls;
    const LinkStatus& m_linkStatus;
    const ConnectionSettings& m_connection;
    const WallTrees& m_trees;
    const ViewFrameServices* m_frameServices;
    ViewTimers& m_timers;
    MonitorReceiver& m_receiver;
    DisplayPaneHost* m_host;
    std::function<std::vector<QStringList>(int treeId)> m_treeChildren;
    std::function<void(bool on)> m_setEchoOn;
    WallStreamStarter m_startWallStream;
    QMetaObject::Connection m_timerConnection;
    bool m_paneShown = false;
    PicturePane* m_picturePane = nullptr;
    // The newest picture; it holds its ring slot (or decoder buffer) until the next replaces it.
    PreviewPicture m_picture;
    DeviceSwitchWatch m_deviceSwitch;
    PreviewLayout m_layout;
    std::vector<PreviewCell> m_cells;
};
