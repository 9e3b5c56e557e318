#pragma once

#include <QString>

// The long frame as text: "EA", the unit byte, the command, the total length L as two bytes
// (big-endian), the data, the checksum of everything before it and "0d0a". unit and cmd are
// two-digit texts, data is frame text of D bytes, L = D + 8. Data that would make L exceed
// kMaxLongFrame gives an empty text, which sends nothing; so does an argument that is not frame
// text converted whole.
QString BuildLongFrame(const QString& unit, const QString& cmd, const QString& data);

// The largest frame a datagram and the console's receive buffer hold.
inline constexpr int kMaxLongFrame = 65507;
