/*
 * Hands tool values to the read-back host and checks that they arrive in the session and in the
 * settings objects of its stack. The fixture gives the session a known program table and a closed
 * OSD, so a value that gets through shows as a change. The tests write through the host and read
 * through the session or the stack, which shows that both sides reach the same objects.
 */
#include "wall/session/SessionReadBackHost.h"

#include "SessionRig.h"
#include "TestDataFolder.h"
#include "scenes/ScenePersistence.h"

#include <gtest/gtest.h>

namespace {

// The session's facts the read-back's tool values land in.
class SessionReadBackHostTest : public testing::Test
{
protected:
    SessionReadBackHostTest()
    {
        DevicePrograms& programs = rig.session.Programs();
        DevicePrograms::Entries table = programs.Programs();
        table[0] = {3, true, QStringLiteral("three")};
        // Entries 1 and 2 share number 5, so the index a lookup returns tells which of them it
        // picked.
        table[1] = {5, true, QStringLiteral("five")};
        table[2] = {5, true, QStringLiteral("five again")};
        programs.SetTable(table, programs.Count());
        programs.SetCurrent(0);
        // Closed at the start, so that a reply showing the OSD has something to change.
        OsdFlags().SetOsdOpen(false);
    }

    OsdPictureFlags& OsdFlags() { return rig.stack.osdPictureFlags; }
    const RunningState& Running() const { return rig.session.Running(); }
    const DevicePrograms& Programs() const { return rig.session.Programs(); }

    // Static, as it runs while the fixture is being built. The environment holds the addresses of
    // both arguments, so they are declared before rig and destroyed after it.
    static ViewEnvironment Environment(ScenePersistence& persistence, FakeFrameTrees& trees)
    {
        ViewEnvironment environment;
        environment.persistence = &persistence;
        environment.frameServices = &trees;
        return environment;
    }

    TestDataFolder folder;
    ScenePersistence persistence;
    FakeFrameTrees trees;
    SessionRig rig{Environment(persistence, trees)};
    SessionReadBackHost::PictureFileMaker pictureFiles;
    ReadBackSettingSinks sinks;
    SessionReadBackHost host{rig.session, rig.session.InputTypes(), pictureFiles, sinks};
};

} // namespace

TEST_F(SessionReadBackHostTest, TheBlackScreenTheOsdLayerAndTheProgramReachTheSession)
{
    ProcessorToolValues values;
    values.blackScreen = 2;
    values.osdShown = true;
    values.programId = 5;
    host.TakeToolValues(values);
    EXPECT_EQ(Running().BlackScreen(), 2);
    EXPECT_TRUE(OsdFlags().OsdOpen());
    // The first entry of the id wins.
    EXPECT_EQ(Programs().CurrentIndex(), 1);
    EXPECT_EQ(Programs().CurrentEntry().number, 5);
    EXPECT_EQ(Programs().CurrentEntry().name, QLatin1String("five"));
}

TEST_F(SessionReadBackHostTest, ValuesTheReplyLacksAndAnUnknownProgramKeepTheSessionsOwn)
{
    // Nonzero on purpose: blackScreen is left unset in the values below, and a 0 written in its
    // place would show.
    rig.session.Running().SetBlackScreen(1);
    ProcessorToolValues values;
    values.osdShown = false;
    values.programId = 15; // the highest id the nibble holds; no entry has it
    host.TakeToolValues(values);
    EXPECT_EQ(Running().BlackScreen(), 1);
    EXPECT_FALSE(OsdFlags().OsdOpen());
    EXPECT_EQ(Programs().CurrentIndex(), 0);
    EXPECT_EQ(Programs().CurrentEntry().name, QLatin1String("three"));
}

// The read-back sets the settings' facts that the console holds for their owners, not copies.
TEST_F(SessionReadBackHostTest, TheSettingsFactsAreTheOnesTheSessionWasGiven)
{
    host.Monitor().SetMode(2);
    host.Audio().SetMultiMachineSync(true);
    // The default colour record after a reset holds values such as 128, so an all-zero record can
    // be told from it.
    host.Colours().SetColour(1, {});
    EXPECT_EQ(rig.stack.monitorMode.Mode(), 2);
    EXPECT_TRUE(rig.stack.audioSync.MultiMachineSync());
    EXPECT_EQ(rig.stack.outputColours.Colour(1), OutputColour{});
}
