/*
 * Runs a live-mode session: opening fills the pane and changes the interface, applying writes the
 * pane back to the wall and sends it, closing restores the interface. Register ties the handlers
 * to command ids, and m_pane.m_liveMode decides whether Apply and Close do anything. Sending is a
 * chain of two single-shot timers: OnApplyPreedit starts the layout timer, SendLayout starts the
 * OSD timer, and a link found closed ends the chain.
 */
#include "preedit/LiveModeCommands.h"

#include "ProgramFolder.h"
#include "commands/CommandRegistry.h"
#include "core/CurrentDevice.h"
#include "core/FrameSender.h"
#include "device/ConnectionSettings.h"
#include "link/state/InputTypeNames.h"
#include "models/DeviceConfigInfo.h"
#include "osd/api/OsdPictureFlags.h"
#include "preedit/PreeditLive.h"
#include "preedit/PreeditPane.h"
#include "preedit/PreeditSources.h"
#include "profile/ViewTimers.h"
#include "screens/api/ScreenGaps.h"
#include "shell/language/LanguageText.h"
#include "sources/api/InputSignals.h"
#include "wall/api/WallFrames.h"
#include "wall/frames/OsdWindowFrame.h"
#include "wall/model/WallState.h"

namespace {

// The caption "Preset Mode " of the tree caption table, before each preset's number.
constexpr int kPresetModeCaption = 381;
// The zoom, in tenths, at which the whole wall fits the view.
constexpr int kFitZoom = 10;
// "  Open  Live", " Apply  Preedit" and " Close  Live" are captions 67 to 69.
constexpr int kOpenLiveCaption = 67;
constexpr int kApplyPreeditCaption = 68;
constexpr int kCloseLiveCaption = 69;

} // namespace

LiveModeCommands::LiveModeCommands(const ControllerContext& controls, const LiveModeParts& parts,
                                   PreeditPane& pane, LiveModeHost host, QObject* context)
    : m_controls(controls), m_frames(parts.frames), m_gaps(parts.gaps), m_osdFlags(parts.osdFlags),
      m_connection(parts.connection), m_wall(parts.wall), m_inputTypes(parts.inputTypes),
      m_inputSignals(parts.inputSignals), m_timers(parts.timers), m_pane(pane),
      m_host(std::move(host)), m_layoutTimer(context), m_osdTimer(context),
      m_commands(controls.commands)
{
    // Each timer stands for one pending send, so a new start replaces the old one instead of
    // adding a second send. Both are members and also have context as their Qt parent, so they
    // must be destroyed before it; otherwise context would delete them.
    m_layoutTimer.setSingleShot(true);
    m_osdTimer.setSingleShot(true);
    // The device needs the whole pause: a coarse timer may end a twentieth early.
    m_layoutTimer.setTimerType(Qt::PreciseTimer);
    m_osdTimer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_layoutTimer, &QTimer::timeout, context, [this] { SendLayout(); });
    QObject::connect(&m_osdTimer, &QTimer::timeout, context, [this] { SendOsdWindows(); });
    Register();
}

void LiveModeCommands::Register()
{
    // Captions are fetched at each state query, not stored, so they follow the current language.
    // Apply and Close also pass m_liveMode, the same flag their handlers test.
    m_commands.Add(
        ID_OPEN_LIVE, [this](int) { OnOpenLive(); },
        [this](int) { return CaptionedState(m_controls.texts.Caption(kOpenLiveCaption)); });
    m_commands.Add(
        ID_APPLY_PREEDIT, [this](int) { OnApplyPreedit(); },
        [this](int) {
            return CaptionedState(m_controls.texts.Caption(kApplyPreeditCaption),
                                  m_pane.m_liveMode);
        });
    m_commands.Add(
        ID_CLOSE_LIVE, [this](int) { OnCloseLive(); },
        [this](int) {
            return CaptionedState(m_controls.texts.Caption(kCloseLiveCaption), m_pane.m_liveMode);
        });
    for (int command = PreeditSources::kFirstSourceCommand;
         command <= PreeditSources::kLastSourceCommand; ++command) {
        m_commands.Add(
            command, [this](int id) { OnSourceSelect(id); },
            [this](int id) {
                return CommandState{true,
                                    PreeditSources::CheckedSource(m_pane) ==
                                        PreeditSources::SourceOfCommand(id),
                                    std::nullopt};
            });
    }
}

