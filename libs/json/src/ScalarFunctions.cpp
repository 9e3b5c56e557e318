#include "ZR_JSON.h"

#include <jansson.h>

ZR_JSON* ZR_JSON_IncRef(ZR_JSON* value)
{
    return json_incref(value);
}

void ZR_JSON_DecRef(ZR_JSON* value)
{
    json_decref(value);
}

ZR_JSON* ZR_JSON_String(const char* text)
{
    return json_string(text);
}

int ZR_JSON_StringSet(ZR_JSON* string, const char* text)
{
    return json_string_set(string, text);
}

const char* ZR_JSON_StringValue(const ZR_JSON* string)
{
    return json_string_value(string);
}

ZR_JSON* ZR_JSON_Integer(int number)
{
    return json_integer(number);
}

ZR_JSON* ZR_JSON_Integer64(long long number)
{
    return json_integer(number);
}

int ZR_JSON_IntegerSet(ZR_JSON* integer, int number)
{
    return json_integer_set(integer, number);
}

int ZR_JSON_Integer64Set(ZR_JSON* integer, long long number)
{
    return json_integer_set(integer, number);
}

int ZR_JSON_IntegerValue(const ZR_JSON* integer)
{
    return static_cast<int>(json_integer_value(integer));
}

long long ZR_JSON_Integer64Value(const ZR_JSON* integer)
{
    return json_integer_value(integer);
}

ZR_JSON* ZR_JSON_Real(double number)
{
    return json_real(number);
}

int ZR_JSON_RealSet(ZR_JSON* real, double number)
{
    return json_real_set(real, number);
}

double ZR_JSON_RealValue(const ZR_JSON* real)
{
    return json_real_value(real);
}

ZR_JSON* ZR_JSON_True(void)
{
    return json_true();
}

ZR_JSON* ZR_JSON_False(void)
{
    return json_false();
}

ZR_JSON* ZR_JSON_Null(void)
{
    return json_null();
}

ZR_JSON* ZR_JSON_Boolean(int value)
{
    return json_boolean(value);
}
