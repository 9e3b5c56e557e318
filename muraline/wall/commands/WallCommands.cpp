/*
 * Binds the wall's menu commands and status panes to handlers and carries them out on the shared
 * WallState. A handler that changes the screens lets a dialog or a preset settle the new layout,
 * renews what depends on it, redraws, and sends to the device last. Sending depends on
 * LinkOpenOrSayWhy, so the wall on screen changes even when the link is closed. The dialogs in the
 * environment are callbacks that may be empty, and an empty one either ends its command or is
 * passed over with a default.
 */
#include "wall/commands/WallCommands.h"

#include "MessageBoxSeam.h"
#include "core/CurrentDevice.h"
#include "core/DeviceEvents.h"
#include "core/FrameSender.h"
#include "core/ReplyRoutes.h"
#include "link/frames/FixedCommandFrames.h"
#include "link/protocol/FrameHeaders.h"
#include "link/protocol/FrameWriter.h"
#include "link/protocol/HexText.h"
#include "link/protocol/ShortFrame.h"
#include "models/DeviceType_State.h"
#include "profile/ViewTimers.h"
#include "scenes/api/UserModeFacts.h"
#include "screens/api/ScreenGaps.h"
#include "screens/rules/GridScreenForm.h"
#include "screens/rules/GridScreenLayout.h"
#include "screens/rules/GroupCount.h"
#include "screens/rules/GroupDialogResult.h"
#include "shell/language/LanguageText.h"
#include "wall/api/RunningState.h"
#include "wall/api/WallFrames.h"
#include "wall/api/WallRedraw.h"
#include "wall/api/WallTrees.h"
#include "wall/commands/ScreenModes.h"
#include "wall/commands/StatusPanes.h"
#include "wall/model/WallState.h"
#include "wall/paint/OutputResolution.h"

namespace {

constexpr int kScreenConfigCaption = 132;

// The models that take the screen mode as a mode byte (command 07), and the one that takes its
// grid (command 03).
bool TakesModeByte(ModelCode code)
{
    return (code >= 13 && code <= 15) || code == 28 || code == 29;
}
constexpr ModelCode kGridModeModel = 30;

QString ModeByte(int mode)
{
    switch (mode) {
    case 4:
        return QStringLiteral("00");
    case 3:
        return QStringLiteral("02");
    // Modes other than 3 and 4 share one byte, so modes 5 and 6 both go out as 01.
    default:
        return QStringLiteral("01");
    }
}

} // namespace

WallCommands::WallCommands(const WallParts& parts, ScreenGaps& gaps,
                           const WallEnvironment& environment)
    : m_context(parts.context), m_linkStatus(parts.linkStatus), m_userModes(parts.userModes),
      m_running(parts.running), m_trees(parts.trees), m_redraw(parts.redraw),
      m_frames(parts.frames), m_profile(parts.profile), m_gaps(gaps), m_wall(parts.wall),
      m_names(parts.names), m_timers(parts.timers), m_environment(environment),
      m_commands(parts.context.commands)
{
    // The registered lambdas capture this, so registration waits for the constructor body, when
    // m_commands and the members the lambdas use are built.
    Register();
}

// Each entry pairs a handler with a function that answers the command's current state; entries
// given {} have no state function. The state is worked out when it is asked for, so it follows the
// language, the layout and the link without being registered again.
void WallCommands::Register()
{
    m_commands.Add(
        ID_SCREEN_PARAMETERS, [this](int) { OnScreenParameters(); },
        [this](int) {
            return CommandState{true, false, m_context.texts.Caption(kScreenConfigCaption)};
        });
    // The loop needs the mode ids to be consecutive, with ID_OTHER_MODE last. One handler serves
    // them all because the registry passes the id in.
    for (int command = ScreenModes::ID_SCREEN_MODE_FIRST; command <= ScreenModes::ID_OTHER_MODE;
         ++command) {
        m_commands.Add(
            command, [this](int id) { OnScreenMode(id); },
            [this](int id) {
                return CommandState{
                    true, ScreenModes::IsChecked(id, m_wall.m_screenLayout.modeId),
                    ScreenModes::Caption(id, m_profile.ModelObject(), m_context.texts)};
            });
    }
    m_commands.Add(ID_SCREEN_GROUPS, [this](int) { OnScreenGroups(); }, {});
    m_commands.Add(ID_SCREEN_GAP, [this](int) { OnScreenGap(); }, {});
    m_commands.Add(ID_OUTPUT_TIMING, [this](int) { OnOutputTiming(); }, {});
    m_commands.Add(ID_OUTPUT_SYNC_SOURCE, [this](int) { OnOutputSyncSource(); }, {});
    m_commands.Add(ID_CLEAR_PICTURES, [this](int) { OnClearPictures(); }, {});
    m_commands.Add(ID_SEND_OUTPUT_PICTURES, [this](int) { OnSendOutputPictures(); }, {});
    // The panes only display something, so their handler is empty and the work lies in the state
    // function.
    for (int pane = StatusPanes::ID_FIRST; pane <= StatusPanes::ID_LAST; ++pane) {
        m_commands.Add(
            pane, [](int) {},
            [this](int id) {
                return StatusPanes::State(id, m_context.texts, m_context.device, m_linkStatus,
                                          m_userModes, m_names);
            });
    }
    // Comes after the last Add, so that whoever is notified finds the full set of commands.
    m_commands.NotifyStateChanged();
}

