#pragma once

#include <functional>

class ViewFrameServices;

// What the OSD reads of the operator's session beside its controller context; app/ fills it from
// the device and wall sessions. Each seam must be set, and what it answers from must outlive the
// controller.
struct OsdSessionLink
{
    // The operator's language, as the dialogs number it; it changes while the console runs.
    std::function<int()> language;
    // The frame's status bar and source trees; null without a frame.
    ViewFrameServices* frameServices;
    // Which of the frame's trees lists the wall's sources.
    std::function<int()> sourceTreeId;
    // Whether the link is open; when it is not, the status bar says that the command sent nothing.
    std::function<bool()> linkOpenOrSayWhy;
};
