/*
 * Runs the screen, output and playback commands through a session with a simulated UDP device,
 * then compares the frames that arrive with expected hex text. A command may change stored state,
 * send a frame or do both, so tests look at the check marks and flags as well as at the frames.
 * Dialogs and message boxes are replaced by prepared answers: a queue serves the dialogs, and the
 * message box says No until a test changes it.
 */
#include "settings/OutputPlaybackCommands.h"

#include "SettingsRig.h"

#include <deque>

namespace {

using Ids = OutputPlaybackCommands;

class OutputPlaybackCommandsTest : public testing::Test
{
protected:
    // Members are built in declaration order, so frame exists before rig uses it and rig before
    // commands does. On the way out commands goes first, while the session it was given is still
    // alive.
    OutputPlaybackCommandsTest()
        : frame({}), rig(FrameEnvironment(frame)),
          commands(rig.session.Device().Context(), SettingsPartsOf(rig.stack), Dialogs())
    {
        rig.session.Profile().SetDeviceKind(DeviceKind::Processor);
    }

    // A fatal assertion needs a function that returns void, so this cannot move to the
    // constructor.
    void SetUp() override { ASSERT_TRUE(device.ListenUdp()); }

    // Both dialogs share one callback, so their opening flags land in one list in the order they
    // were opened. It captures the fixture, which lets a test fill the answers after commands has
    // been built.
    PlaybackDialogs Dialogs()
    {
        const auto answer = [this](int, bool flag) {
            openedOn.push_back(flag);
            std::optional<bool> chosen;
            if (!answers.empty()) {
                chosen = answers.front();
                answers.pop_front();
            }
            return chosen;
        };
        return PlaybackDialogs{answer, answer};
    }

    // Runs the commands, then gives every frame the device got once count have arrived.
    QStringList Run(std::initializer_list<int> ids, std::size_t count)
    {
        for (const int id : ids) {
            rig.session.Device().OnCommand(id);
        }
        return FramesAfter(device, count);
    }

    bool Checked(int id)
    {
        const std::optional<CommandState> state = rig.session.Device().Commands().State(id);
        // A command without state counts as unchecked, so false does not tell an unknown id from a
        // cleared mark.
        return state && state->checked;
    }

