/*
 * Drives the window commands as a menu would, by command number, and compares the frames a
 * simulated device received with exact bytes. Rig() builds the session on its first call and
 * copies the group prompt then, so a test sets its prompt before that call. FramesAfter waits for
 * the given number of frames, lets the link settle, returns everything recorded and clears the
 * record, so each call covers just the commands since the last one. An expected count of 0
 * therefore proves silence, and state, menu marks and message boxes are checked beside the frames.
 */
#include "HexBytes.h"
#include "LayerRig.h"
#include "ProfileIni.h"

namespace {

// The window layout stands in the expectations as its command alone: the layout tests check
// its bytes.
const QString kLayoutHead = QStringLiteral("EA .. 66");

bool IsLayout(const QString& frame)
{
    // Each byte is two digits and a blank, so offset 6 is the third byte, the command. The second
    // byte may be anything: \"EA 01 66\" is a layout, \"EA 01 67\" is not.
    return frame.startsWith(QLatin1String("EA ")) && frame.mid(6, 2) == QLatin1String("66");
}

QString AdvancedEffect(WallSession& session)
{
    // Reads the ini file itself rather than the session, so the test sees what was really written.
    // A key that was never written reads as empty.
    return ProfileIni::GetString(session.Profile().KindIniPath(),
                                 session.Profile().KindIniSection(),
                                 QStringLiteral("Advanced_effect"));
}

} // namespace

TEST_F(LayerCommandsTest, EffectsAreSentOnlyWhenTheyChangeAndTheAdvancedEffectIsKept)
{
    LayerRig& r = Rig();
    ASSERT_TRUE(r.OpenLink(device));
    const SwitchEffects& effects = r.session.Effects();
    ASSERT_EQ(effects.Effect(), 2);
    ASSERT_EQ(effects.Time(), 36);

    // Fade is the effect already: nothing is sent, nothing written.
    r.session.Device().OnCommand(33122);
    EXPECT_TRUE(FramesAfter(0).empty());
    EXPECT_TRUE(AdvancedEffect(r.session).isEmpty());

    // " Effects " sends the kept advanced effect (3, "Ellipse In") every time.
    r.session.Device().OnCommand(33120);
    r.session.Device().OnCommand(33120);
    // An effect's command is 33120 plus its number, and the frame carries the number less one:
    // 33126 is effect 5, sent as 04. The byte after it is the time, 24 hex for 36. The byte before
    // 0D 0A is the low byte of the sum of those before it: E9 + 01 + 06 + 04 + 24 = 118 hex, sent
    // as 18.
    r.session.Device().OnCommand(33126); // Diamond In, 5
    r.session.Device().OnCommand(33121); // Cut, 1
    r.session.Device().OnCommand(33156); // 1.5 s
    r.session.Device().OnCommand(33156);
    // Six commands give five frames: the repeated \" Effects \" is sent again, but the second 1.5
    // s changes nothing and stays silent. The time counts 60 to the second, so 1.5 s is 90, or 5A
    // hex.
    EXPECT_EQ(FramesAfter(5), (std::vector<QString>{
                                  QStringLiteral("E9 01 06 02 24 16 0D 0A"),
                                  QStringLiteral("E9 01 06 02 24 16 0D 0A"),
                                  QStringLiteral("E9 01 06 04 24 18 0D 0A"),
                                  QStringLiteral("E9 01 06 00 24 14 0D 0A"),
                                  QStringLiteral("E9 01 06 00 5A 4A 0D 0A"),
                              }));
    // Cut came after Diamond In but is a plain effect, so the stored advanced effect stays at 5.
    EXPECT_EQ(AdvancedEffect(r.session), QLatin1String("5"));

    // Diamond In keeps its mark as the advanced effect beside Cut.
    const CommandRegistry& registry = r.session.Device().Commands();
    EXPECT_TRUE(registry.State(33121)->checked);
    EXPECT_TRUE(registry.State(33126)->checked);
    EXPECT_FALSE(registry.State(33120)->checked);
    EXPECT_FALSE(registry.State(33122)->checked);
    EXPECT_FALSE(registry.State(33124)->checked);
    EXPECT_EQ(registry.State(33126)->caption, QLatin1String("Diamond In"));
    EXPECT_EQ(registry.State(33120)->caption, QLatin1String(" Effects "));
    EXPECT_TRUE(registry.State(33156)->checked);
    EXPECT_FALSE(registry.State(33155)->checked);
    // 33123 is no effect of the table.
    EXPECT_FALSE(registry.IsRegistered(33123));

    // Locked: the lock's message, and nothing changes.
    r.session.Running().SetFunctionLock(EffectCommands::kEffectLock, true);
    r.session.Running().SetFunctionLock(EffectCommands::kTimeLock, true);
    r.session.Device().OnCommand(33122);
    r.session.Device().OnCommand(33151);
    EXPECT_EQ(boxes.TextKeys(), (std::vector<QString>{QStringLiteral("LockFunctionText"),
                                                      QStringLiteral("LockFunctionText")}));
    // Still the values from before the locks, Cut and 1.5 s: a refused command must leave the
    // state alone as well as the link.
    EXPECT_EQ(effects.Effect(), 1);
    EXPECT_EQ(effects.Time(), 90);
    EXPECT_TRUE(FramesAfter(0).empty());
}

