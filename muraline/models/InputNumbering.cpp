/*
 * Maps a model's input numbers to device codes, ports and cards by switching on a rule value, so
 * nothing is kept between calls. Inputs count from 1 and reply indexes from 0, so where a code
 * table and a reply table mirror each other, the code sent for input n comes back as n - 1. The
 * selection rules are the only part that writes: they read the flags as inputs shown on the wall
 * and turn them in place into enabled commands, which makes the order of their steps matter.
 */
#include "models/InputNumbering.h"

namespace InputNumbering {
namespace {

// The index is not checked, so input must be 1 to 15; the rules below stay within 1 to 12.
bool InUse(const SelectFlags& flags, int input)
{
    return flags[static_cast<std::size_t>(input - 1)] != 0;
}

void SetFlag(SelectFlags& flags, int input, int value)
{
    flags[static_cast<std::size_t>(input - 1)] = value;
}

// One card of inputs first..last: the lowest input in use keeps the card, the others are
// disabled and cannot stay selected; a card that nobody uses enables all its inputs.
void NormalizeCard(int first, int last, int& selection, SelectFlags& flags)
{
    int used = 0;
    // Stops at the lowest input in use. With inputs 2 and 3 of card 1 to 4 in use, used becomes 2:
    // flags 1, 3 and 4 are cleared, flag 2 stays set, and a selection of 3 becomes 0.
    for (int input = first; input <= last && used == 0; ++input) {
        if (InUse(flags, input)) {
            used = input;
        }
    }
    for (int input = first; input <= last; ++input) {
        if (used == 0) {
            SetFlag(flags, input, 1);
        } else if (input != used) {
            SetFlag(flags, input, 0);
            if (selection == input) {
                selection = 0;
            }
        }
    }
}

// Two connectors of one card: either may be selected only while the other is not in use; a
// pair that nobody uses enables both.
void NormalizePair(int a, int b, int& selection, SelectFlags& flags)
{
    // These tests change no flags. When both connectors are in use, either selection is dropped.
    if (selection == b && InUse(flags, a)) {
        selection = 0;
    }
    if (selection == a && InUse(flags, b)) {
        selection = 0;
    }
}

// Must run after NormalizePair for the same pair, because the flags set here would then read as
// inputs in use: with 9 selected and neither 9 nor 10 shown, setting flag 10 first would clear the
// selection. A pair with one input in use keeps its flags, so only that input's command is
// enabled.
void EnableUnusedPair(int a, int b, SelectFlags& flags)
{
    if (!InUse(flags, a) && !InUse(flags, b)) {
        SetFlag(flags, a, 1);
        SetFlag(flags, b, 1);
    }
}

constexpr int kPairOffset = 6;

} // namespace

int NormalizeSelection(Selection rule, int selectedInput, SelectFlags& flags)
{
    int selection = selectedInput;
    switch (rule) {
    case Selection::Keep:
        break;
    case Selection::FourGroups:
        NormalizeCard(1, 4, selection, flags);
        NormalizeCard(5, 8, selection, flags);
        NormalizePair(9, 10, selection, flags);
        EnableUnusedPair(9, 10, flags);
        break;
    case Selection::SixPairs:
        for (int n = 1; n <= kPairOffset; ++n) {
            NormalizePair(n, n + kPairOffset, selection, flags);
        }
        for (int n = 1; n <= kPairOffset; ++n) {
            EnableUnusedPair(n, n + kPairOffset, flags);
        }
        break;
    }
    return selection;
}

int ToSourceCode(SourceCode rule, int n)
{
    switch (rule) {
    case SourceCode::Same:
        return n;
    case SourceCode::MinusOne:
        return n - 1;
    case SourceCode::Table301:
        switch (n) {
        case 2:
            return 0x02;
        case 3:
            return 0x05;
        case 4:
            return 0x07;
        default:
            return 0x01; // input 1, and any input the device lacks
        }
    // Both tables share this code and differ only at input 5.
    case SourceCode::Table713:
    case SourceCode::Table717D:
        if (rule == SourceCode::Table717D && n == 5) {
            return 0x01;
        }
        if (n >= 1 && n <= 4) {
            return 16 * (n - 1);
        }
        if (n >= 5 && n <= 8) {
            // Input 5 gives 0x02 and input 8 gives 50, which is 0x32: the low nibble stays 2 while
            // the high nibble runs from 0 to 3.
            return 16 * n - 78;
        }
        if (n == 9) {
            return 0x01;
        }
        return n == 10 ? 0x51 : n;
    // Inputs 4 to 6 keep their number through the default, so inputs 1 to 8 use the codes 0 to 7
    // once each.
    case SourceCode::Table705:
        switch (n) {
        case 1:
            return 0;
        case 2:
            return 1;
        case 3:
            return 2;
        case 7:
            return 3;
        case 8:
            return 7;
        default:
            return n;
        }
    case SourceCode::Table727:
        // Input 7 gives 80, which is 0x50, and input 12 gives 0x55.
        return n <= kPairOffset ? n - 1 : n + 73;
    }
    return n;
}

int ToInputIndex(InputIndex rule, int code)
{
    const int lo = code & 0x0F;
    const int hi = (code >> 4) & 0x0F;
    switch (rule) {
    case InputIndex::LowNibble:
        return lo;
    case InputIndex::Table301:
        switch (lo) {
        case 2:
            return 1;
        case 5:
            return 2;
        case 7:
            return 3;
        default:
            return 0;
        }
    case InputIndex::Table713:
    case InputIndex::Table717D: {
        if (lo == 1) {
            if (hi == 5) {
                return rule == InputIndex::Table717D ? 5 : 9;
            }
            return 8;
        }
        int index = lo;
        // Undoes the Table713 codes: 0x30 has lo 0 and gives index 3, input 4; 0x12 has lo 2 and
        // gives 1 + 4 = 5, input 6.
        if (lo == 0) {
            index = hi;
        } else if (lo == 2) {
            index = hi + 4;
        }
        return rule == InputIndex::Table717D && index == 9 ? 5 : index;
    }
    case InputIndex::Table705:
        // Undoes SourceCode::Table705: code 3 gives index 6 (input 7), code 4 gives index 3 (input
        // 4), and code 7 stays 7 (input 8).
        if (lo <= 2 || lo == 7) {
            return lo;
        }
        return lo == 3 ? 6 : lo - 1;
    case InputIndex::Table727:
        // 0x50 to 0x55 are the second connectors of cards 1 to 6: inputs 7 to 12.
        return hi == 5 ? lo + kPairOffset : lo;
    }
    return lo;
}

int ToPort(Port rule, int input)
{
    switch (rule) {
    case Port::Same:
        return input;
    case Port::TenToNine:
        return input == 10 ? 9 : input;
    case Port::SixPairs:
        return input >= 7 && input <= 12 ? input - kPairOffset : input;
    }
    return input;
}

int ToCard(Card rule, int n)
{
    switch (rule) {
    case Card::Same:
        return n;
    case Card::FourGroups:
        if (n >= 1 && n <= 8) {
            // Integer division rounds up to the group: inputs 1 and 4 give card 1, 5 and 8 give
            // card 2.
            return (n + 3) / 4;
        }
        if (n == 9 || n == 10) {
            return 3;
        }
        return n == 11 || n == 12 ? 4 : n;
    case Card::SixPairs:
        // Input 7 wraps to card 1 and input 12 to card 6.
        return n >= 1 && n <= 12 ? (n - 1) % kPairOffset + 1 : n;
    case Card::PairsFromThree:
        switch (n) {
        case 4:
            return 3;
        case 5:
        case 6:
            return 4;
        case 7:
            return 5;
        case 8:
            return 6;
        default:
            return n;
        }
    case Card::ThreesToTwelve:
        return n >= 1 && n <= 12 ? (n + 2) / 3 : n;
    case Card::ThreesTo24:
        return n >= 1 && n <= 24 ? (n + 2) / 3 : n;
    }
    return n;
}

} // namespace InputNumbering
