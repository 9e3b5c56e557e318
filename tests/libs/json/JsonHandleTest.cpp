/*
 * Exercises the reference-counted handle class through which callers build, read and change JSON
 * values. A handle got by indexing remembers its parent and its key or index, so assigning to it
 * changes the parent as well. Results are checked from outside, by reading the parent through the
 * C functions, by comparing dumps and by counting references. The tests also fix which mismatched
 * writes are ignored and which leave an error on the handle. Since values are shared, the expected
 * counts state exactly who holds a reference at that point.
 */
#include "JsonTestSupport.h"
#include "ZR_JsonClass.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

using json_test::Dump;
using json_test::Folder;
using json_test::Owned;
using ZR::Json;

// The one text expected for all failed writes; a handle without a failure returns null instead.
constexpr const char* kFailure = "Object or array operation failure";

// The dump is held in a local so that its characters stay valid while they are copied. The null
// check matters because a std::string cannot be built from a null pointer.
std::string DumpOf(const Json& handle)
{
    const ZR::Utf8String text = handle.dump();
    return text.c_str() != nullptr ? text.c_str() : "(null)";
}

TEST(JsonHandle, ConstructorsMakeTheArgumentsKind)
{
    const Json::Type types[] = {Json::ObjectType,  Json::ArrayType, Json::StringType,
                                Json::IntegerType, Json::RealType,  Json::TrueType,
                                Json::FalseType,   Json::NullType};
    for (Json::Type type : types) {
        const Json handle(type);
        EXPECT_EQ(handle.type(), type);
    }
    // A number outside the listed types gives an empty handle rather than some default value.
    EXPECT_FALSE(Json(static_cast<Json::Type>(8)).exists());
    EXPECT_EQ(Json().type(), Json::NoType);

    // The type passed first does not decide: with a value given, the value's own C++ type does.
    // NullType with 7 makes an integer, and with 1.5f a real.
    EXPECT_EQ(Json(Json::NullType, "x").type(), Json::StringType);
    EXPECT_EQ(Json(Json::NullType, 7).type(), Json::IntegerType);
    EXPECT_EQ(Json(Json::NullType, ZR::int64{1} << 40).type(), Json::IntegerType);
    EXPECT_EQ(Json(Json::NullType, 1.5f).type(), Json::RealType);
    EXPECT_EQ(Json(Json::NullType, 2.5).type(), Json::RealType);
    EXPECT_EQ(Json(Json::NullType, false).type(), Json::FalseType);
    // Text that is not UTF-8, a null text and an infinite number cannot be held as JSON, so these
    // handles stay empty.
    EXPECT_FALSE(Json(Json::StringType, "bad\xFF").exists());
    EXPECT_FALSE(Json(Json::StringType, static_cast<const char*>(nullptr)).exists());
    EXPECT_FALSE(Json(Json::RealType, std::numeric_limits<double>::infinity()).exists());

    // A lone text argument is parsed as a document, not stored as a string. That is why "5" gives
    // an empty handle: a scalar is refused at the top level.
    EXPECT_EQ(Json("{\"b\": 1, \"a\": 2}").size(), 2u);
    EXPECT_FALSE(Json("5").exists());
    EXPECT_FALSE(Json(static_cast<const char*>(nullptr)).exists());
}

TEST(JsonHandle, MemberOfAnEmptyHandleMakesAnOwnedObject)
{
    Json document;
    // Indexing a non-const empty handle by key turns it into an object first, and the assignment
    // then stores the member in it.
    document["a"] = 5;
    ASSERT_TRUE(document.isObject());
    EXPECT_EQ(document.size(), 1u);
    EXPECT_TRUE(document.exists("a"));
    EXPECT_FALSE(document.exists("b"));
    // The temporary member handle is gone by now, so the document holds the only reference.
    EXPECT_EQ(ZR_JSON_RefCount(document.json()), 1);
    EXPECT_EQ(DumpOf(document), "{\n    \"a\": 5\n}");
}

