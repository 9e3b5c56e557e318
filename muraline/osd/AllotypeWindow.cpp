/*
 * Translates the dialog's list positions into device codes, enabled controls and the frame to
 * send. The code tables are indexed by list position, so their order must follow the order of the
 * lists.
 */
#include "osd/AllotypeWindow.h"

#include "link/protocol/FrameWriter.h"
#include "wall/commands/WindowPropertyMapping.h"

#include <array>

namespace AllotypeWindow {

namespace {

constexpr ModelCode kUnpairedCode = 9;
constexpr std::array kShapeCodes = {5, 0, 1, 2, 3, 4, 7};
constexpr std::array kSourceCodes = {0x00, 0x01, 0x02, 0x03, 0x10, 0x11, 0x12, 0x13, 0x20, 0x21};

template <class Table>
int CodeOf(const Table& table, int index)
{
    // A list without a selection gives -1, which like a position past the end becomes code 0
    // instead of reading outside the table.
    return index >= 0 && std::size_t(index) < table.size() ? table[std::size_t(index)] : 0;
}

} // namespace

int ShapeCode(int templateIndex)
{
    return CodeOf(kShapeCodes, templateIndex);
}

int SourceCode(int sourceIndex)
{
    return CodeOf(kSourceCodes, sourceIndex);
}

QStringList SourceEntries(ModelCode modelCode, const std::vector<PropertySource>& sources)
{
    if (modelCode != kUnpairedCode) {
        return PropertyList::EntryTexts(modelCode, sources);
    }
    QStringList names;
    for (const PropertySource& source : sources) {
        names.append(source.name);
    }
    return names;
}

Enabled EnabledFor(int switchIndex, int templateIndex)
{
    const bool on = switchIndex == 0;
    return {on, on && templateIndex == 0, on && templateIndex == kPictureTemplate3,
            on && templateIndex == kPictureTemplate4};
}

QString Frame(int switchIndex, int templateIndex, int sourceIndex)
{
    // Switched off, the shape byte is 0 whatever the template; switched on, template 2 gives 0x10
    // + 1 = 0x11. The source code goes out in both cases.
    const int shape = switchIndex != 0 ? 0 : 0x10 + ShapeCode(templateIndex);
    FrameWriter frame;
    frame.U8(0xE9).U8(0x01).U8(0x65).U8(shape).U8(SourceCode(sourceIndex));
    return frame.Seal().FrameText();
}

} // namespace AllotypeWindow
