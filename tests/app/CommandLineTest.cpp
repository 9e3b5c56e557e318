/*
 * Checks which argument lists end the program before it starts, and with what exit code and text.
 * Each table row becomes one parameterised test: its arguments go behind a program name into
 * CommandLine::EndingFor, and the optional result is compared with the row. An empty result means
 * that the program goes on to start.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Case
{
    // Becomes part of the test's name, where GoogleTest takes only letters, digits and underscores
    // and needs each name to be unique.
    const char* name;
    std::vector<const char*> arguments; // after the program's name
    int exitCode;                       // -1: the program starts
    const char* output;                 // the start of what it prints
    const char* error;
};

std::vector<Case> Cases()
{
    return {
        {"Nothing", {}, -1, "", ""},
        {"HomeApart", {"--home", "/tmp/wall"}, -1, "", ""},
        {"HomeJoined", {"--home=/tmp/wall"}, -1, "", ""},
        // Qt's own, with one dash or two; a value is not read as an option.
        {"QtOptions", {"-platform", "offscreen", "--style=Fusion", "-reverse"}, -1, "", ""},
        {"ValueLikeAnOption", {"--home", "--help"}, -1, "", ""},
        {"Help", {"--help"}, 0, "Usage: MURALINE [--home DIR]", ""},
        {"HelpAfterOthers", {"--home", "/tmp/wall", "-h"}, 0, "Usage: MURALINE", ""},
        {"Version", {"--version"}, 0, "MURALINE " MURALINE_VERSION "\n", ""},
        {"Unknown", {"--bogus"}, 2, "", "MURALINE: unknown option '--bogus'\n"},
        // Only Qt takes its options with one dash.
        {"HomeWithOneDash", {"-home", "/tmp/wall"}, 2, "", "MURALINE: unknown option '-home'\n"},
        {"ValueForAFlag", {"-reverse=1"}, 2, "", "MURALINE: unknown option '-reverse=1'\n"},
        {"MissingValue", {"--home"}, 2, "", "MURALINE: option '--home' needs a value\n"},
        {"Stray", {"wall.ini"}, 2, "", "MURALINE: unexpected argument 'wall.ini'\n"},
        {"LoneDash", {"-"}, 2, "", "MURALINE: unexpected argument '-'\n"},
    };
}

class CommandLineTest : public testing::TestWithParam<Case>
{};

TEST_P(CommandLineTest, AnswersBeforeTheApplicationStarts)
{
    const Case& c = GetParam();
    std::vector<const char*> arguments{"MURALINE"};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    const std::optional<CommandLine::Ending> ending = CommandLine::EndingFor(arguments);
    // With no ending expected the row's texts go unchecked, and returning keeps the code below
    // from reading an empty optional.
    if (c.exitCode < 0) {
        EXPECT_FALSE(ending.has_value());
        return;
    }
    ASSERT_TRUE(ending.has_value());
    EXPECT_EQ(ending->exitCode, c.exitCode);
    EXPECT_TRUE(ending->standardOutput.starts_with(c.output)) << ending->standardOutput;
    EXPECT_TRUE(ending->standardError.starts_with(c.error)) << ending->standardError;
    // Any text starts with "", so the prefix checks alone would let unexpected output through; for
    // "Help" this pair requires the error text to be empty.
    EXPECT_EQ(ending->standardOutput.empty(), c.output[0] == '\0');
    EXPECT_EQ(ending->standardError.empty(), c.error[0] == '\0');
    // The hint comes after the row's own message, so it is searched for and not compared as a
    // prefix.
    if (c.exitCode != 0) {
        EXPECT_NE(ending->standardError.find("Try 'MURALINE --help'"), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(Arguments, CommandLineTest, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<Case>& row) { return row.param.name; });

} // namespace
