#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace zr::player {

// One unit found by a splitter: it points into the caller's buffer, which must outlive it.
struct H264Unit
{
    const std::uint8_t* data = nullptr;
    std::size_t length = 0;
};

// Splits a buffer of H.264 data into units without copying them.
class H264VideoFrameParser
{
public:
    virtual ~H264VideoFrameParser() = default;

    // Replaces the unit list with the units of the buffer; true when the list is not empty.
    virtual bool Split(const std::uint8_t* data, std::size_t length) = 0;

    std::size_t Count() const { return m_units.size(); }
    const std::vector<H264Unit>& Units() const { return m_units; }
    // The first unit, or {NULL, 0} when there is none.
    H264Unit First() const { return m_units.empty() ? H264Unit{} : m_units.front(); }
    void RemoveFirst();

protected:
    std::vector<H264Unit> m_units;
};

// The Annex B splitter: each unit starts right after its start code (3 or 4 bytes) and ends at the
// next start code; a buffer without any start code is one unit.
class GenericH264VideoFrameParser : public H264VideoFrameParser
{
public:
    bool Split(const std::uint8_t* data, std::size_t length) override;
};

} // namespace zr::player
