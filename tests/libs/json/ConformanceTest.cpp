/*
 * Runs a table of small JSON texts through jansson and through the library's loaders, then
 * compares the outcomes. For each row, jansson's own result is first checked against the table and
 * then serves as the reference. The same text goes to the string loader directly and to the file
 * loader through two files, one plain and one with a UTF-8 mark in front. A separate test covers a
 * zero byte, which a C string cannot carry to the string loader.
 */
#include "FileLoader.h"
#include "JsonTestSupport.h"
#include "ZR_JSON.h"

#include <gtest/gtest.h>
#include <jansson.h>

#include <string>
#include <vector>

namespace {

using json_test::Folder;
using json_test::Owned;

// Every decision of the library's loaders is jansson's: each tricky input loads through the
// string loader, the file loader and the file loader after a byte-order mark exactly when jansson
// loads it, and a refusal carries jansson's message.
struct TrickyInput
{
    std::string name;
    std::string text;
    // The start of jansson's message, or empty when the input is valid.
    std::string error;
};

// Puts all opening brackets before all closing ones, so depth 2 gives "[[]]" and the text is
// balanced at any depth.
std::string Nested(int depth)
{
    return std::string(static_cast<std::size_t>(depth), '[') +
           std::string(static_cast<std::size_t>(depth), ']');
}

// Rows often come in pairs on either side of a limit: depth 2048 loads and 2049 does not,
// 9223372036854775807 loads and 9223372036854775808 does not. A text must not contain a raw zero
// byte, because the test passes it on as a C string. Doubled backslashes leave an escape for the
// parser to decode, while single ones put the raw byte in the text.
std::vector<TrickyInput> TrickyInputs()
{
    return {
        {"NestingAtTheLimit", Nested(2048), ""},
        {"NestingPastTheLimit", Nested(2049), "maximum parsing depth reached"},
        {"LargestInteger", "[9223372036854775807, -9223372036854775808]", ""},
        {"IntegerTooBig", "[9223372036854775808]", "too big integer"},
        {"NegativeIntegerTooBig", "[-9223372036854775809]", "too big negative integer"},
        {"LongInteger", "[" + std::string(400, '9') + "]", "too big integer"},
        {"LargeReal", "[1.7976931348623157e308, 1e-400]", ""},
        {"RealOverflow", "[1e400]", "real number overflow"},
        {"LeadingZero", "[01]", "invalid token"},
        {"BareMinus", "[-]", "invalid token"},
        {"NotANumber", "[NaN]", "invalid token"},
        {"InvalidByte", "[\"\xFF\"]", "unable to decode byte 0xff"},
        {"OverlongNul", "[\"\xC0\x80\"]", "unable to decode byte 0xc0"},
        {"EncodedSurrogate", "[\"\xED\xA0\x80\"]", "unable to decode byte 0xed"},
        {"TruncatedSequence", "[\"\xE2\x82\"]", "unable to decode byte 0xe2"},
        {"BeyondUnicode", "[\"\xF4\x90\x80\x80\"]", "unable to decode byte 0xf4"},
        {"FourByteCharacter", "[\"\xF0\x9F\x98\x80\"]", ""},
        {"LoneHighSurrogate", "[\"\\uD800\"]", "invalid Unicode '\\uD800'"},
        {"LoneLowSurrogate", "[\"\\uDC00x\"]", "invalid Unicode '\\uDC00'"},
        {"HighSurrogateThenText", "[\"\\uD83Dx\"]", "invalid Unicode '\\uD83D'"},
        {"SurrogatePair", "[\"\\uD83D\\uDE00\"]", ""},
        {"EscapedNul", "[\"a\\u0000b\"]", "\\u0000 is not allowed without JSON_ALLOW_NUL"},
        {"ControlCharacter", "[\"\x01\"]", "control character 0x1"},
        {"TrailingText", "{} x", "end of file expected"},
        {"TrailingBracket", "[1]]", "end of file expected"},
        {"SecondDocument", "{}{}", "end of file expected"},
        {"TrailingComma", "[1,]", "unexpected token"},
        {"MemberTrailingComma", "{\"a\": 1,}", "string or '}' expected"},
        {"UnclosedArray", "[1, 2", "']' expected"},
        {"ScalarAtTopLevel", "\"text\"", "'[' or '{' expected"},
        {"OnlyWhiteSpace", " \n\t ", "'[' or '{' expected"},
        {"RepeatedKeys", "{\"k\": 1, \"k\": [2]}", ""},
    };
}

class JsonConformance : public testing::TestWithParam<TrickyInput>
{
protected:
    // Googletest builds a new fixture for each row, so the fixed file names below cannot collide
    // between rows.
    Folder m_folder;
};

TEST_P(JsonConformance, LoadersDecideAsJanssonDoes)
{
    const TrickyInput& row = GetParam();
    json_error_t reference;
    // With flags 0 jansson refuses a scalar at the top level and accepts repeated keys, which the
    // ScalarAtTopLevel and RepeatedKeys rows rely on.
    const Owned direct(json_loads(row.text.c_str(), 0, &reference));
    // Stops here when the row itself disagrees with jansson, since the comparisons below would
    // then mean little.
    ASSERT_EQ(direct != nullptr, row.error.empty()) << reference.text;
    if (direct == nullptr) {
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. It is needed because jansson may add the place, as in "end of file expected near
        // 'x'".
        EXPECT_EQ(std::string(reference.text).rfind(row.error, 0), 0u) << reference.text;
    }

    const Owned fromString(ZR_JSON_LoadString(row.text.c_str()));
    EXPECT_EQ(fromString != nullptr, direct != nullptr);

    const std::string plain = m_folder.Write("plain.json", QByteArray::fromStdString(row.text));
    const std::string marked =
        m_folder.Write("marked.json", QByteArray::fromStdString("\xEF\xBB\xBF" + row.text));
    for (const std::string& path : {plain, marked}) {
        json_error_t error;
        const Owned fromFile(zrjson::LoadFile(path.c_str(), &error));
        EXPECT_EQ(fromFile != nullptr, direct != nullptr) << path;
        if (direct != nullptr && fromFile != nullptr) {
            // Success alone is not enough: the mark must not alter the loaded value, and for
            // repeated keys the same member must win.
            EXPECT_TRUE(json_equal(fromFile.get(), direct.get())) << path;
        } else if (direct == nullptr) {
            // The whole message is compared here, not just its start, so a mark must not change
            // the text that jansson reports.
            EXPECT_STREQ(error.text, reference.text) << path;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(TrickyInputs, JsonConformance, testing::ValuesIn(TrickyInputs()),
                         [](const testing::TestParamInfo<TrickyInput>& row) {
                             // The name becomes part of the test's name, so it must be unique in
                             // the table and made of letters, digits or underscores.
                             return row.param.name;
                         });

TEST(JsonConformanceFile, RawNulByteAfterTheDocumentIsTrailingGarbage)
{
    // The string loader stops at a NUL; the file loader hands the byte to the parser.
    const Folder folder;
    // The length is given because the zero byte would otherwise end the literal after "[1]", which
    // is a valid document and would load.
    const std::string path = folder.Write("nul.json", QByteArray("[1]\0 ", 5));
    json_error_t error;
    EXPECT_EQ(zrjson::LoadFile(path.c_str(), &error), nullptr);
    EXPECT_EQ(std::string(error.text).rfind("end of file expected", 0), 0u) << error.text;
}

} // namespace