TEST(JsonHandle, ArrayAdditionAndElementBeyondTheEnd)
{
    Json array(Json::ArrayType);
    array += "x";
    array += 2;
    ASSERT_EQ(array.size(), 2u);
    EXPECT_EQ(array[0].type(), Json::StringType);
    EXPECT_EQ(array[1].type(), Json::IntegerType);
    EXPECT_EQ(array.lastError(), nullptr);

    // Reading past the end is no error in itself; only the write through this handle fails, and it
    // does not lengthen the array.
    Json beyond = array[5];
    EXPECT_FALSE(beyond.exists());
    beyond = 1;
    EXPECT_STREQ(beyond.lastError(), kFailure);
    EXPECT_EQ(array.size(), 2u);

    // This handle stands for position 1, so a value of another kind replaces the element in the
    // array and not just in the handle.
    Json element = array[1];
    element = "two";
    EXPECT_EQ(element.lastError(), nullptr);
    EXPECT_STREQ(ZR_JSON_StringValue(ZR_JSON_ArrayGet(array.json(), 1)), "two");
    EXPECT_FALSE(array[-1].exists());
}

TEST(JsonHandle, ScalarOfTheSameKindChangesInPlaceOtherKindsReplace)
{
    Json real(Json::RealType, 1.0);
    ZR_JSON* before = real.json();
    real = 2.5;
    // The same pointer shows that the number was changed inside the existing value, which other
    // holders of that value would see too.
    EXPECT_EQ(real.json(), before);
    EXPECT_EQ(ZR_JSON_RealValue(real.json()), 2.5);

    Json integer(Json::IntegerType, 3);
    before = integer.json();
    // An integer value cannot hold 2.5, so the handle gets a new real value instead of a truncated
    // 2.
    integer = 2.5;
    EXPECT_NE(integer.json(), before);
    EXPECT_EQ(integer.type(), Json::RealType);
    EXPECT_EQ(ZR_JSON_RealValue(integer.json()), 2.5);

    Json text(Json::StringType, "old");
    // The casts choose the overload: a null text is ignored and keeps "old", while a null void
    // pointer stores JSON null.
    text = static_cast<const char*>(nullptr);
    EXPECT_STREQ(ZR_JSON_StringValue(text.json()), "old");
    text = static_cast<void*>(nullptr);
    EXPECT_EQ(text.type(), Json::NullType);
    text = true;
    EXPECT_EQ(text.type(), Json::TrueType);
}

TEST(JsonHandle, MemberHandlesWriteThroughToTheirParent)
{
    Json document("{\"name\": \"old\", \"count\": 1}");
    document["name"] = "new";
    EXPECT_STREQ(ZR_JSON_StringValue(ZR_JSON_ObjectGet(document.json(), "name")), "new");

    Json count = document["count"];
    // The first write swaps the integer in the parent for a new real. The second succeeds only if
    // the handle has moved on to that new value and does not keep writing to the old one.
    count = 2.5;
    EXPECT_TRUE(ZR_JSON_IsReal(ZR_JSON_ObjectGet(document.json(), "count")));
    count = 3.5;
    EXPECT_EQ(ZR_JSON_RealValue(ZR_JSON_ObjectGet(document.json(), "count")), 3.5);

    // No member "outer" exists yet, so indexing it by "inner" has to make an object and store it
    // in the document before the 1 can be assigned.
    document["outer"]["inner"] = 1;
    EXPECT_EQ(DumpOf(document["outer"]), "{\n    \"inner\": 1\n}");
}

TEST(JsonHandle, MemberHandleKeepsItsOwnCopyOfTheKey)
{
    Json document(Json::ObjectType);
    // The string holding the key is destroyed at the end of this statement, yet the write below
    // still needs the key. Its length is meant for heap storage, so a kept pointer would refer to
    // released memory.
    Json member = document[std::string("a key long enough to live on the heap").c_str()];
    member = 7;
    EXPECT_EQ(ZR_JSON_IntegerValue(
                  ZR_JSON_ObjectGet(document.json(), "a key long enough to live on the heap")),
              7);
}

