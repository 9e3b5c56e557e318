/*
 * Tests the property dialog of a wall window and the window information list, from the mapping
 * between list entries and sources up to commands run through a session. The fixture stands in for
 * the dialog: it keeps the inputs it was given and returns what the test's answer makes of them. A
 * test points at a window, sets an answer, runs the command and then compares the window record,
 * the current source, the messages and the frames. The rig is built on first use, and the helpers
 * that use it directly rely on that.
 */
#include "wall/commands/WindowPropertyCommands.h"

#include "../../link/FrameTestSupport.h"
#include "HexBytes.h"
#include "LayerRig.h"
#include "sources/api/InputSignals.h"
#include "wall/commands/WindowInfo.h"
#include "wall/commands/WindowPropertyMapping.h"
#include "wall/sources/SourceTreeNumbering.h"

#include <optional>

namespace {

// The inputs of a 727 of the dialog's example: the second and the fourth carry a second source.
const QStringList kTypes727 = {"DVI", "HDMI", "VGA", "CVBS", "DP", "SDI"};

// The source list of the type names, named "In<n>".
std::vector<PropertySource> SourcesOf(const QStringList& types)
{
    std::vector<PropertySource> sources;
    for (int n = 0; n < types.size(); ++n) {
        sources.push_back({QStringLiteral("In%1").arg(n + 1), types[n], 0, 0});
    }
    return sources;
}

} // namespace

TEST(PropertyListTest, The727ListOffersThePairedInputsTwiceAndMapsBothWays)
{
    const std::vector<PropertySource> sources = SourcesOf(kTypes727);
    // The second entries of the paired inputs follow after the last input instead of standing
    // beside their first ones, so the entries of the unpaired inputs keep their places.
    EXPECT_EQ(PropertyList::EntryTexts(0, sources),
              (QStringList{"In1", "In2_1", "In3", "In4_1", "In5", "In6", "In2_2", "In4_2"}));
    // Another model lists the names as they are.
    EXPECT_EQ(PropertyList::EntryTexts(1, sources),
              (QStringList{"In1", "In2", "In3", "In4", "In5", "In6"}));

    // Source number, list entry, input of the entry. Sources 8 and 10 are the second sources of
    // inputs 2 and 4.
    const struct
    {
        // A second source is numbered the input count further on: 6 + 2 = 8 and 6 + 4 = 10. Inputs
        // 1 and 3 are not paired, so 7 and 9 do not appear.
        int source;
        int entry;
        int input;
    } cases[] = {{1, 0, 0}, {2, 1, 1}, {4, 3, 3}, {6, 5, 5}, {8, 6, 1}, {10, 7, 3}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.source);
        for (const ModelCode code : {0, 6, 9}) {
            EXPECT_EQ(PropertyList::EntryOfSource(code, kTypes727, row.source), row.entry);
            // The entry goes in counted from 1 here but comes out of EntryOfSource counted from 0,
            // hence the + 1. Source 8 gives entry 6, and entry 7 gives source 8 again.
            // InputOfEntry counts from 0.
            EXPECT_EQ(PropertyList::SourceOfEntry(code, kTypes727, row.entry + 1), row.source);
            EXPECT_EQ(PropertyList::InputOfEntry(code, sources, row.entry), row.input);
        }
    }
    // Elsewhere an entry is its source.
    for (const int source : {1, 7, 8, 24}) {
        // Holds past the end of the type list too: source 24 is entry 23 although there are just
        // six types.
        EXPECT_EQ(PropertyList::EntryOfSource(1, kTypes727, source), source - 1);
        EXPECT_EQ(PropertyList::SourceOfEntry(1, kTypes727, source), source);
    }
    // Codes 4, 5 and 8 pair the last input alone; its second entry stands for it too.
    const std::vector<PropertySource> last = SourcesOf({"HDMI", "VGA", "CVBS"});
    EXPECT_EQ(PropertyList::EntryTexts(4, last), (QStringList{"In1", "In2", "In3_1", "In3_2"}));
    // Entry 3 is the second one of the third input under code 4. Under code 1 the list ends at
    // entry 2, so the same entry has no input and gives -1.
    EXPECT_EQ(PropertyList::InputOfEntry(4, last, 3), 2);
    EXPECT_EQ(PropertyList::InputOfEntry(1, last, 3), -1);
}

