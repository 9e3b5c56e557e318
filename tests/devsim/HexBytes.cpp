/*
 * Converts hexadecimal text to bytes by a scan of two characters at a time, and bytes to text
 * through Qt's toHex.
 */
#include "HexBytes.h"

QByteArray HexBytes(const QString& text)
{
    QByteArray bytes;
    const QByteArray latin = text.toLatin1();
    qsizetype i = 0;
    while (i < latin.size()) {
        if (latin.at(i) == ' ') {
            ++i;
            continue;
        }
        bool ok = false;
        const int value = latin.mid(i, 2).toInt(&ok, 16);
        // A lone last digit also ends the parse: "E9 0" gives just E9.
        if (i + 1 >= latin.size() || !ok) {
            break;
        }
        bytes.append(static_cast<char>(value));
        i += 2;
    }
    return bytes;
}

QString HexText(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toHex(' ').toUpper());
}
