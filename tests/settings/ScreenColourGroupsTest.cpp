/*
 * Checks how a colour edit on a wall of screen groups becomes one frame and a change in the stored
 * texts. PlanOf judges the edit and gives either a frame or a reason for refusal; Store writes the
 * value into the layout. Screens are numbered through the groups in order, so a screen's number is
 * its group's offset plus its place there. The sync flags widen an edit to a group, to the whole
 * wall or to the three colours, and they stay set until changed.
 */
#include "settings/ScreenColourGroups.h"

#include "models/ScreenGroupInfo.h"
#include "models/ScreenLayout.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Refusal = ScreenColourGroups::Refusal;

QString Spaced(const QString& frameText)
{
    return QString::fromLatin1(QByteArray::fromHex(frameText.toLatin1()).toHex(' ').toUpper());
}

// Groups of rows x columns screens, every colour 128.
struct Wall
{
    Wall(std::initializer_list<std::pair<int, int>> sizes, ModelCode code)
        : count(int(sizes.size())), model(code)
    {
        int g = 0;
        for (const auto& [rows, columns] : sizes) {
            groups[std::size_t(g)].rowCountText = QString::number(rows);
            groups[std::size_t(g++)].columnCountText = QString::number(columns);
        }
        for (auto* texts : {&layout.cellRedTexts, &layout.cellGreenTexts, &layout.cellBlueTexts}) {
            // Cells past the last group are filled too, so a stray write shows up.
            texts->fill(QStringLiteral("128"));
        }
    }
    // The result writes to this object's layout, so the Wall must outlive it.
    ScreenColourGroups Colours() { return ScreenColourGroups(layout, groups, count, model); }

    ScreenLayout layout;
    std::array<ScreenGroupInfo, kScreenGroupCount> groups;
    int count;
    ModelCode model;
};

TEST(ScreenColourGroups, OneScreenTakesItsValueAndItsFrame)
{
    Wall wall({{2, 2}}, 101);
    ScreenColourGroups colours = wall.Colours();
    const ScreenColourGroups::Edit edit{0, 200, 0, 2, true};
    const ScreenColourGroups::Plan plan = colours.PlanOf(edit);
    ASSERT_EQ(plan.refusal, Refusal::None);
    // Screen 2 goes as 02 and 200 as C8; E9 + 01 + 20 + 02 + C8 is 0x1D4, so the check byte is D4.
    EXPECT_EQ(Spaced(plan.frame), QStringLiteral("E9 01 20 02 C8 D4 0D 0A"));
    colours.Store(edit);
    EXPECT_EQ(wall.layout.cellRedTexts[2], QStringLiteral("200"));
    EXPECT_EQ(wall.layout.cellRedTexts[1], QStringLiteral("128"));
    EXPECT_EQ(wall.layout.cellGreenTexts[2], QStringLiteral("128"));
}

TEST(ScreenColourGroups, SyncedEditsReachTheirGroupOrEveryScreen)
{
    Wall wall({{2, 2}, {1, 3}, {2, 2}}, 102);
    ScreenColourGroups colours = wall.Colours();
    // The groups before it hold 4 and 3 screens, so group 2 covers screens 7 to 10.
    EXPECT_EQ(colours.OffsetOf(2), 7);
    colours.SetSyncGroup(true);
    // No screen is selected, which is allowed here because the synced group is the target.
    const ScreenColourGroups::Edit green{1, 90, 2, 0, false};
    // A group is addressed as 200 plus its index, so group 2 is CA.
    EXPECT_EQ(Spaced(colours.PlanOf(green).frame), QStringLiteral("E9 02 20 CA 5A 2F 0D 0A"));
    colours.Store(green);
    for (int n = 0; n < 12; ++n) {
        EXPECT_EQ(wall.layout.cellGreenTexts[std::size_t(n)],
                  n >= 7 && n < 11 ? QStringLiteral("90") : QStringLiteral("128"))
            << n;
    }

    colours.SetSyncGroup(false);
    colours.SetSyncAll(true);
    colours.SetSyncRgb(true);
    const ScreenColourGroups::Edit red{0, 100, 0, 0, false};
    EXPECT_EQ(Spaced(colours.PlanOf(red).frame), QStringLiteral("E9 17 20 00 64 84 0D 0A"));
    colours.Store(red);
    for (const auto* texts :
         {&wall.layout.cellRedTexts, &wall.layout.cellGreenTexts, &wall.layout.cellBlueTexts}) {
        // Sync-all reaches cells beyond the wall's 11 screens as well.
        EXPECT_TRUE(std::all_of(texts->begin(), texts->end(),
                                [](const QString& text) { return text == QLatin1String("100"); }));
    }
    // Without Sync RGB a blue edit under sync-all is channel 13.
    colours.SetSyncRgb(false);
    // The fourth byte still names the edited screen, 4 + 1 = 5; the next 05 is the value.
    EXPECT_EQ(Spaced(colours.PlanOf({2, 5, 1, 1, true}).frame),
              QStringLiteral("E9 13 20 05 05 26 0D 0A"));
}

