/*
 * Checks OSD frames byte by byte: two nine-byte layer records are sent even with no pictures, and
 * the length 0x1C counts the checksum and the closing 0D 0A.
 */
#include "wall/frames/OsdWindowFrame.h"

#include "FrameTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

std::unique_ptr<CBMPPicture> Picture(int osdIndex, int window, int startX, int startY)
{
    return std::make_unique<CBMPPicture>(0, 0, 100, 50, osdIndex, window, 1, 2, 3, startX, startY,
                                         false, 0, 0, 0, 0, QStringLiteral("osd.bmp"));
}

} // namespace

TEST(OsdWindowFrame, TakesTheFirstPictureOfEachLayer)
{
    PictureList pictures;
    // The bytes before 63 add up to 0x363, whose low byte is the checksum.
    EXPECT_EQ(FrameBytes(BuildOsdWindowFrame(pictures, false)),
              QLatin1String("EA 01 51 00 1C 02 00 00 00 FF 00 00 00 00 04 01"
                            " 01 00 FF 00 00 00 00 04 01 63 0D 0A"));
    EXPECT_EQ(FrameBytes(BuildOsdWindowFrame(pictures, true)),
              Sealed(QStringLiteral("EA 01 51 00 1C 02 01 00 00 FF 00 00 00 00 04 01"
                                    " 01 00 FF 00 00 00 00 04 01")));

    // Layer 1 comes last in the list, and the second picture of layer 2 must not reach the frame.
    // Window 3 is sent as 02, window 0 as FF.
    pictures.Append(Picture(2, 0, 0x140, 0x20));
    pictures.Append(Picture(2, 5, 0, 0));
    pictures.Append(Picture(1, 3, 16, 8));
    EXPECT_EQ(FrameBytes(BuildOsdWindowFrame(pictures, true)),
              Sealed(QStringLiteral("EA 01 51 00 1C 02 01 00 01 02 00 10 00 08 02 03"
                                    " 01 01 FF 01 40 00 20 02 03")));
}
