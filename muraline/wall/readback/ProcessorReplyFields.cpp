/*
 * Decodes the fields that several state replies share: rectangles, colours and source codes, plus
 * the length test. Rectangles arrive as position and size and leave as edges. The readers turn a
 * missing byte into 0, so a short frame has to be caught by CheckLength beforehand.
 */
#include "wall/readback/ProcessorReplyFields.h"

#include "models/DeviceType_State.h"

Q_LOGGING_CATEGORY(lcReadBack, "muraline.link")

namespace ProcessorReplyFields {

Part ReadPart(const ByteReader& frame, std::size_t pos)
{
    // The mask strips the nibble that can carry a flag: a width word of 0x1780 gives 0x780, that
    // is 1920, and the 1 is tested separately below.
    const int x = Word(frame, pos) & 0x0FFF;
    const int y = Word(frame, pos + 2) & 0x0FFF;
    const int width = Word(frame, pos + 4) & 0x0FFF;
    const int height = Word(frame, pos + 6) & 0x0FFF;
    return {{x, y, x + width, y + height},
            HighNibble(frame, pos + 2) == 1,
            HighNibble(frame, pos + 4) == 1};
}

IntRect ReadWallRect(const ByteReader& frame, std::size_t pos)
{
    const int left = Word(frame, pos);
    const int top = Word(frame, pos + 2);
    return {left, top, left + Word(frame, pos + 4), top + Word(frame, pos + 6)};
}

std::array<int, 6> ReadColour(const ByteReader& frame, std::size_t pos)
{
    std::array<int, 6> colour = {};
    for (std::size_t i = 0; i < colour.size(); ++i) {
        colour[i] = Byte(frame, pos + i);
    }
    return colour;
}

int InputOfCode(const DeviceType_State* model, int code)
{
    // Bit 7 is dropped and the result counts from 1: without a model, code 0x83 becomes 3 and then
    // input 4.
    return (model != nullptr ? model->SourceCodeToInput(code & 0x7F) : code & 0x7F) + 1;
}

bool CheckLength(const ByteReader& frame, std::size_t size, const char* family)
{
    if (frame.Has(0, size)) {
        return true;
    }
    qCWarning(lcReadBack) << "state reply of the" << family << "family dropped: its counts need"
                          << size << "bytes, the frame holds" << frame.Size();
    return false;
}

} // namespace ProcessorReplyFields