TEST(ScreenColourGroups, EditsOutsideTheSpanOrWithoutTargetAreRefused)
{
    struct Case
    {
        ModelCode model;
        int value;
        bool selected;
        Refusal refusal;
    };
    // The top value depends on the model: 129 is too much for 109, while 101 still takes 255. With
    // no sync flag set, an edit without a selected screen has no target.
    for (const Case c :
         {Case{106, 128, true, Refusal::None}, Case{109, 129, true, Refusal::OutOfSpan},
          Case{101, 255, true, Refusal::None}, Case{102, 256, true, Refusal::OutOfSpan},
          Case{101, -1, true, Refusal::OutOfSpan}, Case{101, 10, false, Refusal::NoTarget}}) {
        Wall wall({{2, 2}}, c.model);
        EXPECT_EQ(wall.Colours().PlanOf({0, c.value, 0, 0, c.selected}).refusal, c.refusal)
            << c.model << " " << c.value;
    }
}

// Screens 200 to 207 share their byte with the group codes: they are not addressed alone.
TEST(ScreenColourGroups, ScreensNumberedAsGroupCodesAreNotSentAlone)
{
    Wall wall({{10, 10}, {10, 10}, {4, 14}}, 101);
    ScreenColourGroups colours = wall.Colours();
    // 100 + 100 + 56 = 256 screens still fit; the next test shows 257 refused.
    EXPECT_EQ(colours.TotalScreens(), 256);
    EXPECT_TRUE(colours.FitsLayout());
    EXPECT_EQ(Spaced(colours.PlanOf({0, 1, 1, 99, true}).frame),
              QStringLiteral("E9 01 20 C7 01 D2 0D 0A"));
    // These are screens 200 and 207, the two ends of the shared range; screen 8 is number 208,
    // sent as D0.
    for (const int screen : {0, 7}) {
        EXPECT_EQ(colours.PlanOf({0, 1, 2, screen, true}).refusal, Refusal::GroupCodeScreen);
    }
    EXPECT_EQ(Spaced(colours.PlanOf({0, 1, 2, 8, true}).frame),
              QStringLiteral("E9 01 20 D0 01 DB 0D 0A"));
    colours.SetSyncGroup(true);
    // The same screen 0 is accepted once its group is the target, as CA is then meant as a group
    // code.
    EXPECT_EQ(Spaced(colours.PlanOf({0, 1, 2, 0, true}).frame),
              QStringLiteral("E9 01 20 CA 01 D5 0D 0A"));
}

TEST(ScreenColourGroups, CountsComeFromTheGroupTextsAndAreBounded)
{
    EXPECT_FALSE(Wall({{16, 16}, {1, 1}}, 101).Colours().FitsLayout());
    // On this model 128 + 1 screens are too many, while 128 alone fit on 108.
    EXPECT_FALSE(Wall({{8, 16}, {1, 1}}, 107).Colours().FitsLayout());
    EXPECT_TRUE(Wall({{8, 16}}, 108).Colours().FitsLayout());
    // The product is close to 10 to the power of 10, more than a 32-bit int holds, and must still
    // count as not fitting.
    Wall huge({{99999, 99999}, {2, 2}}, 101);
    huge.groups[1].rowCountText = QStringLiteral("x");
    EXPECT_EQ(huge.Colours().ScreensOf(1), 0);
    EXPECT_FALSE(huge.Colours().FitsLayout());
    // A negative count makes the group empty; it must not lower the total.
    Wall negative({{-3, 4}}, 101);
    EXPECT_EQ(negative.Colours().TotalScreens(), 0);
}

} // namespace
