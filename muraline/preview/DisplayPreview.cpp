/*
 * Decides when the live thumbnails are visible and passes pictures on to whoever paints them.
 * Device events and direct calls lead to UpdateDisplayPane, which compares the echo flag, device
 * family and link state and then either feeds the pane and triggers a stream, or clears everything
 * and stops the receiver. Processor models get their stream through a short timer, separation
 * models through a request frame whose answer is awaited. Pictures take a separate path through
 * OnPicture, which keeps the newest one for the picture pane and for later readers.
 */
#include "preview/DisplayPreview.h"

#include "NetworkAdapters.h"
#include "core/CurrentDevice.h"
#include "core/DeviceEvents.h"
#include "core/FrameSender.h"
#include "core/ReplyRoutes.h"
#include "device/ConnectionSettings.h"
#include "link/channel/LinkStatus.h"
#include "link/frames/FixedCommandFrames.h"
#include "link/replies/ReplyHandlerId.h"
#include "preview/MonitorReceiver.h"
#include "preview/ReceiverHandOff.h"
#include "preview/api/PicturePane.h"
#include "profile/ViewTimers.h"
#include "wall/api/WallTrees.h"
#include "wall/commands/DisplayPaneHost.h"
#include "wall/session/ViewFrameServices.h"

#include <arpa/inet.h>

#include <utility>

namespace {

// Delay between showing the pane and starting the wall stream. An update within that time starts
// the timer again.
constexpr int kPreviewTimerMs = 100;

// The address wallfeed listens on: the chosen adapter's, else the one the kernel sends from to the
// device (what the console's own link to it uses); empty when the device is out of reach.
QString WallStreamLocalAddress(const QString& adapterAddress, const QString& deviceIp)
{
    if (!adapterAddress.isEmpty()) {
        return adapterAddress;
    }
    in_addr device{};
    // inet_pton returns 1 only for a well-formed IPv4 address, so an empty or malformed device
    // address ends here with an empty result.
    if (::inet_pton(AF_INET, deviceIp.toLatin1().constData(), &device) != 1) {
        return {};
    }
    // inet_pton writes network byte order, while the lookup is given host order. A result of 0
    // means no source address was found.
    const std::uint32_t source = NetworkAdapters::SourceAddressTo(ntohl(device.s_addr));
    return source != 0 ? NetworkAdapters::AddressText(source) : QString();
}

} // namespace

