/*
 * Keeps text in the locale's encoding, converted from UTF-8 on construction or copied from another
 * object; the destructor returns the buffer through ZR_JSON_Free.
 */
#include "TextConversion.h"
#include "ZR_AnsiString.h"

#include <utility>

namespace ZR {

AnsiString::AnsiString(const Utf8String& text) noexcept : AnsiString(text.c_str())
{}

AnsiString::AnsiString(const char* utf8Text) noexcept
{
    zrjson::ConvertInto(zrjson::Encoding::Utf8, zrjson::Encoding::Locale, utf8Text, m_text, m_size);
}

AnsiString::AnsiString(const AnsiString& other) noexcept
{
    zrjson::CopyInto(other.m_text, other.m_size, m_text, m_size);
}

AnsiString& AnsiString::operator=(const AnsiString& other) noexcept
{
    // The swap leaves the former text in copy, whose destructor releases it; self-assignment works
    // as well.
    AnsiString copy(other);
    std::swap(m_text, copy.m_text);
    std::swap(m_size, copy.m_size);
    return *this;
}

AnsiString::~AnsiString()
{
    ZR_JSON_Free(m_text);
}

const char* AnsiString::c_str() const noexcept
{
    return m_text;
}

size_t AnsiString::size() const noexcept
{
    return m_size;
}

} // namespace ZR