// Writes that fail leave the parent as it was and say so on the handle written through.
struct FailedWrite
{
    const char* name;
    // Returns the error text of the handle written through. That handle is often a temporary gone
    // before the comparison, so the text must outlive it.
    std::function<const char*(Json& document)> write;
};

class JsonFailedWrite : public testing::TestWithParam<FailedWrite>
{};

TEST_P(JsonFailedWrite, LeavesTheDocumentAndReportsTheFailure)
{
    // The numbers sit near their limits: 1.5e308 doubled exceeds the largest double, about
    // 1.8e308, and 9223372036854775807 is the largest 64-bit integer.
    Json document(
        "{\"text\": \"t\", \"list\": [1], \"real\": 1.5e308, \"big\": 9223372036854775807}");
    // Comparing whole dumps also catches side effects beside the target, such as an empty member
    // left behind by a refused write.
    const std::string before = DumpOf(document);
    EXPECT_STREQ(GetParam().write(document), kFailure);
    EXPECT_EQ(DumpOf(document), before);
}

INSTANTIATE_TEST_SUITE_P(Writes, JsonFailedWrite,
                         testing::Values(FailedWrite{"MemberOfAString",
                                                     [](Json& d) {
                                                         return (d["text"]["k"] = 1).lastError();
                                                     }},
                                         FailedWrite{"ElementOfAnObject",
                                                     [](Json& d) {
                                                         return (d[0] = 1).lastError();
                                                     }},
                                         FailedWrite{"ElementBeyondTheArray",
                                                     [](Json& d) {
                                                         // The list holds one element, so index 1 is the
                                                         // first position past the end; assigning there must
                                                         // not act as an append.
                                                         return (d["list"][1] = 1).lastError();
                                                     }},
                                         FailedWrite{"ObjectMadeForAnElementBeyondTheArray",
                                                     [](Json& d) {
                                                         Json beyond = d["list"][1];
                                                         // On a plain empty handle this indexing would create
                                                         // an object. Here the new object has no place in the
                                                         // list, so the handle must stay empty and carry the
                                                         // failure itself.
                                                         EXPECT_FALSE(beyond["k"].exists());
                                                         return beyond.lastError();
                                                     }},
                                         FailedWrite{"InvalidText",
                                                     [](Json& d) {
                                                         // The byte C3 opens a two-byte UTF-8 sequence whose
                                                         // second byte is absent, so the text is refused and
                                                         // no member "new" appears.
                                                         return (d["new"] = "\xC3").lastError();
                                                     }},
                                         FailedWrite{"InvalidKey",
                                                     [](Json& d) {
                                                         return (d["\xFF"] = 1).lastError();
                                                     }},
                                         FailedWrite{"NonFiniteReal",
                                                     [](Json& d) {
                                                         return (d["new"] = NAN).lastError();
                                                     }},
                                         FailedWrite{"EmptyHandle",
                                                     [](Json& d) {
                                                         // An empty handle holds no value to store; it is not
                                                         // treated as JSON null.
                                                         return (d["new"] = Json()).lastError();
                                                     }},
                                         FailedWrite{"AppendInvalidText",
                                                     [](Json& d) {
                                                         return (d["list"] += "\xFF").lastError();
                                                     }},
                                         FailedWrite{"AppendNonFiniteReal",
                                                     [](Json& d) {
                                                         return (d["list"] += INFINITY).lastError();
                                                     }},
                                         FailedWrite{"AppendEmptyHandle",
                                                     [](Json& d) {
                                                         return (d["list"] += Json()).lastError();
                                                     }},
                                         FailedWrite{"RealSumNotFinite",
                                                     [](Json& d) {
                                                         // 1.5e308 + 1.5e308 would be infinite, which JSON
                                                         // cannot express, so the old number stays.
                                                         return (d["real"] += 1.5e308).lastError();
                                                     }},
                                         FailedWrite{"IntegerSumOverflows",
                                                     [](Json& d) {
                                                         // Adding 1 to the largest 64-bit integer must be
                                                         // refused instead of wrapping round to a negative
                                                         // number.
                                                         return (d["big"] += 1).lastError();
                                                     }}),
                         [](const testing::TestParamInfo<FailedWrite>& row) {
                             return row.param.name;
                         });

