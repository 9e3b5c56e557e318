/*
 * Checks two sets of rules: how edited splice settings are stored back into the screen groups, and
 * which multi-splice choices, modes and frames a model code gives. SpliceSettings::Blocks copies
 * the groups into editable blocks, InvalidGrid judges changed grid texts, and Store writes the
 * blocks back, asking before it changes the grid of a group that has windows. The wall and the
 * question are callbacks, which WallRecord supplies and logs. Groups are numbered from 1 in those
 * callbacks and in InvalidGrid's result, but indexed from 0 in the containers.
 */
#include "screens/rules/SpliceSettings.h"

#include "link/protocol/HexText.h"
#include "screens/rules/MultiSplice.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

// Fills all kScreenGroupCount groups, not just four. That lets a test see that a group past the
// dialog's four is left alone, by its resolutionIndex still being its own index.
ScreenGroups FourGroups()
{
    ScreenGroups groups;
    for (int g = 0; g < kScreenGroupCount; ++g) {
        ScreenGroupInfo& group = groups[static_cast<std::size_t>(g)];
        group.resolutionIndex = g;
        group.rowCountText = QStringLiteral("2");
        group.columnCountText = QStringLiteral("2");
        group.text1 = QStringLiteral("0");
        group.text2 = QStringLiteral("0");
    }
    return groups;
}

// A wall with windows on the listed groups, recording the questions and the drops.
struct WallRecord
{
    std::set<int> withWindows;
    bool answer = false;
    std::vector<int> asked;
    std::vector<int> dropped;

    // The callbacks hold a pointer to this record, so it has to outlive the SpliceWall and must
    // not be moved while that is in use. The first tells whether a group has windows, the second
    // drops them.
    SpliceWall Wall()
    {
        return {[this](int g) { return withWindows.count(g) > 0; },
                [this](int g) {
                    dropped.push_back(g);
                }};
    }
    // Logs the question before answering, so a refused change shows up in asked while dropped
    // stays empty.
    std::function<bool(int)> Confirm()
    {
        return [this](int g) {
            asked.push_back(g);
            return answer;
        };
    }
};

TEST(SpliceSettingsTest, CancelKeepsTheGridOfAGroupWithWindowsButStoresTheRest)
{
    ScreenGroups groups = FourGroups();
    SpliceBlocks edited = SpliceSettings::Blocks(groups);
    edited[1].rowsText = QStringLiteral("3");
    edited[2].columnsText = QStringLiteral("4"); // no window on group 3: no question
    for (std::size_t g = 0; g < edited.size(); ++g) {
        edited[g].resolutionIndex = 10 + static_cast<int>(g);
        edited[g].intervalText1 = QStringLiteral("5");
        edited[g].intervalText2 = QStringLiteral("6");
    }
    WallRecord wall;
    // Group 4 has windows too, but its grid is not edited, so no question may come for it. Group 2
    // is the one with both windows and a changed grid.
    wall.withWindows = {2, 4};
    SpliceSettings::Store(edited, wall.Wall(), wall.Confirm(), groups);

    EXPECT_EQ(wall.asked, std::vector<int>{2});
    EXPECT_TRUE(wall.dropped.empty());
    // The refusal holds back just the grid of group 2. Its resolution and interval texts are
    // stored like those of the other groups, as the loop below shows.
    EXPECT_EQ(groups[1].rowCountText, QStringLiteral("2"));
    EXPECT_EQ(groups[2].columnCountText, QStringLiteral("4"));
    for (std::size_t g = 0; g < edited.size(); ++g) {
        EXPECT_EQ(groups[g].resolutionIndex, 10 + static_cast<int>(g));
        EXPECT_EQ(groups[g].text1, QStringLiteral("5"));
        EXPECT_EQ(groups[g].text2, QStringLiteral("6"));
    }
    EXPECT_EQ(groups[4].resolutionIndex, 4); // groups 5 to 8 are not the dialog's
}

TEST(SpliceSettingsTest, OkDropsTheWindowsAndStoresTheNewGrid)
{
    ScreenGroups groups = FourGroups();
    SpliceBlocks edited = SpliceSettings::Blocks(groups);
    edited[0].columnsText = QStringLiteral("5");
    edited[3].rowsText = QStringLiteral("1");
    WallRecord wall;
    // Group 2 has windows but an unchanged grid, so it is neither asked about nor dropped. Groups
    // 1 and 4 changed and get both, in ascending order.
    wall.withWindows = {1, 2, 4};
    wall.answer = true;
    SpliceSettings::Store(edited, wall.Wall(), wall.Confirm(), groups);
    EXPECT_EQ(wall.asked, (std::vector<int>{1, 4}));
    EXPECT_EQ(wall.dropped, (std::vector<int>{1, 4}));
    EXPECT_EQ(groups[0].columnCountText, QStringLiteral("5"));
    EXPECT_EQ(groups[3].rowCountText, QStringLiteral("1"));
}

