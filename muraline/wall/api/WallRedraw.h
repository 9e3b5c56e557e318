#pragma once

// What the wall's commands ask of the wall drawing after they changed the layout, the windows or
// the inputs. UI thread only.
class WallRedraw
{
public:
    virtual ~WallRedraw() = default;

    // Scroll sizes from the scroll extent and a full redraw.
    virtual void OnInitialUpdate() = 0;
    // Rebuilds the input pane when its stale flag is set; otherwise does nothing.
    virtual void RefreshInputPane() = 0;
    // The drawing's pointer state and marks back to their defaults, as the device-state reset
    // leaves them.
    virtual void ResetWallDrawing() = 0;
    // Whether a window frame carries the modify command; cleared while the frame of a window just
    // created is built.
    virtual bool WindowModify() const = 0;
    virtual void SetWindowModify(bool modify) = 0;

protected:
    WallRedraw() = default;
    WallRedraw(const WallRedraw&) = default;
    WallRedraw& operator=(const WallRedraw&) = default;
};