void WallCommands::ShowFunctionLocked() const
{
    m_context.texts.LangMessageBox(MessageBoxSeam::MB_ICONINFORMATION,
                                   QStringLiteral("LockFunctionText"), QString(), QString(),
                                   QString());
}

// The leading :: picks the free function; without it the name would resolve to this method, which
// takes no arguments. The resolution index comes from the current wall's group, so currentWall
// must be valid before the call.
void WallCommands::FormatToResolution()
{
    WallState& wall = m_wall;
    ::FormatToResolution(m_profile.Kind(), m_profile.Model(), m_profile.ModelObject(),
                         wall.GetScreenGroup(wall.m_screenLayout.currentWall).resolutionIndex,
                         wall.m_screenLayout);
}

// Reads the gaps at the moment of the call, so new gaps must be stored in m_gaps first, as
// EditScreenGrid does.
void WallCommands::ResetScreenGroups()
{
    m_wall.ResetScreenGroups(m_gaps.Horizontal(), m_gaps.Vertical());
}

void WallCommands::SendScreenParameters()
{
    m_frames.SendScreenParameters();
}

void WallCommands::OnScreenParameters()
{
    if (m_running.IsLocked(kScreenParametersLock)) {
        ShowFunctionLocked();
        return;
    }
    WallState& wall = m_wall;
    ScreenLayout& layout = wall.m_screenLayout;
    // The frame rate belongs to the running state and is only lent to the layout for the dialog;
    // it is copied back below once the change is accepted.
    layout.frameRate = m_running.FrameRate();
    // Both flags are cleared first, so a cancelled dialog or a missing model leaves no relayout or
    // rebuild behind from an earlier change.
    wall.m_relayoutPending = false;
    wall.m_forceRebuild = false;
    const DeviceType_State* model = m_profile.ModelObject();
    wall.m_relayoutPending =
        model != nullptr && model->EditScreenConfig(m_context.texts.Language(), layout);
    if (!wall.m_relayoutPending) {
        return;
    }
    // The dialog was given only the layout, so group 1 still has its earlier resolution index
    // here. The comparison must therefore stay ahead of ResetScreenGroups.
    if (wall.GetScreenGroup(1).resolutionIndex != layout.resolutionIndex) {
        wall.m_forceRebuild = true;
    }
    m_running.SetFrameRate(layout.frameRate);
    // The output size is worked out before the groups are reset and the wall redrawn, so that both
    // steps start from the new format.
    FormatToResolution();
    ResetScreenGroups();
    m_redraw.OnInitialUpdate();
    if (m_frames.LinkOpenOrSayWhy()) {
        SendScreenParameters();
    }
}

