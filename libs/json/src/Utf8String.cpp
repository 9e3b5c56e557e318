#include "TextConversion.h"
#include "ZR_Utf8String.h"

#include <cstring>
#include <utility>

namespace ZR {

Utf8String::Utf8String(const char* systemText) noexcept : m_release(nullptr)
{
    zrjson::ConvertInto(zrjson::Encoding::Locale, zrjson::Encoding::Utf8, systemText, m_text,
                        m_size);
}

Utf8String::Utf8String(const char16_t* utf16Text) noexcept : m_release(nullptr)
{
    zrjson::ConvertInto(zrjson::Encoding::Utf16, zrjson::Encoding::Utf8, utf16Text, m_text, m_size);
}

Utf8String::Utf8String(char* text, void (*release)(void*)) noexcept
    : m_text(text), m_size(text != nullptr ? std::strlen(text) : 0), m_release(release)
{}

Utf8String::Utf8String(const Utf8String& other) noexcept : m_release(nullptr)
{
    zrjson::CopyInto(other.m_text, other.m_size, m_text, m_size);
}

Utf8String& Utf8String::operator=(const Utf8String& other) noexcept
{
    Utf8String copy(other);
    std::swap(m_text, copy.m_text);
    std::swap(m_size, copy.m_size);
    std::swap(m_release, copy.m_release);
    return *this;
}

Utf8String::~Utf8String()
{
    if (m_text != nullptr) {
        (m_release != nullptr ? m_release : ZR_JSON_Free)(m_text);
    }
}

const char* Utf8String::c_str() const noexcept
{
    return m_text;
}

size_t Utf8String::size() const noexcept
{
    return m_size;
}

} // namespace ZR