TEST(PropertyListTest, TheSeparationListSkipsTheCardsAndPutsTheGroupsAfterTheSources)
{
    // Card 1 with two sources (positions 2, 3), card 2 with three (5 to 7); group 1 is past the
    // tree at 8.
    GroupsTree tree;
    tree.children = {2, 3};
    const SourceTreeNumbering numbering(DeviceKind::Separation, &tree);
    // The cards count as items: two cards and five sources make seven, with the cards at positions
    // 1 and 4.
    ASSERT_EQ(numbering.ItemCount(), 7);
    const struct
    {
        int position;
        // An entry is the position less the cards before it, less one: position 5 has two cards
        // before it and gives 5 - 2 - 1 = 2. Position 8, the first group, gives 5, straight after
        // the five sources.
        int entry;
    } cases[] = {{2, 0}, {3, 1}, {5, 2}, {7, 4}, {8, 5}, {9, 6}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.position);
        EXPECT_EQ(PropertyList::SeparationEntryOf(numbering, row.position), row.entry);
        EXPECT_EQ(PropertyList::SeparationPositionOf(numbering, row.entry + 1), row.position);
    }
}

namespace {

// The session with the window (layer) commands and the property commands over a plain widget, as
// the view holds them.
class PropertyRig : public LayerRig
{
public:
    PropertyRig(const WindowDialogs& dialogs, ViewFrameServices* frame)
        : LayerRig({}, frame),
          property(WallPartsOf(session), canvas, layers.Prompt(), &window, dialogs)
    {}

    // A member of the derived class, so the session, canvas and prompt of the base that it is
    // built from exist before it and outlast it.
    WindowPropertyCommands property;
};

class WindowPropertyTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(device.ListenUdp());
        dialogs.property = [this](const PropertyDialogInputs& inputs) {
            // Kept before the answer is asked for, so a test can check what the dialog was shown
            // even when it is cancelled.
            shown = inputs;
            // Without an answer function the dialog counts as cancelled.
            return answer ? answer(inputs) : std::nullopt;
        };
        dialogs.windowInfo = [this](int, const QStringList& lines) {
            infoLines = lines;
        };
    }

    PropertyRig& Rig()
    {
        // Built at the first call, so a test can prepare the frame's sources and the language file
        // before it.
        if (!rig) {
            rig = std::make_unique<PropertyRig>(dialogs, &mainFrame);
        }
        return *rig;
    }
    // The processor model with its default layout, the 727's input types and the link open.
    void UseProcessor(ModelCode code)
    {
        Rig().UseModel(code);
        for (int n = 0; n < kTypes727.size(); ++n) {
            rig->session.InputTypes().Set(n, kTypes727[n]);
        }
        // A failed ASSERT leaves this helper alone, not the test. The callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_TRUE(rig->OpenLink(device));
    }
    // The window of wall 1 on the source, pointed at, and its source the current one.
    CRectangle* PointedWindow(int source, const WindowAttributes& attributes = {})
    {
        // Uses the rig without building it, so Rig or UseProcessor has to come first. The mouse
        // point (150, 150) set below lies inside this rectangle, which is how the command finds
        // its window.
        CRectangle* window = rig->AddWindow(1, source, {100, 100, 300, 200}, attributes);
        WallState& wall = rig->session.Wall();
        wall.m_screenLayout.currentWall = 1;
        wall.m_lastMousePoint = {150, 150};
        rig->session.ChosenSource().SetCurrentSource(window->GetSource());
        return window;
    }
    // The operator changes what the edit does to the values shown and presses OK.
    void AnswerWith(std::function<void(PropertyDialogAnswer&)> edit)
    {
        answer = [edit](const PropertyDialogInputs& inputs) {
            // Starts from the values shown, so an edit that does nothing is the same as pressing
            // OK with nothing changed.
            PropertyDialogAnswer chosen{inputs.sourceIndex, inputs.windowTexts, inputs.cropTexts,
                                        inputs.cropInUse};
            edit(chosen);
            return std::optional(chosen);
        };
    }
    std::vector<QString> FramesAfter(std::size_t count)
    {
        // With a count of 0 this is true at once, and the wait below is what gives an unwanted
        // frame the time to arrive.
        EXPECT_TRUE(SpinEventLoop([&] { return device.Frames().size() >= count; }));
        EXPECT_TRUE(Delivered(rig->session, device, 300));
        std::vector<QString> frames;
        for (const QByteArray& frame : device.Frames()) {
            frames.push_back(HexText(frame));
        }
        // Each call therefore returns the frames since the one before.
        device.ClearRecord();
        return frames;
    }
    const CRectangle& First() const { return *rig->session.Wall().m_pWindowList->At(0); }
    DeviceProfile& Profile() { return rig->session.Profile(); }

    TestDataFolder folder;
    RecordingMessageBox boxes;
    DeviceSimulator device;
    SeparationFrame mainFrame;
    WindowDialogs dialogs;
    std::function<std::optional<PropertyDialogAnswer>(const PropertyDialogInputs&)> answer;
    std::optional<PropertyDialogInputs> shown;
    QStringList infoLines;
    // Declared last and so destroyed first, while the dialogs, the frame and the simulator it was
    // built with still exist.
    std::unique_ptr<PropertyRig> rig;
};

} // namespace

