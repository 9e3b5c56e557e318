#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zr::player {

// What the packer does with a NAL unit.
enum class NalClass
{
    Other,      // not packed
    Sps,        // parsed for the map, then packed
    Pps,        //
    KeySlice,   // a slice of an access unit decoding can start from
    NonKeySlice //
};

// One NAL unit of an access unit, its start code included.
struct NalUnit
{
    const std::uint8_t* data = nullptr;
    NalClass kind = NalClass::Other;
    std::size_t length = 0;
};

// Splits an access unit at its start codes (3 and 4 bytes alike) into units that run from their
// start code to the next one; bytes before the first start code are dropped. units is cleared
// first and keeps its capacity.
void SplitAccessUnit(const std::uint8_t* data, std::size_t length, bool keyFrame,
                     std::vector<NalUnit>& units);

} // namespace zr::player