TEST(JsonHandle, MemberHandleKeepsItsParentAlive)
{
    // The document is a temporary that ends with this statement. From then on only the member
    // handle keeps the object alive, and the write below still has to reach it.
    Json member = Json("{\"a\": 1}")["a"];
    member = "two";
    EXPECT_EQ(member.lastError(), nullptr);
    EXPECT_STREQ(ZR_JSON_StringValue(member.json()), "two");
}

TEST(JsonHandle, AdditionToNumbersOfTheSameKind)
{
    Json integer(Json::IntegerType, 3);
    integer += 4;
    integer += ZR::int64{1} << 33;
    // 3 + 4 + 8589934592 = 8589934599, which needs more than 32 bits.
    EXPECT_EQ(ZR_JSON_Integer64Value(integer.json()), 7 + (ZR::int64{1} << 33));
    // A real added to an integer is ignored: the sum is neither rounded nor turned into a real.
    integer += 0.5;
    EXPECT_EQ(ZR_JSON_Integer64Value(integer.json()), 7 + (ZR::int64{1} << 33));

    Json real(Json::RealType, 1.5);
    real += 2.0f;
    // Only the 2.0f counts, giving 1.5 + 2.0 = 3.5. The integer 1 is of another kind and is
    // ignored, just as the 0.5 was above.
    real += 1;
    EXPECT_EQ(ZR_JSON_RealValue(real.json()), 3.5);
    EXPECT_EQ(real.lastError(), nullptr);

    Json text(Json::StringType, "t");
    text += 1;
    EXPECT_STREQ(ZR_JSON_StringValue(text.json()), "t");
    // Adding a number to a string changes nothing and is not reported, unlike a sum that
    // overflows.
    EXPECT_EQ(text.lastError(), nullptr);
}

TEST(JsonHandle, AssigningAHandleIntoAParentSharesTheValue)
{
    Json document(Json::ObjectType);
    Json source(Json::ArrayType);
    source += 1;
    Json member = document["list"];
    member = source;
    EXPECT_EQ(ZR_JSON_ObjectGet(document.json(), "list"), source.json());
    // The three references belong to source, to the document and to the member handle.
    EXPECT_EQ(ZR_JSON_RefCount(source.json()), 3);

    // The member now stands for what the parent holds, so later writes reach it.
    member = 5;
    EXPECT_EQ(ZR_JSON_IntegerValue(ZR_JSON_ObjectGet(document.json(), "list")), 5);
    // The write replaced the shared array in the document and in the member handle, so both gave
    // up their references and only source still has one.
    EXPECT_EQ(ZR_JSON_RefCount(source.json()), 1);

    // A handle without a reference of its own hands the parent a new one.
    const Owned outside(ZR_JSON_String("outside"));
    {
        Json parent(Json::ObjectType);
        // The view owns nothing, so the parent must add a reference when it stores the value. The
        // count of 2 is the outer owner plus the parent; without that increment the parent's end
        // would free a value still in use.
        parent["view"] = Json(static_cast<const ZR_JSON*>(outside.get()), nullptr, -1, nullptr);
        EXPECT_EQ(ZR_JSON_RefCount(outside.get()), 2);
    }
    EXPECT_EQ(ZR_JSON_RefCount(outside.get()), 1);
}

