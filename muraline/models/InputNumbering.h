#pragma once

#include <array>

// How a model numbers its inputs: which input-select commands it enables, the byte by which
// frames name an input, the input a reply byte names, the input whose stored window settings an
// input uses, and the card an input is on. Inputs are numbered from 1; reply indexes from 0.
namespace InputNumbering {

enum class Selection
{
    Keep,       // the selection and the flags come back as they came
    FourGroups, // inputs 1-4 and 5-8 are one card each, 9 and 10 share one
    SixPairs,   // input n and n + 6 are two connectors of one card
};

enum class SourceCode
{
    Same,
    MinusOne,
    Table301,
    Table713, // card position in the low nibble, connector in the high nibble
    Table705,
    Table717D,
    Table727,
};

enum class InputIndex
{
    LowNibble,
    Table301,
    Table713,
    Table705,
    Table717D,
    Table727,
};

enum class Port
{
    Same,
    TenToNine, // input 10 uses the settings of input 9
    SixPairs,  // inputs 7 to 12 use those of 1 to 6
};

enum class Card
{
    Same,
    FourGroups,     // 1-4, 5-8, 9-10, 11-12
    SixPairs,       // n and n + 6
    PairsFromThree, // 3 and 4, 5 and 6 share a card
    ThreesToTwelve, // four cards of three inputs
    ThreesTo24,     // eight cards of three inputs
};

struct Rules
{
    Selection selection = Selection::Keep;
    SourceCode sourceCode = SourceCode::Same;
    InputIndex inputIndex = InputIndex::LowNibble;
    Port port = Port::Same;
    Card card = Card::Same;
};

// Flag k stands for input k + 1 and the input-select command 33281 + k.
using SelectFlags = std::array<int, 15>;

// On entry flag k is set when a window shows input k + 1; on return it enables the command. The
// result is the selection when it stays valid, otherwise 0.
int NormalizeSelection(Selection rule, int selectedInput, SelectFlags& flags);
int ToSourceCode(SourceCode rule, int input);
// Only the code's low eight bits count.
int ToInputIndex(InputIndex rule, int code);
int ToPort(Port rule, int input);
int ToCard(Card rule, int input);

} // namespace InputNumbering
