#include "scenes/BmpCheck.h"

#include <QFile>

#include <cstdint>

namespace {

constexpr qsizetype kInfoHeaderEnd = 54;
constexpr int kBitsPerPixel = 24;

std::uint32_t Unsigned(const QByteArray& bytes, qsizetype at, int width)
{
    std::uint32_t value = 0;
    for (int i = width - 1; i >= 0; --i) {
        value = (value << 8) | static_cast<std::uint8_t>(bytes[at + i]);
    }
    return value;
}

std::int32_t Signed32(const QByteArray& bytes, qsizetype at)
{
    return static_cast<std::int32_t>(Unsigned(bytes, at, 4));
}

} // namespace

namespace BmpCheck {

Result Judge(const QByteArray& bytes, QSize limit)
{
    if (bytes.size() < kInfoHeaderEnd) {
        return {Verdict::BadSize, {}};
    }
    if (Unsigned(bytes, 28, 2) != kBitsPerPixel || Unsigned(bytes, 30, 2) != 0) {
        return {Verdict::NotBits24, {}};
    }
    const std::int32_t width = Signed32(bytes, 18);
    const std::int32_t height = Signed32(bytes, 22);
    if (width < 1 || height < 1 || width > limit.width() || height > limit.height()) {
        return {Verdict::BadSize, {}};
    }
    const std::int64_t stride = (std::int64_t(width) * 3 + 3) / 4 * 4;
    const std::int64_t pixelStart = Unsigned(bytes, 10, 4);
    if (pixelStart < kInfoHeaderEnd || pixelStart + stride * height > bytes.size()) {
        return {Verdict::BadSize, {}};
    }
    return {Verdict::Usable, QSize(width, height)};
}

Result JudgeFile(const QString& path, QSize limit)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {Verdict::Unreadable, {}};
    }
    const std::int64_t largest =
        kInfoHeaderEnd + 1024 +
        std::int64_t(limit.width() * 3 + 3) / 4 * 4 * std::int64_t(limit.height());
    if (file.size() > largest) {
        return {Verdict::BadSize, {}};
    }
    return Judge(file.readAll(), limit);
}

int UploadBlocks(QSize size, bool transparent)
{
    const std::int64_t pixels = std::int64_t(size.width()) * size.height();
    const std::int64_t perBlock = transparent ? 400 : 200;
    return static_cast<int>((pixels + perBlock - 1) / perBlock);
}

} // namespace BmpCheck
