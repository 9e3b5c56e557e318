#include "link/session/ReceptionFeed.h"

#include "link/replies/ReplyReception.h"

namespace {

// The reception answers on the path a byte came by; it asks no port number of the serial link.
constexpr int kAnyPortNumber = 0;

} // namespace

void FeedReception(ReplyReception& reception, std::span<const std::uint8_t> bytes, LinkPath path)
{
    if (path == LinkPath::Network) {
        reception.OnSocketData(bytes);
        return;
    }
    for (const std::uint8_t byte : bytes) {
        reception.OnCommByte(byte, kAnyPortNumber);
    }
}
