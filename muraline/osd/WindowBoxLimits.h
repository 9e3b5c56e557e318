#pragma once

#include <QString>

#include <array>
#include <optional>

// The window boxes of the property and shortcut dialogs (horizontal position, vertical position,
// horizontal size, vertical size, in wall pixels) kept on the wall while the operator types, and
// the smallest window side that OK leaves.
namespace WindowBoxLimits {

using Boxes = std::array<int, 4>;

inline constexpr int kMinimumSize = 50;

// A typed value the wall does not hold: the message key to show and the value the box takes.
struct Correction
{
    QString messageKey;
    int value = 0;
};

// The check of box index (0 to 3, as Boxes) after a change: a position beyond the wall side
// ("WindowHPosLimitText", "WindowVPosLimitText") becomes the side - 50; a size beyond the wall
// side less its position ("WindowHSizeLimitText", "WindowVSizeLimitText") becomes that rest.
// None while the value fits.
std::optional<Correction> Check(int index, const Boxes& boxes, int wallWidth, int wallHeight);

// OK's raise: a size below 50 becomes 50 and, where the window would then leave the wall, its
// position becomes the side - 50.
Boxes RaiseSmallSizes(Boxes boxes, int wallWidth, int wallHeight);

} // namespace WindowBoxLimits
