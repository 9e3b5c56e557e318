#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QSize>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// 24-bit uncompressed Windows bitmap files, read and written byte-compatible with the Windows
// programs that make them. Every field read from a file is outside input: the reader checks the
// header, the size against the caller's limit and the file's length before it sizes a buffer.
namespace BmpFile {

enum class Verdict
{
    Usable,
    NotBits24, // the 32-bit value at offset 28 is not 24: not a 24-bit picture, or compressed
    BadSize,   // no bitmap header, a size outside 1 to the limit, or a file too short for it
};

// What the header says: the picture's size (height positive also for top-down rows).
struct Header
{
    Verdict verdict = Verdict::BadSize;
    QSize size;
    bool topDown = false; // a negative stored height: the first row in the file is the top
    std::uint32_t pixelStart = 0;
};

// The pixels of a picture: blue, green, red per pixel, the top row first, rows not padded.
struct Image
{
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bgr;
};

// Judges the header of a bitmap file: "BM", at least the two headers (54 bytes), the bit count 24
// and no compression, width and height (signed 32-bit at 18 and 22; a negative height means
// top-down rows) from 1 to the limit, the pixel start at or after the headers, and the rows (each
// padded to four bytes) within the bytes.
Header Judge(QByteArrayView bytes, QSize limit);

// The pixels of a file that Judge finds usable; none otherwise.
std::optional<Image> Decode(QByteArrayView bytes, QSize limit);

// The file's bytes when its size allows a picture within the limit; none when it does not open
// or is larger than any such picture.
std::optional<QByteArray> ReadBytes(const QString& path, QSize limit);

// The file as written by the console: a 14-byte file header ("BM", file size, two zero words,
// pixel offset 54), a 40-byte information header (width, positive height, 1 plane, 24 bits, no
// compression, the image size, zero resolutions and colour counts), then the rows bottom-up, each
// filled with zero bytes to a multiple of four. An image whose pixels do not match its size gives
// an empty array.
QByteArray Encode(const Image& image);

// Writes Encode(image) over path (created or replaced whole); false when that fails.
bool Write(const QString& path, const Image& image);

// The row length in the file: width x 3 up to a multiple of four.
std::int64_t Stride(int width);

} // namespace BmpFile