void WallCommands::OnScreenMode(int command)
{
    const DeviceType_State* model = m_profile.ModelObject();
    if (model == nullptr) {
        return;
    }
    WallState& wall = m_wall;
    const int current = wall.m_screenLayout.modeId;
    int mode = 0;
    // The other-mode entry has no fixed mode and asks for one; an empty dialog callback counts as
    // Cancel. Choosing the mode already in force ends the command here, before any window is lost.
    if (command == ScreenModes::ID_OTHER_MODE) {
        const std::optional<int> chosen =
            m_environment.otherModeDialog
                ? m_environment.otherModeDialog(m_context.texts.Language(), current)
                : std::nullopt;
        if (!chosen || *chosen == current) {
            return;
        }
        mode = *chosen;
        wall.m_screenLayout.modeId = mode;
    } else {
        const std::optional<int> preset = ScreenModes::PresetMode(command);
        if (!preset || *preset == current) {
            return;
        }
        mode = *preset;
    }
    // The mode fills a fresh layout that replaces the old one whole, so settings that LayoutOfMode
    // does not write fall back to their defaults instead of carrying over.
    ScreenLayout layout;
    ScreenModes::LayoutOfMode(*model, mode, layout);
    wall.m_screenLayout = layout;
    // Listeners are told only after the new layout is in place, so they read the new mode, though
    // the windows of the old one are still there.
    m_context.events.NotifyScreenModeChanged();

    wall.ClearWindows();
    m_redraw.RefreshInputPane();
    ResetScreenGroups();
    m_redraw.OnInitialUpdate();
    if (m_frames.LinkOpenOrSayWhy()) {
        SendScreenMode();
    }
}

void WallCommands::SendScreenMode()
{
    const ScreenLayout& layout = m_wall.m_screenLayout;
    QString frame;
    if (TakesModeByte(m_profile.Model())) {
        frame =
            BuildShortFrame(m_profile.Kind(), m_profile.Model(), QStringLiteral("07"),
                            QStringLiteral("01"), ModeByte(layout.modeId), QStringLiteral("00"));
    } else if (m_profile.Model() == kGridModeModel) {
        // The grid goes out as rows, then columns: a wall of 2 rows and 3 columns passes 2 and 3.
        frame = BuildCountedFrame(
            QStringLiteral("03"), QStringLiteral("01"),
            {IntToHex(unsigned(layout.rows), 1), IntToHex(unsigned(layout.columns), 1)});
    } else {
        // Other models learn the mode from the full screen parameters. The return matters, since
        // frame is still empty and must not reach SendFrameText.
        SendScreenParameters();
        return;
    }
    m_context.sender.SendFrameText(frame);
}

void WallCommands::OnScreenGroups()
{
    const ModelCode code = m_profile.Model();
    const bool grouped = code == 101 || code == 102 || (code >= 106 && code <= 109);
    // For example, a separation device with code 105 gets the grid, while code 106 goes on to the
    // group dialog. A video wall gets the grid whatever its code.
    if (m_profile.Kind() == DeviceKind::VideoWall ||
        (m_profile.Kind() == DeviceKind::Separation && !grouped)) {
        EditScreenGrid();
        return;
    }
    // The remaining kinds, such as a processor, have no screen groups to edit and leave here.
    if (m_profile.Kind() != DeviceKind::Separation || !m_environment.screenGroupDialog) {
        return;
    }
    WallState& wall = m_wall;
    // The chosen count stays in this local until the group dialog is accepted, so a Cancel in
    // either dialog leaves m_screenGroupCount as it was.
    int groupCount = wall.m_screenGroupCount;
    if (m_environment.screenGroupCountDialog) {
        const std::optional<int> chosen = m_environment.screenGroupCountDialog(
            m_context.texts.Language(), groupCount,
            GroupCount::Most(code, wall.m_screenLayout.cardCount));
        if (!chosen) {
            return;
        }
        groupCount = *chosen;
    }
    const std::optional<ScreenGroupAnswer> answer = m_environment.screenGroupDialog(
        m_context.texts.Language(), code, groupCount, wall.m_screenLayout, wall.m_screenGroups);
    // Apply compares the answer with the stored groups and count; when it returns false the
    // windows and pictures are kept and nothing is sent.
    if (!answer ||
        !GroupDialogResult::Apply(answer->changed, answer->groupCount, wall.m_screenGroups,
                                  wall.m_screenGroupCount, wall.m_screenLayout)) {
        return;
    }
    RelayOutScreens();
}

void WallCommands::OnScreenGap()
{
    if (!m_environment.screenGapDialog) {
        return;
    }
    WallState& wall = m_wall;
    m_environment.screenGapDialog(m_context.texts.Language(), wall.m_screenGroups,
                                  wall.m_screenLayout.currentWall, wall.m_screenGroupCount,
                                  m_context.sender.Reference());
}

