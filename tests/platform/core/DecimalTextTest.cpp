/*
 * Runs the decimal reader over a table: a leading blank and one sign are accepted, reading stops
 * at the first non-digit, no digits give 0, and overflow stops at the int limits.
 */
#include "DecimalText.h"

#include <QString>

#include <gtest/gtest.h>

namespace {

TEST(DecimalTextTest, ReadsTheNumberAtTheStartAsTheCLibraryDoes)
{
    const struct
    {
        const char* text;
        int value;
    } rows[] = {{"72", 72},
                {" 8", 8},
                {"72px", 72},
                {"abc", 0},
                {"", 0},
                {"-12", -12},
                {"+5", 5},
                {"- 5", 0},
                {"99999999999", 2147483647},
                {"-99999999999", -2147483647 - 1}};
    for (const auto& row : rows) {
        EXPECT_EQ(DecimalText::Leading(QString::fromLatin1(row.text)), row.value) << row.text;
    }
}

} // namespace
