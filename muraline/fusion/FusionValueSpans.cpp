/*
 * Gives the command bases and value ranges for a blend side, a bright-band index or a gradation
 * level. Each index is clamped before use, so one out of range takes the nearest entry instead of
 * reading outside a table.
 */
#include "fusion/FusionValueSpans.h"

#include <algorithm>
#include <cstddef>

namespace FusionValueSpans {

namespace {

constexpr int kSides = 4;

// Per side: the bases of its width, gamma and removal commands, and of its band switch. A width
// owns 1000 codes, a gamma 50 and a removal 200.
struct SideCommands
{
    unsigned width;
    unsigned gamma;
    unsigned removal;
    unsigned bandSwitch;
};

// In side order: left, right, top, bottom.
constexpr SideCommands kSideCommands[kSides] = {
    {4000, 2150, 1200, 21000},
    {3000, 2100, 1000, 21500},
    {6000, 2050, 1600, 22000},
    {5000, 2000, 1400, 22500},
};
// Each is one less than the codes owned: left widths end at 4999, just below the bottom width's
// base of 5000.
constexpr int kHighestWidth = 999;
constexpr int kHighestGamma = 49;
constexpr int kHighestRemoval = 199;

// Level 2, for example, bounds a ramp entry to 160 to 224 and has the level byte (8 - 2) x 32 =
// 192.
constexpr Gradation kGradations[kGradationLevels] = {
    {224, 255, 255}, {192, 255, 224}, {160, 224, 192}, {128, 192, 160},
    {96, 160, 128},  {64, 128, 96},   {32, 96, 64},    {0, 64, 32},
};

const SideCommands& CommandsOf(int side)
{
    return kSideCommands[std::size_t(std::clamp(side, 0, kSides - 1))];
}

} // namespace

Span BlendSpan(int side, BlendField field)
{
    const SideCommands& commands = CommandsOf(side);
    switch (field) {
    case BlendField::Width:
        return {commands.width, 0, kHighestWidth};
    case BlendField::Gamma:
        return {commands.gamma, 0, kHighestGamma};
    case BlendField::Removal:
        break;
    }
    return {commands.removal, 0, kHighestRemoval};
}

unsigned BandSwitchCommand(int side, bool on)
{
    return CommandsOf(side).bandSwitch + (on ? 1 : 0);
}

Span BrightBandPositionSpan(int k)
{
    // The bases fall as k rises: 108000, 104000, 100000, 96000.
    return {108000 - 4000 * unsigned(std::clamp(k, 0, kBrightBandPositions - 1)), 0, 2000};
}

Span BrightBandLevelSpan(int k)
{
    // Likewise 91000, 90500 and 90000 for k from 0 to 2.
    return {91000 - 500 * unsigned(std::clamp(k, 0, kBrightBandLevels - 1)), 0, 255};
}

Gradation GradationOf(int level)
{
    return kGradations[std::size_t(std::clamp(level, 0, kGradationLevels - 1))];
}

} // namespace FusionValueSpans