TEST_F(WindowPropertyTest, TheDialogShowsTheWindowAndOkWithNothingChangedChangesNothing)
{
    ASSERT_NO_FATAL_FAILURE(UseProcessor(9));
    WindowAttributes attributes;
    attributes.crop = {10, 20, 330, 260};
    attributes.inputCropDefined[1] = 1; // port 2, which source 8 shows
    attributes.inputCrops[1] = {1, 2, 3, 4};
    const CRectangle* window = PointedWindow(8, attributes);
    AnswerWith([](PropertyDialogAnswer&) {});
    rig->session.Device().OnCommand(WindowPropertyCommands::ID_PROPERTY);

    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->modelCode, 9);
    // Source 8 is the second source of input 2, which the 727's list has at entry 6.
    EXPECT_EQ(shown->sourceIndex, 6);
    EXPECT_EQ(shown->windowTexts, (RectTexts{"0", "0", "960", "540"}));
    // The record keeps edges, the dialog shows place and size: 330 - 10 = 320 and 260 - 20 = 240.
    EXPECT_EQ(shown->cropTexts, (RectTexts{"10", "20", "320", "240"}));
    EXPECT_TRUE(shown->cropInUse);
    ASSERT_EQ(shown->cropRects.size(), std::size_t(kPropertyCropEntries));
    EXPECT_EQ(shown->cropRects[1], (IntRect{1, 2, 3, 4}));
    EXPECT_EQ(shown->wallWidth, rig->session.Wall().m_screenLayout.totalWidthText.toInt());

    // The address is compared, so a window replaced by an equal copy would fail as well.
    EXPECT_EQ(&First(), window);
    EXPECT_TRUE(FramesAfter(0).empty());

    // Cancel: nothing either.
    answer = {};
    rig->session.Device().OnCommand(WindowPropertyCommands::ID_PROPERTY);
    EXPECT_EQ(&First(), window);
    EXPECT_TRUE(FramesAfter(0).empty());
}

namespace {

// One row of the crop rules. The kind, the two crop flags and the part display before are what the
// test sets up; the last two fields are the crop and part display expected afterwards.
struct CropCase
{
    const char* name;
    DeviceKind kind;
    bool cropInUse;
    bool cropTextsChanged;
    bool partBefore;
    IntRect crop;
    bool part;
};

class PropertyCropTest : public WindowPropertyTest, public testing::WithParamInterface<CropCase>
{};

} // namespace

