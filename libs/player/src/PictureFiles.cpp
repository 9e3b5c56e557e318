/*
 * Encodes an image in memory as a BMP or JPEG file. The BMP is laid out by hand, headers first and
 * then the pixel rows, while the JPEG is left to Qt's image writer. Both return an empty vector
 * for a null image.
 */
#include "PictureFiles.h"

#include <QBuffer>
#include <QImageWriter>

namespace zr::player {

namespace {

constexpr std::size_t kFileHeaderBytes = 14;
constexpr std::size_t kInfoHeaderBytes = 40;
constexpr std::uint32_t kPixelsPerMetre = 2835; // 72 dots per inch
constexpr int kJpegQuality = 90;

void Put16(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t value)
{
    out[at] = static_cast<std::uint8_t>(value);
    out[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

void Put32(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t value)
{
    Put16(out, at, value);
    Put16(out, at + 2, value >> 16);
}

} // namespace

std::vector<std::uint8_t> EncodeBmp(const QImage& image)
{
    if (image.isNull()) {
        return {};
    }
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    const auto width = static_cast<std::size_t>(rgb.width());
    const auto height = static_cast<std::size_t>(rgb.height());
    // BMP rows are padded to a multiple of 4 bytes: 5 pixels take 15 bytes and a row of 16. A 5 by
    // 2 image thus makes a file of 54 + 32 = 86 bytes.
    const std::size_t row = (width * 3 + 3) / 4 * 4;
    const std::size_t offset = kFileHeaderBytes + kInfoHeaderBytes;
    // Filling with zeros also sets the row padding and the header fields that are not written
    // below.
    std::vector<std::uint8_t> out(offset + row * height, 0);
    out[0] = 'B';
    out[1] = 'M';
    Put32(out, 2, static_cast<std::uint32_t>(out.size()));
    Put32(out, 10, static_cast<std::uint32_t>(offset));
    Put32(out, 14, kInfoHeaderBytes);
    Put32(out, 18, static_cast<std::uint32_t>(width));
    Put32(out, 22, static_cast<std::uint32_t>(height));
    Put16(out, 26, 1);
    Put16(out, 28, 24);
    Put32(out, 34, static_cast<std::uint32_t>(row * height));
    Put32(out, 38, kPixelsPerMetre);
    Put32(out, 42, kPixelsPerMetre);
    for (std::size_t y = 0; y < height; ++y) {
        // A positive height in the header means that the rows are stored from the bottom up, so
        // the last image row is written first.
        const std::uint8_t* source = rgb.constScanLine(static_cast<int>(height - 1 - y));
        std::uint8_t* target = out.data() + offset + y * row;
        for (std::size_t x = 0; x < width; ++x) {
            // BMP stores blue, green, red, so the outer two bytes of each pixel change places.
            target[3 * x] = source[3 * x + 2];
            target[3 * x + 1] = source[3 * x + 1];
            target[3 * x + 2] = source[3 * x];
        }
    }
    return out;
}

std::vector<std::uint8_t> EncodeJpeg(const QImage& image)
{
    if (image.isNull()) {
        return {};
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(kJpegQuality);
    // The writer also fails when Qt has no JPEG plugin at hand; the result is then empty, as for a
    // null image.
    if (!writer.write(image)) {
        return {};
    }
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

} // namespace zr::player