void LiveModeCommands::OnOpenLive()
{
    LiveWallSource source;
    source.modelCode = m_controls.device.Model();
    source.language = m_controls.texts.Language();
    source.appFolder = ProgramFolder::DataRoot();
    source.inputTypes = m_inputTypes.Names();
    source.sourceWidths = m_inputSignals.Widths();
    source.sourceHeights = m_inputSignals.Heights();
    source.echoOn = m_connection.m_echoOn;
    source.wall = &m_wall;
    // On failure the interface is left as it is. What follows reads the pane's own names and
    // folder, so it has to come after the fill.
    if (!OpenLive(m_pane, source)) {
        return;
    }
    m_pane.Config().ShowPreeditUI(m_pane.m_inputTypeNames,
                                  m_pane.Texts().Caption(kPresetModeCaption), m_pane.m_appFolder);
    FitWall();
    // Host callbacks may be left empty; calling an empty std::function throws, hence the tests
    // here and below.
    if (m_host.showPreeditBar) {
        m_host.showPreeditBar(true);
    }
    if (m_host.repaintPane) {
        m_host.repaintPane();
    }
    m_controls.commands.NotifyStateChanged();
}

void LiveModeCommands::FitWall()
{
    ScreenLayout& layout = m_wall.m_screenLayout;
    // Ten tenths is a zoom of 1.0. Scrolling is zeroed with it, since an offset left from a larger
    // zoom would shift the fitted wall.
    layout.zoomX = kFitZoom;
    layout.zoomY = kFitZoom;
    layout.scrollWidth = 0;
    layout.scrollHeight = 0;
    if (m_host.repaintWall) {
        m_host.repaintWall();
    }
}

void LiveModeCommands::OnApplyPreedit()
{
    if (!m_pane.m_liveMode) {
        return;
    }
    const ScreenGaps& gaps = m_gaps;
    const bool changed = ApplyPreedit(m_pane, m_wall, gaps.Horizontal(), gaps.Vertical());
    if (m_host.repaintWall) {
        m_host.repaintWall();
    }
    // A changed screen with the link closed takes the zero delay: the layout timer fires from the
    // event loop and SendLayout reports the closed link.
    const bool sendScreen = changed && m_controls.sender.IsLinkOpen();
    if (sendScreen) {
        m_frames.SendScreenParameters();
    }
    if (changed) {
        // Only new screen parameters make the device rebuild its screen groups, worth a wait.
        m_timers.Start(ViewTimers::kScreenGroupsWait, 100);
    }
    // OSD windows still pending from an earlier Apply would otherwise go out ahead of this layout.
    m_osdTimer.stop();
    m_layoutTimer.start(sendScreen ? kScreenWaitMs : 0);
}

void LiveModeCommands::SendLayout()
{
    if (!m_frames.LinkOpenOrSayWhy()) {
        return;
    }
    m_frames.SendWindowLayout();
    m_osdTimer.start(kLayoutPauseMs);
}

void LiveModeCommands::SendOsdWindows()
{
    // The link can close during the 200 ms pause, so it is tested again, this time without a
    // notice.
    if (!m_controls.sender.IsLinkOpen()) {
        return;
    }
    m_controls.sender.SendFrameText(
        BuildOsdWindowFrame(*m_wall.m_pPictureList, m_osdFlags.OsdOpen()));
}

void LiveModeCommands::OnCloseLive()
{
    if (!m_pane.m_liveMode) {
        return;
    }
    // Cleared before NotifyStateChanged, so that states queried from then on see live mode off.
    // The timers are not stopped: a layout applied just before closing is still sent.
    m_pane.m_liveMode = false;
    m_pane.Config().RestoreMainUI();
    FitWall();
    if (m_host.showPreeditBar) {
        m_host.showPreeditBar(false);
    }
    m_controls.commands.NotifyStateChanged();
}

void LiveModeCommands::OnSourceSelect(int command)
{
    const std::optional<int> source = PreeditSources::SourceOfCommand(command);
    if (source && PreeditSources::SelectSource(m_pane, *source) && m_host.repaintPane) {
        m_host.repaintPane();
    }
    m_controls.commands.NotifyStateChanged();
}
