#pragma once

#include "ZR_JsonClass.h"

namespace ZR {

// Walks the members of the object a handle holds, in the order they were added. The iterator
// keeps the object alive; it ends early when the handle stops holding that object. Removing the
// current member while iterating is not allowed.
class ZR_JSON_API Json::Iterator
{
public:
    // Before the first member; an empty object, a non-object or no value give an iterator at the
    // end.
    explicit Iterator(Json* json) noexcept;
    Iterator(const Iterator& other) noexcept;
    Iterator& operator=(const Iterator& other) noexcept;
    ~Iterator();

    // Moves to the first member on the first call, then to the next; false at the end.
    bool next() noexcept;
    // The current member's key; NULL before the first next() and at the end.
    const char* key() const noexcept;
    // A handle owning a new reference to the current member's value; an empty handle at the end.
    Json value() const noexcept;

private:
    Json* m_json;
    void* m_current;
    bool m_first;
    ZR_JSON* m_object;
};

} // namespace ZR
