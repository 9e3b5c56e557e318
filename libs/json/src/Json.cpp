/*
 * Implements the handle through which C++ code builds, navigates and dumps jansson values. A
 * handle either owns a reference to its value or borrows it, and it may also remember the parent
 * and the key or index it was reached by. Looking up a member or element gives a new handle with
 * that place, which JsonAccess later uses to carry a write back into the parent. A place that
 * holds nothing yet therefore still gives a usable handle.
 */
#include "DumpLoadFlags.h"
#include "FileDump.h"
#include "FileLoader.h"
#include "JsonAccess.h"
#include "JsonScalars.h"
#include "KeyText.h"
#include "ReferenceCount.h"

namespace ZR {

namespace {

json_t* NewOfType(Json::Type type)
{
    switch (type) {
    case Json::ObjectType:
        return json_object();
    case Json::ArrayType:
        return json_array();
    case Json::StringType:
        return json_string("");
    case Json::IntegerType:
        return json_integer(0);
    case Json::RealType:
        return json_real(0.0);
    case Json::TrueType:
        // The constants true, false and null are shared and jansson does not count their
        // references, so they can be owned like the newly made values.
        return json_true();
    case Json::FalseType:
        return json_false();
    case Json::NullType:
        return json_null();
    case Json::NoType:
        break;
    }
    return nullptr;
}

} // namespace

Json::Json() noexcept
    : m_value(nullptr), m_parent(nullptr), m_key(nullptr), m_index(-1), m_owns(false),
      m_addedReferences(0), m_error(nullptr)
{}

Json::Json(Type type) noexcept : Json()
{
    JsonAccess::Hold(*this, NewOfType(type), true);
}

// The type argument is not read here or in the overloads below; the second argument decides which
// scalar is made.
Json::Json(Type, const char* text) noexcept : Json()
{
    JsonAccess::Hold(*this, zrjson::TextScalar{text}.Make(), true);
}

Json::Json(Type, int number) noexcept : Json()
{
    JsonAccess::Hold(*this, zrjson::IntegerScalar{number}.Make(), true);
}

Json::Json(Type, int64 number) noexcept : Json()
{
    JsonAccess::Hold(*this, zrjson::IntegerScalar{number}.Make(), true);
}

Json::Json(Type, float number) noexcept : Json()
{
    JsonAccess::Hold(*this, zrjson::RealScalar{number}.Make(), true);
}

Json::Json(Type, double number) noexcept : Json()
{
    JsonAccess::Hold(*this, zrjson::RealScalar{number}.Make(), true);
}

Json::Json(Type, bool truth) noexcept : Json()
{
    JsonAccess::Hold(*this, zrjson::TruthScalar{truth}.Make(), true);
}

Json::Json(const char* jsonText) noexcept : Json()
{
    JsonAccess::Hold(*this, ZR_JSON_LoadString(jsonText), true);
}

Json::Json(ZR_JSON* value, const char* key, int index, ZR_JSON* parent) noexcept
    : Json(static_cast<const ZR_JSON*>(value), key, index, parent)
{
    // The delegated constructor only borrows the value, so the handle takes its own reference here
    // and the destructor gives it back.
    json_incref(value);
    m_owns = value != nullptr;
}

// The handle keeps its parent alive: a member handle may outlive the document it came from.
Json::Json(const ZR_JSON* value, const char* key, int index, ZR_JSON* parent) noexcept
    : m_value(const_cast<ZR_JSON*>(value)), m_parent(json_incref(parent)),
      m_key(zrjson::CopyKey(key)), m_index(index < 0 ? -1 : index), m_owns(false),
      m_addedReferences(0), m_error(nullptr)
{}

Json::Json(const Json& other) noexcept : Json()
{
    JsonAccess::CopyFields(*this, other);
}

Json::~Json()
{
    // Only the handle's own reference is dropped; those added by addref() are given back by
    // release().
    if (m_owns) {
        json_decref(m_value);
    }
    json_decref(m_parent);
    zrjson::FreeKey(m_key);
}

Json Json::load(const char* path) noexcept
{
    return JsonAccess::Adopt(zrjson::LoadFile(path, nullptr));
}

ZR_JSON* Json::json() const noexcept
{
    return m_value;
}

bool Json::exists() const noexcept
{
    return m_value != nullptr;
}

bool Json::exists(const char* key) const noexcept
{
    // A member whose value is JSON null counts as existing, since jansson returns a pointer to its
    // null constant. A missing key or a value that is not an object gives false.
    return json_object_get(m_value, key) != nullptr;
}

size_t Json::size() const noexcept
{
    if (json_is_object(m_value)) {
        return json_object_size(m_value);
    }
    // jansson returns 0 for anything but an array, so scalars and empty handles have size 0.
    return json_array_size(m_value);
}

Json::Type Json::type() const noexcept
{
    // The cast needs the enumerators of Type to keep the same numbers as jansson's json_type.
    return m_value != nullptr ? static_cast<Type>(json_typeof(m_value)) : NoType;
}

bool Json::isObject() const noexcept
{
    return json_is_object(m_value);
}

bool Json::isArray() const noexcept
{
    return json_is_array(m_value);
}

bool Json::isString() const noexcept
{
    return json_is_string(m_value);
}

Json::Value Json::value() noexcept
{
    return Value(this);
}

Json Json::operator[](const char* key) noexcept
{
    // On an empty object, h["a"]["b"] first gives an empty handle for "a"; the second lookup then
    // stores a new object under "a" and returns an empty handle for "b". So even a lookup without
    // a write can change the document, which the const overload does not do.
    if (m_value == nullptr) {
        // A member of a missing member: the new object must reach the parent, or what is written
        // into it would be lost with this handle.
        JsonAccess::Hold(*this, json_object(), true);
        // This fails, for instance, when the handle stands for an index past the end of an array,
        // as jansson replaces only existing elements. The new object is then released.
        if (!JsonAccess::StoreInParent(*this, m_value)) {
            JsonAccess::Hold(*this, nullptr, false);
            JsonAccess::Record(*this, false);
            return Json();
        }
    }
    return JsonAccess::Member(*this, key);
}

Json Json::operator[](const char* key) const noexcept
{
    return JsonAccess::Member(*this, key);
}

Json Json::operator[](int index) noexcept
{
    return static_cast<const Json&>(*this)[index];
}

Json Json::operator[](int index) const noexcept
{
    // A negative index gives a handle with no parent, while one past the end gives an empty handle
    // that still knows its parent and index.
    if (index < 0) {
        return Json();
    }
    return Json(json_array_get(m_value, static_cast<std::size_t>(index)), nullptr, index, m_value);
}

long long Json::addref() noexcept
{
    if (zrjson::ReferenceCount(m_value) < 0) {
        return -1;
    }
    json_incref(m_value);
    ++m_addedReferences;
    return zrjson::ReferenceCount(m_value);
}

void Json::release() noexcept
{
    if (m_value == nullptr) {
        return;
    }
    // Read before json_decref, which may free the value. After one addref() on a value with a
    // single owned reference the count is 2: the first release() keeps the value, the second finds
    // 1, frees it and clears the pointer.
    const long long count = zrjson::ReferenceCount(m_value);
    // The destructor must not drop again a reference that is dropped here.
    if (m_addedReferences > 0) {
        --m_addedReferences;
    } else {
        m_owns = false;
    }
    json_decref(m_value);
    if (count <= 1) {
        m_value = nullptr;
        m_owns = false;
        m_addedReferences = 0;
    }
}

Utf8String Json::dump() const noexcept
{
    if (m_value == nullptr) {
        // An empty handle dumps as empty text; the buffer comes from ZR_JSON_Alloc to match the
        // ZR_JSON_Free passed with it.
        auto* empty = static_cast<char*>(ZR_JSON_Alloc(1));
        if (empty != nullptr) {
            empty[0] = '\0';
        }
        return Utf8String(empty, ZR_JSON_Free);
    }
    return Utf8String(ZR_JSON_DumpString(m_value), ZR_JSON_Free);
}

bool Json::dump(FILE* stream) const noexcept
{
    return zrjson::DumpToStream(m_value, stream) == 0;
}

bool Json::dump(const char* path) const noexcept
{
    return zrjson::DumpToPath(m_value, path) == 0;
}

const char* Json::lastError() const noexcept
{
    return m_error;
}

} // namespace ZR