TEST_P(PropertyCropTest, TheCropAndPartFollowTheKindsRules)
{
    const CropCase& row = GetParam();
    ASSERT_NO_FATAL_FAILURE(UseProcessor(9));
    rig->session.Profile().SetDeviceKind(row.kind);
    WindowAttributes attributes;
    attributes.crop = {10, 20, 330, 260};
    attributes.part = row.partBefore ? 1 : 0;
    // Source 8 belongs to port 2, so the port's own slot has to agree with the window's part
    // display before the change.
    attributes.inputPart[1] = attributes.part;
    PointedWindow(8, attributes);
    // The window moves to (100, 200), 800 x 600.
    AnswerWith([&row](PropertyDialogAnswer& chosen) {
        chosen.windowTexts = {"100", "200", "800", "600"};
        chosen.cropInUse = row.cropInUse;
        if (row.cropTextsChanged) {
            // Place and size again: the rectangle expected from this is (30, 40) to (30 + 500, 40
            // + 400) = (530, 440).
            chosen.cropTexts = {"30", "40", "500", "400"};
        }
    });
    rig->session.Device().OnCommand(WindowPropertyCommands::ID_PROPERTY);

    const WindowRecord& record = First().GetRecord();
    // The typed size is added to the typed place: 100 + 800 = 900 and 200 + 600 = 800.
    EXPECT_EQ(record.wallRect, (IntRect{100, 200, 900, 800}));
    EXPECT_EQ(record.attributes.crop, row.crop);
    EXPECT_EQ(record.attributes.part != 0, row.part);
    if (row.kind == DeviceKind::Processor) {
        // Source 8 is port 2 of the 727: both slots keep the crop.
        for (const std::size_t slot : {std::size_t(7), std::size_t(1)}) {
            EXPECT_EQ(record.attributes.inputCrops[slot], row.crop) << slot;
            EXPECT_EQ(record.attributes.inputPart[slot] != 0, row.part) << slot;
        }
        EXPECT_EQ(record.attributes.inputCropDefined[1] != 0, row.cropInUse);
    } else {
        // Here the flag is kept in slot 0, although the window shows source 8.
        EXPECT_EQ(record.attributes.inputCropDefined[0] != 0, row.cropInUse);
    }
}

// In these rows the processor gives up its crop when it is not in use and takes the new window
// size, 800 x 600, from (0, 0). The video wall goes by the typed texts: changed ones set the crop
// and part display even with the crop switched off, and unchanged ones leave the window full.
INSTANTIATE_TEST_SUITE_P(
    Kinds, PropertyCropTest,
    testing::Values(
        // Without the crop the processor's window shows its whole size.
        CropCase{
            "ProcessorWhole", DeviceKind::Processor, false, false, false, {0, 0, 800, 600}, false},
        CropCase{"ProcessorCropTyped",
                 DeviceKind::Processor,
                 true,
                 true,
                 false,
                 {30, 40, 530, 440},
                 true},
        // A port already in part display stays there.
        CropCase{"ProcessorPartBefore",
                 DeviceKind::Processor,
                 true,
                 false,
                 true,
                 {10, 20, 330, 260},
                 true},
        CropCase{
            "VideoWallFull", DeviceKind::VideoWall, true, false, false, {10, 20, 330, 260}, false},
        CropCase{"VideoWallCropTyped",
                 DeviceKind::VideoWall,
                 false,
                 true,
                 false,
                 {30, 40, 530, 440},
                 true}),
    [](const testing::TestParamInfo<CropCase>& param) { return std::string(param.param.name); });

