#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>

// Frames travel between the console's parts as text: two hexadecimal digits per byte, most
// significant first, no separators (FrameWriter composes them). These functions read and write
// that text.

// value as exactly 2 * byteCount upper-case digits, zero-padded; a value that needs more digits
// keeps its lowest ones. byteCount is 1 to 4 (clamped to that range).
QString IntToHex(unsigned value, int byteCount);

// The bytes of a frame text. At each position a blank where a pair would begin is skipped;
// otherwise two characters form a byte. A pair with a character that is not a hexadecimal digit
// (either case) ends the conversion, and so does a lone last character.
QByteArray HexTextToBytes(QStringView text);

// The bytes of a frame text converted whole, as a frame must go on the link: blanks between pairs
// are skipped as above, but a character that is not a hexadecimal digit, a blank inside a pair or
// a lone last digit gives no bytes at all.
std::optional<QByteArray> FrameTextToBytes(QStringView text);

// The frame text of bytes: two upper-case digits per byte, no separators.
QString BytesToFrameText(QByteArrayView bytes);
