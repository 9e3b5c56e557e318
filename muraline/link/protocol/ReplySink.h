#pragma once

#include <cstdint>
#include <span>

// Where the reception hands each complete frame: the reply dispatcher.
class ReplySink
{
public:
    virtual ~ReplySink() = default;

    // One complete frame; the bytes are valid during the call.
    virtual void DispatchReply(std::span<const std::uint8_t> frame) = 0;
};
