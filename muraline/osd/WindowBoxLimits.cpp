/*
 * Keeps a window's four boxes consistent with the wall: Check judges a single box after a change,
 * RaiseSmallSizes adjusts both axes at the end. Both rely on a size lying two places after its
 * position.
 */
#include "osd/WindowBoxLimits.h"

namespace WindowBoxLimits {

std::optional<Correction> Check(int index, const Boxes& boxes, int wallWidth, int wallHeight)
{
    if (index < 0 || index >= int(boxes.size())) {
        return std::nullopt;
    }
    static const char* const kMessages[] = {"WindowHPosLimitText", "WindowVPosLimitText",
                                            "WindowHSizeLimitText", "WindowVSizeLimitText"};
    const int side = index % 2 == 0 ? wallWidth : wallHeight;
    const bool size = index >= 2;
    // On a 1920 wide wall with the window at 1500, a typed width of 600 becomes 420.
    const int limit = size ? side - boxes[std::size_t(index - 2)] : side;
    if (boxes[std::size_t(index)] <= limit) {
        return std::nullopt;
    }
    return Correction{QLatin1String(kMessages[index]), size ? limit : side - kMinimumSize};
}

Boxes RaiseSmallSizes(Boxes boxes, int wallWidth, int wallHeight)
{
    const int sides[] = {wallWidth, wallHeight};
    for (std::size_t axis = 0; axis < 2; ++axis) {
        if (boxes[axis + 2] < kMinimumSize) {
            boxes[axis + 2] = kMinimumSize;
            // Position 1900 with width 20 on that wall becomes 1870 with 50.
            if (boxes[axis] + kMinimumSize > sides[axis]) {
                boxes[axis] = sides[axis] - kMinimumSize;
            }
        }
    }
    return boxes;
}

} // namespace WindowBoxLimits
