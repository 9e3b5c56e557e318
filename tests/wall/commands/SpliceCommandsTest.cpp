#include "wall/commands/SpliceCommands.h"

#include "CommandsRig.h"

#include <gtest/gtest.h>

namespace {

void AddWindow(WallState& wall, int group, int number)
{
    WindowRecord record;
    record.wallNumber = group;
    record.windowNumber = number;
    record.source = {0, 1, 0, 0, 0};
    record.wallRect = {0, 0, 1920, 1080};
    wall.m_pWindowList->Append(std::make_unique<CRectangle>(record));
}

// Windows on group 2 and one on group 1; groups 1 to 4 with a grid of their own.
void PrepareWall(WallState& wall)
{
    AddWindow(wall, 1, 1);
    AddWindow(wall, 2, 1);
    AddWindow(wall, 2, 2);
    // Group g + 1 stands at index g, so group 2 is m_screenGroups[1].
    for (int g = 0; g < kSpliceGroups; ++g) {
        ScreenGroupInfo& group = wall.m_screenGroups[static_cast<std::size_t>(g)];
        group.rowCountText = QStringLiteral("2");
        group.columnCountText = QStringLiteral("2");
        group.resolutionIndex = 1;
    }
    // The command hands this wall to the dialog as the group to start with.
    wall.m_screenLayout.currentWall = 2;
}

class SpliceCommandsTest : public CommandsTest
{
protected:
    SpliceDialogHost host;
};

} // namespace

// The operator re-grids group 2 (rows 2 to 3) and moves every group's resolution and intervals;
// the command hands the dialog the session's groups and the wall's windows, and asks before the
// re-gridded group's windows go.
TEST_F(SpliceCommandsTest, SpliceStoresTheGroupsAndDropsARegriddedGroupsWindowsOnlyOnConsent)
{
    // Consent drops the two windows of group 2 and leaves the one of group 1. Refusal keeps all
    // three windows and the old row count.
    const struct
    {
        int answer;
        const char* rows;
        int windowsLeft;
    } cases[] = {{MessageBoxSeam::IDOK, "3", 1}, {MessageBoxSeam::IDCANCEL, "2", 3}};
    for (const auto& c : cases) {
        RecordingMessageBox answers(c.answer);
        CommandsRig r(environment);
        PrepareWall(r.session.Wall());
        int opened = 0;
        // Stands in for the dialog: it edits a copy of the groups as blocks and then stores them
        // through the same SpliceSettings calls, so the question about the windows is part of what
        // is tested.
        host.editSplice = [&](int language, int currentGroup, ScreenGroups& groups,
                              const SpliceWall& wall) {
            ++opened;
            EXPECT_EQ(language, r.session.Device().Language());
            EXPECT_EQ(currentGroup, 2);
            // Compares addresses: the dialog gets the session's groups themselves and not a copy,
            // so what it stores is in force at once.
            EXPECT_EQ(&groups, &r.session.Wall().m_screenGroups);
            SpliceBlocks edited = SpliceSettings::Blocks(groups);
            // Index 1 is group 2, the one group whose grid changes. The other edits touch every
            // block and must raise no question.
            edited[1].rowsText = QStringLiteral("3");
            for (SpliceBlock& block : edited) {
                block.resolutionIndex = 7;
                block.intervalText1 = QStringLiteral("4");
            }
            const LanguageText& texts = r.session.Device().Texts();
            SpliceSettings::Store(
                edited, wall, [&texts](int group) { return SpliceSettings::AskDrop(texts, group); },
                groups);
            return true;
        };
        SpliceCommands commands(WallPartsOf(r.session), host);
        const int refreshes = r.refreshes;
        // Group 5 lies beyond the four the dialog edits, and is compared whole afterwards to show
        // that it was left alone.
        const ScreenGroupInfo fifth = r.session.Wall().GetScreenGroup(5);
        r.session.Device().OnCommand(SpliceCommands::ID_SPLICE);

        EXPECT_EQ(opened, 1);
        // One question, for group 2 alone.
        EXPECT_EQ(answers.TextKeys(), std::vector<QString>{QStringLiteral("ScreenWallInfoText")});
        const WallState& wall = r.session.Wall();
        EXPECT_EQ(wall.m_pWindowList->Count(), c.windowsLeft);
        EXPECT_EQ(wall.m_pWindowList->At(0)->GetWallNumber(), 1);
        EXPECT_EQ(wall.GetScreenGroup(2).rowCountText, QLatin1String(c.rows));
        // Holds for the refused case as well: a refusal keeps back the new grid of group 2, while
        // the resolutions and intervals are stored.
        for (int group = 1; group <= kSpliceGroups; ++group) {
            EXPECT_EQ(wall.GetScreenGroup(group).resolutionIndex, 7) << group;
            EXPECT_EQ(wall.GetScreenGroup(group).text1, QLatin1String("4")) << group;
        }
        EXPECT_EQ(wall.GetScreenGroup(5), fifth);
        EXPECT_GT(r.refreshes, refreshes);
    }
}

