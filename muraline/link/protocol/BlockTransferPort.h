#pragma once

#include <cstdint>
#include <span>

// The block transfer as the reception sees it: the sender's prepared-frame list with its send
// position, and the receiver of transfer blocks. The reception applies the control bytes of the
// device's receiver to the position; the transfer itself builds, sends and stores the blocks.
class BlockTransferPort
{
public:
    virtual ~BlockTransferPort() = default;

    // The send position in the prepared-frame list, and the number of prepared frames. The
    // transfer may keep its position (an ACK of nothing it sent); the reception then sends nothing.
    virtual int PendingIndex() const = 0;
    virtual int PendingCount() const = 0;
    virtual void SetPendingIndex(int index) = 0;

    // Sends the prepared frame at the send position (nothing when the position is past the list).
    virtual void SendNextBlock() = 0;

    // A complete transfer block of 133 or 1029 bytes, for the block receiver. The bytes are the
    // caller's copy, valid during the call.
    virtual void ReceiveBlock(std::span<const std::uint8_t> block) = 0;

    // The device's sender ended a file (EOT), after the reception acknowledged it.
    virtual void EndOfFile() {}
};
