#include "link/replies/ReplyReception.h"

#include "device/DeviceIdentity.h"
#include "link/protocol/BlockTransferPort.h"
#include "link/protocol/FrameHeaders.h"
#include "link/protocol/ReplySink.h"
#include "link/replies/ReplyLink.h"
#include "link/replies/ReplyRefresh.h"
#include "models/DeviceModel.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::uint8_t kBlockHeader = 0x01;
constexpr std::uint8_t kLargeBlockHeader = 0x02;
constexpr std::uint8_t kCurrentProgramCommand = 0xA7;
constexpr std::uint8_t kStateCommand = 0x05;

constexpr std::uint8_t kReceiverReady = 0x43; // 'C'
constexpr std::uint8_t kAck = 0x06;
constexpr std::uint8_t kNak = 0x15;
constexpr std::uint8_t kAnnounce = 0x31; // '1'
constexpr std::uint8_t kEndOfTransfer = 0x04;

constexpr int kShortFrameLength = 8;
constexpr int kInputSizeFrameLength = 10;
constexpr int kLongFrameHeaderLength = 5;
constexpr int kBlockLength = 133;
constexpr int kLargeBlockLength = 1029;
// On 'C' the sender sends the frame at a position below this (the announcement, the header block,
// the first data block) or the last one; from this position on each ACK sends the next.
constexpr int kBlocksSentOnRequest = 3;

// A state-reply packet: five header bytes, its number, its data, a checksum and 0x0D 0x0A.
constexpr int kPacketData = 6;
constexpr int kPacketTail = 3;

int LongLength(std::span<const std::uint8_t> frame)
{
    return frame[3] << 8 | frame[4];
}

} // namespace

ReplyReception::ReplyReception(const DeviceIdentity& device, ReplySink& dispatcher,
                               ReplyRefresh& refresh, BlockTransferPort& blocks, ReplyLink& link)
    : m_device(device), m_dispatcher(dispatcher), m_refresh(refresh), m_blocks(&blocks),
      m_link(link), m_rxBuffer(kRxBufferSize)
{}

void ReplyReception::ResetReception()
{
    m_rxCount = 0;
    m_joinNextPacket = 0;
}

bool ReplyReception::HandleControlByte(std::uint8_t byte, LinkPath path)
{
    switch (byte) {
    case kReceiverReady: {
        const int position = m_blocks->PendingIndex();
        if (position < kBlocksSentOnRequest || position == m_blocks->PendingCount() - 1) {
            m_blocks->SendNextBlock();
        }
        return true;
    }
    case kAck: {
        const int position = m_blocks->PendingIndex() + 1;
        m_blocks->SetPendingIndex(position);
        // An ACK the transfer did not take (no entry of its was waiting for one) sends nothing.
        if (position >= kBlocksSentOnRequest && m_blocks->PendingIndex() == position) {
            m_blocks->SendNextBlock();
        }
        return true;
    }
    case kNak:
        // The receiver missed the entry at the position (a damaged block, or one that arrived
        // while it flushed its input): it goes again.
        m_blocks->SendNextBlock();
        return true;
    case kAnnounce:
        m_link.SendAnswer(path, QStringLiteral("43"));
        return true;
    case kEndOfTransfer:
        m_link.SendAnswer(path, QStringLiteral("06"));
        m_blocks->EndOfFile();
        return true;
    default:
        return false;
    }
}

void ReplyReception::OnCommByte(std::uint8_t byte, int /*portNumber*/)
{
    if (m_joinNextPacket != 0) {
        // The serial link is in use: a join of datagrams cannot go on.
        ResetReception();
    }
    if (m_rxCount == 0 && HandleControlByte(byte, LinkPath::Serial)) {
        return;
    }
    CollectSerialByte(byte);
}

void ReplyReception::CollectSerialByte(std::uint8_t byte)
{
    if (m_rxCount == 0 && byte != kShortFrameHeader && byte != kLongFrameHeader &&
        byte != kBlockHeader && byte != kLargeBlockHeader) {
        return;
    }
    m_rxBuffer[static_cast<std::size_t>(m_rxCount)] = byte;
    const int count = ++m_rxCount;
    switch (m_rxBuffer[0]) {
    case kShortFrameHeader: {
        const bool inputSizeForm =
            m_rxBuffer[2] == kInputSizeCommand && m_device.Kind() != DeviceKind::EdgeBlending;
        if ((count == kShortFrameLength && !inputSizeForm) || count == kInputSizeFrameLength) {
            CompleteFrame(count);
        }
        break;
    }
    case kLongFrameHeader:
        if (count == kLongFrameHeaderLength) {
            m_rxExpected = LongFrameLength();
            if (m_rxExpected == 0) {
                Resynchronise();
                break;
            }
        }
        if (count >= kLongFrameHeaderLength && count == m_rxExpected) {
            CompleteFrame(count);
        }
        break;
    case kBlockHeader:
        if (count == kBlockLength) {
            CompleteBlock(count);
        }
        break;
    default:
        if (count == kLargeBlockLength) {
            CompleteBlock(count);
        }
        break;
    }
}

int ReplyReception::LongFrameLength() const
{
    int length = 0;
    const int sixteenBit = LongLength(m_rxBuffer);
    if (sixteenBit >= kLongFrameHeaderLength && sixteenBit <= kRxBufferSize) {
        length = sixteenBit;
    }
    const int oneByte = m_rxBuffer[3];
    if (m_rxBuffer[2] == kCurrentProgramCommand && oneByte >= kLongFrameHeaderLength) {
        length = length == 0 ? oneByte : std::min(length, oneByte);
    }
    return length;
}

