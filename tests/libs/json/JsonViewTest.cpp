/*
 * Checks the helper types that work on top of a handle: the typed value view, the member iterator
 * and the owning pointer. The view converts a value on reading, and its constructors write into a
 * handle when the kinds match. The iterator starts before the first member, so next() must succeed
 * before key() or value() give anything. The pointer takes over a reference that the caller
 * already has, and the tests follow the count through copying, reassignment and destruction.
 */
#include "JsonTestSupport.h"
#include "ZR_JsonClass.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>

namespace {

using json_test::Owned;
using ZR::Json;

// One JSON element with the result expected from each conversion; a null asText means the element
// is not a string.
struct Reading
{
    const char* element;
    int asInt;
    ZR::int64 asInt64;
    double asDouble;
    bool asBool;
    const char* asText;
};

class JsonValueReading : public testing::TestWithParam<Reading>
{};

TEST_P(JsonValueReading, ConvertsAsTheTypeAllows)
{
    const Reading& row = GetParam();
    // The element is wrapped in an array because a scalar does not load at the top level. The
    // array's handle is a temporary, so the element has to stay valid without it.
    Json element = Json(("[" + std::string(row.element) + "]").c_str())[0];
    ASSERT_TRUE(element.exists()) << row.element;
    const Json::Value value = element.value();
    EXPECT_EQ(static_cast<int>(value), row.asInt);
    EXPECT_EQ(static_cast<ZR::int64>(value), row.asInt64);
    EXPECT_EQ(static_cast<double>(value), row.asDouble);
    EXPECT_EQ(static_cast<float>(value), static_cast<float>(row.asDouble));
    EXPECT_EQ(static_cast<bool>(value), row.asBool);
    EXPECT_EQ(static_cast<void*>(value), nullptr);
    const char* text = value;
    if (row.asText == nullptr) {
        EXPECT_EQ(text, nullptr);
    } else {
        EXPECT_STREQ(text, row.asText);
    }
}

// Reals are cut toward zero, so -2.9 reads as -2, and those out of range stop at the limit.
// Integers keep their low 32 bits instead: 4294967296 is 2^32 and reads as int 0, and one more
// reads as 1. As a bool that 2^32 is still true, since the full value is tested. Reals are false
// as bools whatever their size, and true reads as the number 0.
INSTANTIATE_TEST_SUITE_P(
    Values, JsonValueReading,
    testing::Values(
        Reading{"2.9", 2, 2, 2.9, false, nullptr}, Reading{"-2.9", -2, -2, -2.9, false, nullptr},
        Reading{"4294967296", 0, 4294967296LL, 4294967296.0, true, nullptr},
        Reading{"4294967297", 1, 4294967297LL, 4294967297.0, true, nullptr},
        Reading{"0", 0, 0, 0.0, false, nullptr},
        Reading{"1e300", INT_MAX, LLONG_MAX, 1e300, false, nullptr},
        Reading{"-1e300", INT_MIN, LLONG_MIN, -1e300, false, nullptr},
        Reading{"\"s\"", 0, 0, 0.0, false, "s"}, Reading{"true", 0, 0, 0.0, true, nullptr},
        Reading{"false", 0, 0, 0.0, false, nullptr}, Reading{"null", 0, 0, 0.0, false, nullptr}));

TEST(JsonValue, ConstructorsSetOnlyAValueOfTheirKind)
{
    Json text(Json::StringType, "old");
    // The temporary is built only for its effect: its constructor writes the text into the handle.
    Json::Value(&text, "new");
    EXPECT_STREQ(ZR_JSON_StringValue(text.json()), "new");
    Json::Value(&text, static_cast<const char*>(nullptr));
    Json::Value(&text, 5);
    EXPECT_STREQ(ZR_JSON_StringValue(text.json()), "new");

    Json integer(Json::IntegerType, 1);
    Json::Value(&integer, ZR::int64{1} << 40);
    EXPECT_EQ(ZR_JSON_Integer64Value(integer.json()), ZR::int64{1} << 40);
    // A real is not truncated into an integer here; the write is skipped and the kind stays.
    Json::Value(&integer, 2.5);
    EXPECT_EQ(integer.type(), Json::IntegerType);

    Json real(Json::RealType, 1.0);
    Json::Value(&real, 2.5);
    // None of these three writes fits a real: the first is not finite and the others are of
    // another kind. The 2.5 set before must remain.
    Json::Value(&real, NAN);
    Json::Value(&real, true);
    Json::Value(&real, static_cast<void*>(nullptr));
    EXPECT_EQ(ZR_JSON_RealValue(real.json()), 2.5);
    EXPECT_EQ(Json::Value(&real).type(), Json::RealType);
    EXPECT_EQ(Json::Value(nullptr).type(), Json::NoType);
    EXPECT_EQ(static_cast<int>(Json::Value(nullptr)), 0);
}

TEST(JsonValue, FloatOfARealBeyondFloatIsInfinite)
{
    // The largest float is about 3.4e38, so -1e300 becomes minus infinity, whereas the integer
    // conversions stop at their limits.
    Json huge(Json::RealType, -1e300);
    EXPECT_EQ(static_cast<float>(huge.value()), -INFINITY);
}

TEST(JsonIterator, VisitsMembersInTheOrderTheyWereAdded)
{
    Json object(Json::ObjectType);
    object["a"] = 1;
    object["b"] = "two";
    Json::Iterator iterator(&object);
    EXPECT_EQ(iterator.key(), nullptr);
    ASSERT_TRUE(iterator.next());
    EXPECT_STREQ(iterator.key(), "a");
    EXPECT_EQ(ZR_JSON_IntegerValue(iterator.value().json()), 1);
    // One reference is the object's and the other belongs to the temporary handle that value()
    // returns.
    EXPECT_EQ(ZR_JSON_RefCount(iterator.value().json()), 2);
    ASSERT_TRUE(iterator.next());
    EXPECT_STREQ(iterator.key(), "b");
    EXPECT_FALSE(iterator.next());
    EXPECT_FALSE(iterator.value().exists());
    // Calling next() after the end is allowed and must not start over.
    EXPECT_FALSE(iterator.next());
}

TEST(JsonIterator, EndsAtOnceForNonObjectsAndWhenTheHandleLetsGoOfTheObject)
{
    Json array(Json::ArrayType);
    EXPECT_FALSE(Json::Iterator(&array).next());
    Json empty(Json::ObjectType);
    EXPECT_FALSE(Json::Iterator(&empty).next());
    Json none;
    EXPECT_FALSE(Json::Iterator(&none).next());
    EXPECT_FALSE(Json::Iterator(nullptr).next());

    Json object("{\"a\": 1, \"b\": 2}");
    Json::Iterator iterator(&object);
    // Copied before the first step, so it still has the whole object ahead of it when the object
    // is replaced.
    Json::Iterator copy(iterator);
    ASSERT_TRUE(iterator.next());
    // The handle lets go of the old object here. Both iterators must notice that and end, without
    // stepping to a member of the old object or starting on "c" in the new one.
    object = Json("{\"c\": 3}");
    EXPECT_FALSE(iterator.next());
    EXPECT_FALSE(copy.next());
}

TEST(JsonAutoPtr, ReleasesTheAdoptedReferenceOnce)
{
    ZR_JSON* value = ZR_JSON_Object();
    // The extra reference belongs to the test and keeps the value alive after the pointers are
    // gone, so that its count can still be read.
    ZR_JSON_IncRef(value);
    {
        // Adopting adds no reference, so the count remains 2; the copy made below adds one and
        // brings it to 3.
        const Json::AutoPtr adopted(value);
        EXPECT_TRUE(adopted);
        EXPECT_EQ(adopted.get(), value);
        EXPECT_EQ(static_cast<ZR_JSON*>(adopted), value);
        Json::AutoPtr copy(adopted);
        EXPECT_EQ(ZR_JSON_RefCount(value), 3);
        // Reassigning drops the copy's reference and leaves the one held by adopted, back to 2.
        copy = Json::AutoPtr(nullptr);
        EXPECT_FALSE(copy);
        EXPECT_EQ(ZR_JSON_RefCount(value), 2);
    }
    EXPECT_EQ(ZR_JSON_RefCount(value), 1);
    ZR_JSON_DecRef(value);

    const Json::AutoPtr truth(ZR_JSON_True());
    // The shared true constant stays at -1, so adopting and releasing it does not change its
    // count.
    EXPECT_EQ(ZR_JSON_RefCount(truth.get()), -1);
}

} // namespace
