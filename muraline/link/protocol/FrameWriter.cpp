/*
 * Builds a frame in one byte buffer: checked, masked and raw appends add to it, sealing closes it
 * with checksum and line end, and the text form is derived from it on request. Two flags steer
 * this: once refused or sealed, the buffer takes no more bytes, so a chain of calls needs only one
 * test at its end.
 */
#include "link/protocol/FrameWriter.h"

#include "link/protocol/HexText.h"

#include <optional>

FrameWriter& FrameWriter::Checked(long long value, int width)
{
    // A negative value converts to one past every limit.
    const unsigned long long limit = (1ull << (8 * width)) - 1u;
    if (static_cast<unsigned long long>(value) > limit) {
        Refuse();
        return *this;
    }
    Put(static_cast<unsigned long long>(value), width);
    return *this;
}

FrameWriter& FrameWriter::Masked(long long value, int width)
{
    // The conversion to unsigned keeps the low bits of a negative value (two's complement).
    Put(static_cast<unsigned long long>(value), width);
    return *this;
}

void FrameWriter::Put(unsigned long long value, int width)
{
    if (m_refused || m_sealed) {
        return;
    }
    // Highest byte first: 0x1234 at width 2 is appended with shift 8, then 0, as 12 34.
    for (int shift = 8 * (width - 1); shift >= 0; shift -= 8) {
        m_bytes.append(static_cast<char>((value >> shift) & 0xFFu));
    }
}

FrameWriter& FrameWriter::Raw(QByteArrayView bytes)
{
    if (!m_refused && !m_sealed) {
        m_bytes.append(bytes);
    }
    return *this;
}

FrameWriter& FrameWriter::Hex(QStringView frameText)
{
    const std::optional<QByteArray> bytes = FrameTextToBytes(frameText);
    if (!bytes) {
        Refuse();
        return *this;
    }
    return Raw(*bytes);
}

std::uint8_t FrameWriter::Checksum() const
{
    unsigned sum = 0;
    for (const char byte : m_bytes) {
        sum += static_cast<unsigned char>(byte);
    }
    return static_cast<std::uint8_t>(sum & 0xFFu);
}

FrameWriter& FrameWriter::SealWith(std::uint8_t checksum)
{
    if (m_refused || m_sealed) {
        return *this;
    }
    m_bytes.append(static_cast<char>(checksum)).append("\r\n");
    m_sealed = true;
    return *this;
}

QString FrameWriter::FrameText() const
{
    QString text = QString::fromLatin1(m_bytes.toHex().toUpper());
    // Each byte is two digits, so the last four characters are the line end; the checksum before
    // them stays upper case.
    if (m_sealed) {
        const qsizetype tail = text.size() - 4;
        text.replace(tail, 4, text.mid(tail).toLower());
    }
    return text;
}

void FrameWriter::Refuse()
{
    m_refused = true;
    m_bytes.clear();
}