TEST_F(SpliceCommandsTest, MultiSpliceKeepsTheChoiceForTheRunAndHandsTheLinkInUse)
{
    CommandsRig& r = Rig();
    ASSERT_TRUE(r.OpenLink(device));
    r.UseModel(34);
    std::vector<MultiSpliceState> seen;
    host.editMultiSplice = [&](int language, ModelCode code, MultiSpliceState& state,
                               const DeviceLinkRef& link) {
        EXPECT_EQ(language, r.session.Device().Language());
        EXPECT_EQ(code, 34);
        EXPECT_EQ(link.link, r.session.Device().Sender().Reference().link);
        EXPECT_TRUE(link.IsUsable());
        seen.push_back(state);
        // Written through the reference. The second command opens with this value, which shows
        // that the session kept it.
        state = {true, 4};
        return true;
    };
    SpliceCommands commands(WallPartsOf(r.session), host);
    r.session.Device().OnCommand(SpliceCommands::ID_MULTI_SPLICE);
    // The same command again, so that seen holds the starting state first and the choice of the
    // first run second.
    r.session.Device().OnCommand(SpliceCommands::ID_MULTI_SPLICE);
    EXPECT_EQ(seen, (std::vector<MultiSpliceState>{{false, 0}, {true, 4}}));
    EXPECT_EQ(r.session.Running().MultiSplice(), (MultiSpliceState{true, 4}));
}

TEST_F(SpliceCommandsTest, TheCommandsCarryTheirRibbonCaptionsAndGoWithTheirObject)
{
    CommandsRig& r = Rig();
    {
        SpliceCommands commands(WallPartsOf(r.session), host);
        const CommandRegistry& registry = r.session.Device().Commands();
        EXPECT_EQ(registry.State(SpliceCommands::ID_SPLICE)->caption, QLatin1String("Splice"));
        EXPECT_EQ(registry.State(SpliceCommands::ID_MULTI_SPLICE)->caption,
                  QLatin1String("Multi-Splice"));
        // A host without dialogs opens nothing and changes nothing.
        PrepareWall(r.session.Wall());
        // The host's functions are empty in this test, so the command has to check for that before
        // it calls one.
        r.session.Device().OnCommand(SpliceCommands::ID_SPLICE);
        r.session.Device().OnCommand(SpliceCommands::ID_MULTI_SPLICE);
        EXPECT_EQ(r.session.Wall().m_pWindowList->Count(), 3);
        EXPECT_EQ(r.session.Running().MultiSplice(), MultiSpliceState{});
    }
    // The closing brace destroyed the commands object, which took its registration with it.
    // Otherwise the registry would still lead to a destroyed object.
    EXPECT_FALSE(r.session.Device().Commands().IsRegistered(SpliceCommands::ID_SPLICE));
}
