/*
 * Gathers serial bytes into one frame at a time and decodes it once complete. OnByte lets the
 * first byte decide how the frame's end is found, and empties the buffer after each finished or
 * dropped frame so that the next byte starts afresh. Decode depends on being called only with a
 * complete frame.
 */
#include "setup/ConfigReplyAssembler.h"

#include "link/transport/SerialSettings.h"

namespace {

constexpr std::uint8_t kShortHeader = 0xE9;
constexpr std::uint8_t kLongHeader = 0xEA;
constexpr std::size_t kShortLength = 8;
constexpr std::size_t kLengthKnown = 5;
constexpr std::uint8_t kBaudCommand = 0x18;
constexpr std::uint8_t kNetConfigCommand = 0x48;
constexpr std::uint8_t kNetQueryCommand = 0x1A;
// Bytes 6 to 17: address, gateway and mask.
constexpr std::size_t kNetSettingsEnd = 18;

QString DottedAt(const std::vector<std::uint8_t>& frame, std::size_t pos)
{
    return QStringLiteral("%1.%2.%3.%4")
        .arg(frame[pos])
        .arg(frame[pos + 1])
        .arg(frame[pos + 2])
        .arg(frame[pos + 3]);
}

} // namespace

std::optional<ConfigReply> ConfigReplyAssembler::OnByte(std::uint8_t byte)
{
    if (m_buffer.empty() && byte != kShortHeader && byte != kLongHeader) {
        return std::nullopt;
    }
    m_buffer.push_back(byte);
    const std::size_t count = m_buffer.size();
    if (m_buffer[0] == kShortHeader) {
        if (count < kShortLength) {
            return std::nullopt;
        }
        std::optional<ConfigReply> reply = Decode();
        m_buffer.clear();
        return reply;
    }
    if (count < kLengthKnown) {
        return std::nullopt;
    }
    // The high byte comes first: 0x00 0x12 means 18 bytes in all, counting the header and these
    // two bytes.
    const std::size_t length = static_cast<std::size_t>(m_buffer[3] << 8 | m_buffer[4]);
    // A total below the five bytes already held could never be met by equality, and the buffer
    // would keep growing.
    if (length < count || length > static_cast<std::size_t>(kBufferSize)) {
        m_buffer.clear();
        return std::nullopt;
    }
    if (length > count) {
        return std::nullopt;
    }
    std::optional<ConfigReply> reply = Decode();
    m_buffer.clear();
    return reply;
}

std::optional<ConfigReply> ConfigReplyAssembler::Decode() const
{
    const std::uint8_t command = m_buffer[2];
    if (m_buffer[0] == kShortHeader) {
        const int index = m_buffer[4];
        if (command != kBaudCommand || index >= SerialSettings::kBaudRateCount) {
            return std::nullopt;
        }
        ConfigReply reply;
        reply.baudIndex = index;
        return reply;
    }
    // An EA frame can end after as few as five bytes, so the size must be checked before DottedAt
    // reads up to byte 17.
    if ((command != kNetConfigCommand && command != kNetQueryCommand) ||
        m_buffer.size() < kNetSettingsEnd) {
        return std::nullopt;
    }
    ConfigReply reply;
    reply.kind = ConfigReply::Kind::NetSettings;
    reply.deviceIp = DottedAt(m_buffer, 6);
    reply.gateway = DottedAt(m_buffer, 10);
    reply.subnetMask = DottedAt(m_buffer, 14);
    return reply;
}
