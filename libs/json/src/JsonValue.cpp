#include "ZR_JsonClass.h"

#include <jansson.h>

#include <cmath>
#include <limits>

namespace ZR {

namespace {

json_t* Viewed(const Json* json)
{
    return json != nullptr ? json->json() : nullptr;
}

// A real cut toward zero, held to the integer type's range where it lies outside.
template <class Integer>
Integer CutTowardZero(double number)
{
    const double limit = std::ldexp(1.0, std::numeric_limits<Integer>::digits);
    if (number >= limit) {
        return std::numeric_limits<Integer>::max();
    }
    if (number <= -limit - 1.0) {
        return std::numeric_limits<Integer>::min();
    }
    return static_cast<Integer>(number);
}

template <class Integer>
Integer AsInteger(const json_t* value)
{
    if (json_is_integer(value)) {
        return static_cast<Integer>(json_integer_value(value));
    }
    return json_is_real(value) ? CutTowardZero<Integer>(json_real_value(value)) : 0;
}

} // namespace

Json::Value::Value(Json* json) noexcept : m_json(json)
{}

Json::Value::Value(Json* json, const char* text) noexcept : m_json(json)
{
    json_string_set(Viewed(json), text);
}

Json::Value::Value(Json* json, int number) noexcept : m_json(json)
{
    json_integer_set(Viewed(json), number);
}

Json::Value::Value(Json* json, int64 number) noexcept : m_json(json)
{
    json_integer_set(Viewed(json), number);
}

Json::Value::Value(Json* json, double number) noexcept : m_json(json)
{
    json_real_set(Viewed(json), number);
}

Json::Value::Value(Json* json, bool) noexcept : m_json(json)
{}

Json::Value::Value(Json* json, void*) noexcept : m_json(json)
{}

Json::Type Json::Value::type() const noexcept
{
    return m_json != nullptr ? m_json->type() : NoType;
}

Json::Value::operator const char*() const noexcept
{
    return json_string_value(Viewed(m_json));
}

Json::Value::operator int() const noexcept
{
    return AsInteger<int>(Viewed(m_json));
}

Json::Value::operator int64() const noexcept
{
    return AsInteger<int64>(Viewed(m_json));
}

Json::Value::operator float() const noexcept
{
    const double number = json_number_value(Viewed(m_json));
    if (std::fabs(number) > std::numeric_limits<float>::max()) {
        return std::copysign(std::numeric_limits<float>::infinity(), static_cast<float>(number));
    }
    return static_cast<float>(number);
}

Json::Value::operator double() const noexcept
{
    return json_number_value(Viewed(m_json));
}

Json::Value::operator bool() const noexcept
{
    const json_t* value = Viewed(m_json);
    if (json_is_integer(value)) {
        return json_integer_value(value) != 0;
    }
    return json_is_true(value);
}

Json::Value::operator void*() const noexcept
{
    return nullptr;
}

} // namespace ZR
