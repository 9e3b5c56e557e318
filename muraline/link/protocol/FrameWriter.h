#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <cstdint>

// Composes a device frame as bytes, field by field, so that a field always takes exactly its
// width: a short argument cannot shift the bytes after it. Multi-byte fields are big-endian.
//
// A checked field whose value does not fit its width (or is negative), or frame text that does not
// convert whole, refuses the frame: IsRefused() turns true, later appends are ignored and the
// frame is empty in both forms. A masked field keeps the low bits of its value (two's complement
// for a negative one); it is for the fields whose frame is documented to cut the value.
class FrameWriter
{
public:
    FrameWriter& U8(long long value) { return Checked(value, 1); }
    FrameWriter& U16(long long value) { return Checked(value, 2); }
    FrameWriter& U24(long long value) { return Checked(value, 3); }
    FrameWriter& U32(long long value) { return Checked(value, 4); }

    FrameWriter& MaskedU8(long long value) { return Masked(value, 1); }
    FrameWriter& MaskedU16(long long value) { return Masked(value, 2); }
    FrameWriter& MaskedU24(long long value) { return Masked(value, 3); }
    FrameWriter& MaskedU32(long long value) { return Masked(value, 4); }

    FrameWriter& Raw(QByteArrayView bytes);
    // The bytes of a frame text (see FrameTextToBytes); text that does not convert whole refuses.
    FrameWriter& Hex(QStringView frameText);

    // The frame tail: the low byte of the sum of every byte so far, then 0D 0A. Nothing may be
    // appended after it.
    FrameWriter& Seal() { return SealWith(Checksum()); }
    // The same tail with a checksum the frame computes its own way.
    FrameWriter& SealWith(std::uint8_t checksum);

    bool IsRefused() const { return m_refused; }
    // The bytes composed so far (the number of bytes the frame holds).
    qsizetype Size() const { return m_bytes.size(); }
    // The low byte of the sum of the bytes so far.
    std::uint8_t Checksum() const;

    // The frame as bytes; empty when refused.
    const QByteArray& Bytes() const { return m_bytes; }
    // The frame as the text the send takes: two upper-case digits per byte, the 0D 0A of a sealed
    // frame in lower case ("0d0a") as the frame texts always have been; empty when refused.
    QString FrameText() const;

private:
    FrameWriter& Checked(long long value, int width);
    FrameWriter& Masked(long long value, int width);
    void Put(unsigned long long value, int width);
    void Refuse();

    QByteArray m_bytes;
    bool m_sealed = false;
    bool m_refused = false;
};
