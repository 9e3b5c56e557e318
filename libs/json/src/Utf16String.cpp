#include "TextConversion.h"
#include "ZR_Utf16String.h"

#include <utility>

namespace ZR {

Utf16String::Utf16String(const Utf8String& text) noexcept : Utf16String(text.c_str())
{}

Utf16String::Utf16String(const char* utf8Text) noexcept
{
    zrjson::ConvertInto(zrjson::Encoding::Utf8, zrjson::Encoding::Utf16, utf8Text, m_text, m_size);
}

Utf16String::Utf16String(const Utf16String& other) noexcept
{
    zrjson::CopyInto(other.m_text, other.m_size, m_text, m_size);
}

Utf16String& Utf16String::operator=(const Utf16String& other) noexcept
{
    Utf16String copy(other);
    std::swap(m_text, copy.m_text);
    std::swap(m_size, copy.m_size);
    return *this;
}

Utf16String::~Utf16String()
{
    ZR_JSON_Free(m_text);
}

const char16_t* Utf16String::c_str() const noexcept
{
    return m_text;
}

size_t Utf16String::size() const noexcept
{
    return m_size;
}

} // namespace ZR
