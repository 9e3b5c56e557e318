#pragma once

#include "device/IntRect.h"
#include "link/protocol/ByteReader.h"

#include <QLoggingCategory>

#include <array>
#include <cstddef>

class DeviceType_State;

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

// Six bytes from pos: brightness R, G, B and contrast R, G, B of an output channel.
std::array<int, 6> ReadColour(const ByteReader& frame, std::size_t pos);

// The input (from 1) of a source code as a reply carries it (7 bits), in the model's numbering;
// the code itself without a model.
int InputOfCode(const DeviceType_State* model, int code);

// Whether the frame holds size bytes; logs the refusal of the family's reply otherwise.
bool CheckLength(const ByteReader& frame, std::size_t size, const char* family);

} // namespace ProcessorReplyFields
