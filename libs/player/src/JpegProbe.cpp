/*
 * Finds a JPEG's picture size by hopping from marker to marker by segment length, checking each
 * step against the buffer's end before reading on.
 */
#include "JpegProbe.h"

namespace zr::player {

namespace {

constexpr std::uint8_t kMarker = 0xFF;
constexpr std::uint8_t kStartOfImage = 0xD8;
constexpr std::uint8_t kEndOfImage = 0xD9;
constexpr std::uint8_t kStartOfScan = 0xDA;
constexpr std::uint8_t kBaselineFrame = 0xC0;
constexpr std::uint8_t kTemporary = 0x01;
constexpr std::uint8_t kRestartFirst = 0xD0;
constexpr std::uint8_t kRestartLast = 0xD7;

std::uint16_t BigEndian16(const std::uint8_t* bytes)
{
    return static_cast<std::uint16_t>((bytes[0] << 8) | bytes[1]);
}

} // namespace

std::optional<JpegSize> ProbeJpegSize(const std::uint8_t* data, std::size_t length)
{
    if (data == nullptr || length < 4 || data[0] != kMarker || data[1] != kStartOfImage) {
        return std::nullopt;
    }
    std::size_t i = 2;
    while (i + 1 < length) {
        if (data[i] != kMarker) {
            return std::nullopt;
        }
        const std::uint8_t marker = data[i + 1];
        if (marker == kMarker) {
            // A fill byte before the marker.
            ++i;
            continue;
        }
        if (marker == kTemporary || (marker >= kRestartFirst && marker <= kRestartLast)) {
            i += 2;
            continue;
        }
        // The last test makes sure that both length bytes can be read.
        if (marker == kEndOfImage || marker == kStartOfScan || i + 4 > length) {
            return std::nullopt;
        }
        // The length counts its own two bytes but not the marker: a segment of 16 at offset 2 puts
        // the next marker at 20.
        const std::size_t segment = BigEndian16(data + i + 2);
        if (segment < 2 || i + 2 + segment > length) {
            return std::nullopt;
        }
        // Other frame types, such as progressive, are stepped over like any segment and give no
        // size.
        if (marker == kBaselineFrame) {
            // Length (2), precision (1), height (2), width (2).
            if (segment < 7) {
                return std::nullopt;
            }
            // Height comes before width in the header. The checks above guarantee nine bytes from
            // i, so offsets 5 to 8 are readable.
            const JpegSize size{BigEndian16(data + i + 7), BigEndian16(data + i + 5)};
            if (size.width == 0 || size.height == 0) {
                return std::nullopt;
            }
            return size;
        }
        i += 2 + segment;
    }
    return std::nullopt;
}

} // namespace zr::player
