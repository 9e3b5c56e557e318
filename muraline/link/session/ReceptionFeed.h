#pragma once

#include "link/transport/LinkPath.h"

#include <cstdint>
#include <span>

class ReplyReception;

// Hands what a device link received to the reception, which frames the serial stream byte by byte
// and takes a datagram whole.
void FeedReception(ReplyReception& reception, std::span<const std::uint8_t> bytes, LinkPath path);