TEST_F(LayerCommandsTest, WithTheLinkClosedTheStateChangesSilently)
{
    // OpenLink is not called here. The commands must still take effect, with neither a frame nor a
    // message: 33137 is effect 16, 33158 is 3 s (180), and 33166 is the second source command,
    // input 2.
    LayerRig& r = Rig();
    r.AddWindow(1, 1);
    r.session.Device().OnCommand(33137);
    r.session.Device().OnCommand(33158);
    r.session.Device().OnCommand(33166);
    EXPECT_EQ(r.session.Effects().Effect(), 16);
    EXPECT_EQ(r.session.Effects().Time(), 180);
    EXPECT_EQ(r.SourceOf(0), 2);
    EXPECT_TRUE(boxes.TextKeys().empty());
    EXPECT_TRUE(FramesAfter(0).empty());
}

struct SourceCase
{
    const char* name;
    ModelCode model;
    int source;
    // The frames of a switch to the source, then of the same command again.
    std::vector<QString> switched;
    // Empty where a repeat is silent; the test then asks FramesAfter for 0 frames and compares
    // with an empty list.
    std::vector<QString> again;
};

// The fixture already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class SourceFramesTest : public LayerCommandsTest, public testing::WithParamInterface<SourceCase>
{};

TEST_P(SourceFramesTest, EachModelIsToldTheNewSourceInItsForm)
{
    const SourceCase& c = GetParam();
    LayerRig& r = Rig();
    r.UseModel(c.model);
    ASSERT_TRUE(r.OpenLink(device));
    // Window 2 keeps its own crop for port 2 (the port of input 8 on the 727N).
    WindowAttributes attributes;
    // The array counts from 0, so index 1 is port 2. The window starts on input 1.
    attributes.inputCrops[1] = {10, 20, 300, 400};
    attributes.inputPart[1] = 1;
    r.AddWindow(2, 1, {}, attributes);
    r.session.Wall().m_selectedWindowNumber = 2;
    // Takes the list by value so it can replace a layout frame by its short head; other frames
    // keep their full bytes and are compared exactly.
    const auto shown = [&](std::vector<QString> frames) {
        for (QString& frame : frames) {
            if (IsLayout(frame)) {
                frame = kLayoutHead;
            }
        }
        return frames;
    };
    r.session.Device().OnCommand(SourceCommands::ID_FIRST_SOURCE + c.source - 1);
    EXPECT_EQ(shown(FramesAfter(c.switched.size())), c.switched);
    EXPECT_EQ(r.SourceOf(0), c.source);
    EXPECT_EQ(r.session.ChosenSource().CurrentSource().sourceNumber, c.source);
    // The test set the selected number alone; the command must find window 2 by it, at list
    // position 0, and set the pointer.
    EXPECT_EQ(r.session.Wall().m_pSelectedWindow, r.session.Wall().m_pWindowList->At(0));
    EXPECT_TRUE(r.session.Device().Commands().State(33164 + c.source)->checked);
    r.session.Device().OnCommand(SourceCommands::ID_FIRST_SOURCE + c.source - 1);
    // A repeat differs by model: the 301 and 402 send the source frame again, the 729 repeats the
    // layout without it, and the 727N sends nothing.
    EXPECT_EQ(shown(FramesAfter(c.again.size())), c.again);
}

