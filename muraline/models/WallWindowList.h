#pragma once

// The wall's window list as a model's rebuild rule walks it: entries in stacking order (the head
// first), each a window that shows an input. The wall implements it over its own list, which
// frees a window it replaces and moves the selection to the new one.
class WallWindowList
{
public:
    virtual ~WallWindowList() = default;

    virtual int Count() const = 0;
    // The input (source number, from 1) that the window of entry index shows.
    virtual int InputOf(int index) const = 0;
    // Puts into entry index a new window that shows input with the crop and part flag the old
    // window keeps for settings entry settingsInput (1 to 24); everything else stays as it was.
    virtual void SwitchInput(int index, int input, int settingsInput) = 0;

protected:
    WallWindowList() = default;
    WallWindowList(const WallWindowList&) = default;
    WallWindowList& operator=(const WallWindowList&) = default;
};
