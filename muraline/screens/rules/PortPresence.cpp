/*
 * Turns the raw reply block into counts and flags that agree with each other, trimming the counts
 * before any flag is copied.
 */
#include "screens/rules/PortPresence.h"

#include <algorithm>
#include <cstddef>

namespace PortPresenceReply {

PortPresence Read(std::span<const std::uint8_t> block)
{
    PortPresence presence;
    if (block.size() < 2) {
        return presence;
    }
    const int available =
        std::min<int>(static_cast<int>(block.size()) - 2, PortPresence::kMostFlags);
    presence.cards = std::min<int>(block[0], available);
    // With 32 flags available, counts of 4 and 10 give min(10, 32 / 4) = 8 ports per card.
    presence.portsPerCard =
        presence.cards > 0 ? std::min<int>(block[1], available / presence.cards) : 0;
    if (presence.portsPerCard == 0) {
        presence.cards = 0;
    }
    for (int flag = 0; flag < presence.FlagCount(); ++flag) {
        presence.flags[static_cast<std::size_t>(flag)] = block[static_cast<std::size_t>(2 + flag)];
    }
    return presence;
}

} // namespace PortPresenceReply