    TestDataFolder folder;
    RecordingMessageBox boxes{MessageBoxSeam::IDNO};
    DeviceSimulator device;
    SettingsFrame frame;
    SessionRig rig;
    // The dialogs' answers in turn; none (or none left): Cancel.
    std::deque<std::optional<bool>> answers;
    std::vector<bool> openedOn;
    OutputPlaybackCommands commands;
};

// Each frame's check byte is the low byte of the sum of the five bytes before it.
TEST_F(OutputPlaybackCommandsTest, ScreenStateAndVersionFrames)
{
    ASSERT_TRUE(rig.OpenLink(device));
    // Six commands give five frames: the first three send black twice between them.
    EXPECT_EQ(Run({Ids::ID_BLACK_MENU, Ids::ID_BLACK_SCREEN, Ids::ID_BLACK_SCREEN,
                   Ids::ID_BLUE_SCREEN, Ids::ID_NORMAL_SCREEN, Ids::ID_VERSION},
                  5),
              (QStringList{
                  QStringLiteral("E9 01 30 01 00 1B 0D 0A"), // E9+01+30+01 = 0x11B
                  QStringLiteral("E9 01 30 01 00 1B 0D 0A"),
                  QStringLiteral("E9 01 30 02 00 1C 0D 0A"),
                  QStringLiteral("E9 01 30 00 00 1A 0D 0A"),
                  QStringLiteral("E9 01 0D 00 00 F7 0D 0A"),
              }));
}

TEST_F(OutputPlaybackCommandsTest, BlackMenuIsCheckedForBlackAndBlue)
{
    struct Case
    {
        int command;
        bool menu, normal, black, blue;
    };
    for (const Case c : {Case{Ids::ID_BLACK_SCREEN, true, false, true, false},
                         Case{Ids::ID_BLUE_SCREEN, true, false, false, true},
                         Case{Ids::ID_NORMAL_SCREEN, false, true, false, false}}) {
        // No link is opened, so the marks follow the stored state alone. The cases run in one
        // session, which also shows that the mark of the case before is cleared.
        rig.session.Device().OnCommand(c.command);
        EXPECT_EQ(Checked(Ids::ID_BLACK_MENU), c.menu) << c.command;
        EXPECT_EQ(Checked(Ids::ID_NORMAL_SCREEN), c.normal) << c.command;
        EXPECT_EQ(Checked(Ids::ID_BLACK_SCREEN), c.black) << c.command;
        EXPECT_EQ(Checked(Ids::ID_BLUE_SCREEN), c.blue) << c.command;
    }
}

TEST_F(OutputPlaybackCommandsTest, OutputOffAsksAndOnlyYesSendsIt)
{
    ASSERT_TRUE(rig.OpenLink(device));
    // This press meets the default No. A frame sent by mistake would stand in front of the two
    // expected below.
    rig.session.Device().OnCommand(Ids::ID_OUTPUT_OFF);
    ASSERT_EQ(boxes.TextKeys(), std::vector<QString>{QStringLiteral("OutputSwitchOffText")});
    EXPECT_EQ(boxes.Requests()[0].type, MessageBoxSeam::MB_YESNO | MessageBoxSeam::MB_ICONWARNING);
    boxes.SetAnswer(MessageBoxSeam::IDYES);
    // On goes out at once, without a question.
    EXPECT_EQ(Run({Ids::ID_OUTPUT_ON, Ids::ID_OUTPUT_OFF}, 2),
              (QStringList{QStringLiteral("E9 01 2E 01 00 19 0D 0A"),
                           QStringLiteral("E9 01 2E 00 00 18 0D 0A")}))
        << "No sent nothing";
    // One question for each press of output off, none for output on.
    EXPECT_EQ(boxes.Requests().size(), 2U);
}

TEST_F(OutputPlaybackCommandsTest, SwitchesToggleOnEveryPress)
{
    ASSERT_TRUE(rig.OpenLink(device));
    // Three presses go 1, 0, 1 and leave the 50 Hz switch on. Multi sync has a flag of its own and
    // starts from off.
    EXPECT_EQ(
        Run({Ids::ID_OUTPUT_50HZ, Ids::ID_OUTPUT_50HZ, Ids::ID_OUTPUT_50HZ, Ids::ID_MULTI_SYNC}, 4),
        (QStringList{
            QStringLiteral("E9 01 2A 01 00 15 0D 0A"), QStringLiteral("E9 01 2A 00 00 14 0D 0A"),
            QStringLiteral("E9 01 2A 01 00 15 0D 0A"), QStringLiteral("E9 01 2B 01 00 16 0D 0A")}));
    EXPECT_TRUE(Checked(Ids::ID_OUTPUT_50HZ));
    EXPECT_TRUE(Checked(Ids::ID_MULTI_SYNC));
}

TEST_F(OutputPlaybackCommandsTest, PlaybackOptionsSendTheirChoiceOnOkOnly)
{
    ASSERT_TRUE(rig.OpenLink(device));
    answers = {std::nullopt, true, false, false};
    // Cancel, then the first choice, then the second; play memory's second choice.
    EXPECT_EQ(
        Run({Ids::ID_PLAY_TYPE, Ids::ID_PLAY_TYPE, Ids::ID_PLAY_TYPE, Ids::ID_PLAY_MEMORY}, 3),
        (QStringList{QStringLiteral("E9 01 A9 01 00 94 0D 0A"),
                     QStringLiteral("E9 01 A9 03 00 96 0D 0A"), // 03, not 00
                     QStringLiteral("E9 01 A1 00 00 8B 0D 0A")}));
    // Play type opens on false twice, since Cancel stored nothing, then on true after the first
    // choice. The last false is play memory's own flag; its answer changes nothing, yet a frame is
    // still sent.
    EXPECT_EQ(openedOn, (std::vector<bool>{false, false, true, false}))
        << "each dialog opens on the stored flag, which Cancel keeps";
    answers = {true};
    rig.session.Device().OnCommand(Ids::ID_PLAY_MEMORY);
    // Earlier frames are still in the list, so a fourth is awaited and the last one is the new
    // one.
    EXPECT_EQ(FramesAfter(device, 4).back(), QStringLiteral("E9 01 A1 01 00 8C 0D 0A"));
    EXPECT_TRUE(commands.Switches().playMemoryOn);
}

// A closed link drops the frames without a word, and the state keeps its new value.
TEST_F(OutputPlaybackCommandsTest, ClosedLinkKeepsTheNewStateAndSendsNothing)
{
    boxes.SetAnswer(MessageBoxSeam::IDYES);
    answers = {true};
    for (const int id : {Ids::ID_BLUE_SCREEN, Ids::ID_OUTPUT_50HZ, Ids::ID_MULTI_SYNC,
                         Ids::ID_PLAY_TYPE, Ids::ID_VERSION, Ids::ID_OUTPUT_ON}) {
        rig.session.Device().OnCommand(id);
    }
    // An empty frame list means something only once delivery has been confirmed.
    ASSERT_TRUE(Delivered(rig.session, device, 50));
    EXPECT_TRUE(device.Frames().empty());
    // The same number the blue frame carries after 30.
    EXPECT_EQ(rig.session.Running().BlackScreen(), 2);
    EXPECT_TRUE(commands.Switches().output50Hz);
    EXPECT_TRUE(commands.Switches().multiSyncOn);
    EXPECT_TRUE(commands.Switches().playTypeFirst);
    EXPECT_TRUE(boxes.Requests().empty()) << "no link-down message";
}

} // namespace