TEST(JsonHandle, AssigningToAPlainHandleCopiesIt)
{
    Json first(Json::ObjectType);
    Json second;
    // Neither handle has a parent, so the assignment shares the value itself: both point at the
    // same object, and the count rises to 2.
    second = first;
    EXPECT_EQ(second.json(), first.json());
    EXPECT_EQ(ZR_JSON_RefCount(first.json()), 2);
    const Json& itself = second;
    // Self-assignment must leave the count at 2; a lost or extra reference would show up here.
    second = itself;
    EXPECT_EQ(ZR_JSON_RefCount(first.json()), 2);
    second = Json(Json::ArrayType);
    EXPECT_EQ(ZR_JSON_RefCount(first.json()), 1);
    EXPECT_TRUE(second.isArray());

    Json appended(Json::ArrayType);
    // Appending shares the object as well, so the count of 2 is first plus the array.
    appended += first;
    EXPECT_EQ(ZR_JSON_RefCount(first.json()), 2);
}

TEST(JsonHandle, ConstAccessCreatesNothing)
{
    const Json empty;
    // The const form of indexing returns an empty handle for a missing key, where the non-const
    // form would have made an object.
    EXPECT_FALSE(empty["a"].exists());
    EXPECT_FALSE(empty.exists());
    const Json array("[10, 20]");
    EXPECT_EQ(ZR_JSON_IntegerValue(array[1].json()), 20);
    EXPECT_FALSE(array[2].exists());
    EXPECT_FALSE(array["k"].exists());
    EXPECT_EQ(array.size(), 2u);
    // Size counts members or elements, so a string of one character reports 0.
    EXPECT_EQ(Json(Json::StringType, "x").size(), 0u);
}

TEST(JsonHandle, AddrefAndReleaseNeverDropAReferenceTwice)
{
    Json owner(Json::ObjectType);
    EXPECT_EQ(owner.addref(), 2);
    // Gives back the reference that addref took and leaves the handle in place. The next release
    // gives up the handle's own reference and empties it.
    owner.release();
    EXPECT_EQ(ZR_JSON_RefCount(owner.json()), 1);
    owner.release();
    EXPECT_FALSE(owner.exists());

    Json document("{\"a\": [1]}");
    {
        Json member = document["a"];
        EXPECT_EQ(ZR_JSON_RefCount(member.json()), 2);
        // The member stays usable after this because the document still holds the array. The end
        // of the block must not drop a second reference, or the document would be left with a
        // freed array.
        member.release();
        EXPECT_TRUE(member.exists());
    }
    EXPECT_EQ(DumpOf(document), "{\n    \"a\": [\n        1\n    ]\n}");

    Json truth(Json::TrueType);
    // JSON true is a shared constant that jansson does not count, shown as -1. An empty handle
    // also returns -1, so the number alone does not tell the two apart.
    EXPECT_EQ(truth.addref(), -1);
    truth.release();
    EXPECT_FALSE(truth.exists());
    EXPECT_EQ(Json().addref(), -1);
}

TEST(JsonHandle, DumpsToTextStreamsAndFiles)
{
    // An empty handle dumps to an empty text, not to a null pointer.
    EXPECT_STREQ(Json().dump().c_str(), "");
    EXPECT_EQ(Json().dump().size(), 0u);
    const Json document("{\"b\": 1, \"a\": true}");
    // The dump puts keys in sorted order although the text had "b" first, so dumps can be compared
    // whatever the order of insertion.
    EXPECT_EQ(DumpOf(document), "{\n    \"a\": true,\n    \"b\": 1\n}");
    EXPECT_EQ(document.dump().size(), DumpOf(document).size());

    const Folder folder;
    const std::string path = folder.Path("document.json");
    EXPECT_TRUE(document.dump(path.c_str()));
    EXPECT_EQ(DumpOf(Json::load(path.c_str())), DumpOf(document));
    // Each refusal has its own cause: no path, no value, no stream, and a folder that does not
    // exist and is not created.
    EXPECT_FALSE(document.dump(static_cast<const char*>(nullptr)));
    EXPECT_FALSE(Json().dump(path.c_str()));
    EXPECT_FALSE(document.dump(static_cast<FILE*>(nullptr)));
    EXPECT_FALSE(document.dump(folder.Path("missing/document.json").c_str()));
}

} // namespace
