#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <chrono>
#include <functional>

class DdcBus;
struct DdcDisplay;

// How a write of a display's EDID memory ended.
struct EdidDisplayWriteResult
{
    enum class Outcome
    {
        Written,        // every piece written, and the read-back equals the image
        PieceFailed,    // a piece was refused; the pieces before it stay written
        ReadBackFailed, // every piece written, but the memory could not be read back
        Mismatch,       // the memory reads back other bytes (a write-protected display)
    };

    Outcome outcome = Outcome::Written;
    int error = 0;  // the bus's errno value for PieceFailed and ReadBackFailed
    int offset = 0; // the failed piece's offset, or the first byte that differs
    int piecesWritten = 0;
};

namespace EdidDisplayWrite {

inline constexpr int kPieceBytes = 8;
inline constexpr int kPieces = 32;
inline constexpr std::chrono::milliseconds kPieceGap{50};

// The 256-byte image a display is given: the composed base block, then bytes 128 to 255 as the
// display's memory last read held them, so that its extension block survives the write; 0xFF,
// the erased state, where nothing was read.
QByteArray DisplayImage(QByteArrayView block, QByteArrayView lastRead);

// Writes the 256-byte image into the display's EDID memory in 32 pieces of the offset and 8
// bytes, each after a pause of 50 ms, stopping at the first piece the bus refuses; then reads the
// memory back and compares it with the image. pause blocks for the time it is given.
EdidDisplayWriteResult Write(DdcBus& bus, const DdcDisplay& display, QByteArrayView image,
                             const std::function<void(std::chrono::milliseconds)>& pause);

} // namespace EdidDisplayWrite
