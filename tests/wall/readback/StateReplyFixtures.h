#pragma once

#include "HexBytes.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// State replies (EA 05) of the processor families, written byte by byte from their byte maps.
// Each ends with a sum byte (not checked by the console) and CR LF; bytes 3 and 4 give the
// whole frame's length, as the reception needs it.
namespace StateReplyFixtures {

// n zero bytes, for the fields a fixture leaves empty.
inline QString Zeros(int n)
{
    return QStringLiteral("00 ").repeated(n);
}

inline QByteArray Frame(const QStringList& parts)
{
    return HexBytes(parts.join(QLatin1Char(' ')));
}

// 729 (model 20): 1 row x 2 columns of 1920 and 1280 x 1080, user mode 3, two windows.
inline QByteArray Reply729()
{
    return Frame({
        // Header: EA, unit, 05, length 273, -, R 1, C 2, mode 3, output 1920 x 1080, N 2, input
        // types: entry 6 code 4, entry 7 code 9.
        "EA 01 05 01 11 00 01 02 30 07 80 04 38 00 02 94",
        // Column widths 1920, 1280; row height 1080.
        "07 80 05 00 04 38",
        // Window 5 on input 3: 3D 2, frozen, transparency 5, feather 3 off, matting 4 to 6 on.
        "21 02 05 10 85 83 04 06 FF",
        // Part 1 the whole window; part 3 at (256, 128) 512 x 256 with its part flag (the width's
        // high nibble F is not part of the width).
        "00 00 00 00 0A 00 03 00",
        Zeros(8),
        "01 00 10 80 F2 00 01 00",
        Zeros(40),
        // On the wall at (100, 50), 2560 x 768.
        "00 64 00 32 0A 00 03 00",
        // Window 1 on input 1: feather 2 on, matting off.
        "01 00 01 00 00 02 00 80 00",
        "00 10 00 20 03 00 02 00",
        Zeros(56),
        "07 80 00 00 05 00 04 38",
        // Tail: effect 4, time 16, black 1, mode effect 1, mode time 32, colour of output 1.
        "00 03 10 01 00 20 10 20 30 40 50 60",
        // Hot backup 1 to 6, monitor 2, schedule on, frame rate 50, -, colour spaces 1 and 2.
        "F1 02 03 04 05 06 02 01 32 00 01 02",
        Zeros(6),
        // Signal sizes of inputs 1 to 8.
        "07 80 04 38 05 00 02 D0 04 00 03 00 03 20 02 58",
        "10 00 08 70 02 D0 02 40 0F 00 08 70 05 A0 03 84",
        // Brightness R, G, B of inputs 1 to 8.
        "80 80 80 10 20 30 00 00 00 FF FE FF 40 40 40 01 02 03 7F 7F 7F 00 01 00",
        "00 0D 0A",
    });
}

// 7Y7 (model 33): 1 x 1 of 1920 x 1080, mode 2, one window on input 2.
inline QByteArray Reply7Y7()
{
    return Frame({
        "EA 01 05 00 8F 00 01 01 20 07 80 04 38 00 01 04 09",
        "07 80 04 38",
        // Window 3 on input 2; bytes 4 to 8 are not read.
        "01 01 03 00 FF FF FF FF FF",
        Zeros(8),
        "00 10 10 20 02 00 01 00",
        Zeros(32),
        "00 00 00 00 07 80 04 38",
        // Effect 6, time 34, colour, hot backup, monitor 1, schedule off, frame rate 60.
        "00 05 22 00 01 30 11 12 13 14 15 16 01 02 03 04 05 06 01 00 3C",
        Zeros(9),
        "07 80 04 38 05 00 02 D0 04 00 03 00 03 20 02 58 10 00 08 70 02 D0 02 40",
        "00 0D 0A",
    });
}

// 3100 (model 23): 1 x 1, mode 2 (the whole byte), one window on input 1 covering the wall.
inline QByteArray Reply3100()
{
    return Frame({
        "EA 01 05 00 D6 00 01 01 02 07 80 04 38 00 01 00",
        "07 80 04 38",
        "11 00 02 00 0A 05 00 03 00",
        "00 00 00 00 07 80 04 38",
        Zeros(88),
        "00 00 00 00 07 80 04 38",
        "00 01 10 00 00 00 80 80 80 80 80 80 01 01 01 01 01 01 00 00 3C",
        Zeros(9),
        // Inputs 1 to 12: 256 k x 128 k.
        "01 00 00 80 02 00 01 00 03 00 01 80 04 00 02 00 05 00 02 80 06 00 03 00",
        "07 00 03 80 08 00 04 00 09 00 04 80 0A 00 05 00 0B 00 05 80 0C 00 06 00",
        "00 0D 0A",
    });
}

// 3150 (model 27): 1 x 1, mode 5, one window 4 on input 24 with its own part.
inline QByteArray Reply3150()
{
    return Frame({
        "EA 01 05 01 66 00 01 01 05 07 80 04 38 00 01 00",
        "07 80 04 38",
        "01 17 04 00 00 00 00 00 00",
        Zeros(184),
        "00 01 00 02 00 03 00 04",
        "00 0A 00 0B 00 0C 00 0D",
        // The hot-backup bytes (03) are not read: every input's setting becomes 0.
        "00 00 00 00 00 00 00 00 00 00 00 00 03 03 03 03 03 03 00 00 3C",
        Zeros(9),
        Zeros(92),
        "07 80 04 38",
        "00 0D 0A",
    });
}

// 727N (model 9): 2 x 2 cells of different sizes, mode 4, one window on input 10, pictures.
inline QByteArray Reply727()
{
    return Frame({
        "EA 01 05 00 A5 02 02 40",
        "07 80 04 38 05 00 04 38 07 80 02 D0 05 00 02 D0",
        // Window 2: 3D 2, source 53 (input 10), frozen with its part flag.
        "20 53 02 11",
        Zeros(24),
        "00 08 00 04 01 00 00 80",
        Zeros(16),
        "00 00 00 00 02 00 01 00",
        // Effect 5, time 32, black 0, -, colour, hot-backup nibbles 1 0 2 4 6 5.
        "00 04 20 00 FF 01 02 03 04 05 06 01 00 02 04 06 05",
        // Input types, output 1920 x 1080, schedule on, -, sizes of inputs 1 to 6.
        "04 19 2A 30 41 55 07 80 04 38 01 00",
        "07 80 04 38",
        Zeros(16),
        "02 D0 02 40",
        // Two picture records; the second (OSD 3) ends the block.
        "02 00 01 00 40 00 20 00 10 00 08 05 01 02 00 00 40 00 20 00 00 00 00 00 00",
        "00 0D 0A",
    });
}

// 713 (model 4): layout choice 1, output 1920 x 1080, schedule on, mode 3, one window.
inline QByteArray Reply713()
{
    return Frame({
        "EA 01 05 00 A5 01 04 03",
        "07 80 04 38 07 80 04 38 F7 80 04 38 01 00 00 00",
        // Window 1 on source code 01, 3D 1, its part flag; part 9 with its crop-defined flag.
        "10 01 01 01",
        Zeros(64),
        "00 01 00 01 10 10 00 10",
        "00 00 00 00 00 20 00 20",
        // Effect 2, time 16, colour, hot-backup nibbles 1 1 0.
        "00 01 10 00 00 0A 0B 0C 0D 0E 0F 01 01 00 00 00 00",
        "07 80 04 38",
        Zeros(24),
        "05 00 02 D0 04 00 03 00",
        "00",
        "00 0D 0A",
    });
}

// 705 (model 12): layout choice 1, two windows, numbers 2 and 3.
inline QByteArray Reply705()
{
    return Frame({
        "EA 02 05 00 CF 01 00 02",
        "07 80 04 38 05 00 04 38 07 80 04 38 00 00 00 00",
        "01 00 02 00",
        Zeros(64),
        "00 00 00 00 01 00 01 00",
        "21 22 23 24 25 26 00 00",
        "01 00 03 00",
        Zeros(64),
        "01 00 00 00 01 00 01 00",
        "31 32 33 34 35 36 00 00",
        // Effect 3, time 17, black 1, eight audio values.
        "00 02 11 01 01 02 03 04 05 06 07 08",
        "00 0D 0A",
    });
}

// 707 (model 28): layout choice 2, schedule on, one window 1 (frozen).
inline QByteArray Reply707()
{
    return Frame({
        "EA 01 05 00 72 02 00 01",
        "07 80 04 38 00 00 00 00 07 80 04 38 01 00 00 00",
        "00 00 01 10",
        Zeros(56),
        "00 00 00 00 07 80 04 38",
        "41 42 43 44 45 46 47 51 52 53 54 55 56 57 00",
        // Multi-machine sync on, effect 1, time 5, black 0.
        "01 00 05 00",
        "00 0D 0A",
    });
}

// 402 (model 1): mode 2, cell and output 1920 x 1080, schedule on, one window of program 3.
inline QByteArray Reply402()
{
    return Frame({
        "EA 01 05 00 63 00 02 07 80 04 38 07 80 04 38 01",
        // 3D 2 and program 3, source 31 (play type 1), window 1; part 1 marked as defined.
        "23 31 01 00",
        "00 00 00 00 17 80 04 38",
        Zeros(40),
        "00 00 00 00 07 80 04 38",
        // Effect 3, time 32, black 0, -, colour, hot backup, the last window's input size.
        "02 20 00 00 01 01 01 02 02 02 01 02 03 04 05 06 05 00 02 D0",
        "00 0D 0A",
    });
}

// 301 (model 10): resolution index 3, modes 1 and 3 saved, mode 2, one window on code 02.
inline QByteArray Reply301()
{
    return Frame({
        "EA 01 05 00 43 03 05 20",
        "01 02 00 10",
        // Part 2 at (4, 4) 64 x 32 marked as defined; its width's second byte (40) is also the
        // switch effect byte.
        Zeros(8),
        "00 04 00 04 10 40 00 20",
        Zeros(16),
        "00 00 00 00 04 00 03 00",
        "00 00",
        "09 08 07 06 05 04",
        "04 00 03 00",
        "00 0D 0A",
    });
}

} // namespace StateReplyFixtures
