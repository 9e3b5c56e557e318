#pragma once

#include <cstddef>

namespace zrjson {

// The encodings of the string classes. Locale is the encoding of the current locale (LC_CTYPE),
// the system code page of this platform.
enum class Encoding
{
    Utf8,
    Utf16,
    Locale
};

// Text in a block of the library's heap (released with ZR_JSON_Free), terminated by a zero unit;
// count is in units of its encoding. units is NULL when there is no text.
struct ConvertedText
{
    void* units;
    std::size_t count;
};

// Converts zero-terminated text; invalid input or a character that the target cannot hold gives
// no text. Text in or out of the locale's encoding passes through UTF-16, so that only Unicode
// characters pass whatever the locale's encoder accepts.
ConvertedText ConvertText(Encoding from, Encoding to, const void* text);

// A copy of count units and their terminator in a block of the library's heap; NULL for NULL.
void* CopyUnits(const void* units, std::size_t count, std::size_t unitSize);

// The two above for the fields of a string class: its text and its size.
template <class Unit>
void ConvertInto(Encoding from, Encoding to, const void* text, Unit*& units, std::size_t& count)
{
    const ConvertedText converted = ConvertText(from, to, text);
    units = static_cast<Unit*>(converted.units);
    count = converted.count;
}

template <class Unit>
void CopyInto(const Unit* source, std::size_t sourceCount, Unit*& units, std::size_t& count)
{
    units = static_cast<Unit*>(CopyUnits(source, sourceCount, sizeof(Unit)));
    count = units != nullptr ? sourceCount : 0;
}

} // namespace zrjson
