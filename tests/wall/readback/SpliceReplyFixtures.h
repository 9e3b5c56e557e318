#pragma once

#include "HexBytes.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <span>

// State replies of the video-wall and separation kinds, byte by byte from the reply's byte map.
// Each fixture gives the data from byte 5 on; StateReply puts the header (EA, unit 01, command
// 05, the total length) before it and the byte sum and CR LF after it.

// Video-wall kind: 1 row x 2 columns (1920 and 1280 wide, 1080 high), user mode 3, two windows
// (layers 3 then 1), the settings, two cells' colours, then every optional field.
inline constexpr const char* kSpliceData =
    "01 02 30 07 80 04 38 00 02 00" // 5 rows 1, columns 2, mode 3, 1920 x 1080, N 2, 14
    " 07 80 05 00 04 38"            // column widths 1920, 1280; row height 1080
    // Window: 3D 2, source 00 07, window 1, layer 3, frozen and part, crop (10)16 + 20 + 640 x
    // 360 (the high nibble of the x field is not part of it), wall (100, 50) 960 x 540.
    " 20 00 07 00 00 00 03 11 10 10 00 20 02 80 01 68 00 00 64 00 00 32 00 03 C0 00 02 1C"
    // Window: source 01 2C (300), window 5, layer 1, crop the whole window, wall (1920, 0)
    // 1280 x 1080.
    " 00 01 2C 00 04 00 01 00 00 00 00 00 05 00 04 38 00 07 80 00 00 00 00 05 00 00 04 38"
    " 53 04 30 00 02"                      // COM 5 and 3, effect 5, time 48, control mode, colour 2
    " 80 81 82 40 41 42 10 20 30 7F 7E 7D" // cell colours
    " 01 00 05 06 03 01 00 01";            // options on, off; sync 5, 6; three saved flags

// Separation 101/102: two groups (1 x 2 of 1920 and 1280 by 1080; 2 x 1 of 1280 by 720 and 480),
// four ports, two windows, the settings and four cells' colours.
inline constexpr const char* kSeparationData =
    "02"                                            // 5 G
    " 01 02 0A 0B 20 07 80 04 38 07 80 05 00 04 38" // group 1, user mode 2
    " 02 01 00 01 20 05 00 02 D0 05 00 02 D0 01 E0" // group 2
    " 00 01 03 02"                                  // ports 1, 2, 4, 3
    " 00 02"                                        // N
    // Group 2, source root 1 position 4, window 3, layer 5, frozen, no crop, wall 1280 x 720.
    " 01 00 03 00 02 00 05 10 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 05 00 00 02 D0"
    // 3D 3, group 1, source root 2 position 1, window 1, layer 2, part, crop (100, 50) 512 x 256,
    // wall (2000, 0) 1200 x 1080.
    " 30 01 00 00 00 00 02 01 00 64 00 32 02 00 01 00 00 07 D0 00 00 00 00 04 B0 00 04 38"
    " 71 01 10 05 01" // COM 7 and 1, effect 2, time 16, loop-out, 1
    " 01 02 03 04 05 06 11 12 13 14 15 16 21 22 23 24 25 26 31 32 33 34 35 36";

// Separation 106: one group of 1 x 2 (1920 and 960 by 1080) at 50 Hz with its timing, two ports,
// two windows of the same layer, the settings, two cells, the optional fields with the third
// output-sync value.
inline constexpr const char* kSeparation106Data =
    "01"                             // 5 G
    " 01 02 01 02 32 FF 01 40 FF FF" // rows, columns, closing 1 and 2, 50 Hz, -, LCD 1, mode 4, -,
                                     // -
    " 00 58 00 2C 00 94 07 80"       // h front porch 88, sync 44, back porch 148, width 1920
    " 00 04 00 05 00 24 04 38"       // v front porch 4, sync 5, back porch 36, height 1080
    " 01 00 00 02 44 8C"             // polarities 1, 0; pixel clock 148620 kHz
    " 07 80 03 C0 04 38"             // column widths 1920, 960; row height 1080
    " 05 04"                         // ports 6, 5
    " 00 02"                         // N
    // Tree source (number 0) of card 2, sub 3; window 2, layer 4, wall 1920 x 1080.
    " 00 02 03 00 01 00 04 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 07 80 00 04 38"
    // Source group 9 (card 1, sub 0), window 3, layer 4, wall (1920, 0) 960 x 1080.
    " 00 21 10 00 02 00 04 00 00 00 00 00 00 00 00 00 00 07 80 00 00 00 00 03 C0 00 04 38"
    " 00 00 24 01 00" // COM 0 and 0, effect 1, time 36, loop-out, colour 0
    " 64 64 64 80 80 80 65 66 67 81 82 83"
    " 07 08 02 00 01 FF 02 01 09"; // sync 7, 8; two saved flags; third sync 9

// The frame of a state reply with the given data from byte 5 on.
inline QByteArray StateReply(const QString& data)
{
    QByteArray frame = HexBytes(QStringLiteral("EA 01 05 00 00 ") + data);
    const auto length = static_cast<unsigned>(frame.size() + 3);
    frame[3] = static_cast<char>(length >> 8);
    frame[4] = static_cast<char>(length & 0xFF);
    unsigned sum = 0;
    for (const char byte : frame) {
        sum += static_cast<unsigned char>(byte);
    }
    frame.append(static_cast<char>(sum & 0xFF)).append("\r\n");
    return frame;
}

inline std::span<const std::uint8_t> Bytes(const QByteArray& frame)
{
    return {reinterpret_cast<const std::uint8_t*>(frame.constData()),
            static_cast<std::size_t>(frame.size())};
}
