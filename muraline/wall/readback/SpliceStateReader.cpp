/*
 * Decodes a state reply frame into SpliceStateFields. ReadSpliceState cuts the frame to its data
 * and hands it to ReadSplice or ReadSeparation, which walk it with a running position: grid or
 * groups, the port map in the separation forms, windows, settings and cell colours, then optional
 * fields. Counts read earlier size the later parts, so the order of the reads can't change. A
 * required part that is cut short drops the whole reply, while an absent optional field just stays
 * unset.
 */
#include "wall/readback/SpliceStateReader.h"

#include "link/protocol/ByteReader.h"

#include <QLoggingCategory>

#include <algorithm>
#include <cstddef>

namespace {

Q_LOGGING_CATEGORY(lcLink, "muraline.link")

constexpr std::size_t kLengthField = 3;
// The checksum and the line end after the data.
constexpr std::size_t kFrameTrailer = 3;
constexpr std::size_t kWindowEntrySize = 28;
constexpr std::size_t kTailSettingsSize = 5;
constexpr std::size_t kCellColourSize = 6;
constexpr std::size_t kSpliceGridAt = 15;
constexpr std::size_t kSeparationGroupsAt = 6;
// The group headers end with their last fixed field: the 16-bit output height at offset 7 in the
// short one, the 32-bit pixel clock at offset 28 in the 106 one. The grid follows directly.
constexpr std::size_t kGroupHeader = 9;
constexpr std::size_t kGroupHeader106 = 32;
// The marker before the third output-sync value of the 106 form.
constexpr int kThirdSyncMarker0 = 0xFF;
constexpr int kThirdSyncMarker1 = 0x02;

const char* FormName(SpliceReplyForm form)
{
    switch (form) {
    case SpliceReplyForm::Splice:
        return "video-wall";
    case SpliceReplyForm::Separation:
        return "separation";
    case SpliceReplyForm::Separation106:
        return "separation 106";
    }
    return "";
}

// The fields of one reply's data: every read is checked first by Need, which logs the part that
// the data is too short for.
class DataFields
{
public:
    DataFields(const ByteReader& data, SpliceReplyForm form) : m_data(data), m_form(form) {}

    bool Need(std::size_t pos, std::size_t count, const char* what) const
    {
        if (m_data.Has(pos, count)) {
            return true;
        }
        qCWarning(lcLink).nospace()
            << "state reply (" << FormName(m_form) << ") dropped: " << what << " needs bytes "
            << pos << " to " << pos + count << ", the data ends at " << m_data.Size();
        return false;
    }
    bool Has(std::size_t pos, std::size_t count) const { return m_data.Has(pos, count); }

