/*
 * Switches windows to the source a menu command names and tells the device in the form its model
 * takes. OnSourceToWindow settles the lock, the selection, the opening rules and the prompt first,
 * then takes one of three paths: SwitchWindow for the selected window, ResendUnchanged when the
 * source is already current, or SwitchMarkedWindows while Ctrl is held. The current source in
 * m_chosenSource is shared by these paths: it must be set before a window is rebuilt, and it
 * decides whether the next command counts as unchanged. A timer may follow to ask for the program
 * table.
 */
#include "wall/commands/SourceCommands.h"

#include "MessageBoxSeam.h"
#include "core/CurrentDevice.h"
#include "link/frames/SwitchFrames.h"
#include "models/DeviceType_State.h"
#include "profile/ViewTimers.h"
#include "shell/language/LanguageText.h"
#include "wall/api/RunningState.h"
#include "wall/api/SourceChoice.h"
#include "wall/api/WallRedraw.h"
#include "wall/api/WallTrees.h"
#include "wall/commands/LayerSender.h"
#include "wall/commands/SourceGroupPrompt.h"
#include "wall/commands/SourceSwitch.h"
#include "wall/commands/WallCanvas.h"
#include "wall/commands/WallParts.h"
#include "wall/edit/WallHitTest.h"
#include "wall/model/WallState.h"
#include "wall/model/WindowChangeCheck.h"
#include "wall/model/WindowOpeningRules.h"

namespace {

constexpr int kPause = LayerSender::kFramePauseMs;

int SourceCode(const CurrentDevice& device, int source)
{
    // Without a model object the source number itself serves as the code.
    const DeviceType_State* model = device.ModelObject();
    return model != nullptr ? model->InputToSourceCode(source) : source;
}

} // namespace

SourceCommands::SourceCommands(const WallParts& parts, const WallCanvas& canvas,
                               LayerSender& sender, SourceGroupPrompt& prompt)
    : m_texts(parts.context.texts), m_profile(parts.context.device), m_wall(parts.wall),
      m_timers(parts.timers), m_running(parts.running), m_trees(parts.trees),
      m_redraw(parts.redraw), m_chosenSource(parts.chosenSource),
      m_switch(SourceSwitchPartsOf(parts)), m_canvas(canvas), m_sender(sender), m_prompt(prompt)
{}

void SourceCommands::OnSourceToWindow(int command)
{
    if (command < ID_FIRST_SOURCE || command > ID_LAST_SOURCE) {
        return;
    }
    const int source = command - ID_FIRST_SOURCE + 1;
    if (m_running.IsLocked(kSourceSwitchLock)) {
        m_texts.LangMessageBox(MessageBoxSeam::MB_ICONINFORMATION,
                               QStringLiteral("LockFunctionText"));
        return;
    }
    WallState& wall = m_wall;
    const std::optional<WallScale>& scale = m_canvas.Scale();
    // While the canvas has no scale, the origin is (0, 0).
    const QPoint origin = scale ? QPoint(scale->originX, scale->originY) : QPoint();
    CRectangle* window = SelectedWindowForCommands(wall, origin, wall.m_ctrlDown);
    wall.m_pSelectedWindow = window;
    if (window == nullptr) {
        return;
    }
    // Both checks come before the current source is touched, so a refusal leaves it alone; the
    // selection made above stays. The prompt is asked only when the rules have passed.
    if (!ShowRefusal(m_texts, m_trees.OpeningRules().CheckSourceCompatibility(source, window)) ||
        !m_prompt.PromptSourceGroupSwitch(source, SourceGroupPrompt::kOtherSource,
                                          window->GetSource().sourceNumber)) {
        return;
    }
    // Compares with the current source, not with the window's own, so a command can count as
    // unchanged although this window shows something else.
    const bool unchanged = m_chosenSource.CurrentSource().sourceNumber == source;
    const int index = wall.m_pWindowList->IndexOf(window);
    const int windowNumber = window->GetWindowNumber();
    if (!unchanged && !wall.m_ctrlDown) {
        SwitchWindow(index, source);
    } else {
        // A handled resend ends the switching. With source 3 current, Ctrl held and command 33167
        // (source 3), an older model of the Plain form goes on to the marked windows, while the
        // other models only get the resend.
        const bool resent = unchanged && ResendUnchanged(windowNumber, source);
        if (!resent && wall.m_ctrlDown && SwitchMarkedWindows(source)) {
            SendMarkedSwitch(source);
        }
    }
    // The current source is read again here because the marked path may have put the former one
    // back.
    if (m_profile.Model() == kProgramTableModel &&
        m_chosenSource.CurrentSource().sourceNumber == kProgramTableInput) {
        m_timers.Start(ViewTimers::kSourceSwitchFrame, kProgramTableDelayMs);
    }
    m_redraw.OnInitialUpdate();
}

