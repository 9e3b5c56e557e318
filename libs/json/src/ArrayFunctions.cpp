/*
 * Passes the C interface's array calls straight to jansson with no checks of its own, so jansson's
 * results and reference rules apply unchanged.
 */
#include "ZR_JSON.h"

#include <jansson.h>

ZR_JSON* ZR_JSON_Array(void)
{
    return json_array();
}

int ZR_JSON_ArraySet(ZR_JSON* array, size_t index, ZR_JSON* value)
{
    return json_array_set(array, index, value);
}

int ZR_JSON_ArraySetNew(ZR_JSON* array, size_t index, ZR_JSON* value)
{
    // Takes over the caller's reference to value even when it fails, so the caller must not
    // release it afterwards.
    return json_array_set_new(array, index, value);
}

ZR_JSON* ZR_JSON_ArrayGet(const ZR_JSON* array, size_t index)
{
    return json_array_get(array, index);
}

size_t ZR_JSON_ArraySize(const ZR_JSON* array)
{
    return json_array_size(array);
}

int ZR_JSON_ArrayAppend(ZR_JSON* array, ZR_JSON* value)
{
    return json_array_append(array, value);
}

int ZR_JSON_ArrayAppendNew(ZR_JSON* array, ZR_JSON* value)
{
    return json_array_append_new(array, value);
}

int ZR_JSON_ArrayRemove(ZR_JSON* array, size_t index)
{
    return json_array_remove(array, index);
}

int ZR_JSON_ArrayClear(ZR_JSON* array)
{
    return json_array_clear(array);
}
