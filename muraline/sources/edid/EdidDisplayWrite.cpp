/*
 * Builds the 256-byte EDID image for a display and writes it over the DDC bus. DisplayImage joins
 * a new base block to the extension bytes last read; Write sends an image in pieces and then reads
 * the memory back, so success means that the display returned the same bytes.
 */
#include "sources/edid/EdidDisplayWrite.h"

#include "DdcBus.h"

#include <algorithm>
#include <cerrno>

namespace EdidDisplayWrite {

QByteArray DisplayImage(QByteArrayView block, QByteArrayView lastRead)
{
    constexpr qsizetype kBaseBytes = DdcBus::kEdidBytes / 2;
    QByteArray image = block.first(std::min(block.size(), kBaseBytes)).toByteArray();
    image.append(kBaseBytes - image.size(), '\xFF');
    if (lastRead.size() > kBaseBytes) {
        image.append(
            lastRead.sliced(kBaseBytes)
                .first(std::min(lastRead.size(), qsizetype{DdcBus::kEdidBytes}) - kBaseBytes));
    }
    // With 200 bytes last read, 72 follow the base block and 56 are filled here.
    image.append(DdcBus::kEdidBytes - image.size(), '\xFF');
    return image;
}

EdidDisplayWriteResult Write(DdcBus& bus, const DdcDisplay& display, QByteArrayView image,
                             const std::function<void(std::chrono::milliseconds)>& pause)
{
    using Outcome = EdidDisplayWriteResult::Outcome;
    EdidDisplayWriteResult result;
    // sliced() below needs the full image, so any other size ends before the bus is touched.
    if (image.size() != DdcBus::kEdidBytes) {
        return {Outcome::PieceFailed, EINVAL, 0, 0};
    }
    for (int piece = 0; piece < kPieces; ++piece) {
        const int offset = piece * kPieceBytes;
        QByteArray bytes;
        // The last offset, 31 * 8 = 248, still fits the single address byte.
        bytes.append(static_cast<char>(offset));
        bytes.append(image.sliced(offset, kPieceBytes));
        pause(kPieceGap);
        if (const int error = bus.WritePiece(display, bytes)) {
            return {Outcome::PieceFailed, error, offset, piece};
        }
        result.piecesWritten = piece + 1;
    }
    QByteArray readBack;
    if (const int error = bus.ReadEdid(display, readBack)) {
        return {Outcome::ReadBackFailed, error, 0, result.piecesWritten};
    }
    for (int at = 0; at < DdcBus::kEdidBytes; ++at) {
        // A short read-back counts as a mismatch at its first absent byte.
        if (at >= readBack.size() || readBack[at] != image[at]) {
            return {Outcome::Mismatch, 0, at, result.piecesWritten};
        }
    }
    return result;
}

} // namespace EdidDisplayWrite
