#pragma once

#include <array>

// What the fusion dialog commands hand their dialogs: the language, the current channel and the
// channel count (copied in before each dialog opens) and the input-format and device-option values
// the dialogs edit.
struct FusionSettings
{
    int language = 0;       // 0 English, 1 simplified Chinese, 2 traditional Chinese
    int currentChannel = 1; // counted from 1
    int channelCount = 2;
    std::array<int, 2> reserved{};
    bool autoFormat = true;
    int activeWidth = 0;
    int activeHeight = 0;
    int format3D = 0; // 0 none, else the 3D list index plus 1
    int projectionLayout = 0;
    int deviceOptionA = 0;
    int deviceOptionB = 0;
    std::array<bool, 8> deviceFlags{}; // the dialog's check boxes; it does not use the fifth

    bool operator==(const FusionSettings&) const = default;
};
