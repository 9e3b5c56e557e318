/*
 * Converts between bitmap file bytes and a top-down, unpadded pixel array. Decode trusts no offset
 * until Judge has accepted the header, and both use Stride for the padded row length. ReadBytes
 * bounds the file size before loading, but leaves judging the contents to Judge or Decode. Write
 * passes the result of Encode to FileReplace, always with the rows bottom-up, whatever order a
 * decoded file had.
 */
#include "BmpFile.h"

#include "FileReplace.h"

#include <QFile>

namespace {

constexpr qsizetype kHeadersSize = 54;
constexpr std::uint32_t kBits24 = 24;
// The largest information header a file may put before its pixels beyond the two headers.
constexpr std::int64_t kExtraHeaderRoom = 1024;

// Reads little-endian by starting at the highest byte: 36 00 00 00 (hex) gives 54. The caller
// makes sure that at + width lies within the bytes, and width is at most 4.
std::uint32_t Unsigned(QByteArrayView bytes, qsizetype at, int width)
{
    std::uint32_t value = 0;
    for (int i = width - 1; i >= 0; --i) {
        value = (value << 8) | static_cast<std::uint8_t>(bytes[at + i]);
    }
    return value;
}

// The counterpart of Unsigned, lowest byte first: 54 in four bytes becomes 36 00 00 00 (hex).
void Put(QByteArray& bytes, std::uint32_t value, int width)
{
    for (int i = 0; i < width; ++i) {
        bytes.append(char((value >> (8 * i)) & 0xFF));
    }
}

} // namespace

namespace BmpFile {

// Adding 3 before the integer division rounds up: width 5 gives 15 bytes, (15 + 3) / 4 * 4 = 16,
// while width 4 stays at 12.
std::int64_t Stride(int width)
{
    return (std::int64_t(width) * 3 + 3) / 4 * 4;
}

// The early returns without an assignment leave the verdict at its default, BadSize.
Header Judge(QByteArrayView bytes, QSize limit)
{
    Header header;
    if (bytes.size() < kHeadersSize || bytes[0] != 'B' || bytes[1] != 'M') {
        return header;
    }
    // The bit count and the low half of the compression field read as one value, as the
    // device's tools have always checked it; the high half must be clear too.
    if (Unsigned(bytes, 28, 4) != kBits24 || Unsigned(bytes, 32, 2) != 0) {
        header.verdict = Verdict::NotBits24;
        return header;
    }
    const auto width = static_cast<std::int32_t>(Unsigned(bytes, 18, 4));
    const auto storedHeight = static_cast<std::int32_t>(Unsigned(bytes, 22, 4));
    // INT32_MIN has no positive height.
    const std::int64_t height = storedHeight < 0 ? -std::int64_t(storedHeight) : storedHeight;
    if (width < 1 || height < 1 || width > limit.width() || height > limit.height()) {
        return header;
    }
    const std::int64_t pixelStart = Unsigned(bytes, 10, 4);
    // Computed in 64 bits so that large header values do not wrap. A picture 5 wide and 2 high
    // with pixels at 54 needs 54 + 16 * 2 = 86 bytes; longer files are accepted too.
    if (pixelStart < kHeadersSize || pixelStart + Stride(width) * height > bytes.size()) {
        return header;
    }
    header.verdict = Verdict::Usable;
    header.size = QSize(width, int(height));
    header.topDown = storedHeight < 0;
    header.pixelStart = std::uint32_t(pixelStart);
    return header;
}

std::optional<Image> Decode(QByteArrayView bytes, QSize limit)
{
    const Header header = Judge(bytes, limit);
    if (header.verdict != Verdict::Usable) {
        return std::nullopt;
    }
    Image image;
    image.width = header.size.width();
    image.height = header.size.height();
    const std::int64_t stride = Stride(image.width);
    const std::size_t rowBytes = std::size_t(image.width) * 3;
    image.bgr.resize(rowBytes * std::size_t(image.height));
    for (int row = 0; row < image.height; ++row) {
        // Bottom-up files are flipped here: with a height of 3, row 0 comes from file row 2.
        const int fileRow = header.topDown ? row : image.height - 1 - row;
        const char* from = bytes.data() + header.pixelStart + stride * fileRow;
        // Copies the pixels only; the padding at the end of the file row is skipped.
        std::copy(from, from + rowBytes, image.bgr.begin() + std::ptrdiff_t(rowBytes) * row);
    }
    return image;
}

std::optional<QByteArray> ReadBytes(const QString& path, QSize limit)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    // Checked before readAll, so an oversized file is never loaded into memory.
    const std::int64_t largest =
        kHeadersSize + kExtraHeaderRoom + Stride(limit.width()) * std::int64_t(limit.height());
    if (file.size() > largest) {
        return std::nullopt;
    }
    return file.readAll();
}

QByteArray Encode(const Image& image)
{
    // The copy loop below reads rowBytes for each row, so the array must match the size exactly.
    if (image.width < 1 || image.height < 1 ||
        image.bgr.size() != std::size_t(image.width) * 3 * std::size_t(image.height)) {
        return {};
    }
    const std::int64_t stride = Stride(image.width);
    const std::int64_t imageSize = stride * image.height;
    QByteArray bytes;
    bytes.reserve(qsizetype(kHeadersSize + imageSize));
    bytes.append("BM");
    Put(bytes, std::uint32_t(kHeadersSize + imageSize), 4);
    Put(bytes, 0, 4);
    Put(bytes, kHeadersSize, 4);
    Put(bytes, 40, 4);
    Put(bytes, std::uint32_t(image.width), 4);
    Put(bytes, std::uint32_t(image.height), 4);
    Put(bytes, 1, 2);
    Put(bytes, kBits24, 2);
    Put(bytes, 0, 4);
    Put(bytes, std::uint32_t(imageSize), 4);
    for (int i = 0; i < 4; ++i) {
        Put(bytes, 0, 4); // resolutions and colour counts
    }
    const std::size_t rowBytes = std::size_t(image.width) * 3;
    // Zero to three bytes: one for width 5, none for width 4.
    const QByteArray padding(qsizetype(stride - qsizetype(rowBytes)), '\0');
    for (int row = image.height - 1; row >= 0; --row) {
        const auto* from = image.bgr.data() + rowBytes * std::size_t(row);
        bytes.append(reinterpret_cast<const char*>(from), qsizetype(rowBytes));
        bytes.append(padding);
    }
    return bytes;
}

bool Write(const QString& path, const Image& image)
{
    const QByteArray bytes = Encode(image);
    // An empty result means an unusable image; the existing file is then left untouched.
    return !bytes.isEmpty() && FileReplace::Replace(path, bytes);
}

} // namespace BmpFile
