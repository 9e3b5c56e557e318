#include "JsonAccess.h"
#include "JsonScalars.h"

namespace ZR {

namespace {

using zrjson::IntegerScalar;
using zrjson::NullScalar;
using zrjson::RealScalar;
using zrjson::TextScalar;
using zrjson::TruthScalar;

// A value of the scalar's kind changes in place, which its parent sees; anything else is replaced
// by a new value that is then written into the parent.
template <class Scalar>
bool AssignScalar(Json& handle, const Scalar& scalar)
{
    json_t* held = handle.json();
    if (held != nullptr && json_typeof(held) == scalar.Kind()) {
        scalar.SetInPlace(held);
        return true;
    }
    JsonAccess::Hold(handle, scalar.Make(), true);
    return JsonAccess::StoreInParent(handle, handle.json());
}

template <class Scalar>
bool AddScalar(Json& handle, const Scalar& scalar)
{
    json_t* held = handle.json();
    if (json_is_array(held)) {
        return json_array_append_new(held, scalar.Make()) == 0;
    }
    return held == nullptr || scalar.AddTo(held);
}

} // namespace

Json& Json::operator=(const Json& other) noexcept
{
    return JsonAccess::Record(*this, JsonAccess::AssignHandle(*this, other));
}

Json& Json::operator=(const Value&) noexcept
{
    return JsonAccess::Record(*this, true);
}

Json& Json::operator=(const char* text) noexcept
{
    return JsonAccess::Record(*this, AssignScalar(*this, TextScalar{text}));
}

Json& Json::operator=(int number) noexcept
{
    return JsonAccess::Record(*this, AssignScalar(*this, IntegerScalar{number}));
}

Json& Json::operator=(int64 number) noexcept
{
    return JsonAccess::Record(*this, AssignScalar(*this, IntegerScalar{number}));
}

Json& Json::operator=(float number) noexcept
{
    return JsonAccess::Record(*this, AssignScalar(*this, RealScalar{number}));
}

Json& Json::operator=(double number) noexcept
{
    return JsonAccess::Record(*this, AssignScalar(*this, RealScalar{number}));
}

Json& Json::operator=(bool truth) noexcept
{
    return JsonAccess::Record(*this, AssignScalar(*this, TruthScalar{truth}));
}

Json& Json::operator=(void*) noexcept
{
    return JsonAccess::Record(*this, AssignScalar(*this, NullScalar{}));
}

Json& Json::operator+=(const Json& other) noexcept
{
    json_t* held = json();
    const bool appended = !json_is_array(held) || json_array_append(held, other.json()) == 0;
    return JsonAccess::Record(*this, appended);
}

Json& Json::operator+=(const char* text) noexcept
{
    return JsonAccess::Record(*this, AddScalar(*this, TextScalar{text}));
}

Json& Json::operator+=(int number) noexcept
{
    return JsonAccess::Record(*this, AddScalar(*this, IntegerScalar{number}));
}

Json& Json::operator+=(int64 number) noexcept
{
    return JsonAccess::Record(*this, AddScalar(*this, IntegerScalar{number}));
}

Json& Json::operator+=(float number) noexcept
{
    return JsonAccess::Record(*this, AddScalar(*this, RealScalar{number}));
}

Json& Json::operator+=(double number) noexcept
{
    return JsonAccess::Record(*this, AddScalar(*this, RealScalar{number}));
}

Json& Json::operator+=(bool truth) noexcept
{
    return JsonAccess::Record(*this, AddScalar(*this, TruthScalar{truth}));
}

Json& Json::operator+=(void*) noexcept
{
    return JsonAccess::Record(*this, AddScalar(*this, NullScalar{}));
}

} // namespace ZR
