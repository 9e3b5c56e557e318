#pragma once

class CanvasGestures;
class CurrentDevice;
class WallState;
class SelectedWindowSteps;

// The stacking and geometry commands of the window menu (33220 to 33226). Top and Bottom move the
// window under the last mouse point to the top or the bottom of the stacking order, with its
// hidden companions directly under it in their order, and tell the device (the whole layout in
// the processor kind, the raise or lower frame otherwise). FullScreen, MaximumInunit, Restore and
// Close are the window's caption buttons. CloseAll empties the current wall and tells the device
// even when the wall was empty. Every one ends with the end steps and draws the wall again. UI
// thread only.
class WindowStackCommands
{
public:
    static constexpr int ID_TOP = 33220;
    static constexpr int ID_BOTTOM = 33221;
    static constexpr int ID_FULL_SCREEN = 33222;
    static constexpr int ID_MAXIMUM_IN_UNIT = 33223;
    static constexpr int ID_RESTORE = 33224;
    static constexpr int ID_CLOSE = 33225;
    static constexpr int ID_CLOSE_ALL = 33226;

    // The steps, the device, the wall and the gestures must outlive the commands.
    WindowStackCommands(SelectedWindowSteps& steps, const CurrentDevice& device, WallState& wall,
                        CanvasGestures& gestures);

    void OnWindowCommand(int command);

private:
    void Restack(bool top);
    void CloseAll();

    SelectedWindowSteps& m_steps;
    const CurrentDevice& m_device;
    WallState& m_wall;
    CanvasGestures& m_gestures;
};
