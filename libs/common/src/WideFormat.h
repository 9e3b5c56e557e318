#pragma once

#include <cstdarg>
#include <string>

namespace zr {

// Formats a UTF-16 printf format into UTF-8 text with the conversions of a Windows wide printf:
// %s and %c take UTF-16, %S, %hs and %hc take narrow text, %n stores nothing. False when the
// format or a UTF-16 argument text is not valid UTF-16.
bool FormatWide(const char16_t* format, va_list* args, std::string& out);

// Number of UTF-16 units that the UTF-8 text takes.
size_t Utf16Units(const std::string& utf8);

} // namespace zr
