#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// The receive area of the transfers that bring data from the device (the block receiver, the
// exports): 16 MiB, taken from the heap at its first use and kept for the run, so that blocks are
// copied straight into it without an allocation per block. Nothing is ever written outside it.
// UI thread only.
class TransferArea
{
public:
    static constexpr std::size_t kCapacity = 16u * 1024u * 1024u;

    // Copies bytes to offset; false, with nothing written, when they do not lie wholly inside
    // the area.
    bool Write(std::size_t offset, std::span<const std::uint8_t> bytes);

    // The first count bytes (count at most kCapacity), as last written.
    std::span<const std::uint8_t> First(std::size_t count) const;

    // Writes the first count bytes to path in one piece: a temporary file beside it, renamed over
    // it once complete, so that a failed write never leaves a part of the data under its name.
    // False when the file could not be written; the old file then stays as it was.
    bool SaveTo(const QString& path, std::size_t count) const;

private:
    std::vector<std::uint8_t> m_bytes;
};
