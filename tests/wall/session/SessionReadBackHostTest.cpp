#include "wall/session/SessionReadBackHost.h"

#include "SessionRig.h"
#include "TestDataFolder.h"
#include "scenes/ScenePersistence.h"

#include <gtest/gtest.h>

namespace {

// The device's mirror the read-back's tool values land in.
class SessionReadBackHostTest : public testing::Test
{
protected:
    SessionReadBackHostTest()
    {
        DeviceStateMirror& tools = rig.session.Device().Link().m_state;
        tools.m_programs[0] = {3, true, QStringLiteral("three")};
        tools.m_programs[1] = {5, true, QStringLiteral("five")};
        tools.m_programs[2] = {5, true, QStringLiteral("five again")};
        tools.m_currentProgram = 0;
        tools.m_currentProgramEntry = tools.m_programs[0];
        OsdFlags().SetOsdOpen(false);
    }

    OsdPictureFlags& OsdFlags() { return rig.stack.osdPictureFlags; }
    const DeviceStateMirror& State() { return rig.session.Device().Link().m_state; }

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
    EXPECT_EQ(State().m_blackScreen, 2);
    EXPECT_TRUE(OsdFlags().OsdOpen());
    // The first entry of the id wins.
    EXPECT_EQ(State().m_currentProgram, 1);
    EXPECT_EQ(State().m_currentProgramEntry.number, 5);
    EXPECT_EQ(State().m_currentProgramEntry.name, QLatin1String("five"));
}

TEST_F(SessionReadBackHostTest, ValuesTheReplyLacksAndAnUnknownProgramKeepTheSessionsOwn)
{
    rig.session.Device().Link().m_state.m_blackScreen = 1;
    ProcessorToolValues values;
    values.osdShown = false;
    values.programId = 15; // the highest id the nibble holds; no entry has it
    host.TakeToolValues(values);
    EXPECT_EQ(State().m_blackScreen, 1);
    EXPECT_FALSE(OsdFlags().OsdOpen());
    EXPECT_EQ(State().m_currentProgram, 0);
    EXPECT_EQ(State().m_currentProgramEntry.name, QLatin1String("three"));
}

// The read-back sets the settings' facts that the console holds for their owners, not copies.
TEST_F(SessionReadBackHostTest, TheSettingsFactsAreTheOnesTheSessionWasGiven)
{
    host.Monitor().SetMode(2);
    host.Audio().SetMultiMachineSync(true);
    host.Colours().SetColour(1, {});
    EXPECT_EQ(rig.stack.monitorMode.Mode(), 2);
    EXPECT_TRUE(rig.stack.audioSync.MultiMachineSync());
    EXPECT_EQ(rig.stack.outputColours.Colour(1), OutputColour{});
}
