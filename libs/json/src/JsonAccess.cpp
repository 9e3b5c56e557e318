/*
 * Holds the reference counting and write-back rules that the handles share. Assigning to a handle
 * with a parent goes through StoreInParent first and then Hold, so parent and handle each own a
 * reference; without a parent, CopyFields duplicates the other handle.
 */
#include "JsonAccess.h"

#include "KeyText.h"

namespace ZR {

void JsonAccess::Hold(Json& handle, json_t* value, bool owns)
{
    json_t* former = handle.m_value;
    const bool ownedFormer = handle.m_owns;
    handle.m_value = value;
    handle.m_owns = owns && value != nullptr;
    handle.m_addedReferences = 0;
    if (ownedFormer) {
        json_decref(former);
    }
}

Json JsonAccess::Adopt(json_t* value)
{
    Json handle;
    Hold(handle, value, true);
    return handle;
}

bool JsonAccess::StoreInParent(const Json& handle, json_t* value)
{
    if (handle.m_key != nullptr) {
        // jansson takes over the reference passed to it even on failure, so the added one belongs
        // to the parent and a failed store leaves the count as it was. A NULL value makes the
        // store fail.
        return handle.m_parent == nullptr ||
               json_object_set_new(handle.m_parent, handle.m_key, json_incref(value)) == 0;
    }
    if (handle.m_index >= 0) {
        return json_array_set_new(handle.m_parent, static_cast<std::size_t>(handle.m_index),
                                  json_incref(value)) == 0;
    }
    return true;
}

Json JsonAccess::Member(const Json& handle, const char* key)
{
    if (handle.m_value == nullptr) {
        return Json();
    }
    // For a missing key the handle is empty but keeps key and parent, so a later write can create
    // the member.
    return Json(json_object_get(handle.m_value, key), key, -1, handle.m_value);
}

Json& JsonAccess::Record(Json& handle, bool succeeded)
{
    handle.m_error = succeeded ? nullptr : kFailure;
    return handle;
}

void JsonAccess::CopyFields(Json& handle, const Json& other)
{
    // Hold takes over a reference when it owns, so one is added first; a borrowed value stays
    // borrowed in the copy.
    if (other.m_owns) {
        json_incref(other.m_value);
    }
    char* key = zrjson::CopyKey(other.m_key);
    Hold(handle, other.m_value, other.m_owns);
    zrjson::FreeKey(handle.m_key);
    handle.m_key = key;
    json_t* formerParent = handle.m_parent;
    handle.m_parent = json_incref(other.m_parent);
    json_decref(formerParent);
    handle.m_index = other.m_index;
}

bool JsonAccess::AssignHandle(Json& handle, const Json& other)
{
    if (&handle == &other) {
        return true;
    }
    if (handle.m_parent == nullptr) {
        CopyFields(handle, other);
        return true;
    }
    // The parent gets a reference of its own whether or not other owns one, and this handle then
    // stands for what the parent holds, so that later writes through it reach the parent.
    json_t* value = other.m_value;
    // Storing comes first, so a failure leaves the handle's own value unchanged.
    if (!StoreInParent(handle, value)) {
        return false;
    }
    Hold(handle, json_incref(value), true);
    return true;
}

} // namespace ZR
