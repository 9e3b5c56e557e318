#pragma once

#include "link/protocol/FrameWriter.h"

#include <QString>

#include <cstdint>
#include <span>

// Composes the data of a frame field by field: each field holds the low bits of its value,
// big-endian, as the frames built from it document. The Fitting fields are for values that must
// reach the device whole (a window's position and size): one that does not fit its width, or is
// negative, refuses the data (IsRefused, and the text is empty).
class FrameFields
{
public:
    FrameFields& Byte(long long value)
    {
        m_writer.MaskedU8(value);
        return *this;
    }
    FrameFields& Word(long long value)
    {
        m_writer.MaskedU16(value);
        return *this;
    }
    FrameFields& Triple(long long value)
    {
        m_writer.MaskedU24(value);
        return *this;
    }
    FrameFields& Long(long long value)
    {
        m_writer.MaskedU32(value);
        return *this;
    }
    FrameFields& FittingWord(long long value)
    {
        m_writer.U16(value);
        return *this;
    }
    FrameFields& FittingTriple(long long value)
    {
        m_writer.U24(value);
        return *this;
    }
    FrameFields& Bytes(std::span<const std::uint8_t> bytes);

    bool IsRefused() const { return m_writer.IsRefused(); }

    // The data as frame text, two upper-case digits per byte.
    QString Text() const { return m_writer.FrameText(); }
    // The bytes composed so far.
    int Size() const { return static_cast<int>(m_writer.Size()); }

private:
    FrameWriter m_writer;
};
