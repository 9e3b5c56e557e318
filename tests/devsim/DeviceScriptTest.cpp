/*
 * Checks the two halves of the device's script: how a pattern matches the start of a frame, and
 * how a rule's skip and times counts decide which rule answers.
 */
#include "DeviceScript.h"

#include "FramePattern.h"
#include "HexBytes.h"

#include <gtest/gtest.h>

TEST(FramePattern, MatchesFramesThatBeginWithItWildcardsIncluded)
{
    struct Case
    {
        const char* pattern;
        const char* frame;
        bool matches;
    };
    const Case cases[] = {
        {"E9 01 01 ?? 00", "E9 01 01 09 00 F4 0D 0A", true},
        {"E9 01 01 ?? 00", "E9 01 01 09 01 F5 0D 0A", false},
        {"E9 01 01 ?? 00", "E9 01 01", false},
        {"EA ?? 05", "EA 03 05 00 10", true},
        {"", "31", true},
        {"31", "43", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FramePattern(QLatin1String(c.pattern)).Matches(HexBytes(QLatin1String(c.frame))),
                  c.matches)
            << c.pattern << " against " << c.frame;
    }
}

TEST(DeviceScript, SkipsThenAnswersAsOftenAsTheRuleSaysAndFallsThroughToLaterRules)
{
    DeviceScript script;
    const QByteArray hello = HexBytes(QStringLiteral("E9 01 01 00 00 EB 0D 0A"));
    // Skip 1, times 1: the first hello raises the count to 1 and is skipped, the second raises it
    // to 2 and gets AA, and the third finds the rule exhausted.
    DeviceRule second{FramePattern(QStringLiteral("E9 01 01")), {{HexBytes("AA")}}, 1, 1};
    DeviceRule later{FramePattern(QStringLiteral("E9")), {{HexBytes("BB")}, {HexBytes("CC")}}};
    script.Add(second);
    script.Add(later);

    EXPECT_TRUE(script.Answer(hello).empty()) << "the first hello is skipped";
    const std::vector<DeviceReply> answered = script.Answer(hello);
    ASSERT_EQ(answered.size(), 1U);
    EXPECT_EQ(answered[0].bytes, HexBytes("AA"));
    const std::vector<DeviceReply> fallen = script.Answer(hello);
    ASSERT_EQ(fallen.size(), 2U) << "an exhausted rule lets the next one answer";
    EXPECT_EQ(fallen[1].bytes, HexBytes("CC"));
    EXPECT_TRUE(script.Answer(HexBytes("31")).empty()) << "no rule: silence";
}
