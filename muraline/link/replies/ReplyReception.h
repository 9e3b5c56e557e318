#pragma once

#include "link/transport/LinkPath.h"

#include <cstdint>
#include <span>
#include <vector>

class BlockTransferPort;
class DeviceIdentity;
class ReplyLink;
class ReplyRefresh;
class ReplySink;

// Assembles the device's replies from the serial byte stream and from datagrams, answers the
// single control bytes of the block transfer, joins the multi-packet state reply, and hands each
// complete frame to the dispatcher (then asks for the view's refresh) and each transfer block to
// the block receiver. The reception never knows more of a link than which one a byte came by.
// UI thread only.
//
// Serial: between frames only 0xE9, 0xEA, 0x01 and 0x02 start a frame; the control bytes 0x43,
// 0x06, 0x15, 0x31 and 0x04 are acted on; anything else is dropped. A short frame ends after 8
// bytes (10 for the input-size reply outside the edge-blending kind), a long frame at the length of
// its bytes 3 and 4 (or, for command 0xA7, of byte 3 alone), a transfer block after 133 or 1029
// bytes. A long frame whose length is below 5 or beyond the buffer can never end: it is dropped
// when its length arrives and assembly starts over at the next 0xE9 or 0xEA among its bytes, so
// that no damaged frame leaves the link deaf.
//
// Network: a datagram is one frame (a short frame of 8 bytes, or 10 with command 0x03; a long
// frame whose bytes 3 and 4 give its length), a transfer block of 133 or 1029 bytes, a one-byte
// control byte (not in the edge-blending kind), or a packet of the state reply (0xEA, packet count
// above 1, command 0x05, packet number in byte 5) in the separation kind and with new-generation
// models. Any other datagram (outside the edge-blending kind and a join) is read byte by byte as
// the serial stream is, so that a control byte among other bytes acts where it would there; the
// frames and blocks in it are stepped over, not dispatched. The packets are joined into one frame
// in the receive buffer; a packet that is missing, repeated or out of order, a packet too short to
// hold its own frame bytes, or a join that would overflow the buffer, drops the whole reply.
class ReplyReception
{
public:
    // The receive buffer holds the largest datagram.
    static constexpr int kRxBufferSize = 65507;

    // All five must outlive the reception.
    ReplyReception(const DeviceIdentity& device, ReplySink& dispatcher, ReplyRefresh& refresh,
                   BlockTransferPort& blocks, ReplyLink& link);

    // The block transfer that takes the control bytes and blocks from now on, in place of the one
    // given at construction; it must outlive the reception.
    void SetBlockTransfer(BlockTransferPort& blocks) { m_blocks = &blocks; }

    // One byte from the serial port.
    void OnCommByte(std::uint8_t byte, int portNumber);

    // One datagram from the network link; the bytes are valid during the call.
    void OnSocketData(std::span<const std::uint8_t> datagram);

    // Forgets the frame or join being collected (a disconnect).
    void ResetReception();

    // The bytes collected of the frame or join in progress; 0 between frames.
    int RxCount() const { return m_rxCount; }

private:
    bool HandleControlByte(std::uint8_t byte, LinkPath path);
    void ReadAsSerialBytes(std::span<const std::uint8_t> datagram);
    void CollectSerialByte(std::uint8_t byte);
    // The end of the long frame begun in the buffer; 0 when its length can never be reached.
    int LongFrameLength() const;
    void Resynchronise();
    void CompleteFrame(int length);
    void CompleteBlock(int length);
    bool IsStatePacket(std::span<const std::uint8_t> datagram) const;
    void JoinStatePacket(std::span<const std::uint8_t> datagram);
    void DispatchFrame(std::span<const std::uint8_t> frame);

    const DeviceIdentity& m_device;
    ReplySink& m_dispatcher;
    ReplyRefresh& m_refresh;
    BlockTransferPort* m_blocks;
    ReplyLink& m_link;

    std::vector<std::uint8_t> m_rxBuffer;
    int m_rxCount = 0;
    // True while a datagram is read as serial bytes: its frames are stepped over.
    bool m_stepOverFrames = false;
    int m_rxExpected = 0;     // the end of the long frame being collected, once known
    int m_joinNextPacket = 0; // the packet a join waits for; 0 when no join runs
    int m_joinPacketCount = 0;
};
