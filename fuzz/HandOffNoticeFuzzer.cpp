#include "FrameHandOff.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

// Feeds arbitrary bytes to the hand-off's notice and ring set-up readers: an accepted notice
// names a slot of the ring, the tag 1 and exactly width x height x 3 bytes, within the slot and
// the cap; an accepted set-up is one the listener may map.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2) {
        return 0;
    }
    const std::uint32_t slotCount = 1 + data[0] % 8;
    const std::uint32_t slotBytes = 1843200u << (data[1] % 3);
    const std::uint64_t cap = 6220800;
    const std::span<const std::uint8_t> message(data + 2, size - 2);
    const handoff::ParsedNotice parsed = handoff::ParseNotice(message, slotCount, slotBytes, cap);
    if (parsed.Ok()) {
        const handoff::FrameNotice& n = parsed.notice;
        if (message.size() != handoff::kNoticeBytes || n.tag != handoff::kFrameTag ||
            n.slot >= slotCount || n.bytes == 0 ||
            std::uint64_t{n.width} * n.height * 3 != n.bytes || n.bytes > slotBytes ||
            n.bytes > cap) {
            std::abort();
        }
    }
    if (const auto setup = handoff::ParseSetup(message)) {
        if (setup->slotCount < 1 || setup->slotCount > 8 || setup->slotBytes < 1 ||
            setup->slotBytes > handoff::kMaxSlotBytes) {
            std::abort();
        }
    }
    return 0;
}
