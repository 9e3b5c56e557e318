/*
 * Builds the stamped long frame, adding up its checksum from the numbers and the caller's payload
 * sum instead of reading back the bytes written.
 */
#include "link/protocol/StampedFrame.h"

#include "link/protocol/FrameWriter.h"
#include "link/protocol/HexText.h"

#include <ctime>

namespace {

constexpr unsigned kHeader = 0xEA;
constexpr unsigned kFixedLength = 0x12;

// The first byte of the text, for the checksum; text that converts to nothing counts as 0, so
// at(0) is never called on an empty array.
unsigned ByteOf(const QString& text)
{
    const QByteArray bytes = HexTextToBytes(text);
    return bytes.isEmpty() ? 0u : static_cast<unsigned char>(bytes.at(0));
}

} // namespace

QString BuildStampedFrame(const QString& command, int payloadSum, int argument,
                          const QString& payload, int stamp)
{
    const unsigned stampByte = static_cast<unsigned>(stamp) & 0xFFu;
    const unsigned argumentByte = static_cast<unsigned>(argument) & 0xFFu;
    // In hexadecimal, stamp 05, command A1, argument 01 and payloadSum 10 give EA + 05 + A1 + 12 +
    // 01 + 10 = 1B3, so B3 is sent.
    const unsigned sum = kHeader + stampByte + ByteOf(command) + kFixedLength + argumentByte +
                         static_cast<unsigned>(payloadSum);
    FrameWriter frame;
    frame.U8(kHeader).U8(stampByte).Hex(command).U8(kFixedLength).Hex(payload).U8(argumentByte);
    frame.SealWith(static_cast<std::uint8_t>(sum & 0xFFu));
    return frame.FrameText();
}

QString BuildStampedFrame(const QString& command, int payloadSum, int argument,
                          const QString& payload)
{
    return BuildStampedFrame(command, payloadSum, argument, payload, CurrentClockStamp());
}

int CurrentClockStamp()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (now == static_cast<std::time_t>(-1) || localtime_r(&now, &local) == nullptr) {
        return 0xFF;
    }
    return local.tm_sec;
}
