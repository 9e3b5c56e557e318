/*
 * Pins down the C interface for JSON values: types, reference counts, containers, scalars, text
 * and files. Values are counted, except for true, false and null, which are static. The tests keep
 * their own values in an owning wrapper and hand others to functions ending in New, which take
 * over the reference even when they fail. The text from the string dump, checked literally once,
 * then serves as the measure for what the file functions write. File tests share a fixture with a
 * folder and a value, and also look at what a failed write leaves behind.
 */
#include "JsonTestSupport.h"
#include "ZR_JSON.h"

#include <QRegularExpression>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <functional>
#include <vector>

// Declared by hand with C linkage, whose symbol carries no parameter types: the linker would not
// notice if this line and the definition disagreed.
extern "C" int JsonHeaderTypeCountSeenFromC(void);

namespace {

using json_test::Dump;
using json_test::Folder;
using json_test::Owned;

TEST(JsonCInterface, VersionTextAndNumber)
{
    // The same 1.1.2 as in the text below, with the major number in the highest byte and the minor
    // in the next.
    EXPECT_EQ(libZR_JSON_VersionNumber(), 0x01010002u);
    // Date and time have the form of __DATE__ and __TIME__, which pad a day below ten with a
    // space; hence the [ 1-3] before the second digit.
    const QRegularExpression form(QRegularExpression::anchoredPattern(
        R"(1\.1\.2 \((Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) [ 1-3]\d \d{4} \d{2}:\d{2}:\d{2}\))"));
    EXPECT_TRUE(form.match(QString::fromUtf8(libZR_JSON_Version())).hasMatch())
        << libZR_JSON_Version();
    EXPECT_EQ(JsonHeaderTypeCountSeenFromC(), 8);
}

TEST(JsonCInterface, TypeQueriesOfEveryKindAndNull)
{
    using Query = int (*)(const ZR_JSON*);
    // Queries and values must both stand in the order of the type numbers, since the loops use the
    // index as the type. A new type needs an entry at the same place in each list.
    const std::vector<Query> queries = {ZR_JSON_IsObject,  ZR_JSON_IsArray, ZR_JSON_IsString,
                                        ZR_JSON_IsInteger, ZR_JSON_IsReal,  ZR_JSON_IsTrue,
                                        ZR_JSON_IsFalse,   ZR_JSON_IsNull};
    const Owned values[] = {Owned(ZR_JSON_Object()),   Owned(ZR_JSON_Array()),
                            Owned(ZR_JSON_String("")), Owned(ZR_JSON_Integer(0)),
                            Owned(ZR_JSON_Real(0.0)),  Owned(ZR_JSON_True()),
                            Owned(ZR_JSON_False()),    Owned(ZR_JSON_Null())};
    for (int type = 0; type < 8; ++type) {
        EXPECT_EQ(ZR_JSON_Typeof(values[type].get()), type);
        for (int query = 0; query < 8; ++query) {
            // Of the 64 pairs only the diagonal may answer 1, so a query that accepts a second
            // type is caught too.
            EXPECT_EQ(queries[query](values[type].get()), query == type ? 1 : 0)
                << "type " << type << " query " << query;
        }
    }
    // A null pointer is not the JSON null, whose type is 7: it has no type and no query accepts
    // it.
    EXPECT_EQ(ZR_JSON_Typeof(nullptr), -1);
    for (Query query : queries) {
        EXPECT_EQ(query(nullptr), 0);
    }
}

TEST(JsonCInterface, BooleansAndTheirConstants)
{
    EXPECT_EQ(ZR_JSON_TrueValue(), 1);
    EXPECT_EQ(ZR_JSON_FalseValue(), 0);
    EXPECT_EQ(ZR_JSON_NullValue(), 0);
    EXPECT_EQ(ZR_JSON_BooleanValue(ZR_JSON_True()), 1);
    EXPECT_EQ(ZR_JSON_BooleanValue(ZR_JSON_False()), 0);
    EXPECT_EQ(ZR_JSON_BooleanValue(ZR_JSON_Null()), -1);
    // -1 marks a value that is not a boolean, so integer 1 does not pass for true and callers must
    // not treat the result as a plain truth value.
    EXPECT_EQ(ZR_JSON_BooleanValue(Owned(ZR_JSON_Integer(1)).get()), -1);
    EXPECT_EQ(ZR_JSON_BooleanValue(nullptr), -1);
    // Any non-zero number gives true, and since true exists once, its pointers can be compared.
    EXPECT_EQ(ZR_JSON_Boolean(7), ZR_JSON_True());
    EXPECT_EQ(ZR_JSON_Boolean(0), ZR_JSON_False());
}

TEST(JsonCInterface, ReferenceCountsAndStaticValues)
{
    const Owned object(ZR_JSON_Object());
    EXPECT_EQ(ZR_JSON_RefCount(object.get()), 1);
    // Returns its argument, which allows taking a reference right inside another call, as the
    // setter tests do.
    EXPECT_EQ(ZR_JSON_IncRef(object.get()), object.get());
    EXPECT_EQ(ZR_JSON_RefCount(object.get()), 2);
    ZR_JSON_DecRef(object.get());
    EXPECT_EQ(ZR_JSON_RefCount(object.get()), 1);

    // Static values report -1 instead of a count.
    EXPECT_EQ(ZR_JSON_RefCount(ZR_JSON_True()), -1);
    ZR_JSON_IncRef(ZR_JSON_Null());
    // One increment against two decrements: on a static value the imbalance has no effect, so
    // callers need not treat it differently from a counted one.
    ZR_JSON_DecRef(ZR_JSON_Null());
    ZR_JSON_DecRef(ZR_JSON_Null());
    EXPECT_EQ(ZR_JSON_RefCount(ZR_JSON_Null()), -1);
    EXPECT_EQ(ZR_JSON_RefCount(nullptr), -1);
    EXPECT_EQ(ZR_JSON_IncRef(nullptr), nullptr);
    ZR_JSON_DecRef(nullptr);
}

TEST(JsonCInterface, DumpSortsKeysAndIndentsEveryLevelByFour)
{
    const Owned object(ZR_JSON_Object());
    // Stored before "a", so the expected text comes out right only if the dump sorts the keys.
    ZR_JSON_ObjectSetNew(object.get(), "b", ZR_JSON_Integer(3));
    ZR_JSON* array = ZR_JSON_Array();
    ZR_JSON_ArrayAppendNew(array, ZR_JSON_Integer(1));
    ZR_JSON_ArrayAppendNew(array, ZR_JSON_Integer(2));
    // The object takes over the array here, so it gets no owner of its own and must not be
    // released separately.
    ZR_JSON_ObjectSetNew(object.get(), "a", array);

    EXPECT_EQ(Dump(object.get()), "{\n"
                                  "    \"a\": [\n"
                                  "        1,\n"
                                  "        2\n"
                                  "    ],\n"
                                  "    \"b\": 3\n"
                                  "}");
    EXPECT_EQ(Dump(Owned(ZR_JSON_Integer(5)).get()), "5");
    EXPECT_EQ(Dump(ZR_JSON_Null()), "null");
    // No text at all for a null pointer, unlike the "null" that the JSON null gives.
    EXPECT_EQ(ZR_JSON_DumpString(nullptr), nullptr);
}

TEST(JsonCInterface, LoadStringNeedsAnObjectOrArrayAndKeepsTheLastOfRepeatedKeys)
{
    EXPECT_EQ(ZR_JSON_LoadString(nullptr), nullptr);
    EXPECT_EQ(ZR_JSON_LoadString(""), nullptr);
    // A number or a string at the top level is refused, though both are accepted as members.
    EXPECT_EQ(ZR_JSON_LoadString("5"), nullptr);
    EXPECT_EQ(ZR_JSON_LoadString("\"text\""), nullptr);
    // White space around the document is allowed. The second "k" replaces the first, leaving one
    // member with the value 2.
    const Owned repeated(ZR_JSON_LoadString(" {\"k\": 1, \"k\": 2}\n"));
    ASSERT_NE(repeated, nullptr);
    EXPECT_EQ(ZR_JSON_ObjectSize(repeated.get()), 1u);
    EXPECT_EQ(ZR_JSON_IntegerValue(ZR_JSON_ObjectGet(repeated.get(), "k")), 2);
}

TEST(JsonCInterface, SettersOnNullContainersFailAndReleaseWhatTheyTookOver)
{
    const Owned text(ZR_JSON_String("kept"));
    EXPECT_EQ(ZR_JSON_ObjectSet(nullptr, "k", text.get()), -1);
    EXPECT_EQ(ZR_JSON_ArraySet(nullptr, 0, text.get()), -1);
    EXPECT_EQ(ZR_JSON_ArrayAppend(nullptr, text.get()), -1);
    EXPECT_EQ(ZR_JSON_ArrayClear(nullptr), -1);
    // The plain setters leave the caller's reference alone, and a failed one keeps none of its
    // own, so the count is still 1.
    EXPECT_EQ(ZR_JSON_RefCount(text.get()), 1);

    // The New forms take over the reference they are given, also when they fail.
    const Owned object(ZR_JSON_Object());
    // IncRef makes a spare reference to give away. If one of the three failing calls did not drop
    // it, the count below would be above 1.
    EXPECT_EQ(ZR_JSON_ObjectSetNew(nullptr, "k", ZR_JSON_IncRef(text.get())), -1);
    EXPECT_EQ(ZR_JSON_ObjectSetNew(object.get(), nullptr, ZR_JSON_IncRef(text.get())), -1);
    EXPECT_EQ(ZR_JSON_ArrayAppendNew(nullptr, ZR_JSON_IncRef(text.get())), -1);
    EXPECT_EQ(ZR_JSON_RefCount(text.get()), 1);
    EXPECT_EQ(ZR_JSON_ObjectSize(object.get()), 0u);
}

TEST(JsonCInterface, ObjectMembersAndIteration)
{
    const Owned object(ZR_JSON_Object());
    EXPECT_EQ(ZR_JSON_ObjectSetNew(object.get(), "first", ZR_JSON_Integer(1)), 0);
    EXPECT_EQ(ZR_JSON_ObjectSet(object.get(), "second", ZR_JSON_True()), 0);
    // The byte 0xFF cannot occur in UTF-8, so the key is refused and the size stays at 2.
    EXPECT_EQ(ZR_JSON_ObjectSetNew(object.get(), "bad\xff", ZR_JSON_Integer(3)), -1);
    EXPECT_EQ(ZR_JSON_ObjectSize(object.get()), 2u);
    EXPECT_EQ(ZR_JSON_ObjectGet(object.get(), "missing"), nullptr);

    void* member = ZR_JSON_ObjectIter(object.get());
    ASSERT_NE(member, nullptr);
    EXPECT_STREQ(ZR_JSON_ObjectIterKey(member), "first");
    EXPECT_EQ(ZR_JSON_Integer64Value(ZR_JSON_ObjectIterValue(member)), 1);
    // Members come in the order they were added, and the step after the last one gives null, which
    // ends a loop.
    member = ZR_JSON_ObjectIterNext(object.get(), member);
    EXPECT_STREQ(ZR_JSON_ObjectIterKey(member), "second");
    EXPECT_EQ(ZR_JSON_ObjectIterNext(object.get(), member), nullptr);

    void* second = ZR_JSON_ObjectIterAt(object.get(), "second");
    // Replacing a value leaves the iterator usable: the same one is passed again below.
    EXPECT_EQ(ZR_JSON_ObjectIterSetNew(object.get(), second, ZR_JSON_String("two")), 0);
    EXPECT_STREQ(ZR_JSON_StringValue(ZR_JSON_ObjectGet(object.get(), "second")), "two");
    const Owned shared(ZR_JSON_Integer(9));
    EXPECT_EQ(ZR_JSON_ObjectIterSet(object.get(), second, shared.get()), 0);
    // One reference is held by shared and one by the object, since this form does not take over
    // the caller's.
    EXPECT_EQ(ZR_JSON_RefCount(shared.get()), 2);
    EXPECT_EQ(ZR_JSON_ObjectIter(nullptr), nullptr);
    EXPECT_EQ(ZR_JSON_ObjectIterKey(nullptr), nullptr);
}

TEST(JsonCInterface, ArrayElements)
{
    const Owned array(ZR_JSON_Array());
    EXPECT_EQ(ZR_JSON_ArrayAppendNew(array.get(), ZR_JSON_Integer(1)), 0);
    EXPECT_EQ(ZR_JSON_ArrayAppend(array.get(), ZR_JSON_False()), 0);
    EXPECT_EQ(ZR_JSON_ArraySetNew(array.get(), 1, ZR_JSON_String("b")), 0);
    // Index 2 is one past the end. Setting replaces an element and never extends the array, so the
    // size stays 2.
    EXPECT_EQ(ZR_JSON_ArraySetNew(array.get(), 2, ZR_JSON_Integer(3)), -1);
    EXPECT_EQ(ZR_JSON_ArraySize(array.get()), 2u);
    EXPECT_STREQ(ZR_JSON_StringValue(ZR_JSON_ArrayGet(array.get(), 1)), "b");
    EXPECT_EQ(ZR_JSON_ArrayGet(array.get(), 2), nullptr);
    EXPECT_EQ(ZR_JSON_ArrayRemove(array.get(), 0), 0);
    EXPECT_EQ(ZR_JSON_ArrayRemove(array.get(), 5), -1);
    EXPECT_EQ(ZR_JSON_ArraySize(array.get()), 1u);
    EXPECT_EQ(ZR_JSON_ArrayClear(array.get()), 0);
    EXPECT_EQ(ZR_JSON_ArraySize(array.get()), 0u);
    // An array cannot be put directly into itself. A loop through another container is not caught
    // this way, as the failed dump test shows.
    EXPECT_EQ(ZR_JSON_ArrayAppend(array.get(), array.get()), -1);
}

TEST(JsonCInterface, ScalarsKeepJanssonsRules)
{
    const Owned big(ZR_JSON_Integer64(4294967297LL));
    // 4294967297 is 2^32 + 1, and the int getter keeps the low 32 bits, which gives 1. Larger
    // numbers need the 64-bit getter.
    EXPECT_EQ(ZR_JSON_IntegerValue(big.get()), 1);
    EXPECT_EQ(ZR_JSON_Integer64Value(big.get()), 4294967297LL);
    EXPECT_EQ(ZR_JSON_IntegerSet(big.get(), -7), 0);
    EXPECT_EQ(ZR_JSON_Integer64Value(big.get()), -7);
    EXPECT_EQ(ZR_JSON_Integer64Set(big.get(), 1LL << 40), 0);
    EXPECT_EQ(ZR_JSON_Integer64Value(big.get()), 1LL << 40);
    // A setter does not convert: a real stays a real and the call fails.
    EXPECT_EQ(ZR_JSON_IntegerSet(Owned(ZR_JSON_Real(1.0)).get(), 1), -1);

    // JSON has no notation for NaN or infinity, so neither can be created or set, and the refused
    // call below leaves 1.5 in place.
    EXPECT_EQ(ZR_JSON_Real(std::nan("")), nullptr);
    const Owned real(ZR_JSON_Real(1.5));
    EXPECT_EQ(ZR_JSON_RealSet(real.get(), INFINITY), -1);
    EXPECT_EQ(ZR_JSON_RealValue(real.get()), 1.5);

    // 0xC3 opens a sequence of two bytes, but 0x28 is not a continuation byte; 0xC3 0xA9 further
    // down is a complete one.
    EXPECT_EQ(ZR_JSON_String("\xC3\x28"), nullptr);
    EXPECT_EQ(ZR_JSON_String(nullptr), nullptr);
    const Owned text(ZR_JSON_String("caf\xC3\xA9"));
    EXPECT_EQ(ZR_JSON_StringSet(text.get(), "\xFF"), -1);
    EXPECT_EQ(ZR_JSON_StringSet(text.get(), nullptr), -1);
    // Both failed calls left the former text.
    EXPECT_STREQ(ZR_JSON_StringValue(text.get()), "caf\xC3\xA9");
    EXPECT_EQ(ZR_JSON_StringValue(big.get()), nullptr);
}

TEST(JsonCInterface, HeapBlocks)
{
    void* block = ZR_JSON_Alloc(64);
    ASSERT_NE(block, nullptr);
    // Memory from this allocator goes back through its matching function, which also accepts null.
    ZR_JSON_Free(block);
    ZR_JSON_Free(nullptr);
}

// Gives each file test a folder of its own and a value whose keys are out of order in the source
// text, so that files and string dump have to sort alike to match.
class JsonDumpFile : public testing::Test
{
protected:
    JsonDumpFile() : m_value(ZR_JSON_LoadString("{\"z\": [true], \"a\": null}")) {}

