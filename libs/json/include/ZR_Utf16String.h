#pragma once

#include "ZR_Utf8String.h"

namespace ZR {

// Owned UTF-16 text made from UTF-8 text. A conversion that fails leaves no text.
class ZR_JSON_API Utf16String
{
public:
    explicit Utf16String(const Utf8String& text) noexcept;
    explicit Utf16String(const char* utf8Text) noexcept;
    Utf16String(const Utf16String& other) noexcept;
    Utf16String& operator=(const Utf16String& other) noexcept;
    ~Utf16String();

    const char16_t* c_str() const noexcept;
    // UTF-16 units without the terminator.
    size_t size() const noexcept;

private:
    char16_t* m_text;
    size_t m_size;
};

} // namespace ZR
