/*
 * Turns BmpFile's judgement of a bitmap into the verdicts the scene code acts on, from bytes or
 * from a path, and works out an upload's block count.
 */
#include "scenes/BmpCheck.h"

#include "BmpFile.h"

#include <QFile>

#include <cstdint>

namespace BmpCheck {

Result Judge(const QByteArray& bytes, QSize limit)
{
    const BmpFile::Header header = BmpFile::Judge(bytes, limit);
    switch (header.verdict) {
    case BmpFile::Verdict::Usable:
        return {Verdict::Usable, header.size};
    case BmpFile::Verdict::NotBits24:
        return {Verdict::NotBits24, {}};
    case BmpFile::Verdict::BadSize:
        break;
    }
    return {Verdict::BadSize, {}};
}

Result JudgeFile(const QString& path, QSize limit)
{
    if (!QFile::exists(path)) {
        return {Verdict::Unreadable, {}};
    }
    const std::optional<QByteArray> bytes = BmpFile::ReadBytes(path, limit);
    if (!bytes) {
        // A failed read does not tell its cause, so the file is opened once more: if that works,
        // its contents were refused, otherwise it is unreadable.
        return {QFile(path).open(QIODevice::ReadOnly) ? Verdict::BadSize : Verdict::Unreadable, {}};
    }
    return Judge(*bytes, limit);
}

int UploadBlocks(QSize size, bool transparent)
{
    // The product is taken in 64 bits so that large sizes do not overflow int. Adding perBlock - 1
    // rounds up: 100 x 101 opaque gives (10100 + 199) / 200 = 51.
    const std::int64_t pixels = std::int64_t(size.width()) * size.height();
    const std::int64_t perBlock = transparent ? 400 : 200;
    return static_cast<int>((pixels + perBlock - 1) / perBlock);
}

} // namespace BmpCheck