    // These give 0 for a position outside the data and log nothing, so a caller has to check the
    // range with Need or Has first to tell a missing byte from a real 0.
    int U8(std::size_t pos) const { return m_data.U8(pos).value_or(0); }
    int U16(std::size_t pos) const { return m_data.U16(pos).value_or(0); }
    // The first byte is the highest; the other two follow in the order U16 uses.
    int U24(std::size_t pos) const { return U8(pos) << 16 | U16(pos + 1); }
    int U32(std::size_t pos) const { return static_cast<int>(m_data.U32(pos).value_or(0)); }
    int High(std::size_t pos) const { return U8(pos) >> 4; }
    int Low(std::size_t pos) const { return U8(pos) & 0x0F; }

private:
    // Held by reference: the reader has to outlive this object, which ReadSpliceState ensures by
    // keeping both in one scope.
    const ByteReader& m_data;
    SpliceReplyForm m_form;
};

// The column widths and row heights of a grid at pos; false when they are not all there.
bool ReadGrid(const DataFields& data, std::size_t pos, SpliceGroupFields& group)
{
    // Two bytes per entry, checked once for both lists: 3 rows and 4 columns need 14 bytes. The
    // widths come first, then the heights.
    const std::size_t count = 2 * static_cast<std::size_t>(group.rows + group.columns);
    if (!data.Need(pos, count, "the column widths and row heights")) {
        return false;
    }
    for (int column = 0; column < group.columns; ++column) {
        group.columnWidths.push_back(data.U16(pos + 2 * static_cast<std::size_t>(column)));
    }
    pos += 2 * static_cast<std::size_t>(group.columns);
    for (int row = 0; row < group.rows; ++row) {
        group.rowHeights.push_back(data.U16(pos + 2 * static_cast<std::size_t>(row)));
    }
    return true;
}

// A rate outside the three gives none rather than a default, so the rebuild can tell it from 60
// Hz, whose index is 0.
std::optional<int> RefreshIndex(int rate)
{
    switch (rate) {
    case 60:
        return 0;
    case 50:
        return 1;
    case 30:
        return 2;
    default:
        return std::nullopt;
    }
}

// One group of a separation form at pos; advances pos past it.
bool ReadGroup(const DataFields& data, SpliceReplyForm form, std::size_t& pos,
               SpliceGroupFields& group)
{
    const bool is106 = form == SpliceReplyForm::Separation106;
    const std::size_t header = is106 ? kGroupHeader106 : kGroupHeader;
    // The header has to be there before rows and columns are read, because they decide how long
    // the grid behind it is.
    if (!data.Need(pos, header, "a screen group")) {
        return false;
    }
    group.rows = data.U8(pos);
    group.columns = data.U8(pos + 1);
    group.closing1 = data.U8(pos + 2);
    group.closing2 = data.U8(pos + 3);
    if (is106) {
        group.refreshIndex = RefreshIndex(data.U8(pos + 4));
        group.lcdMode = data.U8(pos + 6);
        group.userMode = data.High(pos + 7);
        TimingBlock timing;
        timing.hFrontPorch = data.U16(pos + 10);
        timing.hSync = data.U16(pos + 12);
        timing.hBackPorch = data.U16(pos + 14);
        timing.activeWidth = data.U16(pos + 16);
        timing.vFrontPorch = data.U16(pos + 18);
        timing.vSync = data.U16(pos + 20);
        timing.vBackPorch = data.U16(pos + 22);
        timing.activeHeight = data.U16(pos + 24);
        timing.hPolarity = data.U8(pos + 26);
        timing.vPolarity = data.U8(pos + 27);
        timing.pixelClockKHz = data.U32(pos + 28);
        group.timing = timing;
        // The 106 header has no output size of its own, so the active size of the timing stands
        // for it.
        group.outputWidth = timing.activeWidth;
        group.outputHeight = timing.activeHeight;
    } else {
        group.userMode = data.High(pos + 4);
        group.outputWidth = data.U16(pos + 5);
        group.outputHeight = data.U16(pos + 7);
    }
    if (!ReadGrid(data, pos + header, group)) {
        return false;
    }
    // Moves past header and grid to the next group: a short header with 2 rows and 3 columns takes
    // 9 + 10 = 19 bytes. On failure pos stays where it was.
    pos += header + 2 * static_cast<std::size_t>(group.rows + group.columns);
    return true;
}

SpliceWindowFields ReadWindow(const DataFields& data, std::size_t at)
{
    SpliceWindowFields window;
    window.config3D = data.High(at);
    window.groupNibble = data.Low(at);
    window.sourceHigh = static_cast<std::uint8_t>(data.U8(at + 1));
    window.sourceLow = static_cast<std::uint8_t>(data.U8(at + 2));
    // The frame counts windows from 0 and the console from 1.
    window.windowNumber = data.U16(at + 3) + 1;
    window.layerValue = data.U16(at + 5);
    // Two flags share this byte, and only the nibble value 1 sets one: 10 hex is frozen without
    // part, 11 hex is both.
    window.frozen = data.High(at + 7) == 1;
    window.part = data.Low(at + 7) == 1;
    // Crop values are 12 bits wide; the mask drops the upper four bits, so 1780 hex reads as 780
    // hex, 1920.
    const int cropX = data.U16(at + 8) & 0x0FFF;
    const int cropY = data.U16(at + 10) & 0x0FFF;
    // The frame sends position and size, while IntRect holds edges: x 100 with width 200 gives
    // left 100 and right 300. The wall rectangle below is converted the same way from 24-bit
    // values.
    window.crop = {cropX, cropY, cropX + (data.U16(at + 12) & 0x0FFF),
                   cropY + (data.U16(at + 14) & 0x0FFF)};
    const int left = data.U24(at + 16);
    const int top = data.U24(at + 19);
    window.wallRect = {left, top, left + data.U24(at + 22), top + data.U24(at + 25)};
    return window;
}

// The N windows at pos; advances pos past them.
bool ReadWindows(const DataFields& data, std::size_t count, std::size_t& pos,
                 std::vector<SpliceWindowFields>& windows)
{
    // The whole block is checked before the first entry is read, so a count larger than the data
    // adds no windows at all.
    if (!data.Need(pos, count * kWindowEntrySize, "the window entries")) {
        return false;
    }
    for (std::size_t i = 0; i < count; ++i) {
        windows.push_back(ReadWindow(data, pos + i * kWindowEntrySize));
    }
    pos += count * kWindowEntrySize;
    return true;
}

// The settings and the per-cell block at pos; advances pos past them.
bool ReadTail(const DataFields& data, std::size_t cells, std::size_t& pos, SpliceTailFields& tail)
{
    // One check covers the settings and all the colours: 4 cells need 5 + 4 x 6 = 29 bytes.
    if (!data.Need(pos, kTailSettingsSize + cells * kCellColourSize,
                   "the settings and the per-cell colours")) {
        return false;
    }
    // Both baud indexes share one byte: 34 hex gives 3 for the first port and 4 for the second.
    tail.com1Baud = data.High(pos);
    tail.com2Baud = data.Low(pos);
    tail.switchEffect = data.U8(pos + 1) + 1;
    tail.switchTime = data.U8(pos + 2);
    // Zero means control mode here, the reverse of the other flags in the reply, where non-zero
    // means set.
    tail.com2Control = data.U8(pos + 3) == 0;
    tail.colourSpace = data.U8(pos + 4);
    pos += kTailSettingsSize;
    for (std::size_t cell = 0; cell < cells; ++cell) {
        SpliceCellColour colour;
        for (std::size_t c = 0; c < 3; ++c) {
            // Each cell sends its three brightness values first and then its three contrast
            // values.
            colour.brightness[c] = data.U8(pos + c);
            colour.contrast[c] = data.U8(pos + 3 + c);
        }
        tail.cells.push_back(colour);
        pos += kCellColourSize;
    }
    return true;
}

// Count bytes of saved flags at pos, at most the limit and only those inside the data.
std::vector<bool> ReadSavedFlags(const DataFields& data, std::size_t pos, int count)
{
    std::vector<bool> flags;
    // Stops at the count, the limit or the end of the data, whichever comes first, so the list can
    // be shorter than the count. The position is a copy, and the caller works out for itself where
    // the flags end.
    for (int j = 0; j < std::min(count, kSpliceSavedFlagLimit) && data.Has(pos, 1); ++j, ++pos) {
        flags.push_back(data.U8(pos) != 0);
    }
    return flags;
}

// The optional fields of the splice form after the per-cell block.
void ReadSpliceOptions(const DataFields& data, std::size_t pos, SpliceTailFields& tail)
{
    if (!data.Has(pos, 2)) {
        return;
    }
    tail.optionFlags = std::array<bool, 2>{data.U8(pos) != 0, data.U8(pos + 1) != 0};
    // Needs the two sync values and the flag count together. A reply that ends before them keeps
    // the option flags just read and leaves the other fields unset.
    if (!data.Has(pos + 2, 3)) {
        return;
    }
    tail.outputSync = std::array<int, 2>{data.U8(pos + 2), data.U8(pos + 3)};
    tail.userModeSaved = ReadSavedFlags(data, pos + 5, data.U8(pos + 4));
}

// The optional fields of the 106 form after the per-cell block.
void ReadSeparation106Options(const DataFields& data, std::size_t pos, SpliceTailFields& tail)
{
    if (!data.Has(pos, 3)) {
        return;
    }
    tail.outputSync = std::array<int, 2>{data.U8(pos), data.U8(pos + 1)};
    const int count = data.U8(pos + 2);
    tail.userModeSaved = ReadSavedFlags(data, pos + 3, count);
    // Steps over the full count, not over the flags actually kept, so a count above the limit
    // still finds the marker: pos 100 with count 4 puts it at 107.
    const std::size_t marker = pos + 3 + static_cast<std::size_t>(count);
    // The value is taken only when all four bytes are there, both marker bytes match and the third
    // byte is not zero; otherwise the field stays unset.
    if (data.Has(marker, 4) && data.U8(marker) == kThirdSyncMarker0 &&
        data.U8(marker + 1) == kThirdSyncMarker1 && data.U8(marker + 2) != 0) {
        tail.thirdOutputSync = data.U8(marker + 3);
    }
}

std::optional<SpliceStateFields> ReadSplice(const DataFields& data)
{
    SpliceStateFields fields;
    if (!data.Need(0, kSpliceGridAt, "the header")) {
        return std::nullopt;
    }
    SpliceGroupFields grid;
    grid.rows = data.U8(5);
    grid.columns = data.U8(6);
    grid.userMode = data.High(7);
    grid.outputWidth = data.U16(8);
    grid.outputHeight = data.U16(10);
    const auto windows = static_cast<std::size_t>(data.U16(12));
    if (!ReadGrid(data, kSpliceGridAt, grid)) {
        return std::nullopt;
    }
    std::size_t pos = kSpliceGridAt + 2 * static_cast<std::size_t>(grid.rows + grid.columns);
    // Taken before grid is moved into the list; ReadTail needs it to size the colour block.
    const auto cells = static_cast<std::size_t>(grid.CellCount());
    fields.groups.push_back(std::move(grid));
    // ReadWindows has to run first, since it moves pos to where ReadTail starts; the || skips the
    // tail when the windows failed.
    if (!ReadWindows(data, windows, pos, fields.windows) ||
        !ReadTail(data, cells, pos, fields.tail)) {
        return std::nullopt;
    }
    ReadSpliceOptions(data, pos, fields.tail);
    return fields;
}

std::optional<SpliceStateFields> ReadSeparation(const DataFields& data, SpliceReplyForm form)
{
    SpliceStateFields fields;
    fields.form = form;
    if (!data.Need(0, kSeparationGroupsAt, "the group count")) {
        return std::nullopt;
    }
    const int groupCount = data.U8(5);
    std::size_t pos = kSeparationGroupsAt;
    // Summed over all groups, as the port map and the colour block run through the cells of every
    // group in turn: groups of 2 x 2 and 1 x 3 give 7 port bytes and 42 colour bytes.
    std::size_t cells = 0;
    for (int g = 0; g < groupCount; ++g) {
        SpliceGroupFields group;
        if (!ReadGroup(data, form, pos, group)) {
            return std::nullopt;
        }
        cells += static_cast<std::size_t>(group.CellCount());
        fields.groups.push_back(std::move(group));
    }
    if (!data.Need(pos, cells + 2, "the output-port map and the window count")) {
        return std::nullopt;
    }
    for (std::size_t cell = 0; cell < cells; ++cell) {
        // Ports are sent from 0 and kept from 1.
        fields.portMap.push_back(data.U8(pos + cell) + 1);
    }
    pos += cells;
    const auto windows = static_cast<std::size_t>(data.U16(pos));
    pos += 2;
    if (!ReadWindows(data, windows, pos, fields.windows) ||
        !ReadTail(data, cells, pos, fields.tail)) {
        return std::nullopt;
    }
    // The other separation form ends with the cell colours here; whatever follows them is not
    // read.
    if (form == SpliceReplyForm::Separation106) {
        ReadSeparation106Options(data, pos, fields.tail);
    }
    return fields;
}

} // namespace

std::optional<SpliceStateFields> ReadSpliceState(const ByteReader& frame, SpliceReplyForm form)
{
    const std::optional<std::uint16_t> length = frame.U16(kLengthField);
    // The smaller of the stated length and the bytes received: a stated 100 with 80 received gives
    // 80 and so 77 bytes of data. A missing length counts as 0 and drops the reply.
    const std::size_t end = std::min<std::size_t>(length.value_or(0), frame.Size());
    if (end < kFrameTrailer) {
        qCWarning(lcLink) << "state reply (" << FormName(form) << ") dropped: no length";
        return std::nullopt;
    }
    // Only the end is cut off, so the fixed positions used by the readers count from the first
    // byte of the frame.
    const ByteReader data(frame.Bytes().first(end - kFrameTrailer));
    const DataFields fields(data, form);
    return form == SpliceReplyForm::Splice ? ReadSplice(fields) : ReadSeparation(fields, form);
}
