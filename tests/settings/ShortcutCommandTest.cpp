/*
 * Tests how an entry of the shortcut dialog's source list maps to a source number, and what the
 * shortcut command does with the dialog's answer. The fixture runs a whole Console against a
 * simulated device and replaces the dialog with a function that stores its inputs in shown and
 * returns answer. Each test sets answer, runs the command, then compares the window list, the
 * chosen source and the command bytes the device received.
 */
#include "settings/ShortcutCommand.h"

#include "../wall/session/LoopbackSession.h"
#include "SettingsRig.h"
#include "app/Console.h"
#include "scenes/ScenePersistence.h"
#include "wall/view/CMURALINEView.h"

namespace {

using namespace SourceTreeIds;

// Entries count from 0 and sources from 1, so without skipping an entry gives entry + 1. Each
// skipped input adds one more: on code 9 with six DVI inputs, entry 7 is position 8, and two skips
// make it 10.
TEST(ShortcutSourceOfEntry, SkipsTheInputsWithoutASecondSourceOnThe727Branch)
{
    const QStringList dvi(6, QStringLiteral("DVI"));
    const QStringList paired = {"CVBS", "DVI", "hdmi", "DVI", "DVI", "DVI"};
    const struct
    {
        ModelCode code;
        const QStringList& types;
        int entry;
        int source;
    } cases[] = {
        {9, dvi, 7, 10},   // 727N: list position 8, two inputs skipped
        {9, dvi, 5, 6},    // the first six map to themselves
        {9, paired, 6, 7}, // CVBS_2 is source 7
        {9, paired, 7, 9}, // hdmi_2 is source 9
        {0, dvi, 6, 8},    // 727
        {6, dvi, 8, 12},   // 412L
        {20, dvi, 9, 10},  // no second sources elsewhere
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ShortcutCommand::SourceOfEntry(c.code, c.types, c.entry), c.source)
            << c.code << " entry " << c.entry;
    }
}

// The view on the start wall drawn in 1000 x 600 with two windows on wall 1 and the dialog
// answering from the test.
class ShortcutCommandTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(device.ListenUdp());
        SettingsEnvironment settings;
        // Must be set before the Console is built below, which is given these settings.
        settings.shortcut = [this](const ShortcutDialogInputs& inputs) {
            shown = inputs;
            return answer;
        };
        view = std::make_unique<Console>(FrameEnvironment(frame, &persistence), WallEnvironment{},
                                         settings);
        view->View().resize(1000, 600);
        Session().Wall().m_screenLayout.maxWindows = 16;
        for (int n = 1; n <= 8; ++n) {
            frame.AddRoot(ID_SOURCE_TREE, QStringLiteral("In%1").arg(n));
            Session().InputTypes().Set(n - 1, QStringLiteral("DVI"));
        }
        // Renders the view once, so that it has been laid out and painted at the new size before
        // the windows are added.
        view->View().grab();
        // The two windows fill the left and right halves of the upper 1080 lines of a 3840 x 2160
        // wall.
        AddWindow(1, {0, 0, 1920, 1080}, 1);
        AddWindow(2, {1920, 0, 3840, 1080}, 2);
        Session().Wall().m_selectedLayer = 1;
    }

    WallSession& Session() { return view->Session(); }
    WindowList& Windows() { return *Session().Wall().m_pWindowList; }
    void AddWindow(int layer, const IntRect& wallRect, int source)
    {
        WindowRecord record;
        record.wallNumber = 1;
        record.windowNumber = layer;
        record.layerIndex = layer;
        record.source = {0, source, 0, 0, 0};
        record.wallRect = wallRect;
        Windows().Append(std::make_unique<CRectangle>(record));
    }
    // The answer that keeps window layer as it is, with the stacking.
    ShortcutDialogAnswer Unchanged(int layer, ShortcutStacking stacking)
    {
        ShortcutDialogAnswer unchanged;
        unchanged.layerIndex = layer;
        unchanged.windowTexts = ShortcutWindows::TextsOf(Windows().At(layer - 1)->GetWallRect());
        // Source numbers count from 1 and the dialog's list from 0, so source 2 is index 1.
        unchanged.sourceIndex = Windows().At(layer - 1)->GetSource().sourceNumber - 1;
        unchanged.stacking = stacking;
        return unchanged;
    }
    std::vector<int> Commands() const
    {
        std::vector<int> commands;
        for (const QByteArray& bytes : device.Frames()) {
            // The third byte is the command. The cast keeps bytes from 0x80 up positive where char
            // is signed, and a frame too short to have a command gives -1.
            commands.push_back(bytes.size() > 2 ? static_cast<std::uint8_t>(bytes.at(2)) : -1);
        }
        return commands;
    }

    TestDataFolder folder;
    RecordingMessageBox boxes;
    DeviceSimulator device;
    ScenePersistence persistence;
    SettingsFrame frame{ID_SOURCE_TREE};
    // Empty until a test sets it, which makes the dialog return no answer.
    std::optional<ShortcutDialogAnswer> answer;
    ShortcutDialogInputs shown;
    // Declared last so that the Console is destroyed first, while the frame, the persistence and
    // the device it was set up with still exist.
    std::unique_ptr<Console> view;
};

