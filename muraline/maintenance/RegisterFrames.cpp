/*
 * Builds the frames of register access and parses the hexadecimal fields they are filled from.
 * Each public builder only arranges its arguments for Short, which appends them in wire order and
 * seals the frame. Ranges are not checked here, so callers must pass values that fit their bytes.
 */
#include "maintenance/RegisterFrames.h"

namespace {

constexpr int kShortHead = 0xE9;
constexpr int kUnit = 0x01;
constexpr int kRead = 0xF2;
constexpr int kWrite = 0xF3;
constexpr int kChipRead = 0xF6;
constexpr int kChipWrite = 0xF7;
constexpr int kCard = 0xFC;

FrameWriter Short(int unit, int command, int third, int fourth)
{
    FrameWriter frame;
    frame.U8(kShortHead).U8(unit).U8(command).U8(third).U8(fourth).Seal();
    return frame;
}

} // namespace

namespace RegisterFrames {

// Only ASCII digits and letters count, so digits of other scripts are refused. With two digits
// asked for, "1F" gives 1 * 16 + 15 = 31, while "G1" fails at its first character.
std::optional<int> WholeHex(const QString& text, int digits)
{
    if (text.size() != digits) {
        return std::nullopt;
    }
    int value = 0;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        const int digit = (u >= u'0' && u <= u'9')   ? u - u'0'
                          : (u >= u'a' && u <= u'f') ? u - u'a' + 10
                          : (u >= u'A' && u <= u'F') ? u - u'A' + 10
                                                     : -1;
        if (digit < 0) {
            return std::nullopt;
        }
        value = value * 16 + digit;
    }
    return value;
}

FrameWriter ReadRegister(int address)
{
    return Short(kUnit, kRead, address >> 8, address & 0xFF);
}

FrameWriter WriteRegister(int address, int data)
{
    // Address 0x1234 with data 0x56 gives the bytes E9 56 F3 12 34 before sealing.
    return Short(data, kWrite, address >> 8, address & 0xFF);
}

FrameWriter ReadChipRegister(int chip, int address)
{
    return Short(chip, kChipRead, address, 0);
}

FrameWriter WriteChipRegister(int chip, int address, int data)
{
    return Short(chip, kChipWrite, address, data);
}

FrameWriter SelectCard(int card)
{
    return Short(kUnit, kCard, card, 0);
}

} // namespace RegisterFrames
