#include "ZR_JSON.h"

#include <jansson.h>

ZR_JSON* ZR_JSON_Object(void)
{
    return json_object();
}

int ZR_JSON_ObjectSet(ZR_JSON* object, const char* key, ZR_JSON* value)
{
    return json_object_set(object, key, value);
}

int ZR_JSON_ObjectSetNew(ZR_JSON* object, const char* key, ZR_JSON* value)
{
    return json_object_set_new(object, key, value);
}

ZR_JSON* ZR_JSON_ObjectGet(const ZR_JSON* object, const char* key)
{
    return json_object_get(object, key);
}

size_t ZR_JSON_ObjectSize(const ZR_JSON* object)
{
    return json_object_size(object);
}

void* ZR_JSON_ObjectIter(ZR_JSON* object)
{
    return json_object_iter(object);
}

void* ZR_JSON_ObjectIterAt(ZR_JSON* object, const char* key)
{
    return json_object_iter_at(object, key);
}

void* ZR_JSON_ObjectIterNext(ZR_JSON* object, void* iterator)
{
    return json_object_iter_next(object, iterator);
}

const char* ZR_JSON_ObjectIterKey(void* iterator)
{
    return json_object_iter_key(iterator);
}

ZR_JSON* ZR_JSON_ObjectIterValue(void* iterator)
{
    return json_object_iter_value(iterator);
}

int ZR_JSON_ObjectIterSet(ZR_JSON* object, void* iterator, ZR_JSON* value)
{
    return json_object_iter_set(object, iterator, value);
}

int ZR_JSON_ObjectIterSetNew(ZR_JSON* object, void* iterator, ZR_JSON* value)
{
    return json_object_iter_set_new(object, iterator, value);
}
