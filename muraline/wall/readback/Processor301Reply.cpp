// The state reply of the 301: a fixed reply of 64 bytes with at most one window.

#include "wall/readback/ProcessorFamilyReaders.h"
#include "wall/readback/ProcessorReplyFields.h"

using namespace ProcessorReplyFields;

namespace {

constexpr std::size_t kReply301Size = 64;

} // namespace

std::optional<ProcessorStateRecord> ReadState301(const DeviceType_State* model,
                                                 const ByteReader& frame)
{
    // Checked once for the whole reply: the fixed offsets below reach up to the cell height at 62.
    if (!CheckLength(frame, kReply301Size, "301")) {
        return std::nullopt;
    }
    ProcessorStateRecord state;
    state.refreshModelUi = false;
    state.switchRibbon = false;
    ProcessorLayoutRecord& layout = state.layout;
    layout.rows = 1;
    layout.columns = 1;
    layout.resolutionIndex = Byte(frame, 5);
    layout.userMode = HighNibble(frame, 7);
    std::array<bool, 6> saved = {};
    for (std::size_t mode = 0; mode < saved.size(); ++mode) {
        // The shift binds tighter than the mask, so bit 0 is mode 0: a byte of 5 marks modes 0 and
        // 2 as saved.
        saved[mode] = (Byte(frame, 6) >> mode & 1) != 0;
    }
    layout.savedModes = saved;
    // The grid is one output, so only the first of the four cells has a size, and the totals
    // repeat it.
    layout.cells = {{Word(frame, 60), Word(frame, 62)}, {0, 0}, {0, 0}, {0, 0}};
    layout.totals = layout.cells[0];
    // Without a window the layout alone is returned, with the list of windows empty and the tail
    // at its defaults.
    if (Byte(frame, 1) != 1) {
        return state;
    }
    ProcessorWindowRecord window;
    window.input = InputOfCode(model, Byte(frame, 9));
    window.windowNumber = Byte(frame, 10) + 1;
    window.frozen = HighNibble(frame, 11) == 1;
    window.windowPart = LowNibble(frame, 11) == 1;
    std::array<std::uint8_t, kWindowInputSlots> cropDefined = {};
    for (std::size_t k = 0; k < 4; ++k) {
        // Part k starts at 12 + 8 * k: 12, 20, 28 and 36, which ends the parts where the wall
        // rectangle begins at 44.
        const Part part = ReadPart(frame, 12 + 8 * k);
        window.parts[k] = part.rect;
        window.partFlags[k] = part.partFlag ? 1 : 0;
        cropDefined[k] = part.cropFlag ? 1 : 0;
    }
    window.cropDefined = cropDefined;
    window.wallRect = ReadWallRect(frame, 44);
    state.windows.push_back(window);
    state.tail.switchEffect = Byte(frame, 25) + 1;
    state.tail.outputColour1 = ReadColour(frame, 54);
    return state;
}
