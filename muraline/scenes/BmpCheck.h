#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

// The checks a stored OSD picture passes before it is placed and uploaded: a file that opens, a
// 24-bit uncompressed bitmap, a size that is positive and within the device's limits, and a file
// long enough for that size. A picture that fails is skipped.
namespace BmpCheck {

enum class Verdict
{
    Usable,
    Unreadable, // no such file, or it does not open: skipped without a message
    NotBits24,  // "BMPBits24Text"
    BadSize,    // "LoadPictureFailText"
};

struct Result
{
    Verdict verdict = Verdict::Unreadable;
    QSize size;
};

// Judges the bytes of a bitmap file as BmpFile::Judge does: "BM", the bit count 24 without
// compression, width and height from 1 to the limits (a negative height is a top-down picture),
// the pixel rows (each padded to four bytes) within the file after the pixel offset at 10.
Result Judge(const QByteArray& bytes, QSize limit);

// Judge on the file's contents; a file larger than any usable bitmap is refused unread.
Result JudgeFile(const QString& path, QSize limit);

// The upload's block count: width x height over 200 for an opaque picture, over 400 for a
// transparent one, rounded up.
int UploadBlocks(QSize size, bool transparent);

} // namespace BmpCheck