INSTANTIATE_TEST_SUITE_P(
    Models, SourceFramesTest,
    testing::Values(
        // 301: input 3 is code 05.
        SourceCase{"model301",
                   10,
                   3,
                   {QStringLiteral("E9 01 02 05 00 F1 0D 0A")},
                   {QStringLiteral("E9 01 02 05 00 F1 0D 0A")}},
        // 402: window 2, input 4 is code 03.
        SourceCase{"model402",
                   1,
                   4,
                   {QStringLiteral("E9 01 09 02 03 F8 0D 0A")},
                   {QStringLiteral("E9 01 09 02 03 F8 0D 0A")}},
        // 727N: the layout, then input 8 as code 51; the same source again sends nothing.
        SourceCase{"model727N", 9, 8, {kLayoutHead, QStringLiteral("E9 01 03 51 00 3E 0D 0A")}, {}},
        // 729: input 3 is code 02; again, the layout alone.
        SourceCase{"model729",
                   20,
                   3,
                   {kLayoutHead, QStringLiteral("E9 01 03 02 00 EF 0D 0A")},
                   {kLayoutHead}}),
    [](const testing::TestParamInfo<SourceCase>& row) { return row.param.name; });

TEST_F(LayerCommandsTest, TheRebuiltWindowTakesTheCropOfTheNewSourcesPort)
{
    LayerRig& r = Rig();
    r.UseModel(9);
    WindowAttributes attributes;
    // Windows 2 and 3 share combination 4 and window 4 has none set, so a switch of the first
    // window must carry the second along and leave the third on input 1.
    attributes.combination = 4;
    attributes.inputCrops[1] = {10, 20, 300, 400};
    attributes.inputPart[1] = 1;
    r.AddWindow(2, 1, {}, attributes);
    r.AddWindow(3, 1, {}, attributes);
    r.AddWindow(4, 1);
    r.session.Device().OnCommand(SourceCommands::ID_FIRST_SOURCE + 7);
    const WindowRecord& rebuilt = r.session.Wall().m_pWindowList->At(0)->GetRecord();
    EXPECT_EQ(rebuilt.source.sourceNumber, 8);
    EXPECT_EQ(rebuilt.windowNumber, 2);
    // The crop stored under index 1 for port 2 becomes the window's current crop, since input 8
    // arrives on that port, and the part moves with it. The window number must survive the
    // rebuild.
    EXPECT_EQ(rebuilt.attributes.crop, (IntRect{10, 20, 300, 400}));
    EXPECT_EQ(rebuilt.attributes.part, 1);
    // The combination follows; the other window keeps its source.
    EXPECT_EQ(r.SourceOf(1), 8);
    EXPECT_EQ(r.SourceOf(2), 1);
}

TEST_F(LayerCommandsTest, CtrlSwitchesTheMarkedWindowsWithOneLayoutAndOneSourceFrame)
{
    LayerRig& r = Rig();
    ASSERT_TRUE(r.OpenLink(device));
    WallState& wall = r.session.Wall();
    for (int number = 1; number <= 4; ++number) {
        r.AddWindow(number, 1);
    }
    wall.m_ctrlDown = true;
    // The marks are indexed by window number, not list position: 1 to 3 are the windows at
    // positions 0 to 2. Window 4 stays unmarked and must keep input 1.
    wall.m_selectionMarks[1] = wall.m_selectionMarks[2] = wall.m_selectionMarks[3] = 1;
    r.session.Device().OnCommand(SourceCommands::ID_FIRST_SOURCE + 1);
    const std::vector<QString> frames = FramesAfter(2);
    // The ASSERT guards the indexing below. Three switched windows still cost one layout and one
    // source frame, not a pair for each.
    ASSERT_EQ(frames.size(), 2U);
    EXPECT_TRUE(IsLayout(frames[0]));
    // 727N: input 2 is code 01.
    EXPECT_EQ(frames[1], QLatin1String("E9 01 03 01 00 EE 0D 0A"));
    EXPECT_EQ(r.SourceOf(0), 2);
    EXPECT_EQ(r.SourceOf(1), 2);
    EXPECT_EQ(r.SourceOf(2), 2);
    EXPECT_EQ(r.SourceOf(3), 1);
}

