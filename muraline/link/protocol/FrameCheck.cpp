/*
 * Accepts a long frame only when its length field, line end and additive checksum all agree with
 * the bytes received.
 */
#include "link/protocol/FrameCheck.h"

#include "link/protocol/ByteReader.h"

#include <numeric>

namespace {

// Header, unit, command, length; then checksum and 0D 0A.
constexpr std::size_t kSmallestLongFrame = 8;

} // namespace

bool IsIntactLongFrame(const ByteReader& frame)
{
    const std::size_t size = frame.Size();
    // The size test comes first, since size - 2 and size - 3 would wrap on a shorter frame.
    if (size < kSmallestLongFrame || frame.U16(3) != size || !frame.HasLineEnd(size - 2)) {
        return false;
    }
    const auto bytes = frame.Bytes().first(size - 3);
    const unsigned sum = std::accumulate(bytes.begin(), bytes.end(), 0u);
    return (sum & 0xFFu) == frame.Bytes()[size - 3];
}
