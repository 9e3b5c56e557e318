#pragma once

#include <QImage>

#include <cstdint>
#include <vector>

namespace zr::player {

// A 24-bit uncompressed BMP file as Windows writes it: a 14-byte file header, a 40-byte
// BITMAPINFOHEADER, rows bottom-up in blue, green, red order, each padded to 4 bytes. Empty for a
// null image.
std::vector<std::uint8_t> EncodeBmp(const QImage& image);

// A baseline JPEG file of the image; empty when it cannot be encoded.
std::vector<std::uint8_t> EncodeJpeg(const QImage& image);

} // namespace zr::player
