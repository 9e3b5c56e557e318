#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// The device's answers to the communication dialog's probes.
struct ConfigReply
{
    enum class Kind
    {
        BaudRate,    // E9 .. 18: the device's baud index
        NetSettings, // EA .. 48 or EA .. 1A: address, gateway and subnet mask
    };
    Kind kind = Kind::BaudRate;
    int baudIndex = 0;
    QString deviceIp;
    QString gateway;
    QString subnetMask;
};

// Cuts the serial byte stream that the dialog receives into frames and decodes the two answers it
// asks for. Bytes before a frame's first byte (E9 or EA) are dropped; an E9 frame ends after 8
// bytes, an EA frame at the total length of its bytes 3 and 4. A length that is shorter than what
// has already arrived or longer than the buffer can never end: the frame is dropped. Complete
// frames of any other kind, and answers with a baud index outside the table, are consumed and
// ignored.
class ConfigReplyAssembler
{
public:
    static constexpr int kBufferSize = 65536;

    // One received byte; the decoded answer when it completed one.
    std::optional<ConfigReply> OnByte(std::uint8_t byte);

    void Reset() { m_buffer.clear(); }

private:
    std::optional<ConfigReply> Decode() const;

    std::vector<std::uint8_t> m_buffer;
};