TEST_F(LayerCommandsTest, ARefusedCtrlSwitchLeavesTheCurrentSourceForTheNextCommand)
{
    LayerRig& r = Rig();
    r.UseModel(13); // 711A: input 4 may join input 1, not input 5
    ASSERT_TRUE(r.OpenLink(device));
    WallState& wall = r.session.Wall();
    r.AddWindow(1, 5);
    r.AddWindow(2, 1);
    wall.m_ctrlDown = true;
    // Just window 2 is marked, so window 1 would stay on input 5 beside the new input 4, the pair
    // this model does not allow. The switch is refused as a whole: source, current source and link
    // stay as they were.
    wall.m_selectionMarks[2] = 1;
    r.session.Device().OnCommand(SourceCommands::ID_FIRST_SOURCE + 3);
    EXPECT_EQ(r.SourceOf(1), 1);
    EXPECT_EQ(r.session.ChosenSource().CurrentSource().sourceNumber, 1);
    EXPECT_TRUE(FramesAfter(0).empty());

    wall.m_ctrlDown = false;
    wall.m_selectionMarks.fill(0);
    // The same command again, now without Ctrl and marks, replaces input 5 itself. Inputs 4 and 1
    // then stand together, which is allowed, and the refused attempt must have left nothing behind
    // that stops it.
    r.session.Device().OnCommand(SourceCommands::ID_FIRST_SOURCE + 3);
    // Window 1 takes input 4 (code 04 on the 711A).
    EXPECT_EQ(FramesAfter(1), std::vector<QString>{QStringLiteral("E9 01 09 01 04 F8 0D 0A")});
    EXPECT_EQ(r.SourceOf(0), 4);
}

TEST_F(LayerCommandsTest, Model402AsksForItsProgramTableAfterInput6)
{
    LayerRig& r = Rig();
    r.UseModel(1);
    ASSERT_TRUE(r.OpenLink(device));
    r.AddWindow(1, 1);
    r.session.Device().OnCommand(SourceCommands::ID_FIRST_SOURCE + 5);
    // Must be checked before FramesAfter, which runs the event loop and so lets the timer fire.
    // The source frame is followed by the table request (command AA) once the timer is due, and
    // the timer must then be inactive rather than repeat.
    EXPECT_TRUE(r.session.Device().Timers().IsActive(ViewTimers::kSourceSwitchFrame));
    EXPECT_EQ(FramesAfter(2, 600),
              (std::vector<QString>{QStringLiteral("E9 01 09 01 05 F9 0D 0A"),
                                    QStringLiteral("E9 01 AA 00 00 94 0D 0A")}));
    EXPECT_FALSE(r.session.Device().Timers().IsActive(ViewTimers::kSourceSwitchFrame));
}

TEST_F(LayerCommandsTest, TheGroupPromptGuardsASecondInputOfACard)
{
    std::vector<int> modes;
    bool answer = false;
    bool turnOff = false;
    // The rig copies this function when it is made, but the lambda holds answer and turnOff by
    // reference, so changing them later steers the next prompt. Returning false cancels the
    // switch; off asks for no further prompts.
    prompt = [&](int, int mode, bool& off) {
        modes.push_back(mode);
        off = turnOff;
        return answer;
    };
    LayerRig& r = Rig();
    // The 727N: inputs 1 and 7 are one card.
    r.AddWindow(1, 2);
    r.AddWindow(2, 7);
    // Window 1 was clicked last.
    r.session.ChosenSource().SetCurrentSourceNumber(2);
    // The one sibling is window 2 on input 7. Going from input 2 to 1 would put two inputs of that
    // card on the wall, while going from 7 to 1 gives up the sibling itself, so nothing is shared.
    EXPECT_EQ(r.layers.Prompt().CountCardSiblingWindows(1), 1);
    EXPECT_TRUE(r.layers.Prompt().WouldShareCard(2, 1));
    EXPECT_FALSE(r.layers.Prompt().WouldShareCard(7, 1));
    const QString config =
        r.session.Profile().GetModelConfigFolder() + QStringLiteral("/Config/Config.ini");

    r.session.Device().OnCommand(SourceCommands::ID_FIRST_SOURCE); // cancelled
    EXPECT_EQ(r.SourceOf(0), 2);
    // A cancelled prompt must not store a choice: the key stays absent until the prompt is
    // accepted with its off flag set, which writes \"0\".
    EXPECT_TRUE(ProfileIni::GetString(config, QStringLiteral("Infomation"),
                                      QStringLiteral("GroupSourceSwitch"))
                    .isEmpty());

    answer = true;
    turnOff = true;
    r.session.Device().OnCommand(SourceCommands::ID_FIRST_SOURCE);
    EXPECT_EQ(r.SourceOf(0), 1);
    EXPECT_EQ(ProfileIni::GetString(config, QStringLiteral("Infomation"),
                                    QStringLiteral("GroupSourceSwitch")),
              QLatin1String("0"));
    // Turned off: no more prompts.
    r.session.Device().OnCommand(SourceCommands::ID_FIRST_SOURCE + 1);
    r.session.Device().OnCommand(SourceCommands::ID_FIRST_SOURCE);
    // The two entries are the cancelled and the accepted prompt. Going to input 2 and back to 1
    // meets the same card again and would have added a third had the prompt still been on.
    EXPECT_EQ(modes,
              (std::vector<int>{SourceGroupPrompt::kOtherSource, SourceGroupPrompt::kOtherSource}));
}