    Folder m_folder;
    Owned m_value;
};

TEST_F(JsonDumpFile, WritesWhatDumpStringGives)
{
    const std::string path = m_folder.Path("out.json");
    ASSERT_EQ(ZR_JSON_DumpFileName(m_value.get(), path.c_str()), 0);
    EXPECT_EQ(m_folder.Read("out.json").toStdString(), Dump(m_value.get()));
    // The target is the sole entry, so no temporary file may remain after a successful write.
    EXPECT_EQ(m_folder.Entries(), QStringList{"out.json"});

    FILE* stream = std::fopen(m_folder.Path("stream.json").c_str(), "w");
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(ZR_JSON_DumpFileStream(m_value.get(), stream), 0);
    // The stream function leaves the stream open. Closing it here also flushes the buffer, without
    // which the file could still be incomplete when read.
    std::fclose(stream);
    EXPECT_EQ(m_folder.Read("stream.json").toStdString(), Dump(m_value.get()));
}

TEST_F(JsonDumpFile, RefusesNullArgumentsAndUnwritablePlaces)
{
    const std::string path = m_folder.Path("out.json");
    EXPECT_EQ(ZR_JSON_DumpFileName(nullptr, path.c_str()), -1);
    EXPECT_EQ(ZR_JSON_DumpFileName(m_value.get(), nullptr), -1);
    // Missing parent folders are not created; the write fails.
    EXPECT_EQ(ZR_JSON_DumpFileName(m_value.get(), m_folder.Path("no/such/folder.json").c_str()),
              -1);
    EXPECT_EQ(ZR_JSON_DumpFileStream(m_value.get(), nullptr), -1);
    EXPECT_EQ(ZR_JSON_DumpFileStream(nullptr, stdout), -1);
    // Even the call with a good path but no value must not leave an empty file.
    EXPECT_TRUE(m_folder.Entries().isEmpty());
}

TEST_F(JsonDumpFile, FailedDumpLeavesTheFormerFile)
{
    const std::string path = m_folder.Write("kept.json", "{\"former\": 1}");
    // A value that holds itself cannot be written.
    const Owned loop(ZR_JSON_Object());
    ZR_JSON* array = ZR_JSON_Array();
    ZR_JSON_ObjectSetNew(loop.get(), "inner", array);
    // The append adds a reference, so loop now has two: one from its owner and one from the array
    // inside it.
    ZR_JSON_ArrayAppend(array, loop.get());

    EXPECT_EQ(ZR_JSON_DumpFileName(loop.get(), path.c_str()), -1);
    // The old content has survived and nothing lies beside it, so a failure midway must not touch
    // the target.
    EXPECT_EQ(m_folder.Read("kept.json"), "{\"former\": 1}");
    EXPECT_EQ(m_folder.Entries(), QStringList{"kept.json"});
    // Drops the array's reference to loop. Otherwise the two would keep each other alive and never
    // be freed.
    ZR_JSON_ArrayClear(array);
}

TEST_F(JsonDumpFile, ReplacementKeepsPermissionsAndLinks)
{
    const std::string target = m_folder.Write("target.json", "old");
    ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
    const std::string link = m_folder.Path("link.json");
    ASSERT_EQ(::symlink(target.c_str(), link.c_str()), 0);

    // Written through the link: the target has to receive the new text while the link remains a
    // link.
    ASSERT_EQ(ZR_JSON_DumpFileName(m_value.get(), link.c_str()), 0);
    struct stat linkState;
    // lstat describes the link itself, whereas stat below follows it to the target.
    ASSERT_EQ(::lstat(link.c_str(), &linkState), 0);
    EXPECT_TRUE(S_ISLNK(linkState.st_mode));
    struct stat targetState;
    ASSERT_EQ(::stat(target.c_str(), &targetState), 0);
    // The mask cuts off the file type bits and leaves the permissions, still 0640 after the
    // replacement.
    EXPECT_EQ(targetState.st_mode & 07777, 0640u);
    EXPECT_EQ(m_folder.Read("target.json").toStdString(), Dump(m_value.get()));
    // A device is not a file to be replaced, yet writing to it has to succeed.
    EXPECT_EQ(ZR_JSON_DumpFileName(m_value.get(), "/dev/null"), 0);
}

} // namespace