TEST_F(WindowPropertyTest, TheNewPlaceIsScaledOntoTheCanvasAndStoredForTheWall)
{
    // One output of 1920 drawn 641 pixels wide.
    ASSERT_NO_FATAL_FAILURE(UseProcessor(1));
    // Comes before the command so that the scale has the numbers of this widget size, which the
    // new canvas place is worked out from.
    ASSERT_TRUE(rig->canvas.Prepare(QSize(713, 600)));
    const WallScale scale = *rig->canvas.Scale();
    ASSERT_EQ(scale.wallWidth, 1920);
    ASSERT_EQ(scale.scaleWidth, 641);
    PointedWindow(1);
    AnswerWith([](PropertyDialogAnswer& chosen) {
        chosen.windowTexts = {"1000", "0", "600", "300"};
    });
    rig->session.Device().OnCommand(WindowPropertyCommands::ID_PROPERTY);
    // 1000 x 640 / 1920 = 333.3.
    const IntRect canvas = First().GetRecord().canvasRect;
    EXPECT_EQ(canvas.left, scale.originX + 333);
    // The right edge is scaled from the wall, not built from a rounded width: (1000 + 600) x 640 /
    // 1920 = 533.3. The factor is 640, one less than the 641 pixels drawn.
    EXPECT_EQ(canvas.right, scale.originX + 533);
    const ScreenGroupInfo group = rig->session.Wall().GetScreenGroup(1);
    // The group keeps the place without the canvas origin, so it does not depend on where the wall
    // is drawn in the widget.
    EXPECT_EQ(group.rect[0], 333);
    EXPECT_EQ(group.rect[2], 533);
}

TEST_F(WindowPropertyTest, ARefusedChangeKeepsTheWindowAndTheCurrentSource)
{
    mainFrame.sources.children = {2, 3};
    PropertyRig& r = Rig();
    r.UseSeparation(101, 2);
    ASSERT_TRUE(r.OpenLink(device));
    // Three windows on the first output, one more than it takes (a scene brought them).
    const CRectangle* window = PointedWindow(2);
    r.AddWindow(2, 2);
    r.AddWindow(3, 2);
    // Remembered because the dialog's answer names another source, which must not become the
    // current one when the change is refused.
    const SourceRef before = r.session.ChosenSource().CurrentSource();
    // Entry 3 is source 6, the second of card 2.
    AnswerWith([](PropertyDialogAnswer& chosen) { chosen.sourceIndex = 3; });
    r.session.Device().OnCommand(WindowPropertyCommands::ID_PROPERTY);

    EXPECT_EQ(boxes.TextKeys(), std::vector<QString>{QStringLiteral("CanOpenWindowText")});
    EXPECT_EQ(&First(), window);
    EXPECT_EQ(r.session.ChosenSource().CurrentSource(), before);
    EXPECT_TRUE(FramesAfter(0).empty());

    // With room on the output the same change is taken: the source with its card and place.
    r.session.Wall().m_screenLayout.maxWindowsPerOutput = 3;
    r.session.Device().OnCommand(WindowPropertyCommands::ID_PROPERTY);
    // Source 6 is the second source of card 2; card and place count from 0, so both are 1.
    EXPECT_EQ(First().GetSource(), (SourceRef{0, 6, 1, 1, 0}));
    EXPECT_EQ(r.session.ChosenSource().CurrentSource(), First().GetSource());
    const std::vector<QString> frames = FramesAfter(1);
    ASSERT_EQ(frames.size(), 1U);
    EXPECT_TRUE(frames[0].startsWith(QLatin1String("EA 01 67 ")));
}

TEST_F(WindowPropertyTest, AnEntryPastTheSeparationSourcesIsASourceGroupFromItsFirstStep)
{
    mainFrame.sources.children = {2, 3};
    PropertyRig& r = Rig();
    r.session.Profile().SetDeviceKind(DeviceKind::Separation);
    r.session.Profile().SetModelCode(106);
    // Index 1 is group 2; group 1 is left without steps.
    SourceGroup& group = r.session.SourceRecords().m_sourceGroups[1];
    group.used = 1;
    group.entries = {SourceTimeInfo{4, 1, 2, 0, 0, 0, 5}};
    // Five sources, then group 1 (empty) and group 2.
    EXPECT_EQ(r.property.SourceOfEntry(5), (SourceRef{1, 1, 0, 0, 0}));
    // The entries 0 to 4 are the sources, so 5 is group 1 and 6 is group 2. The leading 1 marks a
    // group, the 2 is its number, and the 1 and 2 after it come from the group's first step. The
    // empty group 1 has zeros there.
    EXPECT_EQ(r.property.SourceOfEntry(6), (SourceRef{1, 2, 1, 2, 0}));

    // The current group preselects its entry.
    PointedWindow(2);
    // Set after PointedWindow, which makes the window's own source 2 the current one. The
    // preselected entry follows the current source, not the window.
    r.session.ChosenSource().SetCurrentSource({1, 2, 1, 2, 0});
    EXPECT_EQ(r.property.DialogInputs(First()).sourceIndex, 6);
}

