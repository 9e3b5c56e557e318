#include "link/protocol/HexText.h"

#include <algorithm>

namespace {

int HexDigitValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9') {
        return u - u'0';
    }
    if (u >= u'A' && u <= u'F') {
        return u - u'A' + 10;
    }
    if (u >= u'a' && u <= u'f') {
        return u - u'a' + 10;
    }
    return -1;
}

} // namespace

QString IntToHex(unsigned value, int byteCount)
{
    const int bytes = std::clamp(byteCount, 1, 4);
    const int digits = 2 * bytes;
    if (bytes < 4) {
        value &= (1u << (8 * bytes)) - 1u;
    }
    return QStringLiteral("%1").arg(value, digits, 16, QLatin1Char('0')).toUpper();
}

namespace {

// Converts pair by pair, skipping a blank where a pair would begin; stops at a pair with a
// character that is not a hexadecimal digit, or at a lone last character. Returns whether the
// whole text was converted.
bool ConvertPairs(QStringView text, QByteArray& bytes)
{
    bytes.reserve(text.size() / 2);
    qsizetype i = 0;
    while (i < text.size()) {
        if (text[i] == QLatin1Char(' ')) {
            ++i;
            continue;
        }
        if (i + 1 >= text.size()) {
            return false;
        }
        const int high = HexDigitValue(text[i]);
        const int low = HexDigitValue(text[i + 1]);
        if (high < 0 || low < 0) {
            return false;
        }
        bytes.append(static_cast<char>(high * 16 + low));
        i += 2;
    }
    return true;
}

} // namespace

QByteArray HexTextToBytes(QStringView text)
{
    QByteArray bytes;
    ConvertPairs(text, bytes);
    return bytes;
}

std::optional<QByteArray> FrameTextToBytes(QStringView text)
{
    QByteArray bytes;
    if (!ConvertPairs(text, bytes)) {
        return std::nullopt;
    }
    return bytes;
}

QString BytesToFrameText(QByteArrayView bytes)
{
    return QString::fromLatin1(bytes.toByteArray().toHex().toUpper());
}
