/*
 * Walks a byte view from front to back, one sequence at a time, and either tallies what it meets
 * or turns it into UTF-16 text. Both walks rest on SequenceAt, which judges the bytes at one
 * offset and says how far to advance, so tally and text agree on where a damaged stretch begins
 * and ends. Nothing is kept between calls.
 */
#include "Utf8Repair.h"

#include <QChar>

namespace Utf8Repair {
namespace {

struct Sequence
{
    // At least 1 even when invalid, so the loops that add it to their offset move on and end.
    qsizetype length = 1;
    char32_t codePoint = 0;
    bool valid = false;
};

// The sequence at bytes[at]. The second byte's range depends on the lead byte, which is what
// keeps out overlong forms, surrogates and code points beyond U+10FFFF.
Sequence SequenceAt(QByteArrayView bytes, qsizetype at)
{
    const auto lead = static_cast<unsigned char>(bytes[at]);
    if (lead < 0x80) {
        return {1, lead, true};
    }
    int continuations = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    char32_t codePoint = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        continuations = 1;
        codePoint = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        continuations = 2;
        codePoint = lead & 0x0Fu;
        low = lead == 0xE0 ? 0xA0 : low;
        high = lead == 0xED ? 0x9F : high;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        continuations = 3;
        codePoint = lead & 0x07u;
        low = lead == 0xF0 ? 0x90 : low;
        high = lead == 0xF4 ? 0x8F : high;
    } else {
        return {};
    }
    Sequence sequence{1, 0, false};
    for (int k = 0; k < continuations; ++k) {
        if (at + sequence.length >= bytes.size()) {
            // The input ends inside the character: E2 82 as the last two bytes gives length 2,
            // hence one damaged sequence, not two.
            return sequence;
        }
        const auto next = static_cast<unsigned char>(bytes[at + sequence.length]);
        if (next < low || next > high) {
            // The byte that does not fit is left out of the length and read afresh: E2 41 is one
            // damaged byte followed by the letter A.
            return sequence;
        }
        codePoint = codePoint << 6 | (next & 0x3Fu);
        ++sequence.length;
        // Only the second byte has a narrowed range.
        low = 0x80;
        high = 0xBF;
    }
    return {sequence.length, codePoint, true};
}

} // namespace

Census Count(QByteArrayView bytes)
{
    Census census;
    for (qsizetype at = 0; at < bytes.size();) {
        const Sequence sequence = SequenceAt(bytes, at);
        if (!sequence.valid) {
            ++census.damaged;
        } else if (sequence.length > 1) {
            ++census.multiByte;
        }
        at += sequence.length;
    }
    return census;
}

QString Decode(QByteArrayView bytes)
{
    QString text;
    // Enough for the whole text: a sequence never gives more UTF-16 units than it has bytes.
    text.reserve(bytes.size());
    for (qsizetype at = 0; at < bytes.size();) {
        const Sequence sequence = SequenceAt(bytes, at);
        if (!sequence.valid) {
            text += QChar::ReplacementCharacter;
        } else if (QChar::requiresSurrogates(sequence.codePoint)) {
            text += QChar(QChar::highSurrogate(sequence.codePoint));
            text += QChar(QChar::lowSurrogate(sequence.codePoint));
        } else {
            text += QChar(static_cast<char16_t>(sequence.codePoint));
        }
        at += sequence.length;
    }
    return text;
}

} // namespace Utf8Repair
