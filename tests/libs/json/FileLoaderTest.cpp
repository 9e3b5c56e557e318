/*
 * Checks how files become JSON values, with and without a byte-order mark, and what is reported
 * when they do not. Each table row is written to a temporary file and loaded by three routes: the
 * internal loader, the exported function and the handle class. All three must agree, but only the
 * internal loader is given an error record to fill. Separate tests cover paths that cannot be
 * opened or read, and the position and source name kept in the error.
 */
#include "FileLoader.h"

#include "JsonTestSupport.h"
#include "ZR_JSON.h"
#include "ZR_JsonClass.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using json_test::Dump;
using json_test::Folder;
using json_test::Owned;

// A row describes either a success or a failure, and the test tells them apart by whether error is
// null. A success row therefore needs a dump and a null error.
struct LoaderCase
{
    const char* name;
    // Built from a literal, this ends at the first zero byte; content with zero bytes needs an
    // explicit length.
    QByteArray bytes;
    // The dump of the loaded value, or empty when loading fails.
    const char* dump;
    // The start of the error text when loading fails.
    const char* error;
};

class JsonFileLoader : public testing::TestWithParam<LoaderCase>
{
protected:
    Folder m_folder;
};

TEST_P(JsonFileLoader, HandlesByteOrderMarksAsTheRulesSay)
{
    const LoaderCase& row = GetParam();
    const std::string path = m_folder.Write("case.json", row.bytes);

    json_error_t error;
    const Owned loaded(zrjson::LoadFile(path.c_str(), &error));
    const Owned exported(ZR_JSON_LoadFileName(path.c_str()));
    const ZR::Json handle = ZR::Json::load(path.c_str());
    if (row.error == nullptr) {
        // Stops before the dumps are compared, and prints the loader's message so that an
        // unexpected refusal explains itself.
        ASSERT_NE(loaded, nullptr) << error.text;
        EXPECT_EQ(Dump(loaded.get()), row.dump);
        EXPECT_EQ(Dump(exported.get()), row.dump);
        EXPECT_EQ(handle.dump().c_str(), std::string(row.dump));
        return;
    }
    EXPECT_EQ(loaded, nullptr);
    EXPECT_EQ(exported, nullptr);
    EXPECT_FALSE(handle.exists());
    EXPECT_EQ(std::string(error.text).rfind(row.error, 0), 0u) << error.text;
    // Equality holds only while the path fits in the error's source field; a longer path is
    // shortened, as the last test shows.
    EXPECT_EQ(std::string(error.source), path);
}

// The mark is followed by "{}" in two-byte units, 00 7B 00 7D. Every second byte is zero, so the
// size 6 must be stated.
const QByteArray kUtf16BigEndian("\xFE\xFF\0{\0}", 6);
const QByteArray kUtf16LittleEndian("\xFF\xFE{\0}\0", 6);

// One mark at most is skipped: after EF BB BF a second mark reaches the parser and is refused as
// text. An incomplete mark is also left to the parser, which complains of byte 0xef. A UTF-16 mark
// is refused by itself, even with nothing after it. A lone UTF-8 mark leaves no text, so it fails
// just as an empty file does.
INSTANTIATE_TEST_SUITE_P(
    Marks, JsonFileLoader,
    testing::Values(
        LoaderCase{"Utf8MarkIsSkipped", "\xEF\xBB\xBF{\"a\": 1}", "{\n    \"a\": 1\n}", nullptr},
        LoaderCase{"NoMark", "\n [2]", "[\n    2\n]", nullptr},
        LoaderCase{"MarkAlone", "\xEF\xBB\xBF", nullptr, "'[' or '{' expected near end of file"},
        LoaderCase{"SecondMarkIsText", "\xEF\xBB\xBF\xEF\xBB\xBF[]", nullptr,
                   "'[' or '{' expected near"},
        LoaderCase{"PartialMarkIsText", "\xEF\xBB[]", nullptr, "unable to decode byte 0xef"},
        LoaderCase{"Utf16BigEndian", kUtf16BigEndian, nullptr,
                   "UTF6(Big-Endian) does not supported"},
        LoaderCase{"Utf16LittleEndian", kUtf16LittleEndian, nullptr,
                   "UTF6(Little-Endian) does not supported"},
        LoaderCase{"Utf16MarkAlone", "\xFF\xFE", nullptr, "UTF6(Little-Endian) does not supported"},
        LoaderCase{"OneByte", "[", nullptr, "']' expected near end of file"},
        LoaderCase{"Empty", "", nullptr, "'[' or '{' expected near end of file"},
        LoaderCase{"NumberAtTopLevel", "5", nullptr, "'[' or '{' expected near '5'"},
        LoaderCase{"TrailingGarbage", "[1] x", nullptr, "end of file expected near 'x'"}),
    [](const testing::TestParamInfo<LoaderCase>& row) { return row.param.name; });

TEST(JsonFileLoaderErrors, NullPathMissingFileAndFolder)
{
    // Left uninitialised, so the checks pass only if the loader fills the record even when it is
    // given no path.
    json_error_t error;
    EXPECT_EQ(zrjson::LoadFile(nullptr, &error), nullptr);
    EXPECT_STREQ(error.text, "wrong arguments");
    EXPECT_EQ(json_error_code(&error), json_error_invalid_argument);
    EXPECT_EQ(ZR_JSON_LoadFileName(nullptr), nullptr);
    EXPECT_FALSE(ZR::Json::load(nullptr).exists());

    const Folder folder;
    // The path is only composed; nothing is written there, so opening it must fail.
    const std::string missing = folder.Path("missing.json");
    EXPECT_EQ(zrjson::LoadFile(missing.c_str(), &error), nullptr);
    EXPECT_EQ(std::string(error.text), "unable to open " + missing + ": No such file or directory");
    EXPECT_EQ(json_error_code(&error), json_error_cannot_open_file);

    // A folder opens for reading on Linux; the failed read must not pass for an empty file.
    const std::string directory = folder.Path("");
    EXPECT_EQ(zrjson::LoadFile(directory.c_str(), &error), nullptr);
    EXPECT_EQ(std::string(error.text), "unable to read " + directory + ": Is a directory");
}

TEST(JsonFileLoaderErrors, ParserPositionsCountFromAfterTheMarkAndLongSourcesKeepTheirEnd)
{
    const Folder folder;
    // A name of 100 characters is by itself longer than the source field, wherever the temporary
    // folder lies.
    const std::string longName(100, 'n');
    const std::string path = folder.Write(longName.c_str(), "\xEF\xBB\xBF[1,\n x]");
    json_error_t error;
    EXPECT_EQ(zrjson::LoadFile(path.c_str(), &error), nullptr);
    // The text after the mark is "[1,", a line break, a space and "x". The offending "x" is thus
    // the second character of the second line.
    EXPECT_EQ(error.line, 2);
    EXPECT_EQ(error.column, 2);
    const std::string source(error.source);
    // One place of the field is taken by the terminating zero.
    EXPECT_EQ(source.size(), JSON_ERROR_SOURCE_LENGTH - 1u);
    EXPECT_EQ(source.substr(0, 3), "...");
    // After the three dots come the last size - 3 characters of the path. With a field of 80 that
    // is 79 - 3 = 76 characters, so the end of the file name survives and the folder is cut.
    EXPECT_EQ(source.substr(3), path.substr(path.size() - source.size() + 3));
}

} // namespace
