#pragma once

#include <jansson.h>

namespace zrjson {

// The count of a value as the interface reports it: -1 for NULL and for the static true, false
// and null, whose count jansson pins at the largest size_t.
inline long long ReferenceCount(const json_t* value)
{
    if (value == nullptr) {
        return -1;
    }
    const std::size_t count = __atomic_load_n(&value->refcount, __ATOMIC_RELAXED);
    return count == static_cast<std::size_t>(-1) ? -1 : static_cast<long long>(count);
}

} // namespace zrjson
