#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

namespace zr::player {

struct JpegSize
{
    std::uint16_t width = 0;
    std::uint16_t height = 0;
};

// Frames per second that a JPEG picture stream is taken to have.
inline constexpr std::uint16_t kJpegFrameRate = 25;

// The size in the baseline frame header (SOF0) of the picture itself. The marker segments are
// walked from the start-of-image marker up to the start of scan, so that a thumbnail carried inside
// an application segment (EXIF, JFIF extension) is never taken for the picture. nullopt when the
// bytes do not begin a JPEG, a segment runs past the end, or no SOF0 with a size comes first.
std::optional<JpegSize> ProbeJpegSize(const std::uint8_t* data, std::size_t length);

} // namespace zr::player
