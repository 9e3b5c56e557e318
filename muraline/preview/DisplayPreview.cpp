#include "preview/DisplayPreview.h"

#include "core/DeviceEvents.h"
#include "link/frames/FixedCommandFrames.h"
#include "link/replies/ReplyHandlerId.h"
#include "preview/MonitorReceiver.h"
#include "preview/ReceiverHandOff.h"
#include "wall/commands/DisplayPaneHost.h"
#include "wall/session/ViewFrameServices.h"
#include "wall/session/WallSession.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int kPreviewTimerMs = 100;

} // namespace

DisplayPreview::DisplayPreview(WallSession& session, DeviceSession& device,
                               const CurrentDevice& profile, ViewTimers& timers,
                               MonitorReceiver& receiver, DisplayPaneHost* host,
                               std::function<std::vector<QStringList>(int treeId)> treeChildren,
                               WallStreamStarter startWallStream)
    : m_session(session), m_device(device), m_timers(timers), m_receiver(receiver), m_host(host),
      m_treeChildren(std::move(treeChildren)), m_startWallStream(std::move(startWallStream)),
      m_previewFrame(std::size_t(kPreviewFrameBytes), 0), m_deviceSwitch(profile, device.Events())
{
    const auto reset = [this] {
        ResetDisplayPane();
    };
    QObject::connect(&device.Events(), &DeviceEvents::disconnected, &m_deviceSwitch, reset);
    QObject::connect(&m_deviceSwitch, &DeviceSwitchWatch::switched, &m_deviceSwitch, reset);
    // Every hello answer announces the connection; the pane moves only when it does not show what
    // the echo flag asks for (a hello that switched the echo, or the echo on while the link was
    // down), so that repeated answers do not restart the receiver.
    QObject::connect(&device.Events(), &DeviceEvents::connected, &m_deviceSwitch, [this] {
        if (LivePreview() != m_paneShown) {
            UpdateDisplayPane();
        }
    });
    m_timerConnection = QObject::connect(&timers, &ViewTimers::Timeout, &timers, [this](int id) {
        if (id == ViewTimers::kDisplayPreview) {
            OnPreviewTimer();
        }
    });
}

DisplayPreview::~DisplayPreview()
{
    QObject::disconnect(m_timerConnection);
}

bool DisplayPreview::LivePreview() const
{
    return m_device.Connection().m_echoOn;
}

void DisplayPreview::SetLivePreview(bool live)
{
    m_device.SetEchoOn(live);
}

void DisplayPreview::ResetDisplayPane()
{
    if (m_host != nullptr) {
        m_host->ResetPaging();
    }
    UpdateDisplayPane();
}

void DisplayPreview::OnPreviewTimer()
{
    m_timers.Stop(ViewTimers::kDisplayPreview);
    if (m_startWallStream) {
        const ConnectionSettings& connection = m_device.Connection();
        m_startWallStream(connection.m_adapterAddress, connection.m_deviceIp);
    }
}

PreviewSources DisplayPreview::Sources() const
{
    PreviewSources sources;
    switch (m_session.Profile().Kind()) {
    case DeviceKind::Processor:
        sources.displaySourceCount =
            m_session.Profile().Model() == 23 ? 4 : (m_session.Profile().Model() == 27 ? 8 : 6);
        sources.displayGroupCount = 1;
        break;
    case DeviceKind::VideoWall:
        if (const ViewFrameServices* frame = m_session.FrameServices()) {
            const FrameTree* tree = frame->FindTree(m_session.GetSourceTreeId());
            sources.displaySourceCount = tree != nullptr ? tree->RootCount() : 0;
        }
        sources.displayGroupCount = 1;
        break;
    case DeviceKind::Separation:
        if (m_treeChildren) {
            sources.rootChildren = m_treeChildren(m_session.GetSourceTreeId());
        }
        for (const QStringList& children : sources.rootChildren) {
            sources.displaySourceCount += int(children.size());
            sources.displayGroupCount += children.isEmpty() ? 0 : 1;
        }
        break;
    case DeviceKind::EdgeBlending:
        break;
    }
    return sources;
}

void DisplayPreview::UpdateDisplayPane()
{
    const bool live = LivePreview();
    const PreviewFamily family =
        PreviewFamilyOf(m_session.Profile().Kind(), m_session.Profile().Model());
    const bool socketOpen = m_device.Status().IsOpen(LinkPath::Network);
    m_paneShown = live && ((family == PreviewFamily::ProcessorCards && socketOpen) ||
                           family == PreviewFamily::SeparationSources);
    if (m_paneShown) {
        FeedPane();
        if (family == PreviewFamily::ProcessorCards) {
            m_timers.Start(ViewTimers::kDisplayPreview, kPreviewTimerMs);
        } else if (m_device.Sender().IsLinkOpen()) {
            // The card's answer (EA 32) starts the monitor stream: it is waited for.
            m_device.Routes().Pending().Expect(ReplyHandlerId::EchoCardReply);
            m_device.Sender().SendFrameText(BuildEchoFrame(0, 0, 0, 0));
        }
    } else {
        m_layout = {};
        m_cells.clear();
        if (m_host != nullptr) {
            m_host->ShowDisplayBar(false);
        }
        m_receiver.Stop();
    }
    if (m_host != nullptr) {
        m_host->RecalcRibbonLayout();
    }
}

void DisplayPreview::FeedPane()
{
    const PreviewSources sources = Sources();
    m_layout =
        GetPreviewLayout(m_session.Profile().Kind(), m_session.Profile().Model(), true, sources)
            .value_or(PreviewLayout{});
    m_cells =
        BuildPreviewCells(m_session.Profile().Kind(), m_session.Profile().Model(), true, sources);
    if (m_host == nullptr) {
        return;
    }
    m_host->SetPreview(m_layout, m_cells);
    m_host->SetFrame(Frame());
    m_host->ShowDisplayBar(true);
}

std::span<const std::uint8_t> DisplayPreview::Frame() const
{
    const std::vector<std::uint8_t>& buffer = m_previewFrame;
    const std::int64_t bytes = std::int64_t{m_layout.frameWidth} * m_layout.frameHeight * 3;
    if (m_layout.frameWidth < 1 || m_layout.frameHeight < 1 ||
        bytes > std::int64_t(buffer.size())) {
        return {};
    }
    return std::span(buffer.data(), std::size_t(bytes));
}

bool DisplayPreview::OnFrame(std::span<const std::uint8_t> frame)
{
    std::vector<std::uint8_t>& buffer = m_previewFrame;
    if (frame.size() > buffer.size()) {
        return false;
    }
    std::copy(frame.begin(), frame.end(), buffer.begin());
    if (m_host != nullptr) {
        m_host->SetFrame(Frame());
    }
    return true;
}

bool DisplayPreview::TakesReceiverFrame(qint64 sender, int tag, qsizetype size) const
{
    return AcceptReceiverFrame(m_receiver, sender, tag, size, kPreviewFrameBytes);
}