TEST(SpliceSettingsTest, ChangedGridTextsMustBeAGrid)
{
    const SpliceBlocks given = SpliceSettings::Blocks(FourGroups());
    const struct
    {
        const char* rows;
        const char* columns;
        // Both numbers must be whole and from 1 to 16: 16 passes and 17 is refused. Blanks around
        // a number are accepted.
        bool refused;
    } cases[] = {{"3", "5", false},   {"16", "16", false}, {"abc", "2", true}, {"", "2", true},
                 {"0", "2", true},    {"-1", "2", true},   {"2.5", "2", true}, {"17", "16", true},
                 {" 4 ", "2", false}, {"2", "x", true}};
    for (const auto& c : cases) {
        SpliceBlocks edited = given;
        edited[2].rowsText = QLatin1String(c.rows);
        edited[2].columnsText = QLatin1String(c.columns);
        // The edited block has index 2, so a refusal names group 3.
        EXPECT_EQ(SpliceSettings::InvalidGrid(edited, given),
                  c.refused ? std::optional<int>(3) : std::nullopt)
            << c.rows << " x " << c.columns;
    }
    // A group never set up keeps its empty texts without a refusal.
    SpliceBlocks empty = given;
    // The same blocks are passed as edited and given. An empty text is refused above as a change,
    // but unchanged texts are not judged.
    empty[3].rowsText.clear();
    empty[3].columnsText.clear();
    EXPECT_EQ(SpliceSettings::InvalidGrid(empty, empty), std::nullopt);
}

TEST(MultiSpliceTest, ChoicesByModel)
{
    using C = MultiSpliceChoice;
    EXPECT_EQ(MultiSplice::Choices(5, 9), (std::vector<C>{{1, 1}, {1, 2}, {1, 3}}));
    EXPECT_EQ(MultiSplice::Choices(7, 9), (std::vector<C>{{1, 1}, {1, 2}}));
    EXPECT_EQ(MultiSplice::Choices(20, 3), (std::vector<C>{{2, 1}, {2, 2}, {2, 3}}));
    EXPECT_EQ(MultiSplice::Choices(23, 9).size(), 4U);
    EXPECT_EQ(MultiSplice::Choices(27, 2).size(), 8U);
    // The second number jumps from 2 to 5 on this model. The modes in the next test are numbered
    // accordingly, without a gap in the list positions.
    EXPECT_EQ(MultiSplice::Choices(34, 6), (std::vector<C>{{2, 1}, {2, 2}, {2, 5}, {2, 6}}));
    EXPECT_TRUE(MultiSplice::Choices(0, 6).empty());
    EXPECT_TRUE(MultiSplice::Choices(103, 6).empty());
}

TEST(MultiSpliceTest, ModesSkipThreeAndFourOnTheirModels)
{
    // Positions and modes both count from 0, and a mode is the choice less one. On model 34
    // position 2 holds choice 5 and so means mode 4; on model 20 nothing is skipped and position
    // equals mode.
    EXPECT_EQ(MultiSplice::ModeOfPosition(34, 2), 4); // the third entry, choice 5
    EXPECT_EQ(MultiSplice::PositionOfMode(34, 4), 2);
    EXPECT_EQ(MultiSplice::ModeOfPosition(34, 1), 1);
    EXPECT_EQ(MultiSplice::PositionOfMode(36, 1), 1);
    EXPECT_EQ(MultiSplice::ModeOfPosition(20, 2), 2);
    EXPECT_EQ(MultiSplice::PositionOfMode(20, 4), 4);
}

TEST(MultiSpliceTest, FrameSwapsModesOneAndTwoOnTheOlderModels)
{
    const auto bytes = [](ModelCode code, bool enabled, int mode) {
        // A text that does not decode becomes an empty list, which then fails the comparison
        // instead of ending the test run.
        const QByteArray frame =
            FrameTextToBytes(MultiSplice::Frame(code, {enabled, mode})).value_or(QByteArray());
        std::vector<int> values;
        for (const char byte : frame) {
            // Where char is signed, 0xE9 would turn into a negative int without this cast and
            // never match the expected value.
            values.push_back(static_cast<std::uint8_t>(byte));
        }
        return values;
    };
    const auto sealed = [](int enable, int mode) {
        // The checksum is the low byte of the sum of the five bytes before it. For enable 1 and
        // mode 2 the sum is 0x173, which gives 0x73.
        return std::vector<int>{0xE9,   0x01, 0x86,
                                enable, mode, (0xE9 + 0x01 + 0x86 + enable + mode) & 0xFF,
                                0x0D,   0x0A};
    };
    // Models 5 and 7 exchange 1 and 2 on the wire, while mode 0 on model 8 passes unchanged. The
    // enable byte is not touched by the exchange.
    EXPECT_EQ(bytes(5, true, 1), sealed(1, 2));
    EXPECT_EQ(bytes(7, false, 2), sealed(0, 1));
    EXPECT_EQ(bytes(8, true, 0), sealed(1, 0));
    EXPECT_EQ(bytes(34, true, 4), sealed(1, 4));
    EXPECT_EQ(bytes(20, true, 1), sealed(1, 1));
    // Mode 300 does not fit into one byte, so no frame is made at all rather than one with a
    // truncated value.
    EXPECT_TRUE(MultiSplice::Frame(20, {true, 300}).isEmpty());
}

} // namespace
