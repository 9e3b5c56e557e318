#pragma once

#include <array>

// The part of the mirror of the device's state that the device-state reset returns to its
// defaults; the initialisers below are those defaults. The device's state replies fill it again.
struct DeviceSettings
{
    // The screen group of the screen-gap, screen-group and brightness commands.
    int m_currentScreenGroup = 1;
    int m_currentUserMode = 0;
    int m_savingUserMode = 0;
    // The scene file (1 to 12) saved last; 0 for none.
    int m_lastSceneFileMode = 0;
    // The user-mode switch effect of the mode-effect command and the scenes.
    int m_modeSwitchEffect = 2;
    int m_modeSwitchTime = 36;
};
