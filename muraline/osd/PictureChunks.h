#pragma once

#include "device/IntRect.h"

#include <QByteArray>
#include <QByteArrayView>

#include <cstdint>

// The device's OSD picture formats and the chunk frames a picture is sent in: EA, the slot, the
// command, the frame's length, the picture's width and height and the chunk number (each 16-bit
// big-endian), the chunk's pixels, the checksum, 0D 0A.
enum class PictureFormat
{
    Colour565, // 16-bit colour, command 77, 200 pixels a chunk, low byte first
    TwoColour, // 8-bit white or key colour, command 78, 400 pixels a chunk
    Grey,      // 24-bit grey of a template, command 79, 134 pixels a chunk
};

struct ChunkLayout
{
    std::uint8_t command = 0;
    int pixelsPerChunk = 0;
    int bytesPerPixel = 0;
};

ChunkLayout LayoutOf(PictureFormat format);

// The number of chunks of a picture: its pixels over the chunk size, a remainder counting as one.
std::int64_t ChunkCount(PictureFormat format, int width, int height);

// How the pixels of one picture are converted.
struct PixelConversion
{
    PictureFormat format = PictureFormat::Colour565;
    // Colour565: the picture is shown transparent, so pure white stays 0xFFFF (otherwise it is
    // sent as 0xFFDF, which the device shows opaque).
    bool transparent = false;
    // TwoColour: the one colour besides white (0x00BBGGRR); white itself becomes 0xFDFDFD.
    ColorRef keyColour = 0;
};

// Appends the device bytes of one pixel (blue, green, red) to data.
void AppendPixel(const PixelConversion& conversion, std::uint8_t blue, std::uint8_t green,
                 std::uint8_t red, QByteArray& data);

// The chunk frame of data; the length field is the data's size plus 14. Width, height and chunk
// number carry their low 16 bits.
QByteArray BuildChunkFrame(PictureFormat format, int slot, int width, int height, int chunk,
                           QByteArrayView data);
