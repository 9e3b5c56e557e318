#include "WallStream.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

// Feeds a run of datagrams to the wall-stream assembler: the input is a sequence of records,
// each a big-endian u16 size and that many bytes. Nothing may crash or write outside the frame
// buffer (which carries a guard band the assembler must leave alone), and a good frame is only
// ever counted after a command packet.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    constexpr std::size_t kGuard = 64;
    static std::vector<std::uint8_t> buffer(wallstream::kFrameBytes + 2 * kGuard);
    std::fill(buffer.begin(), buffer.begin() + kGuard, 0x5A);
    std::fill(buffer.end() - kGuard, buffer.end(), 0x5A);
    wallstream::Counters counters;
    wallstream::Assembler assembler(counters);
    assembler.SetBuffer(buffer.data() + kGuard);
    assembler.Reset();
    std::size_t at = 0;
    while (at + 2 <= size) {
        const std::size_t length = std::size_t(data[at] << 8 | data[at + 1]);
        at += 2;
        const std::size_t take = std::min(length, size - at);
        const wallstream::Step step = assembler.OnDatagram(std::span(data + at, take));
        if (step != wallstream::Step::None && (take == 0 || data[at] != 1)) {
            std::abort();
        }
        at += take;
    }
    for (std::size_t i = 0; i < kGuard; ++i) {
        if (buffer[i] != 0x5A || buffer[buffer.size() - 1 - i] != 0x5A) {
            std::abort();
        }
    }
    if (counters.goodFrames + counters.badFrames > counters.commandPackets) {
        std::abort();
    }
    return 0;
}