DisplayPreview::DisplayPreview(const DisplayParts& parts, MonitorReceiver& receiver,
                               WallStreamStarter startWallStream)
    : m_controls(parts.context), m_linkStatus(parts.linkStatus), m_connection(parts.connection),
      m_trees(parts.trees), m_frameServices(parts.frameServices), m_timers(parts.timers),
      m_receiver(receiver), m_host(parts.pane), m_treeChildren(parts.treeChildren),
      m_setEchoOn(parts.setEchoOn), m_startWallStream(std::move(startWallStream)),
      m_deviceSwitch(parts.context.device, parts.context.events)
{
    // Used for both a lost link and a device switch. The connections have m_deviceSwitch as their
    // context object, so they end when that member is destroyed.
    const auto reset = [this] {
        ResetDisplayPane();
    };
    QObject::connect(&m_controls.events, &DeviceEvents::disconnected, &m_deviceSwitch, reset);
    QObject::connect(&m_deviceSwitch, &DeviceSwitchWatch::switched, &m_deviceSwitch, reset);
    // Every hello answer announces the connection; the pane moves only when it does not show what
    // the echo flag asks for (a hello that switched the echo, or the echo on while the link was
    // down), so that repeated answers do not restart the receiver.
    QObject::connect(&m_controls.events, &DeviceEvents::connected, &m_deviceSwitch, [this] {
        if (LivePreview() != m_paneShown) {
            UpdateDisplayPane();
        }
    });
    // The context here is the timers object, which outlives the preview, so Qt would not drop this
    // connection with the preview. It is kept for the destructor to disconnect.
    m_timerConnection =
        QObject::connect(&m_timers, &ViewTimers::Timeout, &m_timers, [this](int id) {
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
    return m_connection.m_echoOn;
}

// Only passes the wish to the hook; the pane is not touched here and follows at the next
// UpdateDisplayPane.
void DisplayPreview::SetLivePreview(bool live)
{
    if (m_setEchoOn) {
        m_setEchoOn(live);
    }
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
    // Stopped before the start, so that showing the pane once leads to one start of the wall
    // stream and not to one every 100 ms.
    m_timers.Stop(ViewTimers::kDisplayPreview);
    if (m_startWallStream) {
        m_startWallStream(
            WallStreamLocalAddress(m_connection.m_adapterAddress, m_connection.m_deviceIp),
            m_connection.m_deviceIp);
    }
}

PreviewSources DisplayPreview::Sources() const
{
    PreviewSources sources;
    switch (m_controls.device.Kind()) {
    case DeviceKind::Processor:
        sources.displaySourceCount =
            m_controls.device.Model() == 23 ? 4 : (m_controls.device.Model() == 27 ? 8 : 6);
        sources.displayGroupCount = 1;
        break;
    case DeviceKind::VideoWall:
        if (const ViewFrameServices* frame = m_frameServices) {
            // Without a frame or without the tree, the wall counts as having no sources.
            const FrameTree* tree = frame->FindTree(m_trees.GetSourceTreeId());
            sources.displaySourceCount = tree != nullptr ? tree->RootCount() : 0;
        }
        sources.displayGroupCount = 1;
        break;
    case DeviceKind::Separation:
        if (m_treeChildren) {
            sources.rootChildren = m_treeChildren(m_trees.GetSourceTreeId());
        }
        // Each root with children is a group and an empty root adds none: roots with 3, 0 and 2
        // children add 5 sources and 2 groups.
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
        PreviewFamilyOf(m_controls.device.Kind(), m_controls.device.Model());
    const bool socketOpen = m_linkStatus.IsOpen(LinkPath::Network);
    // Processor cards need the open network socket to show at all. Separation models show the pane
    // regardless, and only their request below depends on an open link.
    m_paneShown = live && ((family == PreviewFamily::ProcessorCards && socketOpen) ||
                           family == PreviewFamily::SeparationSources);
    if (m_paneShown) {
        FeedPane();
        if (family == PreviewFamily::ProcessorCards) {
            m_timers.Start(ViewTimers::kDisplayPreview, kPreviewTimerMs);
        } else if (m_controls.sender.IsLinkOpen()) {
            // The card's answer (EA 32) starts the monitor stream: it is waited for.
            m_controls.routes.Pending().Expect(ReplyHandlerId::EchoCardReply);
            // Sent after the reply has been registered as expected, so an answer cannot arrive
            // before something waits for it.
            m_controls.sender.SendFrameText(BuildEchoFrame(0, 0, 0, 0));
        }
    } else {
        // Layout and cells are emptied even without a host, because Layout and Cells hand them
        // out. The last picture is kept.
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

// Layout and cells are built from the same set of sources, so that they match each other. A model
// without a layout gets an empty one.
void DisplayPreview::FeedPane()
{
    const PreviewSources sources = Sources();
    m_layout = GetPreviewLayout(m_controls.device.Kind(), m_controls.device.Model(), true, sources)
                   .value_or(PreviewLayout{});
    m_cells = BuildPreviewCells(m_controls.device.Kind(), m_controls.device.Model(), true, sources);
    if (m_host == nullptr) {
        return;
    }
    // The content goes in before the bar is shown, so it does not appear with the previous cells.
    m_host->SetPreview(m_layout, m_cells);
    m_host->ShowDisplayBar(true);
}

// A newly attached pane gets the last picture at once instead of staying blank until the next
// frame.
void DisplayPreview::SetPicturePane(PicturePane* pane)
{
    m_picturePane = pane;
    if (m_picturePane != nullptr) {
        m_picturePane->ShowPicture(m_picture);
    }
}

bool DisplayPreview::OnPicture(const PreviewPicture& picture)
{
    // The limit is in bytes, 6,220,800 in all. A 1920 x 1200 picture with 3 bytes a pixel has
    // 6,912,000 and is refused.
    if (picture.Bytes() > kPreviewFrameBytes) {
        return false;
    }
    // The last picture's slot goes back to its receiver here, unless the pane still shows it: the
    // pane lets it go as it takes this one.
    m_picture = picture;
    if (m_picturePane != nullptr) {
        m_picturePane->ShowPicture(m_picture);
    }
    return true;
}

// Applies the same byte limit as OnPicture, so the two agree on size.
bool DisplayPreview::TakesReceiverFrame(qint64 sender, int tag, qsizetype size) const
{
    return AcceptReceiverFrame(m_receiver, sender, tag, size, kPreviewFrameBytes);
}
