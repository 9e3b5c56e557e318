/*
 * Converts between UTF-8 and UTF-16 by way of single code points. AppendUtf8 encodes one code
 * point, DecodeUtf8 reads one and moves the caller's position, and the public functions loop over
 * them. The strict conversions stop at the first bad sequence and empty their output, while
 * SanitizedUtf8 carries on from the position that DecodeUtf8 left.
 */
#include "Utf.h"

#include <cstdint>

namespace zr {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsSurrogate(char32_t c)
{
    return c >= 0xD800 && c <= 0xDFFF;
}

// Expects a code point up to U+10FFFF that is not a surrogate; the callers ensure this, as nothing
// is checked here. U+20AC takes the three-byte branch and becomes E2 82 AC.
void AppendUtf8(char32_t c, std::string& out)
{
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// Decodes one UTF-8 sequence at text[pos]; advances pos past it. Returns false for a malformed
// sequence, advancing pos by one byte so that a lenient caller can resume.
bool DecodeUtf8(std::string_view text, size_t& pos, char32_t& c)
{
    const auto lead = static_cast<uint8_t>(text[pos]);
    size_t extra = 0;
    // Smallest code point that needs the sequence's length: C0 80 decodes to 0, below 0x80, and is
    // refused as overlong.
    char32_t minimum = 0;
    if (lead < 0x80) {
        c = lead;
        ++pos;
        return true;
    }
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        minimum = 0x80;
        c = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        minimum = 0x800;
        c = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        minimum = 0x10000;
        c = lead & 0x07;
    } else {
        ++pos;
        return false;
    }
    // The last continuation byte lies at pos + extra, so this test must come before the loop that
    // reads them.
    if (pos + extra >= text.size()) {
        ++pos;
        return false;
    }
    for (size_t i = 1; i <= extra; ++i) {
        const auto next = static_cast<uint8_t>(text[pos + i]);
        if ((next & 0xC0) != 0x80) {
            ++pos;
            return false;
        }
        c = (c << 6) | (next & 0x3F);
    }
    if (c < minimum || c > 0x10FFFF || IsSurrogate(c)) {
        ++pos;
        return false;
    }
    pos += extra + 1;
    return true;
}

} // namespace

bool Utf16ToUtf8(std::u16string_view text, std::string& out)
{
    out.clear();
    // Three bytes per unit are enough: a surrogate pair takes four bytes for its two units.
    out.reserve(text.size() * 3);
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600; the extra step of i skips the
            // low half.
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (IsSurrogate(c)) {
            out.clear();
            return false;
        }
        AppendUtf8(c, out);
    }
    return true;
}

bool Utf8ToUtf16(std::string_view text, std::u16string& out)
{
    out.clear();
    out.reserve(text.size());
    size_t pos = 0;
    while (pos < text.size()) {
        char32_t c = 0;
        if (!DecodeUtf8(text, pos, c)) {
            out.clear();
            return false;
        }
        if (c >= 0x10000) {
            // U+1F600 less 0x10000 is F600; its upper part 3D and its low ten bits 200 give D83D
            // DE00.
            out.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(c));
        }
    }
    return true;
}

std::string SanitizedUtf8(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size());
    size_t pos = 0;
    while (pos < bytes.size()) {
        char32_t c = 0;
        // A failed decode skips one byte, so E2 82 41 gives two replacements and then the letter
        // A.
        AppendUtf8(DecodeUtf8(bytes, pos, c) ? c : kReplacement, out);
    }
    return out;
}

std::u16string_view Utf16View(const char16_t* text)
{
    return text != nullptr ? std::u16string_view(text) : std::u16string_view();
}

} // namespace zr
