/*
 * Checks the audio and multi-machine sync commands from the menu command to the stored settings
 * and the frames a simulated device receives. The fixture replaces the dialogs with callbacks that
 * record what they were shown and return a preset answer, where an empty answer stands for Cancel.
 * A test sets the model code, the stored values and the answer first and then calls Run; with the
 * link open, it compares the frames afterwards. Values are corrected before they are stored and
 * sent, so the expected frames can differ from the answers.
 */
#include "settings/AudioSyncCommands.h"

#include "FrameTestSupport.h"
#include "SettingsRig.h"

namespace {

class AudioSyncCommandsTest : public testing::Test
{
protected:
    // Members are built in the order they are declared, not in the order of this list: rig needs
    // frame, and commands needs rig, so both must stay below what they use.
    AudioSyncCommandsTest()
        : frame({}), rig(FrameEnvironment(frame)),
          commands(rig.session.Device().Context(), SettingsPartsOf(rig.stack), Dialogs())
    {
        rig.session.Profile().SetDeviceKind(DeviceKind::Processor);
    }

    // The callbacks read the answers when a command runs, not when they are made, so a test can
    // change an answer between two runs. They point to the fixture itself.
    AudioSyncDialogs Dialogs()
    {
        AudioSyncDialogs dialogs;
        dialogs.audio = [this](int, const AudioChoices& stored) {
            shown = stored;
            // Both audio dialogs share this counter, so it shows that a dialog opened but not
            // which one. The sync dialog is not counted.
            ++openings;
            return answer;
        };
        dialogs.audio707 = [this](int, const AudioChoices707& stored) {
            shown707 = stored;
            ++openings;
            return answer707;
        };
        dialogs.multiMachineSync = [this](int, int stored) {
            shownSync = stored;
            return syncAnswer;
        };
        return dialogs;
    }

    AudioSync& Stored() { return rig.stack.audioSync; }
    // One stored audio value changed, the others kept.
    void StoreAudio(std::size_t index, int value)
    {
        AudioSync::AudioValues values = Stored().AudioSettings();
        values[index] = value;
        Stored().SetAudioSettings(values);
    }
    DeviceProfile& Profile() { return rig.session.Profile(); }
    void Run(int command) { rig.session.Device().OnCommand(command); }

