/*
 * Carries out a window-menu command by changing the wall's own model first and telling the device
 * afterwards, with a whole layout or a single frame depending on the device kind. OnWindowCommand
 * is the entry: it picks Restack, CloseAll or a caption operation, then runs the end steps and the
 * repaint. Those two also follow when no window was found or the device could not be told.
 */
#include "wall/commands/WindowStackCommands.h"

#include "core/CurrentDevice.h"
#include "link/frames/WindowOrderFrames.h"
#include "wall/api/WallFrames.h"
#include "wall/api/WallRedraw.h"
#include "wall/commands/CanvasGestures.h"
#include "wall/commands/SelectedWindowSteps.h"
#include "wall/edit/WindowStacking.h"
#include "wall/model/WallState.h"

#include <array>

namespace {

// The caption operations in command order, from FullScreen.
constexpr std::array kCaptionCommands = {CaptionButton::FullScreen, CaptionButton::MaximumInUnit,
                                         CaptionButton::Restore, CaptionButton::Close};

bool TakesLayout(DeviceKind kind)
{
    return kind != DeviceKind::VideoWall && kind != DeviceKind::Separation;
}

} // namespace

WindowStackCommands::WindowStackCommands(SelectedWindowSteps& steps, const CurrentDevice& device,
                                         WallState& wall, CanvasGestures& gestures)
    : m_steps(steps), m_device(device), m_wall(wall), m_gestures(gestures)
{}

void WindowStackCommands::OnWindowCommand(int command)
{
    switch (command) {
    case ID_TOP:
    case ID_BOTTOM:
        Restack(command == ID_TOP);
        break;
    case ID_CLOSE_ALL:
        CloseAll();
        break;
    default:
        // The bounds keep the table index within 0 to 3: 33224 gives 2, Restore. An id outside
        // them returns before the end steps.
        if (command < ID_FULL_SCREEN || command > ID_CLOSE) {
            return;
        }
        m_gestures.RunCaptionCommand(kCaptionCommands[std::size_t(command - ID_FULL_SCREEN)]);
        break;
    }
    m_steps.EndWindowCommand();
    m_steps.Repaint();
}

void WindowStackCommands::Restack(bool top)
{
    CRectangle* window = m_steps.FindAtCursor();
    if (window == nullptr) {
        return;
    }
    // The window is read again for the order frame below, so the restack must leave the object
    // alive.
    RestackWindow(m_wall, *window, top);

    if (!m_steps.CanTellDevice()) {
        return;
    }
    if (TakesLayout(m_device.Kind())) {
        m_steps.Frames().SendWindowLayout();
        return;
    }
    m_steps.Send(BuildWindowOrderFrame(m_device.Kind(), m_device.Model(), top,
                                       window->GetWallNumber(), window->GetWindowNumber()));
}

void WindowStackCommands::CloseAll()
{
    WallState& wall = m_wall;
    const int current = wall.m_screenLayout.currentWall;
    // The removal comes before the link check, so a closed link still leaves the wall emptied.
    RemoveWallWindows(wall, current);
    m_steps.Redraw().RefreshInputPane();
    // The device hears of it even when the wall was empty already.
    if (!m_steps.Frames().LinkOpenOrSayWhy()) {
        return;
    }
    if (TakesLayout(m_device.Kind())) {
        m_steps.Frames().SendWindowLayout();
        return;
    }
    m_steps.Send(BuildCloseWallFrame(m_device.Kind(), m_device.Model(), current));
}
