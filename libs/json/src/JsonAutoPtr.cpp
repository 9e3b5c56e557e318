#include "ZR_JsonClass.h"

#include <jansson.h>

namespace ZR {

Json::AutoPtr::AutoPtr(ZR_JSON* value) noexcept : m_value(value)
{}

Json::AutoPtr::AutoPtr(const AutoPtr& other) noexcept : m_value(json_incref(other.m_value))
{}

Json::AutoPtr& Json::AutoPtr::operator=(const AutoPtr& other) noexcept
{
    json_t* former = m_value;
    m_value = json_incref(other.m_value);
    json_decref(former);
    return *this;
}

Json::AutoPtr::~AutoPtr()
{
    json_decref(m_value);
}

ZR_JSON* Json::AutoPtr::get() const noexcept
{
    return m_value;
}

Json::AutoPtr::operator ZR_JSON*() const noexcept
{
    return m_value;
}

Json::AutoPtr::operator bool() const noexcept
{
    return m_value != nullptr;
}

} // namespace ZR
