#pragma once

#include "ZR_JsonClass.h"

namespace ZR {

// Owns one reference to a value that another library returned to the caller and releases it at
// the end of its life. Copies share the value, each with a reference of its own.
class ZR_JSON_API Json::AutoPtr
{
public:
    // Adopts the caller's reference; NULL is allowed.
    explicit AutoPtr(ZR_JSON* value) noexcept;
    AutoPtr(const AutoPtr& other) noexcept;
    AutoPtr& operator=(const AutoPtr& other) noexcept;
    ~AutoPtr();

    ZR_JSON* get() const noexcept;
    operator ZR_JSON*() const noexcept;
    explicit operator bool() const noexcept;

private:
    ZR_JSON* m_value;
};

} // namespace ZR
