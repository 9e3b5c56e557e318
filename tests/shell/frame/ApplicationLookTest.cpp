/*
 * Checks the table of looks, the fallback for a stored look number and the filling of the style
 * template. The tests share no state of their own. A look added to the table must also get a row
 * in the first test, which compares the counts.
 */
#include "shell/frame/ApplicationLook.h"

#include <gtest/gtest.h>

using namespace ApplicationLook;

TEST(ApplicationLookTest, FiveLooksWithTheirCaptionsAndLabelColours)
{
    struct Row
    {
        int command;
        int caption;
        unsigned labelColour;
    };
    const Row rows[] = {
        {33251, 73, 0xFFFFFF}, {33252, 74, 0xE3EFFF}, {33253, 75, 0xCDD0D5},
        {33254, 77, 0xE1E2EC}, {33255, 76, 0xE9EEF7},
    };
    ASSERT_EQ(Looks().size(), std::size(rows));
    for (const Row& row : rows) {
        const Look* look = Find(row.command);
        ASSERT_NE(look, nullptr) << row.command;
        EXPECT_EQ(look->caption, row.caption) << row.command;
        EXPECT_EQ(look->labelColour, row.labelColour) << row.command;
    }
    EXPECT_EQ(Find(33250), nullptr);
}

TEST(ApplicationLookTest, AStoredValueOfNoLookGivesTheDefault)
{
    EXPECT_EQ(kDefault, 33252);
    EXPECT_EQ(FromStored(33254), 33254);
    EXPECT_EQ(FromStored(33251), 33251);
    // 33250 and 33256 lie just outside the run 33251 to 33255, so an off-by-one in the range shows
    // up here.
    for (const int stored : {0, -1, 33250, 33256, 1}) {
        EXPECT_EQ(FromStored(stored), kDefault) << stored;
    }
}

TEST(ApplicationLookTest, EveryPlaceholderOfTheTemplateGetsTheLooksColour)
{
    const QString styleTemplate = StyleTemplate();
    ASSERT_FALSE(styleTemplate.isEmpty());
    ASSERT_TRUE(styleTemplate.contains(QLatin1String("@ribbonTop@")));
    for (const Look& look : Looks()) {
        const QString sheet = StyleSheet(look, styleTemplate);
        // An @ left in the sheet means a placeholder got no value.
        EXPECT_FALSE(sheet.contains(QLatin1Char('@'))) << look.command;
        EXPECT_TRUE(sheet.contains(QLatin1String(look.colours.ribbonTop))) << look.command;
    }
    EXPECT_NE(StyleSheet(*Find(33253), styleTemplate), StyleSheet(*Find(33255), styleTemplate));
}