void WallCommands::EditScreenGrid()
{
    if (!m_environment.gridScreenDialog) {
        return;
    }
    WallState& wall = m_wall;
    ScreenLayout& layout = wall.m_screenLayout;
    // The dialog edits this copy, not the layout, which changes only through Store below.
    GridScreenValues values = GridScreenLayout::ValuesOf(layout, m_profile.Model(),
                                                         m_gaps.Horizontal(), m_gaps.Vertical());
    const bool accepted = m_environment.gridScreenDialog(m_context.texts.Language(), values,
                                                         m_context.sender.Reference());
    // The device took the gaps and the brightness while they were edited, OK or not.
    m_gaps.SetGaps(values.gapHorizontal, values.gapVertical);
    // Store runs before the Cancel check and is told the outcome, because even a cancelled dialog
    // may leave values that the device already took.
    const bool changed = GridScreenLayout::Store(values, accepted, layout);
    if (!accepted) {
        return;
    }
    FormatToResolution();
    ResetScreenGroups();
    // An OK that changed nothing needs only a redraw: windows and pictures stay and no frame is
    // sent.
    if (!changed) {
        m_redraw.OnInitialUpdate();
        return;
    }
    RelayOutScreens();
}

void WallCommands::RelayOutScreens()
{
    WallState& wall = m_wall;
    // Windows and pictures are dropped before the redraw, so that it starts from an empty wall
    // instead of placing them on screens that have changed.
    wall.ClearWindows();
    wall.m_pPictureList->Clear();
    m_redraw.OnInitialUpdate();
    if (m_frames.LinkOpenOrSayWhy()) {
        SendScreenParameters();
    }
    // The timer starts whether or not the link was open for the parameters.
    m_timers.Start(ViewTimers::kScreenGroupsWait, 100);
}

void WallCommands::OnOutputTiming()
{
    constexpr int kOutputTimingCommand = 0xEC;
    FrameWriter frame;
    frame.U8(kShortFrameHeader).U8(1).U8(kOutputTimingCommand);
    // Groups count from 1 here and from 0 in the frame: group 3 is sent as 2.
    frame.U8(m_gaps.CurrentScreenGroup() - 1).U8(0).Seal();
    // A group outside the frame's byte builds no frame: nothing goes out.
    if (!frame.IsRefused() && m_frames.LinkOpenOrSayWhy()) {
        // The expected reply is registered before the frame leaves, so that an answer finds its
        // handler already waiting.
        m_context.routes.Pending().Expect(ReplyHandlerId::OutputTimingReply);
        m_context.sender.SendFrameTextQuiet(frame.FrameText());
    }
}

void WallCommands::OnOutputSyncSource()
{
    if (!m_environment.syncSourceDialog) {
        return;
    }
    // Without treeChildren the cards are built from an empty list, and the dialog still opens.
    const SyncSource::Cards cards = SyncSource::CardsOf(
        m_environment.treeChildren ? m_environment.treeChildren(m_trees.GetSourceTreeId())
                                   : std::vector<QStringList>());
    const std::optional<SyncSource::Choice> choice =
        m_environment.syncSourceDialog(m_context.texts.Language(), cards, m_syncSource);
    if (!choice) {
        return;
    }
    m_syncSource = *choice;
    // A choice without a switch entry (the language file lists none) or with a value that does
    // not fit its byte builds no frame: nothing goes out.
    const QString frame = SyncSource::Frame(m_syncSource);
    // The frame is tested first, so a choice that builds none does not raise the closed-link
    // message.
    if (!frame.isEmpty() && m_frames.LinkOpenOrSayWhy()) {
        m_context.sender.SendFrameTextQuiet(frame);
    }
}

// Empties only the console's own list and redraws; no frame goes to the device.
void WallCommands::OnClearPictures()
{
    m_wall.m_pPictureList->Clear();
    m_redraw.OnInitialUpdate();
}

void WallCommands::OnSendOutputPictures()
{
    // The empty list is tested first, so with nothing to send the user gets no message about the
    // link.
    if (m_wall.m_pPictureList->IsEmpty() || !m_frames.LinkOpenOrSayWhy()) {
        return;
    }
    // The selection counts from 1 and the frame from 0, so item 3 is sent as 2.
    const int osdIndex = m_environment.selectedOsdIndex ? m_environment.selectedOsdIndex() : 0;
    m_context.sender.SendFrameText(BuildShortFrame(
        m_profile.Kind(), m_profile.Model(), QStringLiteral("55"), QStringLiteral("01"),
        IntToHex(unsigned(osdIndex - 1), 1), QStringLiteral("00")));
}
