/*
 * Runs GetRefreshRateText over a table of typed timing texts and compares the text it returns: a
 * rate with two decimals, or an empty text when the vertical total is zero.
 */
#include "models/RefreshRateText.h"

#include <gtest/gtest.h>

TEST(RefreshRateText, RateOfTheTypedTiming)
{
    struct Case
    {
        const char* name;
        TimingFieldTexts fields;
        const char* text;
    };
    // In the first case 1920 + 88 + 44 + 148 = 2200 pixels and 1080 + 4 + 5 + 36 = 1125 lines, and
    // 148500 kHz over 2475000 is 60.00. In the last one the product, about 7.4e19, passes 64 bits
    // too.
    const Case cases[] = {
        {"1080p at 148.5 MHz",
         {"1920", "1080", "148500", "88", "44", "148", "4", "5", "36"},
         "60.00"},
        {"all zero", {"0", "0", "0", "0", "0", "0", "0", "0", "0"}, ""},
        {"no vertical total", {"1920", "0", "148500", "88", "44", "148", "0", "0", "0"}, ""},
        {"a clock that is no number counts 0",
         {"1920", "1080", "fast", "88", "44", "148", "4", "5", "36"},
         "0.00"},
        // 70000 x 70000 is 4.9e9 lines times pixels: a 32-bit product would wrap to 6.05e8 and
        // give 0.99 Hz.
        {"totals whose product passes 32 bits",
         {"8176", "4088", "600000", "60000", "1824", "0", "60000", "5912", "0"},
         "0.12"},
        {"the largest typed values",
         {"2147483647", "2147483647", "2147483647", "2147483647", "2147483647", "2147483647",
          "2147483647", "2147483647", "2147483647"},
         "0.00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetRefreshRateText(c.fields), QLatin1String(c.text)) << c.name;
    }
}
