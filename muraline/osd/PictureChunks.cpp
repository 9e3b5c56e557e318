/*
 * Turns pixels into the bytes of the device's picture formats and wraps them in chunk frames.
 * LayoutOf is the one place that ties a format to its command and chunk size; ChunkCount and
 * BuildChunkFrame both ask it. A caller collects pixels with AppendPixel until a chunk is full and
 * then frames the data, numbering the chunks itself.
 */
#include "osd/PictureChunks.h"

#include "link/protocol/FrameWriter.h"

namespace {

constexpr std::uint8_t kWhite565Low = 0xDF;
constexpr ColorRef kWhite = 0xFFFFFF;
// White as the key colour would make every pixel white: it stands for a near white.
constexpr ColorRef kNearWhite = 0xFDFDFD;
// The bits of a two-colour value that no converted colour has, so that none equals white (FF).
constexpr std::uint8_t kTwoColourMask = 0xDE;
// EA, slot, command, length, width, height, chunk, checksum, 0D 0A.
constexpr int kChunkOverhead = 14;

// The root is not needed to compare distances; the largest result, 3 * 255 * 255 = 195075, fits an
// int.
int SquaredDistance(int r, int g, int b, int r2, int g2, int b2)
{
    return (r - r2) * (r - r2) + (g - g2) * (g - g2) + (b - b2) * (b - b2);
}

} // namespace

ChunkLayout LayoutOf(PictureFormat format)
{
    switch (format) {
    case PictureFormat::Colour565:
        return {0x77, 200, 2};
    case PictureFormat::TwoColour:
        return {0x78, 400, 1};
    case PictureFormat::Grey:
        break;
    }
    return {0x79, 134, 3};
}

std::int64_t ChunkCount(PictureFormat format, int width, int height)
{
    // Multiplied as 64 bits, since width times height can exceed an int. Adding perChunk - 1
    // rounds up: 401 two-colour pixels give 800 / 400 = 2 chunks, and no pixels give 0.
    const std::int64_t pixels = std::int64_t(width) * height;
    const int perChunk = LayoutOf(format).pixelsPerChunk;
    return (pixels + perChunk - 1) / perChunk;
}

void AppendPixel(const PixelConversion& conversion, std::uint8_t blue, std::uint8_t green,
                 std::uint8_t red, QByteArray& data)
{
    switch (conversion.format) {
    case PictureFormat::Colour565: {
        // 5 bits of red, 6 of green, 5 of blue: pure red is 0xF800, appended as 00 F8. Near
        // whites, such as 250, 253, 250, also end as 0xFFFF and are treated as white below.
        unsigned value = unsigned(red >> 3) << 11 | unsigned(green >> 2) << 5 | unsigned(blue >> 3);
        if (!conversion.transparent && value == 0xFFFF) {
            value = 0xFF00 | kWhite565Low;
        }
        data.append(char(value & 0xFF));
        data.append(char(value >> 8));
        return;
    }
    case PictureFormat::TwoColour: {
        const ColorRef key = conversion.keyColour == kWhite ? kNearWhite : conversion.keyColour;
        const int kr = int(key & 0xFF);
        const int kg = int((key >> 8) & 0xFF);
        const int kb = int((key >> 16) & 0xFF);
        // A pixel equally far from both colours takes the key colour.
        const bool white = SquaredDistance(red, green, blue, 255, 255, 255) <
                           SquaredDistance(red, green, blue, kr, kg, kb);
        if (white) {
            data.append(char(0xFF));
            return;
        }
        // 3 bits of red, 2 of green, 3 of blue, then the mask clears bits 5 and 0: a pure red key
        // packs to 0xE0 and is sent as 0xC0.
        const unsigned packed = unsigned(kr >> 5) << 5 | unsigned(kg >> 6) << 3 | unsigned(kb >> 5);
        data.append(char(packed & kTwoColourMask));
        return;
    }
    case PictureFormat::Grey: {
        // The weights add up to 1000, so the result stays within 0 to 255.
        const char grey = char((green * 587 + red * 299 + blue * 114) / 1000);
        data.append(QByteArray(3, grey));
        return;
    }
    }
}

QByteArray BuildChunkFrame(PictureFormat format, int slot, int width, int height, int chunk,
                           QByteArrayView data)
{
    FrameWriter frame;
    frame.U8(0xEA)
        .MaskedU8(slot)
        .U8(LayoutOf(format).command)
        .MaskedU16(data.size() + kChunkOverhead)
        .MaskedU16(width)
        .MaskedU16(height)
        .MaskedU16(chunk)
        .Raw(data)
        .Seal();
    return frame.Bytes();
}
