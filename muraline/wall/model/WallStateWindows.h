#pragma once

#include "models/WallWindowList.h"

class WallState;

// The wall state's window list as the models' rebuild rules walk it: a switched window is built
// from the old one's record with the new input, colour 0 and the crop and part flag the old one
// keeps for the settings entry, and the wall state puts it in the old one's entry, frees the old
// one and moves the selection to it.
class WallStateWindows final : public WallWindowList
{
public:
    explicit WallStateWindows(WallState& wall) : m_wall(wall) {}

    int Count() const override;
    int InputOf(int index) const override;
    int CombinationOf(int index) const override;
    bool SwitchInput(int index, int input, int settingsInput) override;

private:
    WallState& m_wall;
};
