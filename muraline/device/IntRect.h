#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

// The value nearest to a 64-bit one that a 32-bit field holds: edges and sizes read from files
// may lie anywhere in the 32-bit range, and their differences beyond it.
constexpr std::int32_t SaturatedInt32(std::int64_t value)
{
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// A rectangle as the device and the wall drawing count it: left, top, right, bottom, each edge
// inside the rectangle. Width and height are right minus left and bottom minus top, held at the
// ends of the 32-bit range when the difference passes them.
struct IntRect
{
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;

    std::int32_t Width() const { return SaturatedInt32(std::int64_t{right} - left); }
    std::int32_t Height() const { return SaturatedInt32(std::int64_t{bottom} - top); }

    friend bool operator==(const IntRect&, const IntRect&) = default;
};

// The part of the canvas for which a figure's canvas position was computed: the wall image's
// origin and the zoomed view's width and height.
struct CanvasArea
{
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;

    friend bool operator==(const CanvasArea&, const CanvasArea&) = default;
};

// A colour value 0x00BBGGRR.
using ColorRef = std::uint32_t;

constexpr ColorRef MakeColorRef(int red, int green, int blue)
{
    return static_cast<ColorRef>((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}
