#pragma once

#include <cstdint>

// Names a source: a source of the source tree (kind 0) or a source group (kind 1).
struct SourceRef
{
    std::int32_t kind = 0;
    std::int32_t sourceNumber = 0;
    std::int32_t card = 0; // card, or group index
    std::int32_t subIndex = 0;
    std::int32_t spare = 0;

    friend bool operator==(const SourceRef&, const SourceRef&) = default;
};