    TestDataFolder folder;
    RecordingMessageBox boxes;
    DeviceSimulator device;
    SettingsFrame frame;
    SessionRig rig;
    int openings = 0;
    AudioChoices shown = {};
    std::optional<AudioChoices> answer;
    AudioChoices707 shown707 = {};
    std::optional<AudioAnswer707> answer707;
    int shownSync = -1;
    std::optional<int> syncAnswer;
    AudioSyncCommands commands;
};

// The frames of the two tables, each value one byte; a value beyond a byte gives no frame.
TEST(AudioFrames, CarryEveryRowAsOneByteBehindTheirLength)
{
    const QString oneTable = FrameBytes(AudioSyncCommands::OneTableFrame({1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(oneTable, Sealed(QStringLiteral("EA 01 70 0F 01 02 03 04 05 06 07 08")));
    EXPECT_EQ(oneTable, QStringLiteral("EA 01 70 0F 01 02 03 04 05 06 07 08 8E 0D 0A"));
    EXPECT_TRUE(AudioSyncCommands::OneTableFrame({256, 0, 0, 0, 0, 0, 0, 0}).isEmpty());
    AudioAnswer707 answer;
    answer.choices[0] = {1, 2, 3, 4, 5, 6, 7};
    answer.choices[1] = {0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17};
    answer.output = 1;
    EXPECT_EQ(FrameBytes(AudioSyncCommands::PerOutputFrame(answer)),
              Sealed(QStringLiteral("EA 01 70 15 01 11 02 12 03 13 04 14 05 15 06 16 07 17")));
    answer.output = 0;
    EXPECT_TRUE(FrameBytes(AudioSyncCommands::PerOutputFrame(answer))
                    .startsWith(QStringLiteral("EA 00 70")));
}

// The one-table models send the eight rows in one frame whose fourth byte is its length; a value
// no column holds goes as none.
TEST_F(AudioSyncCommandsTest, OneTableSendsTheEightRows)
{
    ASSERT_TRUE(device.ListenUdp());
    ASSERT_TRUE(rig.OpenLink(device));
    Profile().SetModelCode(13);
    StoreAudio(3, 2);
    Run(AudioSyncCommands::ID_AUDIO);
    EXPECT_EQ(shown, (AudioChoices{0, 0, 0, 2, 0, 0, 0, 0}));
    ASSERT_TRUE(Delivered(rig.session, device, 50));
    EXPECT_TRUE(device.Frames().empty()) << "Cancel";

    answer = AudioChoices{1, 2, 3, 4, 5, 6, 7, 8};
    Run(AudioSyncCommands::ID_AUDIO);
    answer = AudioChoices{1, 2, 3, 4, 1, 2, 3, 4};
    Run(AudioSyncCommands::ID_AUDIO);
    EXPECT_EQ(FramesAfter(device, 2),
              (QStringList{Sealed(QStringLiteral("EA 01 70 0F 01 02 03 04 00 00 00 00")),
                           Sealed(QStringLiteral("EA 01 70 0F 01 02 03 04 01 02 03 04"))}));
    EXPECT_EQ(Stored().AudioSettings()[7], 4);
}

// The two-output models send both outputs' rows pairwise, behind the output shown at OK; "N"
// (column 1) stands only in the HDMI row.
TEST_F(AudioSyncCommandsTest, PerOutputSendsBothOutputsRowByRow)
{
    ASSERT_TRUE(device.ListenUdp());
    ASSERT_TRUE(rig.OpenLink(device));
    Profile().SetModelCode(29);
    StoreAudio(7 + 5, 3);
    AudioAnswer707 edited;
    edited.choices[0] = {2, 3, 1, 4, 5, 0, 1};
    edited.choices[1] = {0, 0, 0, 0, 0, 4, 6};
    edited.output = 1;
    answer707 = edited;
    Run(AudioSyncCommands::ID_AUDIO);
    EXPECT_EQ(shown707[1][5], 3);
    EXPECT_EQ(FramesAfter(device, 1),
              QStringList{
                  Sealed(QStringLiteral("EA 01 70 15 02 00 03 00 01 00 04 00 05 00 00 04 00 00"))});
    EXPECT_EQ(Stored().AudioSettings()[7 + 5], 4);
    EXPECT_EQ(Stored().AudioSettings()[6], 0);
}

TEST_F(AudioSyncCommandsTest, OtherModelsOpenNothingAndAClosedLinkStillStores)
{
    Profile().SetModelCode(5);
    answer = AudioChoices{1, 1, 1, 1, 1, 1, 1, 1};
    Run(AudioSyncCommands::ID_AUDIO);
    EXPECT_EQ(openings, 0);

    Profile().SetModelCode(14);
    Run(AudioSyncCommands::ID_AUDIO);
    EXPECT_EQ(openings, 1);
    EXPECT_EQ(Stored().AudioSettings()[0], 1);
    syncAnswer = 1;
    Run(AudioSyncCommands::ID_MULTI_MACHINE_SYNC);
    EXPECT_TRUE(Stored().MultiMachineSync());
}

TEST_F(AudioSyncCommandsTest, MultiMachineSyncStoresTheSwitchAndSendsIt)
{
    ASSERT_TRUE(device.ListenUdp());
    ASSERT_TRUE(rig.OpenLink(device));
    Run(AudioSyncCommands::ID_MULTI_MACHINE_SYNC);
    EXPECT_EQ(shownSync, 0);
    syncAnswer = 1;
    Run(AudioSyncCommands::ID_MULTI_MACHINE_SYNC);
    syncAnswer = 0;
    Run(AudioSyncCommands::ID_MULTI_MACHINE_SYNC);
    syncAnswer = 7;
    Run(AudioSyncCommands::ID_MULTI_MACHINE_SYNC);
    const QStringList frames = FramesAfter(device, 3);
    EXPECT_EQ(frames, (QStringList{Sealed(QStringLiteral("E9 01 33 01 00")),
                                   Sealed(QStringLiteral("E9 01 33 00 00")),
                                   Sealed(QStringLiteral("E9 01 33 01 00"))}));
    ASSERT_FALSE(frames.isEmpty());
    EXPECT_EQ(frames[0], QStringLiteral("E9 01 33 01 00 1E 0D 0A"));
    EXPECT_TRUE(Stored().MultiMachineSync());
}

} // namespace
