#include "ReferenceCount.h"
#include "ZR_JSON.h"

#include <jansson.h>

namespace {

int HasType(const json_t* value, json_type type)
{
    return value != nullptr && json_typeof(value) == type ? 1 : 0;
}

} // namespace

long long ZR_JSON_RefCount(const ZR_JSON* value)
{
    return zrjson::ReferenceCount(value);
}

int ZR_JSON_Typeof(const ZR_JSON* value)
{
    return value != nullptr ? static_cast<int>(json_typeof(value)) : -1;
}

int ZR_JSON_IsObject(const ZR_JSON* value)
{
    return HasType(value, JSON_OBJECT);
}

int ZR_JSON_IsArray(const ZR_JSON* value)
{
    return HasType(value, JSON_ARRAY);
}

int ZR_JSON_IsString(const ZR_JSON* value)
{
    return HasType(value, JSON_STRING);
}

int ZR_JSON_IsInteger(const ZR_JSON* value)
{
    return HasType(value, JSON_INTEGER);
}

int ZR_JSON_IsReal(const ZR_JSON* value)
{
    return HasType(value, JSON_REAL);
}

int ZR_JSON_IsTrue(const ZR_JSON* value)
{
    return HasType(value, JSON_TRUE);
}

int ZR_JSON_IsFalse(const ZR_JSON* value)
{
    return HasType(value, JSON_FALSE);
}

int ZR_JSON_IsNull(const ZR_JSON* value)
{
    return HasType(value, JSON_NULL);
}

int ZR_JSON_TrueValue(void)
{
    return 1;
}

int ZR_JSON_FalseValue(void)
{
    return 0;
}

int ZR_JSON_NullValue(void) __attribute__((alias("ZR_JSON_FalseValue")));

int ZR_JSON_BooleanValue(const ZR_JSON* value)
{
    if (ZR_JSON_IsTrue(value) != 0) {
        return 1;
    }
    return ZR_JSON_IsFalse(value) != 0 ? 0 : -1;
}
