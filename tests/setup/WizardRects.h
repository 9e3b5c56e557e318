#pragma once

#include "models/WizardRecord.h"
#include "models/WizardSettings.h"

#include <array>
#include <cstring>

// The three window rectangles of a record as twelve words: left, top, right, bottom of each.
inline std::array<int, 12> Rects(const WizardSettings& record)
{
    std::array<int, 12> rects{};
    std::memcpy(rects.data(), &record.words[WizardRecord::kFirstWindowRect], sizeof rects);
    return rects;
}
