#pragma once

#include <jansson.h>

namespace zrjson {

// What assigning or adding one kind of scalar does to a value, for the handle's assignment and
// addition. Kind is the type that is changed in place on assignment; Make gives a new value
// (NULL for invalid text or a number that is not finite); AddTo adds to a number of the same
// kind, does nothing to anything else, and reports failure.

struct TextScalar
{
    const char* text;

    json_type Kind() const { return JSON_STRING; }
    void SetInPlace(json_t* value) const { json_string_set(value, text); }
    json_t* Make() const { return json_string(text); }
    bool AddTo(json_t*) const { return true; }
};

struct IntegerScalar
{
    json_int_t number;

    json_type Kind() const { return JSON_INTEGER; }
    void SetInPlace(json_t* value) const { json_integer_set(value, number); }
    json_t* Make() const { return json_integer(number); }
    bool AddTo(json_t* value) const
    {
        if (!json_is_integer(value)) {
            return true;
        }
        json_int_t sum = 0;
        if (__builtin_add_overflow(json_integer_value(value), number, &sum)) {
            return false;
        }
        return json_integer_set(value, sum) == 0;
    }
};

struct RealScalar
{
    double number;

    json_type Kind() const { return JSON_REAL; }
    void SetInPlace(json_t* value) const { json_real_set(value, number); }
    json_t* Make() const { return json_real(number); }
    bool AddTo(json_t* value) const
    {
        return !json_is_real(value) || json_real_set(value, json_real_value(value) + number) == 0;
    }
};

struct TruthScalar
{
    bool truth;

    json_type Kind() const { return truth ? JSON_TRUE : JSON_FALSE; }
    void SetInPlace(json_t*) const {}
    json_t* Make() const { return json_boolean(truth); }
    bool AddTo(json_t*) const { return true; }
};

struct NullScalar
{
    json_type Kind() const { return JSON_NULL; }
    void SetInPlace(json_t*) const {}
    json_t* Make() const { return json_null(); }
    bool AddTo(json_t*) const { return true; }
};

} // namespace zrjson
