/*
 * Checks how colour values become device frames, and how the answers of the colour dialogs are
 * stored and sent. The first tests call the frame builders and the choice of dialog directly, with
 * no session. The fixture then replaces both dialogs with callbacks: a command run through the
 * device records what the dialog was given and takes the prepared answer back, and the simulator
 * shows the frames that followed. A test therefore picks the model and fills in the answer before
 * it runs the command.
 */
#include "settings/ColourCommands.h"

#include "SettingsRig.h"
#include "models/ScreenLayout.h"
#include "settings/ColourFrames.h"
#include "settings/ScreenColourGroups.h"

#include <QObject>

#include <optional>

namespace {

// The frame text as the received frames show it.
QString Spaced(const QString& frameText)
{
    return QString::fromLatin1(QByteArray::fromHex(frameText.toLatin1()).toHex(' ').toUpper());
}

QStringList SpacedSteps(const std::vector<ColourFrames::Step>& steps)
{
    QStringList frames;
    for (const ColourFrames::Step& step : steps) {
        frames << Spaced(step.frame);
    }
    return frames;
}

// In these frames the byte before 0D 0A is the low byte of the sum of those before it: E9 + 06 +
// 20 + C8 + 00 = 1D7, sent as D7. The EA frames also carry their whole length as the fourth byte,
// 0E for the 14 bytes of a 711 frame. Values outside a byte are held to its ends and not cut:
// 0x1234 becomes FF and -4 becomes 00.
TEST(ColourFrames, FramesCarryTheirValuesHeldToTheChannelsSpan)
{
    using Kind = ColourDialogKind;
    struct Case
    {
        const char* name;
        QString frame;
        const char* bytes;
    };
    const std::array<int, 6> byTen = {100, 110, 120, 130, 140, 150};
    const std::array<int, 6> mid = {128, 128, 128, 128, 128, 128};
    const Case cases[] = {
        {"contrast blue", ColourFrames::ChannelFrame(6, 200), "E9 06 20 C8 00 D7 0D 0A"},
        {"brightness green", ColourFrames::ChannelFrame(2, 90), "E9 02 20 5A 00 65 0D 0A"},
        {"contrast group", ColourFrames::GroupFrame(2, 50), "E9 02 21 32 00 3E 0D 0A"},
        {"value above a byte", ColourFrames::ChannelFrame(1, 0x1234), "E9 01 20 FF 00 09 0D 0A"},
        {"711 ID 2", ColourFrames::IdFrame(Kind::Colour711, 1, byTen),
         "EA 01 67 0E 09 64 6E 78 82 8C 96 57 0D 0A"},
        {"711 ID 1 held", ColourFrames::IdFrame(Kind::Colour711, 0, {{0x1FFF, -4, 1, 2, 3, 4}}),
         "EA 00 67 0E 09 FF 00 01 02 03 04 71 0D 0A"},
        {"temperature ID 2", ColourFrames::IdFrame(Kind::Temperature, 1, {{200, 100, 50}}),
         "EA 01 5F 0B 09 C8 64 32 BC 0D 0A"},
        {"temperature ID 1", ColourFrames::IdFrame(Kind::Temperature, 0, {{128, 128, 128}}),
         "EA 00 5F 0B 09 80 80 80 DD 0D 0A"},
        {"707 ID 2", ColourFrames::IdFrame(Kind::Colour707, 1, {{50, 50, 50, 0}}),
         "EA 01 67 0C 09 32 32 32 00 FD 0D 0A"},
        // 707: brightness, contrast and saturation stop at 100, sharpen at 24.
        {"707 held", ColourFrames::IdFrame(Kind::Colour707, 0, {{300, 101, 100, 30}}),
         "EA 00 67 0C 09 64 64 64 18 AA 0D 0A"},
        {"301", ColourFrames::Long301Frame(mid), "EA 01 67 0D 80 80 80 80 80 80 5F 0D 0A"},
        {"sync all RGB", ColourFrames::ScreenFrame(0x17, 0, 100), "E9 17 20 00 64 84 0D 0A"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Spaced(c.frame), QLatin1String(c.bytes)) << c.name;
    }
    // The ID is an index from 0, sent as the second byte; index 2 gives an empty frame and not one
    // for a third ID.
    EXPECT_TRUE(ColourFrames::IdFrame(Kind::Colour711, 2, byTen).isEmpty());
}

// Channels 1 to 6 in a 20 frame are red, green and blue brightness, then the same for contrast; a
// 21 frame sets a whole group, 1 or 2. Contrast going from 128 to 10, 128, 200 thus gives frames
// for 4 and 6 and none for the unchanged 5.
TEST(ColourFrames, ShortStepsSendOnlyWhatChangedAndEqualGroupsAsOne)
{
    struct Case
    {
        const char* name;
        std::array<int, 6> wanted;
        QStringList frames;
    };
    const std::array<int, 6> applied = {128, 128, 128, 128, 128, 128};
    const Case cases[] = {
        {"nothing changed", applied, {}},
        {"brightness G only", {128, 90, 128, 128, 128, 128}, {"E9 02 20 5A 00 65 0D 0A"}},
        {"brightness all to 100", {100, 100, 100, 128, 128, 128}, {"E9 01 21 64 00 6F 0D 0A"}},
        {"both groups equalised",
         {100, 100, 100, 50, 50, 50},
         {"E9 01 21 64 00 6F 0D 0A", "E9 02 21 32 00 3E 0D 0A"}},
        {"contrast R and B",
         {128, 128, 128, 10, 128, 200},
         {"E9 04 20 0A 00 17 0D 0A", "E9 06 20 C8 00 D7 0D 0A"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SpacedSteps(ColourFrames::ShortSteps(applied, c.wanted)), c.frames) << c.name;
    }
    // A step's channels are indexes from 0, one less than the number in a channel frame. Index 0
    // keeps its 128, indexes 1 and 2 get a step each because their values differ, and the three
    // equal 50s share the last step, which makes three.
    const std::vector<ColourFrames::Step> steps =
        ColourFrames::ShortSteps(applied, {{128, 1, 2, 50, 50, 50}});
    ASSERT_EQ(steps.size(), 3U);
    EXPECT_EQ(steps[0].channels, std::vector<int>{1});
    EXPECT_EQ(steps[2].channels, (std::vector<int>{3, 4, 5}));
}

TEST(ColourCommands, BrightChoosesTheDialogByKindAndModel)
{
    using Kind = ColourDialogKind;
    for (const auto& [code, kind] :
         {std::pair{13, Kind::Colour711}, std::pair{15, Kind::Colour711},
          std::pair{28, Kind::Colour707}, std::pair{29, Kind::Colour707},
          std::pair{10, Kind::Colour}, std::pair{12, Kind::Colour}, std::pair{103, Kind::Colour}}) {
        EXPECT_EQ(ColourCommands::BrightDialogOf(code), kind) << code;
    }
    for (const int code : {101, 102, 106, 107, 108, 109}) {
        EXPECT_TRUE(ScreenColourGroups::UsesGroupDialog(DeviceKind::Separation, code)) << code;
        EXPECT_FALSE(ScreenColourGroups::UsesGroupDialog(DeviceKind::Processor, code)) << code;
    }
    for (const int code : {103, 104, 105}) {
        EXPECT_FALSE(ScreenColourGroups::UsesGroupDialog(DeviceKind::Separation, code)) << code;
    }
}

// The callbacks read the answer when a dialog is opened, which lets a test change it between two
// runs. The commands member is declared last, after the members those callbacks use, so they exist
// for as long as it does.
class ColourCommandsTest : public testing::Test
{
protected:
    ColourCommandsTest()
        : frame({}), rig(FrameEnvironment(frame)),
          commands(rig.session.Device().Context(), SettingsPartsOf(rig.stack), &context, Dialogs())
    {
        rig.session.Profile().SetDeviceKind(DeviceKind::Processor);
    }

    ColourDialogs Dialogs()
    {
        ColourDialogs dialogs;
        // Stands for an open dialog: whileOpen runs after the input is recorded and before the
        // answer is returned, which is when the dialog's own Apply frames go out.
        dialogs.adjust = [this](const ColourDialogInput& input) {
            shown = input;
            if (whileOpen) {
                whileOpen(input);
            }
            return answer;
        };
        dialogs.group = [this](const ColourGroupDialogInput& input) {
            groupShown = input;
        };
        return dialogs;
    }

    void BecomeModel(ModelCode code) { Profile().SetModelCode(code); }
    OutputColours& colours() { return rig.stack.outputColours; }
    DeviceProfile& Profile() { return rig.session.Profile(); }
    void Run(int command) { rig.session.Device().OnCommand(command); }
    bool Open() { return device.ListenUdp() && rig.OpenLink(device); }

    TestDataFolder folder;
    RecordingMessageBox boxes;
    DeviceSimulator device;
    SettingsFrame frame;
    SessionRig rig;
    QObject context;
    std::optional<ColourDialogInput> shown;
    std::optional<ColourGroupDialogInput> groupShown;
    std::function<void(const ColourDialogInput&)> whileOpen;
    ColourDialogAnswer answer;
    ColourCommands commands;
};

TEST_F(ColourCommandsTest, BrightSendsTheChangedChannelsOnOkAndKeepsTheAppliedOnCancel)
{
    ASSERT_TRUE(Open());
    BecomeModel(9);
    // A record has 13 values: six for brightness and contrast, four from index 6 for the 707
    // dialog, and three from index 10 for the colour temperature.
    colours().SetColour(0, {128, 128, 128, 128, 128, 128, 50, 50, 50, 0, 128, 128, 128});
    OutputColour sevens;
    sevens.fill(7);
    colours().SetColour(1, sevens);
    answer.accepted = true;
    answer.edits = {128, 90, 128, 50, 50, 50};
    Run(ColourCommands::ID_BRIGHTNESS);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->kind, ColourDialogKind::Colour);
    EXPECT_EQ(shown->table[3][0], 128);
    // One flag for each group, true when its three values are equal as the dialog opens. Both
    // groups start at 128; after the OK brightness is 128, 90, 128, so the next opening shows
    // false for the first.
    EXPECT_EQ(shown->syncs, (std::array<bool, 2>{true, true}));
    EXPECT_EQ(FramesAfter(device, 2),
              (QStringList{"E9 02 20 5A 00 65 0D 0A", "E9 02 21 32 00 3E 0D 0A"}));
    EXPECT_EQ(colours().Colour(0)[1], 90);
    EXPECT_EQ(colours().Colour(0)[5], 50);

    // Cancel: the dialog's applied values are kept, nothing more goes out.
    answer.accepted = false;
    // The edits of the first run are still in the answer, so the stored 1 and 6 can come only from
    // the applied values.
    answer.applied = {1, 2, 3, 4, 5, 6};
    Run(ColourCommands::ID_BRIGHTNESS);
    EXPECT_EQ(shown->syncs, (std::array<bool, 2>{false, true}));
    ASSERT_TRUE(Delivered(rig.session, device, ColourCommands::kPauseMs * 2));
    EXPECT_EQ(device.Frames().size(), 2U);
    EXPECT_EQ(colours().Colour(0)[0], 1);
    EXPECT_EQ(colours().Colour(0)[5], 6);
    EXPECT_EQ(colours().Colour(1)[0], 7) << "ID 2 is not the dialog's";
}

// Model 10 sends all six values in a single frame, where model 9 sends a frame for each changed
// channel or equalised group.
TEST_F(ColourCommandsTest, Model301SendsItsLongFrameOnEveryOk)
{
    ASSERT_TRUE(Open());
    BecomeModel(10);
    answer.accepted = true;
    answer.edits = {128, 128, 128, 128, 128, 128};
    Run(ColourCommands::ID_BRIGHTNESS);
    EXPECT_EQ(FramesAfter(device, 1), QStringList{"EA 01 67 0D 80 80 80 80 80 80 5F 0D 0A"});
}

TEST_F(ColourCommandsTest, TwoIdDialogsCopyTheirTableBackAndSendTheChosenId)
{
    ASSERT_TRUE(Open());
    struct Case
    {
        ModelCode model;
        int command;
        ColourDialogKind kind;
        int recordOffset;
        std::array<int, 6> edits;
        const char* frame;
    };
    const Case cases[] = {
        {14,
         ColourCommands::ID_BRIGHTNESS,
         ColourDialogKind::Colour711,
         0,
         {100, 110, 120, 130, 140, 150},
         "EA 01 67 0E 09 64 6E 78 82 8C 96 57 0D 0A"},
        {29,
         ColourCommands::ID_BRIGHTNESS,
         ColourDialogKind::Colour707,
         6,
         {50, 50, 50, 0},
         "EA 01 67 0C 09 32 32 32 00 FD 0D 0A"},
        {29,
         ColourCommands::ID_COLOR_TEMPERATURE,
         ColourDialogKind::Temperature,
         10,
         {200, 100, 50},
         "EA 01 5F 0B 09 C8 64 32 BC 0D 0A"},
    };
    std::size_t sent = 0;
    for (const Case& c : cases) {
        BecomeModel(c.model);
        colours().SetColour(0, kDefaultOutputColour);
        colours().SetColour(1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13});
        answer = {};
        answer.accepted = true;
        answer.idIndex = 1;
        answer.edits = c.edits;
        answer.table[0] = {33, 44}; // what the operator typed for each ID
        Run(c.command);
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->kind, c.kind);
        // Record 1 holds 1 to 13, so the value at an index is that index plus one: offset 6 shows
        // 7.
        EXPECT_EQ(shown->table[0][1], c.recordOffset + 1) << "column 1 is record 1";
        EXPECT_EQ(FramesAfter(device, ++sent).back(), QLatin1String(c.frame));
        // Both columns of the table are copied back, but the edits win for the chosen ID: record 0
        // gets the typed 33, while record 1 gets edits[0] and not the 44.
        EXPECT_EQ(colours().Colour(0)[std::size_t(c.recordOffset)], 33);
        EXPECT_EQ(colours().Colour(1)[std::size_t(c.recordOffset)], c.edits[0]);
    }

    // Cancel copies the table back and sends nothing.
    answer.accepted = false;
    answer.table[0] = {90, 91};
    Run(ColourCommands::ID_COLOR_TEMPERATURE);
    ASSERT_TRUE(Delivered(rig.session, device, ColourCommands::kPauseMs));
    EXPECT_EQ(device.Frames().size(), sent);
    // Without an OK the edits do not win, so record 1 holds the 91 of the table at index 10, the
    // first temperature value.
    EXPECT_EQ(colours().Colour(1)[10], 91);
}

