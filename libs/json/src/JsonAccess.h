#pragma once

#include "ZR_JsonClass.h"

#include <jansson.h>

namespace ZR {

// The handle operations shared by the class's source files.
struct JsonAccess
{
    // The text of every failed write.
    static constexpr const char* kFailure = "Object or array operation failure";

    // Makes the handle hold value (owning the caller's reference when owns), dropping what it
    // owned before.
    static void Hold(Json& handle, json_t* value, bool owns);

    // A handle that owns the caller's reference to value.
    static Json Adopt(json_t* value);

    // Stores value, with a reference of the parent's own, as the member or element the handle
    // stands for. A handle with a key but no parent, or with neither key nor index, stores nothing
    // and succeeds.
    static bool StoreInParent(const Json& handle, json_t* value);

    // The member handle for key of what the handle holds; an empty handle when it holds nothing.
    static Json Member(const Json& handle, const char* key);

    // Sets the handle's error after a write and returns the handle.
    static Json& Record(Json& handle, bool succeeded);

    // Makes the handle a copy of other, with a reference of its own when other owns its value.
    static void CopyFields(Json& handle, const Json& other);

    // A handle with a parent writes other's value into it and then holds that value; a plain
    // handle becomes a copy of other.
    static bool AssignHandle(Json& handle, const Json& other);
};

} // namespace ZR
