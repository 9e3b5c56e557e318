// The state replies of the families whose header carries the grid's column widths and row
// heights: 729 (with 723, 719, 715E, 713P, 717P, Z9), 7Y7 (with 721, 725, 731), 3100 and 3150.

#include "models/ScreenLayout.h"
#include "wall/readback/ProcessorFamilyReaders.h"
#include "wall/readback/ProcessorReplyFields.h"

#include <algorithm>
#include <cstddef>

using namespace ProcessorReplyFields;

namespace {

// Parts copied from others in the same entry: count parts from `from` go to `to` onwards.
struct PartCopy
{
    int from = 0;
    int to = 0;
    int count = 0;
};

// One family's reply as data. wallAt counts from the start of an entry, the t offsets from the
// first byte after the last entry.
struct GridFamily
{
    ProcessorFamily family;
    const char* name;
    std::size_t headerSize; // where the column widths start
    std::size_t entrySize;
    int parts;
    // Entries hold a 9-byte head, 8 bytes for each part, then the 8-byte wall rectangle, so wallAt
    // is 9 + 8 * parts and entrySize 8 more: 73 and 81 for 8 parts.
    std::size_t wallAt; // the wall rectangle within an entry
    // Must cover what ReadTail reads: 30 + 4 * sizedInputs bytes, and 24 more with colours. For
    // 729 that is 30 + 32 + 24 = 86.
    std::size_t tailSize;
    bool effects;        // e4 to e7 carry transparency, edge feather and matting
    bool userModeNibble; // the user mode is byte 8's high nibble, not the whole byte
    // 729 repeats parts 2 to 5 as 8 to 11, 7Y7 parts 0 to 5 as 6 to 11; an empty copy does
    // nothing.
    PartCopy copy;
    int sizedInputs; // inputs whose signal size the tail carries from t30
    bool colours;    // the tail's colour spaces and per-input brightness (729 family)
    bool hotBackup;  // t12 to t17 carry the hot backup of inputs 1 to 6
};

constexpr GridFamily kGridFamilies[] = {
    {ProcessorFamily::Family729, "729", 16, 81, 8, 73, 86, true, true, {2, 8, 4}, 8, true, true},
    {ProcessorFamily::Family7Y7, "7Y7", 17, 65, 6, 57, 54, false, true, {0, 6, 6}, 6, false, true},
    {ProcessorFamily::Family3100, "3100", 16, 113, 12, 105, 78, true, false, {}, 12, false, true},
    {ProcessorFamily::Family3150, "3150", 16, 209, 24, 201, 126, true, false, {}, 24, false, false},
};

// The group of the per-input colour record of inputs 1 to 8.
constexpr int kColourGroups[8] = {1, 2, 3, 3, 4, 4, 5, 6};

// The layout class of a grid of rows x columns, by the model's generation.
std::optional<int> LayoutClass(ModelCode code, int rows, int columns)
{
    // The same grid has another class in the other table: 1 x 2 is class 5 for these models and
    // class 1 for the rest. A shape missing from the model's table gives nullopt.
    const bool fourCellModels = code == 20 || code == 21 || code == 22 || code == 26 ||
                                code == 30 || (code >= 33 && code <= 36);
    struct Shape
    {
        int rows, columns, layoutClass;
    };
    constexpr Shape kFourCell[] = {{1, 4, 1}, {4, 1, 2}, {2, 2, 3},
                                   {1, 1, 4}, {1, 2, 5}, {2, 1, 6}};
    constexpr Shape kTwoCell[] = {{1, 2, 1}, {2, 1, 3}, {1, 1, 4}};
    const auto find = [&](const auto& shapes) -> std::optional<int> {
        for (const Shape& shape : shapes) {
            if (shape.rows == rows && shape.columns == columns) {
                return shape.layoutClass;
            }
        }
        return std::nullopt;
    };
    return fourCellModels ? find(kFourCell) : find(kTwoCell);
}

ProcessorWindowRecord ReadEntry(const GridFamily& family, const ByteReader& frame, std::size_t at)
{
    ProcessorWindowRecord window;
    window.config3D = HighNibble(frame, at);
    window.input = Byte(frame, at + 1) + 1;
    window.windowNumber = Byte(frame, at + 2);
    window.frozen = HighNibble(frame, at + 3) == 1;
    if (family.effects) {
        const int feather = Byte(frame, at + 5);
        const int maxMatting = Byte(frame, at + 7);
        // Bytes 5 and 7 pack a 7-bit value with a flag that is true while the top bit is clear:
        // 0x05 gives 5 and true, 0x85 gives 5 and false.
        window.effects = ProcessorWindowRecord::Effects{
            Byte(frame, at + 4) & 0x7F, feather & 0x7F,    (feather & 0x80) == 0,
            Byte(frame, at + 6),        maxMatting & 0x7F, (maxMatting & 0x80) == 0};
    }
    for (int k = 0; k < family.parts; ++k) {
        const Part part = ReadPart(frame, at + 9 + 8 * static_cast<std::size_t>(k));
        window.parts[static_cast<std::size_t>(k)] = part.rect;
        window.partFlags[static_cast<std::size_t>(k)] = part.partFlag ? 1 : 0;
    }
    // Follows the loop above, since it copies parts that loop has read.
    for (int k = 0; k < family.copy.count; ++k) {
        const auto from = static_cast<std::size_t>(family.copy.from + k);
        const auto to = static_cast<std::size_t>(family.copy.to + k);
        window.parts[to] = window.parts[from];
        window.partFlags[to] = window.partFlags[from];
    }
    window.wallRect = ReadWallRect(frame, at + family.wallAt);
    return window;
}

void ReadTail(const GridFamily& family, const ByteReader& frame, std::size_t t,
              ProcessorTailRecord& tail)
{
    tail.switchEffect = Byte(frame, t + 1) + 1;
    tail.switchTime = Byte(frame, t + 2);
    tail.blackScreen = Byte(frame, t + 3);
    tail.modeSwitchEffect = Byte(frame, t + 4) + 1;
    tail.modeSwitchTime = Byte(frame, t + 5);
    tail.outputColour1 = ReadColour(frame, t + 6);
    for (int input = 1; input <= 6; ++input) {
        // Families without hot backup still get six records, with setting 0, so the list has the
        // same length for every family.
        const int setting =
            family.hotBackup ? LowNibble(frame, t + 11 + static_cast<std::size_t>(input)) : 0;
        tail.hotBackup.push_back({input, setting});
    }
    tail.monitorMode = Byte(frame, t + 18);
    tail.scheduleRunning = Byte(frame, t + 19) != 0;
    tail.frameRate = Byte(frame, t + 20);
    for (int input = 1; input <= family.sizedInputs; ++input) {
        const std::size_t at = t + 30 + 4 * static_cast<std::size_t>(input - 1);
        tail.inputSizes.push_back({input, Word(frame, at), Word(frame, at + 2)});
    }
    // Input 9 copies place 2, which is input 3, and input 12 copies place 5, so at least six sizes
    // must have been read. Families with 12 or 24 sized inputs report these inputs themselves.
    if (family.sizedInputs < 9) {
        // Inputs 9 to 12 are the second ports of inputs 3 to 6.
        for (int input = 9; input <= 12; ++input) {
            InputSizeRecord size = tail.inputSizes[static_cast<std::size_t>(input - 9 + 2)];
            size.input = input;
            tail.inputSizes.push_back(size);
        }
    }
    if (!family.colours) {
        return;
    }
    tail.colourSpaces.push_back({1, Byte(frame, t + 22), 1});
    tail.colourSpaces.push_back({2, Byte(frame, t + 23), 2});
    for (int input = 1; input <= 8; ++input) {
        // The colour records are 3 bytes each and start right after the eight sizes, at 30 + 4 * 8
        // = 62, so they fit only a family with eight sized inputs.
        const std::size_t at = t + 62 + 3 * static_cast<std::size_t>(input - 1);
        tail.inputColours.push_back({input,
                                     kColourGroups[input - 1],
                                     {Byte(frame, at), Byte(frame, at + 1), Byte(frame, at + 2)}});
    }
}

} // namespace

