/*
 * Changes one attribute group of the window under the last mouse point by copying its attributes,
 * editing the copy and handing it to Replace, whose result is what the device is told. Freeze and
 * part display also live as flags of the view, and there the flag is set first and the window
 * follows it.
 */
#include "wall/commands/WindowStateCommands.h"

#include "core/CurrentDevice.h"
#include "models/DeviceType_State.h"
#include "wall/api/WindowMenuFlags.h"
#include "wall/commands/SelectedWindowSteps.h"
#include "wall/edit/WindowStacking.h"
#include "wall/model/CRectangle.h"

WindowStateCommands::WindowStateCommands(SelectedWindowSteps& steps, const CurrentDevice& profile,
                                         WindowMenuFlags& flags)
    : m_steps(steps), m_profile(profile), m_flags(flags)
{}

void WindowStateCommands::OnLockWindowPosition()
{
    if (const CRectangle* window = m_steps.FindAtCursor()) {
        WindowAttributes attributes = window->GetAttributes();
        // Any value but 0 counts as locked and is cleared to 0.
        attributes.positionLock = attributes.positionLock != 0 ? 0 : 1;
        m_steps.Replace(*window, attributes);
    }
    m_steps.Repaint();
}

void WindowStateCommands::OnWindowFreeze(int command)
{
    // The view's flag changes even when no window is found; the command then ends without a
    // repaint.
    m_flags.SetWindowFreeze(command == ID_FREEZE);
    const CRectangle* window = m_steps.FindAtCursor();
    if (window == nullptr) {
        return;
    }
    WindowAttributes attributes = window->GetAttributes();
    attributes.freeze = m_flags.WindowFreeze() ? 1 : 0;
    m_steps.TellDevice(m_steps.Replace(*window, attributes));
    m_steps.Repaint();
}

void WindowStateCommands::OnWindowPart()
{
    m_flags.SetWindowPart(!m_flags.WindowPart());
    const CRectangle* window = m_steps.FindAtCursor();
    if (window == nullptr) {
        return;
    }
    // The window takes the view's new flag, not the reverse of its own: one already in part
    // display stays so when the flag turns on.
    const bool part = m_flags.WindowPart();
    WindowAttributes attributes = window->GetAttributes();
    const DeviceType_State* model = m_profile.ModelObject();
    // The port's settings go into the same copy, so this must come before Replace.
    if (m_profile.Kind() == DeviceKind::Processor && model != nullptr) {
        SetPortPart(attributes, model->InputToPort(window->GetSource().sourceNumber),
                    window->GetWallRect(), part);
    }
    attributes.part = part ? 1 : 0;
    m_steps.TellDevice(m_steps.Replace(*window, attributes));
    m_steps.Repaint();
}

void WindowStateCommands::OnWindow3DMode(int command)
{
    // 33503 gives mode 3; ids outside the range are ignored.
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
