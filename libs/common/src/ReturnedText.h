#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zr {

// Texts and NULL-terminated text arrays in library memory (ZR_Alloc), for the caller to release
// with ZR_Free / ZR_Freev. NULL when out of memory, or for a text that cannot be converted.
char* NewText(std::string_view text);
char16_t* NewText(std::u16string_view text);

// The UTF-16 form converts from UTF-8.
char16_t* NewUtf16Text(std::string_view utf8);

// Arrays of the texts, narrow as they are or as UTF-16 (malformed UTF-8 shown as U+FFFD): one
// implementation for both forms of every list-returning export.
template <class Char>
Char** NewTextArray(const std::vector<std::string>& utf8Texts);

} // namespace zr