std::optional<ProcessorStateRecord>
ReadGridFamilyState(ProcessorFamily familyId, ModelCode modelCode, const ByteReader& frame)
{
    // The result is dereferenced as it is, so familyId must have a row in the table.
    const GridFamily& family =
        *std::find_if(std::begin(kGridFamilies), std::end(kGridFamilies),
                      [familyId](const GridFamily& entry) { return entry.family == familyId; });
    // The header must be there before the grid and the window count are taken from it; the full
    // length can be worked out only from those.
    if (!CheckLength(frame, family.headerSize, family.name)) {
        return std::nullopt;
    }
    const int rows = Byte(frame, 6);
    const int columns = Byte(frame, 7);
    const int windows = Word(frame, 13);
    // Rejected before a cell is stored, so the layout is not given more cells than its capacity.
    if (rows * columns > ScreenLayout::kCellCapacity) {
        qCWarning(lcReadBack) << "state reply of the" << family.name << "family dropped: a grid of"
                              << rows << "x" << columns << "outputs is more than the layout holds";
        return std::nullopt;
    }
    // The header is followed by one 2-byte word for each column and row. For 729 with 2 rows, 3
    // columns and 4 windows, the entries start at 16 + 10 = 26 and the tail at 26 + 81 * 4 = 350.
    const std::size_t entriesAt = family.headerSize + 2 * std::size_t(rows + columns);
    const std::size_t tailAt = entriesAt + family.entrySize * std::size_t(windows);
    if (!CheckLength(frame, tailAt + family.tailSize, family.name)) {
        return std::nullopt;
    }

    ProcessorStateRecord state;
    // 729 packs two input types into the nibbles of byte 15, while 7Y7 spends bytes 15 and 16 on
    // them, which makes its header 17 bytes long.
    if (familyId == ProcessorFamily::Family729) {
        state.tail.inputTypes = {{6, LowNibble(frame, 15)}, {7, HighNibble(frame, 15)}};
        state.sourceIcons = SourceIconRange{6, -1};
    } else if (familyId == ProcessorFamily::Family7Y7) {
        state.tail.inputTypes = {{4, Byte(frame, 15)}, {5, Byte(frame, 16)}};
        state.sourceIcons = SourceIconRange{4, 4};
        state.hdmi4kEntry5RemovesItem6 = true;
    }

    ProcessorLayoutRecord& layout = state.layout;
    layout.rows = rows;
    layout.columns = columns;
    layout.userMode = family.userModeNibble ? HighNibble(frame, 8) : Byte(frame, 8);
    layout.outputWidth = Word(frame, 9);
    layout.outputHeight = Word(frame, 11);
    // The nibble flag also stands for the 729 and 7Y7 pair here and in the choice of layout class
    // below; a new family that sets it takes on all three behaviours.
    layout.cellsStartAtOutputSize = family.userModeNibble;
    const auto columnWidth = [&](int column) {
        return Word(frame, family.headerSize + 2 * std::size_t(column));
    };
    // Row heights come after the column widths: with 3 columns, row 0 is 6 bytes past the header.
    const auto rowHeight = [&](int row) {
        return Word(frame, family.headerSize + 2 * std::size_t(columns + row));
    };
    // Width first, then height.
    std::array<int, 2> totals = {0, 0};
    for (int row = 0; row < rows; ++row) {
        totals[1] += rowHeight(row);
        // Cells are stored row by row, and cells of one column share its width.
        for (int column = 0; column < columns; ++column) {
            layout.cells.push_back({columnWidth(column), rowHeight(row)});
        }
    }
    // Widths are added in a loop of their own; inside the row loop they would count once per row.
    for (int column = 0; column < columns; ++column) {
        totals[0] += columnWidth(column);
    }
    layout.totals = totals;
    if (family.userModeNibble) {
        layout.layoutClass = LayoutClass(modelCode, rows, columns);
    } else {
        // 3100 and 3150 take this fixed class and window limit whatever their grid.
        layout.layoutClass = 3;
        layout.windowLimit = 8;
    }

    for (int n = 0; n < windows; ++n) {
        state.windows.push_back(
            ReadEntry(family, frame, entriesAt + family.entrySize * std::size_t(n)));
    }
    // Adds to the tail, whose input types for 729 and 7Y7 were already set from the header.
    ReadTail(family, frame, tailAt, state.tail);
    return state;
}
