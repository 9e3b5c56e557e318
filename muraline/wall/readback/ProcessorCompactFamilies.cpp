// The state replies of the families with a fixed header and window entries of a 4-byte head:
// 727 (with 412L, 727N), 713 (with 717, 717D, 3500A), 705 (with 711A, 711B, 711C), 707 (with
// 709) and 402 (with 703).

#include "models/DeviceType_State.h"
#include "wall/readback/ProcessorFamilyReaders.h"
#include "wall/readback/ProcessorReplyFields.h"

#include <algorithm>
#include <cstddef>

using namespace ProcessorReplyFields;

namespace {

// One family's reply described as data, so that the families share ReadEntry and
// ReadCompactFamilyState. entriesAt counts from the start of the reply, wallAt from the start of
// an entry, and the tail's offsets from t, the first byte after the last entry.
struct CompactFamily
{
    ProcessorFamily family;
    const char* name;
    // Also the length of the header, which is checked before the window count is read.
    std::size_t entriesAt;
    std::size_t entrySize;
    int parts;
    std::size_t wallAt;
    // The bytes from t on that the tail readers use without a further check. For 727 the last size
    // word is at t + 51, which makes 53; a reader that goes further needs a larger value here.
    std::size_t tailSize;
    bool has3D;            // h0's high nibble is the 3D configuration
    bool cropFlagsInReply; // the parts' width fields carry the crop-defined flags
    // For 727 this repeats parts 0 to 5 as 6 to 11, for 713 part 8 as part 9. A count of 0 copies
    // nothing.
    int copyFrom;          // parts copyFrom.. are repeated from copyTo on, copyCount of them
    int copyTo;
    int copyCount;
    bool pictures; // a picture block follows the tail
};

// Parts take 8 bytes each after the 4-byte head, so wallAt is 4 + 8 * parts in every row: 52 for 6
// parts, 76 for 9. Change the two together.
constexpr CompactFamily kCompactFamilies[] = {
    {ProcessorFamily::Family727, "727", 24, 60, 6, 52, 53, true, false, 0, 6, 6, true},
    {ProcessorFamily::Family713, "713", 24, 84, 9, 76, 53, true, true, 8, 9, 1, true},
    {ProcessorFamily::Family705, "705", 24, 84, 8, 68, 12, false, true, 0, 0, 0, false},
    {ProcessorFamily::Family707, "707", 24, 83, 7, 60, 4, false, true, 0, 0, 0, false},
    {ProcessorFamily::Family402, "402", 16, 60, 6, 52, 20, true, true, 0, 0, 0, false},
};

constexpr std::size_t kPictureRecordSize = 12;

// Without a model the input stands for its own port.
int PortOf(const DeviceType_State* model, int input)
{
    return model != nullptr ? model->InputToPort(input) : input;
}

// The 4-byte head, the parts and the wall rectangle of one entry.
ProcessorWindowRecord ReadEntry(const CompactFamily& family, const DeviceType_State* model,
                                const ByteReader& frame, std::size_t at)
{
    ProcessorWindowRecord window;
    const int code = Byte(frame, at + 1);
    if (family.family == ProcessorFamily::Family727) {
        // A high nibble of 5 marks the second ports: 0x50 is input 7 and 0x55 input 12. Other
        // codes count from 0, so 0 is input 1.
        window.input = (code >> 4) == 5 ? (code & 0x0F) + 7 : code + 1;
    } else {
        window.input = InputOfCode(model, code);
    }
    window.config3D = family.has3D ? HighNibble(frame, at) : 0;
    window.windowNumber = Byte(frame, at + 2);
    window.frozen = HighNibble(frame, at + 3) == 1;
    window.windowPart = LowNibble(frame, at + 3) == 1;
    // Starts at zero, so slots past the family's parts stay undefined unless the copy below fills
    // them.
    std::array<std::uint8_t, kWindowInputSlots> cropDefined = {};
    for (int k = 0; k < family.parts; ++k) {
        const auto slot = static_cast<std::size_t>(k);
        const Part part = ReadPart(frame, at + 4 + 8 * slot);
        window.parts[slot] = part.rect;
        window.partFlags[slot] = part.partFlag ? 1 : 0;
        cropDefined[slot] = part.cropFlag ? 1 : 0;
    }
    // Runs after the loop above because it copies the parts that loop has read, with their part
    // and crop flags.
    for (int k = 0; k < family.copyCount; ++k) {
        const auto from = static_cast<std::size_t>(family.copyFrom + k);
        const auto to = static_cast<std::size_t>(family.copyTo + k);
        window.parts[to] = window.parts[from];
        window.partFlags[to] = window.partFlags[from];
        cropDefined[to] = cropDefined[from];
    }
    // Families without these flags leave the window's own value alone instead of storing zeros as
    // if they had been reported.
    if (family.cropFlagsInReply) {
        window.cropDefined = cropDefined;
    }
    if (family.family == ProcessorFamily::Family727) {
        // The window's part flag is also that of the port its input shares.
        if (const std::optional<std::size_t> port =
                TableIndex(PortOf(model, window.input) - 1, kWindowInputSlots)) {
            // Comes after the parts and their copies, so it replaces the flag they gave this slot.
            // The slot counts from 0: an input on port 2 sets slot 1. The window's part flag was
            // set from the head above, which the dereference relies on.
            window.partFlags[*port] = *window.windowPart ? 1 : 0;
        }
    }
    window.wallRect = ReadWallRect(frame, at + family.wallAt);
    // The channel values follow the 8 bytes of the wall rectangle: six colour bytes from 76 in
    // 705, and in 707 seven colour bytes from 68, then seven audio bytes from 75. They are filed
    // under the window's number.
    if (family.family == ProcessorFamily::Family705) {
        OutputChannelValues channel{window.windowNumber, {}, {}};
        for (std::size_t i = 0; i < 6; ++i) {
            channel.colour.push_back(Byte(frame, at + 76 + i));
        }
        window.channel = channel;
    } else if (family.family == ProcessorFamily::Family707) {
        OutputChannelValues channel{window.windowNumber, {}, {}};
        for (std::size_t i = 0; i < 7; ++i) {
            channel.colour.push_back(Byte(frame, at + 68 + i));
            channel.audio.push_back(Byte(frame, at + 75 + i));
        }
        window.channel = channel;
    }
    return window;
}

// The backup input of input k (1 to 6) named by v, counted from 0, as its position among the
// other five inputs (from 1); 0 for the input itself and for a value past the six inputs.
int HotBackup727(int k, int v)
{
    // Leaving input k out moves the later inputs down one place. For k = 3, v = 0 and 1 give 1 and
    // 2, v = 2 is the input itself and gives 0, and v = 3 to 5 give 3 to 5.
    if (v == k - 1 || v > 5) {
        return 0;
    }
    return v < k - 1 ? v + 1 : v;
}

// The hot backup of inputs 1 to 3 of the 713 family, by input, for nibbles 0 to 2; 3 and more
// give 0.
int HotBackup713(int input, int v)
{
    // Rows are inputs and columns nibbles: input 3 with nibble 0 gives 1, input 1 with nibble 1
    // gives 2. The input must be 1 to 3, as it is not checked.
    constexpr int kMaps[3][3] = {{0, 2, 1}, {1, 1, 2}, {1, 2, 3}};
    return v <= 2 ? kMaps[input - 1][v] : 0;
}

// Effect (stored plus one), time and black screen from t.
void ReadSwitching(const ByteReader& frame, std::size_t t, ProcessorTailRecord& tail)
{
    tail.switchEffect = Byte(frame, t) + 1;
    tail.switchTime = Byte(frame, t + 1);
    tail.blackScreen = Byte(frame, t + 2);
}

// The picture block at p: a count, then records until the count or a closing record.
std::optional<std::vector<ProcessorPictureRecord>> ReadPictures(const ByteReader& frame,
                                                                std::size_t p, const char* name)
{
    const int count = Byte(frame, p);
    // Room is required for as many records as the count names, even if a closing record ends the
    // list sooner. Null means a reply that is too short; an empty list means no pictures.
    if (!CheckLength(frame, p + 1 + kPictureRecordSize * std::size_t(count), name)) {
        return std::nullopt;
    }
    std::vector<ProcessorPictureRecord> pictures;
    for (int n = 0; n < count; ++n) {
        const std::size_t at = p + 1 + kPictureRecordSize * std::size_t(n);
        const ProcessorPictureRecord picture{Byte(frame, at) + 1,  Byte(frame, at + 1) != 0,
                                             Word(frame, at + 2),  Word(frame, at + 4),
                                             Word(frame, at + 6),  Word(frame, at + 8),
                                             Byte(frame, at + 10), Byte(frame, at + 11)};
        // The number is stored plus one, so raw 0 and 1 are pictures 1 and 2. A higher number or
        // an empty size closes the list, and later records are not looked at.
        if (picture.osdNumber > 2 || picture.width == 0 || picture.height == 0) {
            break;
        }
        pictures.push_back(picture);
    }
    return pictures;
}

void ReadLayout727(const ByteReader& frame, std::size_t t, ProcessorStateRecord& state)
{
    ProcessorLayoutRecord& layout = state.layout;
    const int rows = Byte(frame, 5);
    const int columns = Byte(frame, 6);
    layout.rows = rows;
    layout.columns = columns;
    layout.userMode = HighNibble(frame, 7);
    // The output size and the schedule flag lie in the tail, between the input types and the input
    // sizes, which is why the layout needs t.
    layout.outputWidth = Word(frame, t + 23);
    layout.outputHeight = Word(frame, t + 25);
    layout.scheduleRunning = Byte(frame, t + 27) != 0;
    // Four cells are read whatever the grid is; the totals below pick the ones that count.
    for (std::size_t cell = 0; cell < 4; ++cell) {
        layout.cells.push_back({Word(frame, 8 + 4 * cell), Word(frame, 10 + 4 * cell)});
    }
    const auto& c = layout.cells;
    // A row adds up the widths and takes the first cell's height: four cells of 1920 x 1080 total
    // 7680 x 1080. A grid that is none of the three shapes leaves totals, class and window limit
    // at their defaults.
    if (rows == 1 && columns == 4) {
        layout.layoutClass = 1;
        layout.windowLimit = 6;
        layout.totals = {{c[0][0] + c[1][0] + c[2][0] + c[3][0], c[0][1]}};
    } else if (rows == 4 && columns == 1) {
        layout.layoutClass = 2;
        layout.windowLimit = 3;
        layout.totals = {{c[0][0], c[0][1] + c[1][1] + c[2][1] + c[3][1]}};
    } else if (rows == 2 && columns == 2) {
        // Cells run row by row, so cell 1 is to the right of cell 0 and cell 2 below it. Four
        // cells of 1920 x 1080 total 3840 x 2160.
        layout.layoutClass = 3;
        layout.windowLimit = 6;
        layout.totals = {{c[0][0] + c[1][0], c[0][1] + c[2][1]}};
    }
}

void ReadTail727(const ByteReader& frame, std::size_t t, ProcessorTailRecord& tail)
{
    ReadSwitching(frame, t + 1, tail);
    tail.outputColour1 = ReadColour(frame, t + 5);
    for (int k = 1; k <= 6; ++k) {
        // k starts at 1, so the nibbles come from t + 11 to t + 16.
        tail.hotBackup.push_back(
            {k, HotBackup727(k, LowNibble(frame, t + 10 + static_cast<std::size_t>(k)))});
    }
    for (std::size_t i = 0; i < 6; ++i) {
        // One byte gives both values of a record, high nibble first, so the first value comes from
        // the reply and not from i.
        tail.inputTypes.push_back({HighNibble(frame, t + 17 + i), LowNibble(frame, t + 17 + i)});
    }
    for (int input = 1; input <= 6; ++input) {
        const std::size_t at = t + 29 + 4 * static_cast<std::size_t>(input - 1);
        tail.inputSizes.push_back({input, Word(frame, at), Word(frame, at + 2)});
    }
    // Inputs 7 to 12 are the second ports of inputs 1 to 6.
    for (int input = 7; input <= 12; ++input) {
        // Relies on the loop above having put inputs 1 to 6 at places 0 to 5, so input 7 takes
        // place 0 and input 12 place 5. The record is copied, since a reference into the list
        // could dangle once push_back grows it.
        InputSizeRecord size = tail.inputSizes[static_cast<std::size_t>(input - 7)];
        size.input = input;
        tail.inputSizes.push_back(size);
    }
}

// The layout of the families that take a preset by byte 5 (713, 705, 707): the preset, the
// output size, the schedule and cellCount cells from byte 8.
void ReadPresetLayout(const ByteReader& frame, const LayoutBase (&presets)[3],
                      std::size_t cellCount, ProcessorLayoutRecord& layout)
{
    const int choice = Byte(frame, 5);
    // A choice above 2 leaves the base unset, while the sizes below are still read.
    if (choice <= 2) {
        layout.base = presets[choice];
    }
    // The top four bits of this word are not part of the width: 0x1780 gives 0x0780, which is
    // 1920.
    layout.outputWidth = Word(frame, 16) & 0x0FFF;
    layout.outputHeight = Word(frame, 18);
    layout.scheduleRunning = Byte(frame, 20) != 0;
    layout.userMode = Byte(frame, 7);
    for (std::size_t cell = 0; cell < cellCount; ++cell) {
        const int width = Word(frame, 8 + 4 * cell);
        // Cell 2 starts at byte 16, the same word as the output width above, so its width needs
        // the same mask.
        layout.cells.push_back({cell == 2 ? width & 0x0FFF : width, Word(frame, 10 + 4 * cell)});
    }
}

void ReadFamily713(const ByteReader& frame, std::size_t t, ProcessorStateRecord& state)
{
    ProcessorLayoutRecord& layout = state.layout;
    // The preset order belongs to the family: choice 0 is Preset1 here but Preset4 in 705 and 707.
    ReadPresetLayout(frame, {LayoutBase::Preset1, LayoutBase::Preset3, LayoutBase::Preset4}, 4,
                     layout);
    const auto& c = layout.cells;
    // Choice 0 adds the widths of two cells side by side, choice 1 the heights of two stacked
    // cells, and choice 2 takes the first cell alone. Other values leave the totals unset.
    switch (Byte(frame, 5)) {
    case 0:
        layout.totals = {{c[0][0] + c[1][0], c[0][1]}};
        break;
    case 1:
        layout.totals = {{c[0][0], c[0][1] + c[1][1]}};
        break;
    case 2:
        layout.totals = {{c[0][0], c[0][1]}};
        break;
    default:
        break;
    }
    ProcessorTailRecord& tail = state.tail;
    tail.inputTypes.push_back({8, Byte(frame, 6)});
    for (int input = 1; input <= 8; ++input) {
        const std::size_t at = t + 17 + 4 * static_cast<std::size_t>(input - 1);
        tail.inputSizes.push_back({input, Word(frame, at), Word(frame, at + 2)});
    }
    // Inputs 9 and 10 share one size, stored right after that of input 8 at t + 45.
    for (int input = 9; input <= 10; ++input) {
        tail.inputSizes.push_back({input, Word(frame, t + 49), Word(frame, t + 51)});
    }
    ReadSwitching(frame, t + 1, tail);
    tail.outputColour1 = ReadColour(frame, t + 5);
    for (int input = 1; input <= 3; ++input) {
        // The nibbles come from t + 11 to t + 13, and the input stays within the 1 to 3 that
        // HotBackup713 needs.
        tail.hotBackup.push_back(
            {input,
             HotBackup713(input, LowNibble(frame, t + 10 + static_cast<std::size_t>(input)))});
    }
}

void ReadFamily705Or707(const CompactFamily& family, const ByteReader& frame, std::size_t t,
                        ProcessorStateRecord& state)
{
    ProcessorLayoutRecord& layout = state.layout;
    ReadPresetLayout(frame, {LayoutBase::Preset4, LayoutBase::Preset1, LayoutBase::Preset3}, 2,
                     layout);
    const auto& c = layout.cells;
    const int choice = Byte(frame, 5);
    if (choice == 1) {
        layout.totals = {{c[0][0] + c[1][0], c[0][1]}};
    } else if (choice == 0 || choice == 2) {
        layout.totals = {{c[0][0], c[0][1]}};
    }
    ProcessorTailRecord& tail = state.tail;
    ReadSwitching(frame, t + 1, tail);
    if (family.family == ProcessorFamily::Family705) {
        for (std::size_t i = 0; i < 8; ++i) {
            // The eight bytes from t + 4 to t + 11 end the 12-byte tail of 705.
            tail.audio.push_back(Byte(frame, t + 4 + i));
        }
    } else {
        // In 707 the tail's first byte, ahead of the switching values, holds this flag.
        tail.multiMachineSync = Byte(frame, t) != 0;
    }
}

void ReadFamily402(const DeviceType_State* model, const ByteReader& frame, std::size_t t,
                   ProcessorStateRecord& state)
{
    ProcessorLayoutRecord& layout = state.layout;
    layout.base = LayoutBase::Default;
    // The header is 16 bytes here, not 24, so the fields sit at other offsets than in
    // ReadPresetLayout.
    layout.outputWidth = Word(frame, 11) & 0x0FFF;
    layout.outputHeight = Word(frame, 13);
    layout.scheduleRunning = Byte(frame, 15) != 0;
    layout.userMode = Byte(frame, 6);
    layout.cells.push_back({Word(frame, 7), Word(frame, 9)});
    layout.totals = layout.cells[0];
    ProcessorTailRecord& tail = state.tail;
    // Switching starts at t itself, one byte earlier than in the other families, and the colour
    // follows at t + 4.
    ReadSwitching(frame, t, tail);
    tail.outputColour1 = ReadColour(frame, t + 4);
    for (int input = 1; input <= 6; ++input) {
        // The nibble is stored as it is, without the mapping that 727 and 713 need.
        tail.hotBackup.push_back(
            {input, LowNibble(frame, t + 9 + static_cast<std::size_t>(input))});
    }
    const int windows = Byte(frame, 1);
    // With no window there is no last entry, and windows - 1 would wrap to a huge offset.
    if (windows > 0) {
        // The start of the last entry: 16 for one window, 76 for two. The 16 and 60 must match
        // entriesAt and entrySize in the 402 row of the table.
        const std::size_t last = 16 + 60 * std::size_t(windows - 1);
        tail.programId = LowNibble(frame, last);
        tail.playType = HighNibble(frame, last + 1) == 3 ? 1 : 0;
        // The tail has a single signal size, which belongs to the input of the last window.
        tail.inputSizes.push_back(
            {InputOfCode(model, Byte(frame, last + 1)), Word(frame, t + 16), Word(frame, t + 18)});
    }
}

} // namespace

