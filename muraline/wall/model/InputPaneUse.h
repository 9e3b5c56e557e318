#pragma once

#include "device/DeviceKind.h"

#include <array>

class WindowList;

// Inputs the input pane offers buttons for.
inline constexpr int kInputPaneInputs = 15;

// Which of inputs 1 to 15 a window of the wall shows (flag n - 1), for the input pane: in the
// processor kind every window's source counts; sources above 15 and the other kinds mark nothing.
std::array<int, kInputPaneInputs> InputsInUse(const WindowList& windows, DeviceKind kind);
