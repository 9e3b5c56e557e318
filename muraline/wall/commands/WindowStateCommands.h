#pragma once

class CurrentDevice;
class SelectedWindowSteps;
class WindowMenuFlags;

// The state commands of the window menu on the window under the last mouse point: the position
// lock, freeze and active, full and part display, and the 3D mode. Each changes a copy of the
// window's attributes and puts the changed window in its place. UI thread only.
class WindowStateCommands
{
public:
    static constexpr int ID_LOCK_POSITION = 32994;
    static constexpr int ID_PART = 33228;
    static constexpr int ID_FREEZE = 33229;
    static constexpr int ID_ACTIVE = 33230;
    static constexpr int ID_3D_FIRST = 33500;
    static constexpr int ID_3D_LAST = 33506;

    // The steps, the device and the menu's flags (the view's freeze and part flags) must outlive
    // the commands.
    WindowStateCommands(SelectedWindowSteps& steps, const CurrentDevice& profile,
                        WindowMenuFlags& flags);

    // Toggles the window's position lock; nothing is sent; the wall is drawn again (also when no
    // window is there).
    void OnLockWindowPosition();
    // Freeze (33229) or Active (33230): the window's freeze flag and the view's take it; the
    // device is told and the wall drawn again.
    void OnWindowFreeze(int command);
    // Switches the window between full and part display by the view's part flag, which the context
    // menu loaded from it. In the processor kind the port of the window's source takes the flag
    // too, an empty crop of the port grows by the window's wall size, at most 1920 x 1200, and
    // the window shows the port's crop. The device is told and the wall drawn again.
    void OnWindowPart();
    // 33500 to 33506: 3D mode 0 to 6; a window already in the mode is left alone, otherwise the
    // device is told (the wall is not drawn again).
    void OnWindow3DMode(int command);

private:
    SelectedWindowSteps& m_steps;
    const CurrentDevice& m_profile;
    WindowMenuFlags& m_flags;
};
