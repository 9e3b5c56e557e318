/*
 * Decodes a channel's configuration record into that channel's fields. Two tables drive the work,
 * one for numbers and one for switches, and each row pairs a field with its byte offset, so a new
 * field is a new row and no new code. The length is checked once before the first write, which
 * makes the refresh all or nothing. After that check the decoding reads bytes without testing
 * bounds again.
 */
#include "fusion/ChannelRecordRefresh.h"

#include <cstddef>
#include <cstdint>

namespace {

enum class Encoding
{
    Word,        // unsigned 16-bit little-endian word at the offset
    Gamma,       // signed byte: the gamma setting, shown plus 10
    ColourIndex, // unsigned byte counted from 1; the list counts from 0
};

struct NumberField
{
    // A function and not a pointer to member, because an int FusionChannel::* can't name a single
    // element of the brightBand array.
    int& (*field)(FusionChannel&);
    int offset;
    Encoding encoding;
};

// Word n lies at byte 2n.
constexpr int Word(int n)
{
    return 2 * n;
}

// Each instantiation is an ordinary function of the type NumberField holds, so plain fields and
// array elements share one table.
template <int FusionChannel::*member>
int& Member(FusionChannel& channel)
{
    return channel.*member;
}

template <std::size_t index>
int& BrightBand(FusionChannel& channel)
{
    return channel.brightBand[index];
}

// The furthest number here is Word(52): it starts at byte 104 and its high byte is 105, hence the
// 106 bytes asked of a record. A row that reaches further needs kRecordBytesRead raised with it.
const NumberField kNumberFields[] = {
    {&Member<&FusionChannel::gridColor>, 8, Encoding::ColourIndex},
    {&Member<&FusionChannel::blendLeftWidth>, Word(13), Encoding::Word},
    {&Member<&FusionChannel::blendRightWidth>, Word(14), Encoding::Word},
    {&Member<&FusionChannel::blendLeftBlack>, Word(15), Encoding::Word},
    {&Member<&FusionChannel::blendRightBlack>, Word(16), Encoding::Word},
    {&Member<&FusionChannel::gridMoveStep>, Word(19), Encoding::Word},
    {&Member<&FusionChannel::cropX>, Word(21), Encoding::Word},
    {&Member<&FusionChannel::cropY>, Word(22), Encoding::Word},
    {&Member<&FusionChannel::cropWidth>, Word(23), Encoding::Word},
    {&Member<&FusionChannel::cropHeight>, Word(24), Encoding::Word},
    {&Member<&FusionChannel::brightnessRed>, Word(28), Encoding::Word},
    {&Member<&FusionChannel::brightnessGreen>, Word(29), Encoding::Word},
    {&Member<&FusionChannel::brightnessBlue>, Word(30), Encoding::Word},
    {&Member<&FusionChannel::contrastRed>, Word(31), Encoding::Word},
    {&Member<&FusionChannel::contrastGreen>, Word(32), Encoding::Word},
    {&Member<&FusionChannel::contrastBlue>, Word(33), Encoding::Word},
    {&Member<&FusionChannel::blendLeftGamma>, 34, Encoding::Gamma},
    {&Member<&FusionChannel::blendRightGamma>, 36, Encoding::Gamma},
    {&BrightBand<0>, Word(37), Encoding::Word},
    {&BrightBand<1>, Word(38), Encoding::Word},
    {&BrightBand<2>, Word(39), Encoding::Word},
    {&BrightBand<3>, Word(40), Encoding::Word},
    {&BrightBand<4>, Word(41), Encoding::Word},
    {&BrightBand<5>, Word(42), Encoding::Word},
    {&BrightBand<6>, Word(43), Encoding::Word},
    {&Member<&FusionChannel::blendTopBlack>, Word(46), Encoding::Word},
    {&Member<&FusionChannel::blendBottomBlack>, Word(47), Encoding::Word},
    {&Member<&FusionChannel::brightBandParam>, Word(48), Encoding::Word},
    {&Member<&FusionChannel::blendTopWidth>, Word(51), Encoding::Word},
    {&Member<&FusionChannel::blendBottomWidth>, Word(52), Encoding::Word},
    {&Member<&FusionChannel::blendTopGamma>, 88, Encoding::Gamma},
    {&Member<&FusionChannel::blendBottomGamma>, 90, Encoding::Gamma},
};

// The side switches: on while their byte is not 0.
struct FlagField
{
    bool FusionChannel::*field;
    int offset;
};

constexpr FlagField kFlagFields[] = {
    {&FusionChannel::blendLeftOn, 22},
    {&FusionChannel::blendRightOn, 24},
    {&FusionChannel::blendTopOn, 98},
    {&FusionChannel::blendBottomOn, 100},
};

// Past the last byte any field reads.
constexpr int kRecordBytesRead = 106;

int Decode(std::span<const char> record, int offset, Encoding encoding)
{
    // Where char is signed, a byte such as 0xFF would widen to -1 and flood the upper bits of a
    // word; going through std::uint8_t keeps it 255.
    const auto byte = [&record](int at) {
        return std::uint8_t(record[std::size_t(at)]);
    };
    switch (encoding) {
    case Encoding::Word:
        // Low byte first: 0x34 followed by 0x12 gives 0x1234, which is 4660.
        return byte(offset) | (byte(offset + 1) << 8);
    case Encoding::Gamma:
        // The byte is read as signed before the shift, so 0xF6 is -10 and becomes 0, while 5
        // becomes 15.
        return std::int8_t(byte(offset)) + 10;
    case Encoding::ColourIndex:
        // A byte of 1 gives list entry 0; a byte of 0 gives -1.
        return byte(offset) - 1;
    }
    return 0;
}

} // namespace

bool RefreshChannelFromRecord(FusionChannel& channel, std::span<const char> record)
{
    // Must stay ahead of both loops, since they index the record unchecked and would otherwise
    // leave the channel half refreshed.
    if (record.size() < std::size_t(kRecordBytesRead)) {
        return false;
    }
    for (const NumberField& number : kNumberFields) {
        number.field(channel) = Decode(record, number.offset, number.encoding);
    }
    for (const FlagField& flag : kFlagFields) {
        channel.*flag.field = record[std::size_t(flag.offset)] != 0;
    }
    return true;
}
