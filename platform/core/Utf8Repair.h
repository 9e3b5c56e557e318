#pragma once

#include <QByteArrayView>
#include <QString>

// Reading UTF-8 text that may be damaged (a file cut in the middle of a character, a byte lost or
// changed), the way Unicode recommends: each maximal part of a sequence that cannot be completed,
// and each byte that starts none, is one damaged sequence; the bytes after it are read afresh.
namespace Utf8Repair {

struct Census
{
    qsizetype multiByte = 0; // valid sequences of two to four bytes
    qsizetype damaged = 0;
};

// What bytes hold of both kinds; ASCII counts as neither.
Census Count(QByteArrayView bytes);

// bytes as text, each damaged sequence read as one U+FFFD; the rest reads as valid UTF-8 does.
QString Decode(QByteArrayView bytes);

} // namespace Utf8Repair