std::optional<ProcessorStateRecord> ReadCompactFamilyState(ProcessorFamily familyId,
                                                           const DeviceType_State* model,
                                                           const ByteReader& frame)
{
    // The search result is dereferenced as it is, so familyId must have a row in the table.
    const CompactFamily& family =
        *std::find_if(std::begin(kCompactFamilies), std::end(kCompactFamilies),
                      [familyId](const CompactFamily& entry) { return entry.family == familyId; });
    // The length is checked in two steps: the header first, because the window count is in it,
    // then the entries and the tail that the count implies.
    if (!CheckLength(frame, family.entriesAt, family.name)) {
        return std::nullopt;
    }
    const int windows = Byte(frame, 1);
    // For 727 with three windows the tail starts at 24 + 60 * 3 = 204.
    const std::size_t t = family.entriesAt + family.entrySize * std::size_t(windows);
    if (!CheckLength(frame, t + family.tailSize, family.name)) {
        return std::nullopt;
    }
    ProcessorStateRecord state;
    // Done before the entries are decoded, so a picture block cut short drops the whole reply. The
    // block starts at t + 53, the tail size of both families that have one.
    if (family.pictures) {
        state.tail.pictures = ReadPictures(frame, t + 53, family.name);
        if (!state.tail.pictures) {
            return std::nullopt;
        }
    }
    for (int n = 0; n < windows; ++n) {
        state.windows.push_back(
            ReadEntry(family, model, frame, family.entriesAt + family.entrySize * std::size_t(n)));
    }
    switch (familyId) {
    case ProcessorFamily::Family727:
        ReadLayout727(frame, t, state);
        ReadTail727(frame, t, state.tail);
        break;
    case ProcessorFamily::Family713:
        ReadFamily713(frame, t, state);
        break;
    case ProcessorFamily::Family402:
        ReadFamily402(model, frame, t, state);
        break;
    // 705 and 707 share a reader, which tells them apart by the family row.
    default:
        ReadFamily705Or707(family, frame, t, state);
        break;
    }
    return state;
}
