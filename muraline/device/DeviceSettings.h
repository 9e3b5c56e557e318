#pragma once

#include "device/SourceRef.h"

#include <array>

// The output colour record of one output channel: brightness R, G, B, contrast R, G, B, three
// further values, one value, three values.
using OutputColour = std::array<int, 13>;
inline constexpr OutputColour kDefaultOutputColour = {128, 128, 128, 128, 128, 128, 50,
                                                      50,  50,  0,   128, 128, 128};

// The part of the mirror of the device's state that the device-state reset returns to its
// defaults; the initialisers below are those defaults. The device's state replies fill it again.
struct DeviceSettings
{
    // Picture upload, OSD drawing and the OSD state replies.
    std::array<int, 3> m_osdPictureFlags = {1, 0, 1};
    SourceRef m_currentSource = {0, 1, 0, 0, 0};
    // Source selection of the state replies and of opening windows: a flag and two counts.
    bool m_sourceSelectFlag = false;
    std::array<int, 2> m_sourceSelectCounts = {0, 0};
    // Switching of the state replies.
    int m_switchEffect = 2;
    int m_lastShapedEffect = 3;
    int m_switchTime = 36;
    int m_monitorMode = 0;
    // The input chosen in the input pane (1 to 15), 0 for none.
    int m_inputSelect = 0;
    std::array<int, 24> m_hotBackup = {};
    std::array<std::array<int, 4>, 12> m_vgaAutoAdjust = {};
    bool m_multiMachineSync = false;
    std::array<OutputColour, 2> m_outputColours = {kDefaultOutputColour, kDefaultOutputColour};
    // The window part and window freeze flags of the context menu.
    bool m_windowPartFlag = false;
    bool m_windowFreezeFlag = false;
    int m_stateReplyValue = 0;
    std::array<int, 22> m_audioSettings = {};
};
