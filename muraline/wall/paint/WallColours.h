#pragma once

#include "device/IntRect.h"

#include <array>

// The colours of the wall drawing.
namespace WallColours {

inline constexpr ColorRef kBackground = MakeColorRef(200, 200, 200);
inline constexpr ColorRef kWindowBrush = MakeColorRef(165, 193, 165);
inline constexpr ColorRef kSelectedTitle = MakeColorRef(100, 100, 255);
inline constexpr ColorRef kTitle = MakeColorRef(130, 130, 130);
inline constexpr ColorRef kCaptionText = MakeColorRef(255, 255, 255);
inline constexpr ColorRef kText = MakeColorRef(0, 0, 0);
inline constexpr ColorRef kAlertText = MakeColorRef(255, 0, 0);

// The greys of the eight frames around the visible wall image, innermost first.
inline constexpr std::array<int, 8> kFrameGreys = {100, 130, 150, 170, 180, 190, 200, 210};

// The body tint of a window, by its number: window n takes entry (n - 1) modulo 8, so window 9
// looks like window 1.
ColorRef WindowTint(int windowNumber);

} // namespace WallColours
