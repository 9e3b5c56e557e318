#pragma once

#include "ZR_JSON.h"
#include "ZR_Utf8String.h"

#include <stdio.h>

namespace ZR {

typedef long long int64;

/*
 * A handle to a JSON value. A handle either holds a value of its own or stands for a member (key)
 * or element (index) of a parent object or array: assigning to such a handle writes the new value
 * into the parent. Handles count references through the value's own reference count.
 *
 * Nothing is thrown: a write that fails (a member of something that is not an object, an element
 * beyond the array, invalid UTF-8 text, a number that is not finite) leaves the parent as it was
 * and is reported by lastError() of the handle written through.
 */
class ZR_JSON_API Json
{
public:
    enum Type : int
    {
        NoType = -1,
        ObjectType = 0,
        ArrayType = 1,
        StringType = 2,
        IntegerType = 3,
        RealType = 4,
        TrueType = 5,
        FalseType = 6,
        NullType = 7
    };

    class Value;
    class Iterator;
    class AutoPtr;

    Json() noexcept;
    // A new owned value: empty object, empty array, empty string, integer 0, real 0.0, true, false
    // or null; any other number gives no value.
    explicit Json(Type type) noexcept;
    // A new owned value that follows the argument's own type; the Type is not used. Text must be
    // valid UTF-8 and reals finite, else there is no value.
    Json(Type type, const char* text) noexcept;
    Json(Type type, int number) noexcept;
    Json(Type type, int64 number) noexcept;
    Json(Type type, float number) noexcept;
    Json(Type type, double number) noexcept;
    Json(Type type, bool truth) noexcept;
    // Parses JSON text as ZR_JSON_LoadString does; no value for NULL or invalid text.
    explicit Json(const char* jsonText) noexcept;
    // A handle for the member key (or, without key, element index) of parent, taking a reference
    // to value. The key is copied.
    Json(ZR_JSON* value, const char* key, int index, ZR_JSON* parent) noexcept;
    // The same without taking a reference: the handle does not own the value.
    Json(const ZR_JSON* value, const char* key, int index, ZR_JSON* parent) noexcept;
    Json(const Json& other) noexcept;
    ~Json();

    // The value loaded from the file as ZR_JSON_LoadFileName does; no value on failure.
    static Json load(const char* path) noexcept;

    ZR_JSON* json() const noexcept;
    bool exists() const noexcept;
    // true when the value is an object with a member of that key.
    bool exists(const char* key) const noexcept;
    // Members of an object or elements of an array; 0 for anything else.
    size_t size() const noexcept;
    Type type() const noexcept;
    bool isObject() const noexcept;
    bool isArray() const noexcept;
    bool isString() const noexcept;
    Value value() noexcept;

    // A handle for the member key. A handle without value first becomes an empty object (which is
    // written into its own parent when it stands for a member or element). Of anything but an
    // object the member has no value, and writing it fails.
    Json operator[](const char* key) noexcept;
    // The same without creating an object: a handle without value gives an empty handle.
    Json operator[](const char* key) const noexcept;
    // A handle for element index of an array. An index at or past the end, or a value that is not
    // an array, gives a handle without value that fails when written; a negative index gives an
    // empty handle.
    Json operator[](int index) noexcept;
    Json operator[](int index) const noexcept;

    // Adds a reference that the caller owns (to hand the value on) and returns the count after it;
    // -1 for no value and for the static values.
    long long addref() noexcept;
    // Drops a reference: first one added by addref, then the handle's own. The handle forgets the
    // value when that was the last reference or the value is static.
    void release() noexcept;

    // The value's text (indent 4, sorted keys); an empty text for no value.
    Utf8String dump() const noexcept;
    bool dump(FILE* stream) const noexcept;
    bool dump(const char* path) const noexcept;

    // Assigning a scalar changes a value of the same kind in place; otherwise the handle takes a
    // new value and writes it into its parent. void* assigns null.
    Json& operator=(const Json& other) noexcept;
    Json& operator=(const Value& value) noexcept;
    Json& operator=(const char* text) noexcept;
    Json& operator=(int number) noexcept;
    Json& operator=(int64 number) noexcept;
    Json& operator=(float number) noexcept;
    Json& operator=(double number) noexcept;
    Json& operator=(bool truth) noexcept;
    Json& operator=(void* null) noexcept;

    // Appends to an array; adds a number to an integer (integer arguments) or a real (real
    // arguments); does nothing to anything else.
    Json& operator+=(const Json& other) noexcept;
    Json& operator+=(const char* text) noexcept;
    Json& operator+=(int number) noexcept;
    Json& operator+=(int64 number) noexcept;
    Json& operator+=(float number) noexcept;
    Json& operator+=(double number) noexcept;
    Json& operator+=(bool truth) noexcept;
    Json& operator+=(void* null) noexcept;

    // "Object or array operation failure" when the latest write through this handle failed (an
    // assignment, an addition, or the object that operator[] makes for a handle without value);
    // NULL after an assignment or addition that succeeded.
    const char* lastError() const noexcept;

private:
    friend struct JsonAccess;

    ZR_JSON* m_value;
    ZR_JSON* m_parent;
    char* m_key;
    int m_index;
    bool m_owns;
    int m_addedReferences;
    const char* m_error;
};

} // namespace ZR

// The nested classes, so that this header gives the whole class interface.
#include "ZR_JsonAutoPtr.h"
#include "ZR_JsonIterator.h"
#include "ZR_JsonValue.h"
