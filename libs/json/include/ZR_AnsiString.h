#pragma once

#include "ZR_Utf8String.h"

namespace ZR {

// Owned text in the encoding of the current locale (LC_CTYPE), made from UTF-8 text. Text that
// the locale's encoding cannot hold, or invalid UTF-8, leaves no text.
class ZR_JSON_API AnsiString
{
public:
    explicit AnsiString(const Utf8String& text) noexcept;
    explicit AnsiString(const char* utf8Text) noexcept;
    AnsiString(const AnsiString& other) noexcept;
    AnsiString& operator=(const AnsiString& other) noexcept;
    ~AnsiString();

    const char* c_str() const noexcept;
    // Bytes without the terminator.
    size_t size() const noexcept;

private:
    char* m_text;
    size_t m_size;
};

} // namespace ZR