// The dialog's own Apply frames go first; the OK frames follow 200 ms after the last of them.
TEST_F(ColourCommandsTest, DialogFramesAndOkFramesKeepTheirOrder)
{
    ASSERT_TRUE(Open());
    BecomeModel(9);
    // The dialog returns right after this send, so the OK frame is due while the pause given here
    // is still running.
    whileOpen = [](const ColourDialogInput& input) {
        input.send(ColourFrames::ChannelFrame(1, 1), ColourCommands::kPauseMs);
    };
    answer.accepted = true;
    answer.edits = {128, 128, 7, 128, 128, 128};
    Run(ColourCommands::ID_BRIGHTNESS);
    EXPECT_EQ(FramesAfter(device, 2),
              (QStringList{"E9 01 20 01 00 0B 0D 0A", "E9 03 20 07 00 13 0D 0A"}));
}

TEST_F(ColourCommandsTest, ClosedLinkStoresTheValuesAndSaysWhy)
{
    BecomeModel(9);
    answer.accepted = true;
    answer.edits = {128, 90, 128, 128, 128, 128};
    Run(ColourCommands::ID_BRIGHTNESS);
    EXPECT_EQ(colours().Colour(0)[1], 90);
    EXPECT_EQ(frame.statusMessages.size(), 1);
}

