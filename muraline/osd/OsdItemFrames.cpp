/*
 * Builds the frame that renames an OSD item; a shorter name is filled up with zero units, a longer
 * one cut.
 */
#include "osd/OsdItemFrames.h"

#include "link/protocol/FrameWriter.h"

namespace {

// 3 lead bytes, 2 of length, 1 of item number, 5 * 2 of name, 1 of checksum and 2 of ending make
// 19; a change of kOsdNameLimit changes this too.
constexpr int kRenameFrameLength = 0x13;

} // namespace

QString BuildOsdRenameFrame(int n, const QString& name)
{
    FrameWriter frame;
    frame.U8(0xEA).U8(0x01).U8(0x7A).U16(kRenameFrameLength).MaskedU8(n - 1);
    for (int i = 0; i < kOsdNameLimit; ++i) {
        frame.U16(i < name.size() ? name.at(i).unicode() : 0);
    }
    return frame.Seal().FrameText();
}