namespace {

// Short labels in place of the program's wording, so the expected lines below can be read and do
// not depend on a real language file.
const QByteArray kViewNames =
    "[ViewName]\nWindowName=Name\nWindowPosName=Pos\nWindowSizeName=Size\n"
    "WindowSTypeName=Type\nWindowSNormalName=Normal\n"
    "WindowSLoseName=Lost\nWindowResolutionName=Res\n"
    "WindowPartName=Part\nWindowFullName=Full\nWindow3DTypeName=3D\n"
    "WindowTransparencyName=Alpha\nWindowEdgeFeather=Feather\n"
    "WindowEdgeFeatherOff=FeatherOff\nWindowMatting=Matting\n"
    "WindowMattingOff=MattingOff\n";

// A window of the wall on the source at the wall rectangle.
void AddInfoWindow(WallState& wall, int wallNumber, int number, int source, IntRect rect,
                   const WindowAttributes& attributes = {}, bool hidden = false)
{
    // Sets the wall number and the hidden mark as well, the two things that decide whether a
    // window is listed.
    WindowRecord record;
    record.wallNumber = wallNumber;
    record.windowNumber = number;
    record.source = {0, source, 0, 0, 0};
    record.wallRect = rect;
    record.attributes = attributes;
    record.hidden = hidden ? 1 : 0;
    wall.m_pWindowList->Append(std::make_unique<CRectangle>(record));
}

} // namespace

TEST_F(WindowPropertyTest, WindowInfoListsTheVisibleWindowsOfTheCurrentWall)
{
    folder.Write(QStringLiteral("Languages/English.ini"), kViewNames);
    ASSERT_NO_FATAL_FAILURE(UseProcessor(9));
    WallState& wall = rig->session.Wall();
    wall.m_screenLayout.currentWall = 1;
    // Input 1 has a picture; input 2 reports the lost size, input 3 a height of 300.
    const SignalSize sizes[] = {{1920, 1080}, {1924, 1084}, {1920, 300}};
    for (std::size_t n = 0; n < std::size(sizes); ++n) {
        rig->session.Inputs().SetSizeAt(n, sizes[n]);
    }
    WindowAttributes lobby;
    lobby.name = QStringLiteral("Lobby");
    lobby.config3D = 2;
    lobby.transparency = 30;
    // These two flags switch the effect off, so 0 turns it on. The windows below keep the defaults
    // and are listed as FeatherOff and MattingOff.
    lobby.edgeFeatherOff = 0;
    lobby.edgeFeather = 5;
    lobby.mattingOff = 0;
    lobby.minMatting = 3;
    lobby.maxMatting = 90;
    WindowAttributes part;
    part.part = 1;
    part.crop = {10, 20, 330, 260};
    AddInfoWindow(wall, 1, 1, 1, {0, 0, 960, 540}, lobby);
    // Hidden, and on another wall: not listed.
    AddInfoWindow(wall, 1, 4, 1, {0, 0, 960, 540}, {}, true);
    AddInfoWindow(wall, 2, 1, 1, {0, 0, 960, 540});
    // Source 8 is the second source of port 2.
    AddInfoWindow(wall, 1, 2, 8, {960, 0, 1920, 1080}, part);
    AddInfoWindow(wall, 1, 3, 3, {100, 600, 1100, 1080});
    rig->session.Device().OnCommand(WindowPropertyCommands::ID_WINDOW_INFO);

    const SourceTreeQuery sources = rig->session.SourceTrees();
    // Eleven lines for each window. The size is the difference of the edges, so (960, 0) to (1920,
    // 1080) gives 960 x 1080, while a part is listed with its edges as they are.
    const QStringList expected = {
        "Win-1:" + sources.GetSourceDisplayName(1), "Name:Lobby", "Pos:[0, 0]", "Size:[960, 540]",
        "Type:[DVI]", "Res:[1920*1080]", "Full", "3D:Checkerboard(Even)", "Alpha:30", "Feather:5",
        "Matting:[3, 90]",
        //
        "Win-2:" + sources.GetSourceDisplayName(8), "Name:", "Pos:[960, 0]", "Size:[960, 1080]",
        "Type:[HDMI]", "Res:[Lost]", "Part:[10,20,330,260]", "3D:2D", "Alpha:0", "FeatherOff",
        "MattingOff",
        //
        "Win-3:" + sources.GetSourceDisplayName(3), "Name:", "Pos:[100, 600]", "Size:[1000, 480]",
        "Type:[VGA]", "Res:[Lost]", "Full", "3D:2D", "Alpha:0", "FeatherOff", "MattingOff"};
    EXPECT_EQ(infoLines, expected);
    // Listing leaves the wall alone: the hidden window and the one on wall 2 are left out of the
    // text but stay in the list.
    EXPECT_EQ(wall.m_pWindowList->Count(), 5);
}