TEST_F(ColourCommandsTest, GroupDialogOpensOnTheCurrentWallUnlessTheScreensOverflow)
{
    rig.session.Profile().SetDeviceKind(DeviceKind::Separation);
    BecomeModel(106);
    WallState& wall = rig.session.Wall();
    wall.m_screenGroupCount = 3;
    // Walls count from 1 and the dialog's groups from 0, so wall 2 opens as group 1.
    wall.m_screenLayout.currentWall = 2;
    // A group has 4 x 8 = 32 screens, so three groups make 96 and stay within the 128 of this
    // model.
    for (ScreenGroupInfo& group : wall.m_screenGroups) {
        group.rowCountText = QStringLiteral("4");
        group.columnCountText = QStringLiteral("8");
    }
    Run(ColourCommands::ID_BRIGHTNESS);
    ASSERT_TRUE(groupShown);
    EXPECT_EQ(groupShown->groupCount, 3);
    EXPECT_EQ(groupShown->currentGroup, 1);
    // Compares addresses: the dialog is given the wall's own layout and not a copy.
    EXPECT_EQ(groupShown->layout, &wall.m_screenLayout);
    EXPECT_FALSE(shown);

    // 5 x 32 = 160 screens: more than the 128 of the 106.
    groupShown.reset();
    wall.m_screenGroupCount = 5;
    Run(ColourCommands::ID_BRIGHTNESS);
    EXPECT_FALSE(groupShown);
    EXPECT_EQ(boxes.TextKeys(), std::vector<QString>{QStringLiteral("ColorGroupScreenLimitText")});
    // The 101 takes 256.
    BecomeModel(101);
    Run(ColourCommands::ID_BRIGHTNESS);
    EXPECT_TRUE(groupShown);
}

} // namespace
