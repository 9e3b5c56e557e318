#pragma once

#include <QByteArray>
#include <QString>

// Bytes from hexadecimal text, blanks allowed between pairs: "E9 01 01 00 00 EB 0D 0A". Parsing
// stops at the first character that is neither a digit pair nor a blank.
QByteArray HexBytes(const QString& text);

// The bytes as upper-case pairs separated by blanks, for readable test failures.
QString HexText(const QByteArray& bytes);
