#pragma once

#include <optional>

// The warp-grid library's key code (a Windows virtual-key code) of a Qt key: Backspace, Enter,
// Space, Esc, the arrows, Shift, Ctrl, the digits, the letters and F1 to F12; none for any other
// key, which the library is not handed.
std::optional<unsigned> WarpGridKeyCode(int qtKey);