TEST_F(WindowPropertyTest, WindowInfoShowsSignalFlagsAndTheCvbsSubSource)
{
    folder.Write(QStringLiteral("Languages/English.ini"), kViewNames);
    // The 402 reports a signal flag per input: input 2 has one, input 3 not.
    ASSERT_NO_FATAL_FAILURE(UseProcessor(1));
    WallState& wall = rig->session.Wall();
    wall.m_screenLayout.currentWall = 1;
    // The flags count from 0, so index 1 is input 2 and index 2 is input 3.
    wall.m_signalFlags[1] = 1;
    wall.m_signalFlags[2] = 0;
    rig->session.Inputs().SetSizeAt(1, {1920, 1080});
    AddInfoWindow(wall, 1, 1, 2, {0, 0, 960, 540});
    AddInfoWindow(wall, 1, 2, 3, {0, 0, 960, 540});
    EXPECT_EQ(WindowInfoLines(WallPartsOf(rig->session)).mid(5, 1), QStringList{"Normal"});
    // The second window's lines start at 11, and the signal is the sixth of them: 11 + 5 = 16.
    EXPECT_EQ(WindowInfoLines(WallPartsOf(rig->session)).mid(16, 1), QStringList{"Lost"});

    // Separation: a CVBS source cropped to its second sub-source says so in place of its part.
    mainFrame.sources.children = {2, 3};
    rig->session.Profile().SetDeviceKind(DeviceKind::Separation);
    Profile().SetModelCode(101);
    wall.ClearWindows();
    wall.m_screenLayout.currentWall = 1;
    // Written in small letters on purpose of the check: the sub-source is still recognised, and
    // the type is listed as it was set.
    rig->session.InputTypes().Set(1, QStringLiteral("cvbs"));
    InputRecord& item = rig->session.SourceRecords().m_sourceItems[1];
    // The 720 x 576 picture in quarters. The crop below equals the second one exactly, which is
    // what makes it CV2.
    item.subSourceRects = {IntRect{0, 0, 360, 288}, IntRect{360, 0, 720, 288},
                           IntRect{0, 288, 360, 576}, IntRect{360, 288, 720, 576}};
    WindowAttributes cropped;
    cropped.crop = {360, 0, 720, 288};
    AddInfoWindow(wall, 1, 1, 2, {0, 0, 960, 540}, cropped);
    const QStringList lines = WindowInfoLines(WallPartsOf(rig->session));
    ASSERT_EQ(lines.size(), 11);
    EXPECT_EQ(lines[4], "Type:[cvbs]");
    // Index 6 is the line that otherwise says full or part.
    EXPECT_EQ(lines[6], "[CV2]");
}
