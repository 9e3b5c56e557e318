#pragma once

// The windows of a list (the wall's or a pane's) as the model rules read and rebuild them: entries
// in stacking order (the head first), each a window that shows an input. The rules decide which
// windows take which input; the list rebuilds them, freeing a window it replaces and moving the
// selection to the new one. Windows are addressed by their position from 0.
class WallWindowList
{
public:
    virtual ~WallWindowList() = default;

    virtual int Count() const = 0;
    // The input (source number, from 1) and the combination number of a window; 0 for a position
    // outside the list.
    virtual int InputOf(int index) const = 0;
    virtual int CombinationOf(int index) const = 0;
    // Puts in the window's place a new window that shows input, with pen colour 0 and the crop and
    // part flag the old window keeps for settings entry settingsInput (1 to 24; another entry keeps
    // the crop and part flag as they are); everything else stays. False, with nothing changed, for
    // a position outside the list.
    virtual bool SwitchInput(int index, int input, int settingsInput) = 0;

protected:
    WallWindowList() = default;
    WallWindowList(const WallWindowList&) = default;
    WallWindowList& operator=(const WallWindowList&) = default;
};