TEST_F(ShortcutCommandTest, TheDialogOpensOnTheSelectedWindowOfTheWall)
{
    Session().Wall().m_selectedLayer = 2;
    view->OnCommand(ShortcutCommand::ID_SHORTCUT);
    // The dialog got no answer in this test, so what is checked here comes from opening it alone.
    EXPECT_EQ(shown.chosenLayer, 2);
    ASSERT_EQ(shown.windows.size(), 2U);
    EXPECT_EQ(shown.wallWidth, 3840);
    EXPECT_EQ(shown.wallHeight, 2160);
    ASSERT_EQ(shown.sources.size(), 8U);
    EXPECT_EQ(shown.sources[3].name, QLatin1String("In4"));
    // Window 2 shows source 2, and opening the dialog on it makes that the chosen source.
    EXPECT_EQ(Session().ChosenSource().CurrentSource().sourceNumber, 2);
    EXPECT_EQ(*Session().Device().Commands().State(ShortcutCommand::ID_SHORTCUT)->caption,
              QLatin1String("Shortcut"));
}

TEST_F(ShortcutCommandTest, StackingAloneMovesTheWindowAndSendsTheLayout)
{
    ASSERT_TRUE(OpenLoopbackLink(Session(), view->View(), device));
    // Keep with nothing changed: rebuilt in place, nothing sent.
    answer = Unchanged(1, ShortcutStacking::Keep);
    view->OnCommand(ShortcutCommand::ID_SHORTCUT);
    ASSERT_TRUE(Delivered(Session(), device, 300));
    EXPECT_TRUE(device.Frames().empty());
    EXPECT_EQ(Windows().At(0)->GetRecord().layerIndex, 1);

    answer = Unchanged(1, ShortcutStacking::Top);
    view->OnCommand(ShortcutCommand::ID_SHORTCUT);
    ASSERT_TRUE(device.WaitForFrames(1, 15000));
    ASSERT_TRUE(Delivered(Session(), device, 300));
    EXPECT_EQ(Commands(), std::vector<int>{0x66}) << "no source switch: the source stayed";
    ASSERT_EQ(Windows().Count(), 2);
    // The list runs from back to front, so the window moved to the top now sits at the last
    // position. The count above shows that it was moved and not added twice.
    EXPECT_EQ(Windows().At(1)->GetRecord().layerIndex, 1) << "drawn in front";

    answer = Unchanged(1, ShortcutStacking::Bottom);
    view->OnCommand(ShortcutCommand::ID_SHORTCUT);
    // The record is not cleared between the steps, so this waits for the second frame in all.
    ASSERT_TRUE(device.WaitForFrames(2, 15000));
    EXPECT_EQ(Windows().At(0)->GetRecord().layerIndex, 1) << "drawn behind";
}

TEST_F(ShortcutCommandTest, ANewSourceFollowsTheLayoutExceptOnThe301)
{
    ASSERT_TRUE(OpenLoopbackLink(Session(), view->View(), device));
    answer = Unchanged(1, ShortcutStacking::Keep);
    answer->sourceIndex = 2;
    // The texts are left, top, width and height, while the wall rectangle holds right and bottom:
    // 100 + 960 = 1060 and 50 + 540 = 590.
    answer->windowTexts = {QStringLiteral("100"), QStringLiteral("50"), QStringLiteral("960"),
                           QStringLiteral("540")};
    view->OnCommand(ShortcutCommand::ID_SHORTCUT);
    ASSERT_TRUE(SpinEventLoop([&] { return device.Frames().size() >= 2; }));
    const auto times = device.FrameTimes();
    EXPECT_EQ(Commands(), (std::vector<int>{0x66, 0x03}));
    // The source switch must wait after the layout frame. The check allows the measured gap to be
    // 5 ms short of the pause.
    EXPECT_GE(std::chrono::duration_cast<std::chrono::milliseconds>(times[1] - times[0]).count(),
              ShortcutCommand::kSourcePauseMs - 5);
    const CRectangle* window = Windows().At(0);
    EXPECT_EQ(window->GetSource().sourceNumber, 3);
    EXPECT_EQ(window->GetWallRect(), (IntRect{100, 50, 1060, 590}));
    EXPECT_EQ(Session().ChosenSource().CurrentSource().sourceNumber, 3);

    device.ClearRecord();
    Session().Profile().SetModelCode(10);
    // Index 0 is source 1, while the window now shows source 3, so there is a real source change
    // to send.
    answer->sourceIndex = 0;
    view->OnCommand(ShortcutCommand::ID_SHORTCUT);
    ASSERT_TRUE(SpinEventLoop([&] { return !device.Frames().empty(); }));
    // Waits on after the first frame, so that a separate source switch following it would be
    // counted below.
    ASSERT_TRUE(Delivered(Session(), device, 400));
    EXPECT_EQ(Commands(), std::vector<int>{0x66}) << "the 301 takes the source with the layout";
}

} // namespace
