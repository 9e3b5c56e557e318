#include "BmpFile.h"

#include <QByteArrayView>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

// Feeds arbitrary bytes to the bitmap reader: nothing may crash or read outside the bytes, a
// picture it takes has its pixels for the size it reports, and writing it again and reading that
// back gives the same pixels.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QSize limit(256, 256);
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const BmpFile::Header header = BmpFile::Judge(bytes, limit);
    const std::optional<BmpFile::Image> image = BmpFile::Decode(bytes, limit);
    if (image.has_value() != (header.verdict == BmpFile::Verdict::Usable)) {
        std::abort();
    }
    if (!image) {
        return 0;
    }
    if (QSize(image->width, image->height) != header.size ||
        image->bgr.size() != std::size_t(image->width) * 3 * std::size_t(image->height)) {
        std::abort();
    }
    const std::optional<BmpFile::Image> again = BmpFile::Decode(BmpFile::Encode(*image), limit);
    if (!again || again->bgr != image->bgr) {
        std::abort();
    }
    return 0;
}
