#pragma once

#include "ZR_JsonClass.h"

namespace ZR {

// A typed view of the value a handle holds; it reads the handle's value at every use and must not
// outlive the handle.
class ZR_JSON_API Json::Value
{
public:
    explicit Value(Json* json) noexcept;
    // Views the handle and replaces a string's text by a copy of text (valid UTF-8, not NULL).
    Value(Json* json, const char* text) noexcept;
    // Views the handle and sets an integer to the number.
    Value(Json* json, int number) noexcept;
    Value(Json* json, int64 number) noexcept;
    // Views the handle and sets a real to the number when it is finite.
    Value(Json* json, double number) noexcept;
    // Views the handle; the argument is not used.
    Value(Json* json, bool truth) noexcept;
    Value(Json* json, void* null) noexcept;

    Type type() const noexcept;

    // The text of a string; NULL for anything else.
    operator const char*() const noexcept;
    // An integer's low 32 bits, or a real cut toward zero (held to the range of int); 0 for
    // anything else.
    operator int() const noexcept;
    // An integer, or a real cut toward zero (held to the range of int64); 0 for anything else.
    operator int64() const noexcept;
    // An integer or a real; 0 for anything else.
    operator float() const noexcept;
    operator double() const noexcept;
    // true for the value true and for an integer other than 0; false for anything else.
    operator bool() const noexcept;
    // Always NULL.
    operator void*() const noexcept;

private:
    Json* m_json;
};

} // namespace ZR
