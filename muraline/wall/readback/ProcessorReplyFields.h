#pragma once

#include "device/IntRect.h"
#include "link/protocol/ByteReader.h"

#include <QLoggingCategory>

#include <cstddef>

Q_DECLARE_LOGGING_CATEGORY(lcReadBack)

// The fields the processor families' state replies share, read from a frame whose length was
// checked against its counts first (a field past the end still reads as 0, never beyond it).
namespace ProcessorReplyFields {

inline int Byte(const ByteReader& frame, std::size_t pos)
{
    return frame.U8(pos).value_or(0);
}

inline int Word(const ByteReader& frame, std::size_t pos)
{
    return frame.U16(pos).value_or(0);
}

inline int LowNibble(const ByteReader& frame, std::size_t pos)
{
    return Byte(frame, pos) & 0x0F;
}

inline int HighNibble(const ByteReader& frame, std::size_t pos)
{
    return Byte(frame, pos) >> 4;
}

// A part rectangle of 8 bytes: x, y, width and height, of which the low 12 bits count. A high
// nibble of 1 in the y field's first byte sets the part flag, in the width field's first byte
// the crop-defined flag.
struct Part
{
    IntRect rect;
    bool partFlag = false;
    bool cropFlag = false;
};
Part ReadPart(const ByteReader& frame, std::size_t pos);

// The window's place on the wall: left, top, width and height, 16 bits each, as left, top,
// right and bottom.
IntRect ReadWallRect(const ByteReader& frame, std::size_t pos);

// Whether the frame holds size bytes; logs the refusal of the family's reply otherwise.
bool CheckLength(const ByteReader& frame, std::size_t size, const char* family);

} // namespace ProcessorReplyFields
