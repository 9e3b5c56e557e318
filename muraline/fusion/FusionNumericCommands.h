#pragma once

#include <algorithm>

// The warp library's numeric commands that the fusion commands and panes send: a base plus a
// value (times a step). Each command owns a span of numbers and the next span belongs to another
// parameter, so a value is kept within its command's span before it is sent.
struct FusionNumericCommand
{
    unsigned base;
    int lowest;
    int highest;
    int step = 1;

    int Bounded(int value) const { return std::clamp(value, lowest, highest); }
    unsigned operator()(int value) const { return unsigned(int(base) + step * Bounded(value)); }
};

namespace FusionCommandsOf {

inline constexpr FusionNumericCommand kGridColour{120, 0, 6};
inline constexpr FusionNumericCommand kGridAccuracy{81500, 0, 499};
inline constexpr FusionNumericCommand kShift{30000, 0, 4999, 10};
inline constexpr FusionNumericCommand kCropX{10000, 0, 9999};
inline constexpr FusionNumericCommand kCropY{7000, 0, 2999};
inline constexpr FusionNumericCommand kCropWidth{117000, 0, 9999};
inline constexpr FusionNumericCommand kCropHeight{112000, 0, 4999};
inline constexpr FusionNumericCommand kLeftWidth{4000, 0, 999};
inline constexpr FusionNumericCommand kRightWidth{3000, 0, 999};
// Brightness of red, green and blue (the value is signed), and their contrast.
inline constexpr FusionNumericCommand kBrightness[3] = {
    {24128, -128, 127}, {25128, -128, 127}, {26128, -128, 127}};
inline constexpr FusionNumericCommand kContrast[3] = {
    {24500, 0, 255}, {25500, 0, 255}, {26500, 0, 255}};
inline constexpr FusionNumericCommand kVideo{20000, 0, 1};

// Keys and switches of the library.
inline constexpr unsigned kUndo = 8;
inline constexpr unsigned kReset = 32;
inline constexpr unsigned kEqualise = 69;
inline constexpr unsigned kLeftBandOn = 21001;
inline constexpr unsigned kRightBandOn = 21501;

} // namespace FusionCommandsOf
