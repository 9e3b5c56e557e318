/*
 * Gathers bytes in m_pending and asks after each one whether they make a whole frame, which is
 * then handed out and the buffer emptied. What is left waits for the next Feed, so a frame may
 * arrive in several pieces.
 */
#include "SerialFramer.h"

#include <algorithm>

namespace {

constexpr unsigned char kShort = 0xE9;
constexpr unsigned char kLong = 0xEA;
constexpr qsizetype kMaxLongFrame = 65507;

unsigned ByteAt(const QByteArray& bytes, qsizetype i)
{
    // Where char is signed, 0xE9 would otherwise come out negative and match no case.
    return static_cast<unsigned char>(bytes.at(i));
}

bool EndsWithTrailer(const QByteArray& bytes)
{
    const qsizetype n = bytes.size();
    return n >= 2 && ByteAt(bytes, n - 2) == 0x0D && ByteAt(bytes, n - 1) == 0x0A;
}

} // namespace

std::vector<QByteArray> SerialFramer::Feed(const QByteArray& bytes)
{
    std::vector<QByteArray> frames;
    for (const char byte : bytes) {
        m_pending.append(byte);
        if (IsComplete()) {
            frames.push_back(m_pending);
            m_pending.clear();
        }
    }
    return frames;
}

bool SerialFramer::IsComplete() const
{
    const qsizetype n = m_pending.size();
    // Needs at least one pending byte; Feed appends before it asks.
    switch (ByteAt(m_pending, 0)) {
    case kShort:
        return n == 8;
    case kLong: {
        if (n < 5) {
            return false;
        }
        // For bytes 12 07 the wide reading is 4615 and the narrow one 18.
        const qsizetype wide = ByteAt(m_pending, 3) * 256 + ByteAt(m_pending, 4);
        const qsizetype narrow = ByteAt(m_pending, 3);
        if ((n == wide || n == narrow) && EndsWithTrailer(m_pending)) {
            return true;
        }
        // A length that no trailer confirmed: the frame ends where the longer reading says.
        return n >= std::min(std::max(wide, narrow), kMaxLongFrame);
    }
    case 0x01:
        return n == 133;
    case 0x02:
        return n == 1029;
    default:
        return true;
    }
}
