#include "wall/commands/WindowStateCommands.h"

#include "models/DeviceType_State.h"
#include "wall/commands/SelectedWindowSteps.h"
#include "wall/session/ViewSession.h"

#include <algorithm>

namespace {

// The processor kind keeps a crop and part flag per input port of the window; an empty crop of
// the port becomes the window's size (at most the default crop) when part display starts. The
// window shows the port's crop, as it does after a switch to that input: without it a window
// switched to part display would show a crop of no size.
void SetPortPart(WindowAttributes& attributes, int port, const IntRect& wallRect, bool part)
{
    if (port < 1 || port > kWindowInputSlots) {
        return;
    }
    const auto slot = std::size_t(port - 1);
    IntRect& crop = attributes.inputCrops[slot];
    if (part && (crop.left == crop.right || crop.top == crop.bottom)) {
        crop.right += std::clamp(wallRect.Width(), 0, WindowStateCommands::kDefaultCropWidth);
        crop.bottom += std::clamp(wallRect.Height(), 0, WindowStateCommands::kDefaultCropHeight);
    }
    attributes.inputPart[slot] = part ? 1 : 0;
    attributes.crop = crop;
}

} // namespace

WindowStateCommands::WindowStateCommands(SelectedWindowSteps& steps) : m_steps(steps)
{}

void WindowStateCommands::OnLockWindowPosition()
{
    if (const CRectangle* window = m_steps.FindAtCursor()) {
        WindowAttributes attributes = window->GetAttributes();
        attributes.positionLock = attributes.positionLock != 0 ? 0 : 1;
        m_steps.Replace(*window, attributes);
    }
    m_steps.Repaint();
}

void WindowStateCommands::OnWindowFreeze(int command)
{
    DeviceStateMirror& state = m_steps.Session().Link().m_state;
    state.m_windowFreezeFlag = command == ID_FREEZE;
    const CRectangle* window = m_steps.FindAtCursor();
    if (window == nullptr) {
        return;
    }
    WindowAttributes attributes = window->GetAttributes();
    attributes.freeze = state.m_windowFreezeFlag ? 1 : 0;
    m_steps.TellDevice(m_steps.Replace(*window, attributes));
    m_steps.Repaint();
}

void WindowStateCommands::OnWindowPart()
{
    ViewSession& session = m_steps.Session();
    DeviceStateMirror& state = session.Link().m_state;
    state.m_windowPartFlag = !state.m_windowPartFlag;
    const CRectangle* window = m_steps.FindAtCursor();
    if (window == nullptr) {
        return;
    }
    const bool part = state.m_windowPartFlag;
    WindowAttributes attributes = window->GetAttributes();
    const DeviceType_State* model = session.DeviceType();
    if (state.m_deviceKind == DeviceKind::Processor && model != nullptr) {
        SetPortPart(attributes, model->InputToPort(window->GetSource().sourceNumber),
                    window->GetWallRect(), part);
    }
    attributes.part = part ? 1 : 0;
    m_steps.TellDevice(m_steps.Replace(*window, attributes));
    m_steps.Repaint();
}

void WindowStateCommands::OnWindow3DMode(int command)
{
    const int mode = command - ID_3D_FIRST;
    if (mode < 0 || command > ID_3D_LAST) {
        return;
    }
    const CRectangle* window = m_steps.FindAtCursor();
    if (window == nullptr || window->GetAttributes().config3D == mode) {
        return;
    }
    WindowAttributes attributes = window->GetAttributes();
    attributes.config3D = mode;
    m_steps.TellDevice(m_steps.Replace(*window, attributes));
}
