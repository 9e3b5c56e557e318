#pragma once

#include <array>
#include <cstdint>
#include <span>

// The output cards and present ports a device reports in the second block of its port-map
// reply: the card count A, the ports per card B and A x B flags (flag k is 1 when port k + 1
// exists). The counts come from the device: they are held to the flags the block carries and
// to the table's size, so that a short or inflated reply never reads or writes past either.
struct PortPresence
{
    static constexpr int kMostFlags = 32;

    int cards = 0;
    int portsPerCard = 0;
    std::array<int, kMostFlags> flags{};

    // cards x portsPerCard, the flags that were read.
    int FlagCount() const { return cards * portsPerCard; }

    bool operator==(const PortPresence&) const = default;
};

namespace PortPresenceReply {

// Reads the block: A, B, then the flags. With fewer flags than A x B present, or more than
// kMostFlags, the ports per card shrink until the cards' flags fit (and the cards, when even one
// port per card does not fit); a block without its two counts reads as no card.
PortPresence Read(std::span<const std::uint8_t> block);

} // namespace PortPresenceReply
