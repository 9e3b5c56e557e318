#include "wall/paint/WallColours.h"

namespace WallColours {

ColorRef WindowTint(int windowNumber)
{
    static constexpr std::array<ColorRef, 8> kTints = {
        MakeColorRef(165, 193, 165), MakeColorRef(165, 243, 165), MakeColorRef(165, 193, 215),
        MakeColorRef(165, 243, 215), MakeColorRef(255, 193, 165), MakeColorRef(190, 218, 215),
        MakeColorRef(9, 244, 215),   MakeColorRef(215, 137, 216),
    };
    // Window numbers read from scenes or replies may be 0 or negative: the index stays in range.
    const int count = int(kTints.size());
    const int index = ((windowNumber - 1) % count + count) % count;
    return kTints[std::size_t(index)];
}

} // namespace WallColours