TEST_F(LayerCommandsTest, TheInputSelectionOfThe713SplitsTheSourceCode)
{
    LayerRig& r = Rig();
    r.UseModel(4);
    ASSERT_TRUE(r.OpenLink(device));
    for (const int input : {5, 9, 2, 10}) {
        r.session.Device().OnCommand(InputSelectCommands::ID_FIRST_INPUT + input - 1);
    }
    // The selection travels as two bytes after command 07: input 5 is 02 00 and input 2 is 00 01.
    // Inputs 9 and 10 give the same frame, so the session's own InputSelect is what tells them
    // apart.
    EXPECT_EQ(FramesAfter(4), (std::vector<QString>{
                                  QStringLiteral("E9 01 07 02 00 F3 0D 0A"),
                                  QStringLiteral("E9 01 07 01 00 F2 0D 0A"),
                                  QStringLiteral("E9 01 07 00 01 F2 0D 0A"),
                                  QStringLiteral("E9 01 07 01 00 F2 0D 0A"),
                              }));
    EXPECT_EQ(r.session.ChosenSource().InputSelect(), 10);
    EXPECT_EQ(r.session.Device().Commands().State(33295)->caption, QLatin1String("All"));
    EXPECT_EQ(r.session.Device().Commands().State(33293)->caption, QLatin1String("Output Port1"));
}

TEST_F(LayerCommandsTest, AUsbFileBecomesTheCurrentOneAndIsPlayedOnAWall)
{
    LayerRig& r = Rig();
    ASSERT_TRUE(r.OpenLink(device));
    DevicePrograms& programs = r.session.Programs();
    DevicePrograms::Entries table = programs.Programs();
    // The row and the entry's number differ on purpose: the command picks row 3, while the play
    // frame below must carry the entry's 7.
    table[3] = {7, true, QStringLiteral("clip")};
    programs.SetTable(table, programs.Count());
    // No window: chosen, not sent.
    r.session.Device().OnCommand(LayerCommands::ID_FIRST_USB_FILE + 3);
    EXPECT_EQ(programs.CurrentIndex(), 3);
    EXPECT_EQ(programs.CurrentEntry().name, QLatin1String("clip"));
    EXPECT_TRUE(FramesAfter(0).empty());
    r.AddWindow(1, 1);
    r.session.Device().OnCommand(LayerCommands::ID_FIRST_USB_FILE + 3);
    EXPECT_EQ(FramesAfter(1), std::vector<QString>{QStringLiteral("E9 01 A8 07 00 99 0D 0A")});
}

TEST_F(LayerCommandsTest, ThePositionLockToggles)
{
    LayerRig& r = Rig();
    // One command serves both ways: the first call sets the lock and its menu mark, the second
    // clears the lock.
    r.session.Device().OnCommand(LayerCommands::ID_POSITION_LOCK);
    EXPECT_TRUE(r.session.Wall().m_positionLock);
    EXPECT_TRUE(r.session.Device().Commands().State(LayerCommands::ID_POSITION_LOCK)->checked);
    EXPECT_EQ(r.session.Device().Commands().State(LayerCommands::ID_POSITION_LOCK)->caption,
              QLatin1String("Position Lock"));
    r.session.Device().OnCommand(LayerCommands::ID_POSITION_LOCK);
    EXPECT_FALSE(r.session.Wall().m_positionLock);
}

