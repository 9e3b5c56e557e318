#pragma once

#include "ZR_JSON.h"

#include <stddef.h>

namespace ZR {

/*
 * Owned UTF-8 text. UTF-16 text is char16_t here, since Linux's wchar_t holds 32 bits. The narrow
 * system text of the constructor from const char* is in the encoding of the current locale
 * (LC_CTYPE). A conversion that fails leaves no text: c_str() is NULL and size() 0.
 */
class ZR_JSON_API Utf8String
{
public:
    // UTF-8 copy of text in the locale's encoding.
    explicit Utf8String(const char* systemText) noexcept;
    // UTF-8 copy of UTF-16 text.
    explicit Utf8String(const char16_t* utf16Text) noexcept;
    // Adopts a terminated buffer and the function that releases it (NULL: ZR_JSON_Free).
    Utf8String(char* text, void (*release)(void*)) noexcept;
    Utf8String(const Utf8String& other) noexcept;
    Utf8String& operator=(const Utf8String& other) noexcept;
    ~Utf8String();

    const char* c_str() const noexcept;
    // Bytes without the terminator.
    size_t size() const noexcept;

private:
    char* m_text;
    size_t m_size;
    void (*m_release)(void*);
};

} // namespace ZR
