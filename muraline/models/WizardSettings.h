#pragma once

#include <array>
#include <cstdint>

// The set-up wizard's record: sixty signed words, counted from 0.
struct WizardSettings
{
    std::array<std::int32_t, 60> words{};
};
