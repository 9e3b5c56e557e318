/*
 * Checks how button captions become text: up to two lines for a large button, or a single line
 * with blanks and line breaks collapsed.
 */
#include "ribbon/RibbonText.h"

#include <gtest/gtest.h>

TEST(RibbonTextTest, LargeButtonsBreakAtTheBlankThatBalancesTheLines)
{
    struct Case
    {
        const char* text;
        QStringList lines;
    };
    // A line break in the text wins over balance: "one\ntwo\nthree" splits after "one", although
    // "one two" and "three" would be closer in length.
    const Case cases[] = {
        {"Connect", {"Connect"}},
        {"Factory Default", {"Factory", "Default"}},
        {"  Insert   Image", {"Insert", "Image"}},
        {"Monitor comb 1", {"Monitor", "comb 1"}},
        {"Sync Device Schedule Task", {"Sync Device", "Schedule Task"}},
        {"确\r\n定", {"确", "定"}},
        {"one\ntwo\nthree", {"one", "two three"}},
        {"   ", {}},
        {"", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RibbonText::LargeButtonLines(QString::fromUtf8(c.text)), c.lines) << c.text;
    }
}

TEST(RibbonTextTest, OneLineDropsPaddingAndBreaks)
{
    EXPECT_EQ(RibbonText::OneLine(QStringLiteral("  Cut   ")), QStringLiteral("Cut"));
    EXPECT_EQ(RibbonText::OneLine(QStringLiteral(" Apply  Preedit")),
              QStringLiteral("Apply Preedit"));
    EXPECT_EQ(RibbonText::OneLine(QStringLiteral("确\r\n定")), QStringLiteral("确 定"));
}