TEST_F(LayerCommandsTest, AThumbnailDroppedOnA3100WindowPicksTheInputByItsCardsSignal)
{
    // Written before the rig is made and the model's files are loaded, so the signal type of input
    // 5 is there when it is read.
    folder.Write(QStringLiteral("Config/Config.ini"), "[SOURCE_TYPE_3100]\nS5=VGA\n");
    LayerRig& r = Rig();
    r.UseModel(23);
    ASSERT_TRUE(r.OpenLink(device));
    // Input 5 (card 2) shows its VGA signal; the drop lands on window 2.
    r.AddWindow(1, 5, {10, 10, 90, 90});
    r.AddWindow(2, 1, {100, 100, 300, 200});
    r.layers.OnDropSource({2, 1, 1}, {400, 400}); // beside every window
    EXPECT_EQ(r.SourceOf(1), 1);
    EXPECT_TRUE(FramesAfter(0).empty());

    // The point (150, 150) lies inside window 2 (100 to 300 by 100 to 200) and outside window 1,
    // so the window under the drop is switched and selected, whatever was selected before.
    r.layers.OnDropSource({2, 1, 1}, {150, 150});
    EXPECT_EQ(r.layers.Drop().CardSignalMode(2), 1);
    EXPECT_EQ(r.SourceOf(1), 5);
    EXPECT_EQ(r.session.Wall().m_pSelectedWindow, r.session.Wall().m_pWindowList->At(1));
    const std::vector<QString> frames = FramesAfter(2);
    ASSERT_EQ(frames.size(), 2U);
    EXPECT_TRUE(IsLayout(frames[0]));
    // Input 5 is code 04.
    EXPECT_EQ(frames[1], QLatin1String("E9 01 03 04 00 F1 0D 0A"));

    // The same input again changes nothing.
    r.layers.OnDropSource({2, 1, 1}, {150, 150});
    EXPECT_TRUE(FramesAfter(0).empty());
}

TEST_F(LayerCommandsTest, ASeparationDropTakesTheSourceTreesItemOfTheGroup)
{
    // Card 1 with two sources (positions 2, 3), card 2 with three (5 to 7).
    mainFrame.sources.children = {2, 3};
    LayerRig& r = Rig();
    r.session.Profile().SetDeviceKind(DeviceKind::Separation);
    r.session.Profile().SetModelCode(106);
    ASSERT_TRUE(r.OpenLink(device));
    r.AddWindow(1, 2, {100, 100, 300, 200});
    // A card takes a position as well as its sources: 1 + 2 for the first, 1 + 3 for the second, 7
    // in all. The second card is thus position 4, and its second source is 4 + 2 = 6, the number
    // the drop below must give.
    ASSERT_EQ(r.session.GetSourceTreeItemCount(), 7);

    // Beside the window: nothing changes, and the wall is not even drawn again.
    const int refreshes = r.refreshes;
    r.layers.OnDropSource({1, 2, 2}, {400, 400});
    EXPECT_EQ(r.refreshes, refreshes);
    EXPECT_EQ(r.session.Wall().m_pSelectedWindow, nullptr);

    r.layers.OnDropSource({1, 2, 2}, {150, 150});
    EXPECT_EQ(r.SourceOf(0), 6);
    EXPECT_EQ(r.session.Wall().m_pSelectedWindow, r.session.Wall().m_pWindowList->At(0));
    // The window's own frame (the change of a window: command 67) tells the device.
    const std::vector<QString> frames = FramesAfter(1);
    ASSERT_EQ(frames.size(), 1U);
    EXPECT_TRUE(frames[0].startsWith(QLatin1String("EA 01 67 ")));

    // A group beyond the tree names its last item.
    r.layers.OnDropSource({1, 9, 1}, {150, 150});
    // There is no ninth group, so the drop is held to the last position, 7, rather than refused.
    EXPECT_EQ(r.SourceOf(0), 7);
    EXPECT_GT(r.refreshes, refreshes);
}

TEST_F(LayerCommandsTest, ASeparationDropTheOutputRuleRefusesKeepsTheWindowsSource)
{
    mainFrame.sources.children = {2, 3};
    LayerRig& r = Rig();
    r.UseSeparation(101, 2);
    ASSERT_TRUE(r.OpenLink(device));
    // Three windows on the first output, one more than it takes (a scene brought them).
    r.AddWindow(1, 2, {100, 100, 300, 200});
    r.AddWindow(2, 2);
    r.AddWindow(3, 2);
    // Window 1 is the one under the point, as the other two have empty canvas rectangles. Its
    // output holds three windows against a limit of 2, so even a change of source, which adds no
    // window, is refused with a message and nothing is sent.
    r.layers.OnDropSource({1, 2, 2}, {150, 150});
    EXPECT_EQ(boxes.TextKeys(), std::vector<QString>{QStringLiteral("CanOpenWindowText")});
    EXPECT_EQ(r.SourceOf(0), 2);
    EXPECT_TRUE(FramesAfter(0).empty());
}
