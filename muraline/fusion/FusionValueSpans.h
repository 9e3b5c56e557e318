#pragma once

#include <array>

// The warp library's numeric commands of the blend, bright-band, ramp and curve edits. Each
// command is a base plus a value, and the library gives the codes past a command's span to
// another parameter (a left width of 1200 would be the bottom width 200), so every value is held
// within its command's span before it is stored or sent.
namespace FusionValueSpans {

// A command's base and the values it owns.
struct Span
{
    unsigned base;
    int lowest;
    int highest;

    int Held(int value) const
    {
        return value < lowest ? lowest : value > highest ? highest : value;
    }
    unsigned Command(int value) const { return unsigned(int(base) + Held(value)); }
};

// What a blend side (0 left, 1 right, 2 top, 3 bottom) has: its band switch and three values.
enum class BlendField
{
    Width,
    Gamma, // ten times the gamma
    Removal,
};

Span BlendSpan(int side, BlendField field);
// 21000, 21500, 22000 or 22500 for the side, plus 1 when on.
unsigned BandSwitchCommand(int side, bool on);

// The bright band's positions 1 to 4 (k = 0 to 3), levels 1 to 3 (k = 0 to 2) and threshold.
inline constexpr int kBrightBandPositions = 4;
inline constexpr int kBrightBandLevels = 3;
Span BrightBandPositionSpan(int k);
Span BrightBandLevelSpan(int k);
inline constexpr Span kBrightBandThreshold{80500, 0, 255};

// The blend-curve sequence: its selector (the block code, 1 to 16) and then sixteen points.
inline constexpr Span kCurveSelector{92000, 1, 16};
inline constexpr Span kCurvePoint{92000, 0, 1024};
// The colour-ramp sequence: its selector (1 red, 2 green, 3 blue) and then eight entries.
inline constexpr Span kRampSelector{94000, 1, 3};
inline constexpr Span kRampEntry{94000, 0, 255};

// The eight gradation levels of the gamut correction: the bounds of a ramp entry at the level and
// the level byte of the configuration record, (8 - level) x 32 with 255 for level 0.
inline constexpr int kGradationLevels = 8;
struct Gradation
{
    int lower;
    int upper;
    int levelByte;
};
Gradation GradationOf(int level);

} // namespace FusionValueSpans
