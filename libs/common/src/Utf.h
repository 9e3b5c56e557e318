#pragma once

#include <string>
#include <string_view>

namespace zr {

// Strict conversions: false (and the output left empty) for an unpaired surrogate, a malformed or
// overlong UTF-8 sequence, or a code point beyond U+10FFFF.
bool Utf16ToUtf8(std::u16string_view text, std::string& out);
bool Utf8ToUtf16(std::string_view text, std::u16string& out);

// The bytes as UTF-8, every malformed sequence replaced by U+FFFD: for names that the system
// hands over as bytes (process and file names) and callers want as text.
std::string SanitizedUtf8(std::string_view bytes);

// View of a NUL-terminated UTF-16 text; empty for NULL.
std::u16string_view Utf16View(const char16_t* text);

} // namespace zr