void SourceCommands::SwitchWindow(int index, int source)
{
    // Set first: the rebuild is given only the index and takes the source from the current choice.
    m_chosenSource.SetCurrentSourceNumber(source);
    const CRectangle* rebuilt = SourceSwitch::RebuildForCurrentSource(m_switch, index);
    if (rebuilt == nullptr) {
        return;
    }
    // Read before FollowSourceChange, so that nothing after that call depends on the rebuilt
    // pointer.
    const int windowNumber = rebuilt->GetWindowNumber();
    SourceSwitch::FollowSourceChange(m_switch, rebuilt->GetRecord().attributes.combination);
    const SourceFrameForm form = SourceFrameFormOf(m_profile.Model());
    if (form != SourceFrameForm::Plain) {
        if (m_sender.LinkOpenWithWindows()) {
            m_sender.Send(BuildSourceFrame(m_profile.Kind(), m_profile.Model(), form, windowNumber,
                                           SourceCode(m_profile, source)),
                          kPause);
        }
        return;
    }
    // In the Plain form the layout goes first and the source frame follows. The layout needs a
    // window in the list, the source frame only an open link.
    if (m_sender.LinkOpenWithWindows()) {
        m_sender.SendLayout(kPause);
    }
    if (m_sender.LinkOpen()) {
        SendSourceCode(source, 0);
    }
}

// The result tells whether the command is dealt with, not whether a frame went out: with the link
// closed it is still true. False is left for older models of the Plain form, which lets the caller
// go on to the marked windows.
bool SourceCommands::ResendUnchanged(int windowNumber, int source)
{
    const SourceFrameForm form = SourceFrameFormOf(m_profile.Model());
    if (m_profile.IsNewGeneration()) {
        if (m_sender.LinkOpenWithWindows()) {
            m_sender.SendLayout(kPause);
        }
        return true;
    }
    if (form == SourceFrameForm::Plain) {
        return false;
    }
    if (m_sender.LinkOpenWithWindows()) {
        m_sender.Send(BuildSourceFrame(m_profile.Kind(), m_profile.Model(), form, windowNumber,
                                       SourceCode(m_profile, source)),
                      kPause);
    }
    return true;
}

bool SourceCommands::SwitchMarkedWindows(int source)
{
    WallState& wall = m_wall;
    SourceChoice& choice = m_chosenSource;
    // A copy, kept so that the choice can be put back when no window is rebuilt.
    const SourceRef before = choice.CurrentSource();
    bool changed = false;
    // Windows are fetched anew by index on each pass, because a rebuild changes the list while the
    // loop runs.
    for (int index = 0; index < wall.m_pWindowList->Count(); ++index) {
        const CRectangle* window = wall.m_pWindowList->At(index);
        const int number = window->GetWindowNumber();
        // The range test guards the index into the marks; a window whose number lies outside them
        // counts as unmarked.
        const bool marked = number >= 0 && number < WallState::kSelectionMarkCount &&
                            wall.m_selectionMarks[std::size_t(number)] != 0;
        if (!marked || window->GetSource().sourceNumber == source) {
            continue;
        }
        choice.SetCurrentSourceNumber(source);
        // A window the rules refuse is passed over without a message, and the remaining marked
        // windows still get their turn.
        if (!m_trees.OpeningRules().CheckSourceCompatibility(source, window).allowed) {
            continue;
        }
        const CRectangle* rebuilt = SourceSwitch::RebuildForCurrentSource(m_switch, index);
        if (rebuilt != nullptr) {
            changed = true;
            SourceSwitch::FollowSourceChange(m_switch, rebuilt->GetRecord().attributes.combination);
        }
    }
    // A source no window took is not the current one: the next command must not find it
    // unchanged.
    if (!changed) {
        choice.SetCurrentSource(before);
    }
    return changed;
}

// Called once after all marked windows are rebuilt, so three changed windows still cost one layout
// and one source frame. The Model301 form leaves the layout out.
void SourceCommands::SendMarkedSwitch(int source)
{
    if (SourceFrameFormOf(m_profile.Model()) == SourceFrameForm::Model301) {
        if (m_sender.LinkOpenWithWindows()) {
            SendSourceCode(source, kPause);
        }
        return;
    }
    if (m_sender.LinkOpenWithWindows()) {
        m_sender.SendLayout(kPause);
    }
    if (m_sender.LinkOpen()) {
        SendSourceCode(source, 0);
    }
}

void SourceCommands::SendSourceCode(int source, int pauseAfterMs)
{
    // Forms other than Model301 fall back to Plain here, because the frame is built with 0 in
    // place of a window number.
    const SourceFrameForm form = SourceFrameFormOf(m_profile.Model()) == SourceFrameForm::Model301
                                     ? SourceFrameForm::Model301
                                     : SourceFrameForm::Plain;
    m_sender.Send(BuildSourceFrame(m_profile.Kind(), m_profile.Model(), form, 0,
                                   SourceCode(m_profile, source)),
                  pauseAfterMs);
}

CommandState SourceCommands::SourceState(int command) const
{
    const WallState& wall = m_wall;
    // Command 33167 stands for source 3, so it is checked when the window found below shows source
    // 3. The search ends at the first match; without one the command is unchecked.
    const int source = command - ID_FIRST_SOURCE + 1;
    for (const auto& window : *wall.m_pWindowList) {
        if (!window->IsHidden() && window->GetWallNumber() == wall.m_screenLayout.currentWall &&
            window->GetWindowNumber() == wall.m_selectedWindowNumber) {
            return {true, window->GetSource().sourceNumber == source, std::nullopt};
        }
    }
    return {true, false, std::nullopt};
}

void SourceCommands::OnSourceSwitchTimer()
{
    // Stopped before the link is tested, so the request is tried once for each start and is not
    // repeated when the link is closed.
    m_timers.Stop(ViewTimers::kSourceSwitchFrame);
    if (m_sender.LinkOpenWithWindows()) {
        m_sender.Send(BuildProgramTableRequest(m_profile.Kind(), m_profile.Model()));
    }
}