void ReplyReception::Resynchronise()
{
    std::array<std::uint8_t, kLongFrameHeaderLength - 1> rest{};
    std::copy_n(m_rxBuffer.begin() + 1, rest.size(), rest.begin());
    m_rxCount = 0;
    for (const std::uint8_t byte : rest) {
        if (m_rxCount != 0 || byte == kShortFrameHeader || byte == kLongFrameHeader) {
            CollectSerialByte(byte);
        }
    }
}

void ReplyReception::CompleteFrame(int length)
{
    // The count is back at 0 before the dispatch, so that frames received inside a box the
    // handler opens are collected from their own first byte.
    m_rxCount = 0;
    if (m_stepOverFrames) {
        return;
    }
    DispatchFrame(
        std::span<const std::uint8_t>(m_rxBuffer.data(), static_cast<std::size_t>(length)));
}

void ReplyReception::CompleteBlock(int length)
{
    m_rxCount = 0;
    if (m_stepOverFrames) {
        return;
    }
    const std::vector<std::uint8_t> block(m_rxBuffer.begin(), m_rxBuffer.begin() + length);
    m_blocks->ReceiveBlock(block);
}

void ReplyReception::OnSocketData(std::span<const std::uint8_t> datagram)
{
    if (IsStatePacket(datagram)) {
        JoinStatePacket(datagram);
        return;
    }
    const std::size_t size = datagram.size();
    if (size == 1) {
        if (m_device.Kind() != DeviceKind::EdgeBlending) {
            HandleControlByte(datagram[0], LinkPath::Network);
        }
        return;
    }
    if (size >= 3) {
        const std::uint8_t header = datagram[0];
        const bool shortFrame = header == kShortFrameHeader &&
                                (size == kShortFrameLength || (size == kInputSizeFrameLength &&
                                                               datagram[2] == kInputSizeCommand));
        const bool longFrame = header == kLongFrameHeader && size >= kLongFrameHeaderLength &&
                               size == static_cast<std::size_t>(LongLength(datagram));
        if (shortFrame || longFrame) {
            DispatchFrame(datagram);
            return;
        }
        if ((header == kBlockHeader && size == kBlockLength) ||
            (header == kLargeBlockHeader && size == kLargeBlockLength)) {
            const std::vector<std::uint8_t> block(datagram.begin(), datagram.end());
            m_blocks->ReceiveBlock(block);
            return;
        }
    }
    if (m_joinNextPacket == 0 && m_device.Kind() != DeviceKind::EdgeBlending) {
        ReadAsSerialBytes(datagram);
    }
}

void ReplyReception::ReadAsSerialBytes(std::span<const std::uint8_t> datagram)
{
    // A device that puts a control byte together with other bytes in one datagram is read as the
    // serial stream would be, so the control bytes between frames act. The frames among them are
    // only stepped over: a datagram is one frame or none.
    m_rxCount = 0;
    m_stepOverFrames = true;
    for (const std::uint8_t byte : datagram) {
        if (m_rxCount != 0 || !HandleControlByte(byte, LinkPath::Network)) {
            CollectSerialByte(byte);
        }
    }
    m_stepOverFrames = false;
    m_rxCount = 0;
}

bool ReplyReception::IsStatePacket(std::span<const std::uint8_t> datagram) const
{
    return datagram.size() >= 3 && datagram[0] == kLongFrameHeader &&
           datagram[2] == kStateCommand && datagram[1] > 1 &&
           (m_device.Kind() == DeviceKind::Separation || IsNewGenerationModel(m_device));
}

void ReplyReception::JoinStatePacket(std::span<const std::uint8_t> packet)
{
    if (packet.size() < static_cast<std::size_t>(kPacketData + kPacketTail)) {
        ResetReception();
        return;
    }
    const int packetCount = packet[1];
    const int number = packet[kPacketData - 1];
    if (number == 1) {
        // A first packet starts the reply afresh; one still being joined is dropped.
        const int header = m_device.Kind() == DeviceKind::Separation ? 5 : 6;
        std::copy_n(packet.begin(), header, m_rxBuffer.begin());
        m_rxCount = header;
        m_joinPacketCount = packetCount;
        m_joinNextPacket = 1;
    }
    if (m_joinNextPacket == 0 || number != m_joinNextPacket || packetCount != m_joinPacketCount) {
        ResetReception();
        return;
    }
    const bool last = number == packetCount;
    // The last packet's checksum and 0x0D 0x0A close the joined frame.
    const std::size_t length = packet.size() - kPacketData - (last ? 0 : kPacketTail);
    if (static_cast<std::size_t>(m_rxCount) + length > m_rxBuffer.size()) {
        ResetReception();
        return;
    }
    std::copy_n(packet.begin() + kPacketData, length, m_rxBuffer.begin() + m_rxCount);
    m_rxCount += static_cast<int>(length);
    if (!last) {
        ++m_joinNextPacket;
        return;
    }
    const int total = m_rxCount;
    m_rxBuffer[3] = static_cast<std::uint8_t>(total >> 8);
    m_rxBuffer[4] = static_cast<std::uint8_t>(total & 0xFF);
    ResetReception();
    DispatchFrame(
        std::span<const std::uint8_t>(m_rxBuffer.data(), static_cast<std::size_t>(total)));
}

void ReplyReception::DispatchFrame(std::span<const std::uint8_t> frame)
{
    m_dispatcher.DispatchReply(frame);
    m_refresh.RequestRefresh();
}
