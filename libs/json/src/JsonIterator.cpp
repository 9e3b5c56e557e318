#include "ZR_JsonClass.h"

#include <jansson.h>

namespace ZR {

Json::Iterator::Iterator(Json* json) noexcept
    : m_json(json), m_current(nullptr), m_first(true), m_object(nullptr)
{
    json_t* value = json != nullptr ? json->json() : nullptr;
    if (json_is_object(value)) {
        m_object = json_incref(value);
        m_current = json_object_iter(value);
    }
}

Json::Iterator::Iterator(const Iterator& other) noexcept
    : m_json(other.m_json), m_current(other.m_current), m_first(other.m_first),
      m_object(json_incref(other.m_object))
{}

Json::Iterator& Json::Iterator::operator=(const Iterator& other) noexcept
{
    json_t* former = m_object;
    m_object = json_incref(other.m_object);
    json_decref(former);
    m_json = other.m_json;
    m_current = other.m_current;
    m_first = other.m_first;
    return *this;
}

Json::Iterator::~Iterator()
{
    json_decref(m_object);
}

bool Json::Iterator::next() noexcept
{
    // A handle that now holds something else would walk members of another table.
    if (m_current == nullptr || m_json == nullptr || m_json->json() != m_object) {
        m_current = nullptr;
        m_first = false;
        return false;
    }
    if (m_first) {
        m_first = false;
    } else {
        m_current = json_object_iter_next(m_object, m_current);
    }
    return m_current != nullptr;
}

const char* Json::Iterator::key() const noexcept
{
    return m_first ? nullptr : json_object_iter_key(m_current);
}

Json Json::Iterator::value() const noexcept
{
    if (m_first || m_current == nullptr) {
        return Json();
    }
    return Json(json_object_iter_value(m_current), nullptr, -1, nullptr);
}

} // namespace ZR
