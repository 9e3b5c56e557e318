/*
 * Checks how RebuildSpliceWall carries the fields of a state reply into the console's wall,
 * settings and window names, all held by one fake host. Receive takes a byte fixture through the
 * reader and on into the rebuild; later tests build the fields by hand to reach layer orders,
 * refusals and counts that the fixtures do not have. The device kind, the source tree and the
 * refused numbers have to be set on the host before the rebuild runs. What one rebuild leaves in
 * the host is still there for the next.
 */
#include "wall/readback/SpliceWallRebuild.h"

#include "SettableDevice.h"
#include "SpliceReplyFixtures.h"
#include "core/DeviceEvents.h"
#include "device/ConnectionSettings.h"
#include "link/protocol/ByteReader.h"
#include "scenes/api/UserModeFacts.h"
#include "screens/api/ScreenGaps.h"
#include "wall/api/SwitchEffects.h"
#include "wall/model/CMURALINEDoc.h"
#include "wall/model/WallState.h"
#include "wall/readback/SpliceDeviceValues.h"
#include "wall/readback/SpliceReadBackHost.h"
#include "wall/readback/SpliceStateReader.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// The console around the rebuild: a wall, the device, the switch effects, the user-mode facts, the
// screen gaps, the names of a Setting.ini as a map, and window numbers that the opening rules
// refuse.
class FakeReadBackHost final : public SpliceReadBackHost
{
public:
    FakeReadBackHost() : wall(document) {}

    SwitchEffects& Effects() override { return effects; }
    UserModeFacts& UserModes() override { return userModes; }
    const ScreenGaps& Gaps() const override { return gaps; }
    const DeviceIdentity& Device() const override { return device; }
    // Without rates the ones already kept stay as they are, while the control flag is taken in
    // either case.
    void TakeDeviceSerialPorts(std::optional<std::array<int, 2>> bauds, bool com2Control) override
    {
        if (bauds) {
            connection.m_deviceCom1Baud = (*bauds)[0];
            connection.m_deviceCom2Baud = (*bauds)[1];
        }
        connection.m_deviceCom2Control = com2Control;
    }
    WallState& Wall() override { return wall; }
    SpliceDeviceValues& DeviceValues() override { return values; }
    void TakeOutputSwitches(bool output50Hz, bool multiSync) override
    {
        optionFlags = {output50Hz, multiSync};
    }
    // at() throws on an index above 2, so a value for a sync output that does not exist fails the
    // test instead of writing past the array.
    void TakeOutputSync(std::size_t index, int value) override { outputSync.at(index) = value; }
    // Tests fill in only the items and the position lookup. Kind and model are copied from the
    // device at each call, so the tree cannot disagree with the device that a test has set.
    SpliceSourceTree SourceTree() const override
    {
        SpliceSourceTree copy = tree;
        copy.kind = device.kind;
        copy.modelCode = device.model;
        return copy;
    }
    // Only the window number decides, so a test refuses a window by putting its number into the
    // set before the rebuild.
    RuleVerdict CanOpenWindow(const CRectangle& candidate) const override
    {
        return refused.contains(candidate.GetWindowNumber())
                   ? RuleVerdict::Refuse(QStringLiteral("CanOpenWindowText"))
                   : RuleVerdict::Allow();
    }
    // The name is made from its own key, so a test can tell which user mode a window's name was
    // read from: M3W1 is mode 3, window 1.
    QString GetWindowName(int mode, int windowNumber) const override
    {
        return QStringLiteral("M%1W%2").arg(mode).arg(windowNumber);
    }
    void SetWindowName(int mode, int windowNumber, const QString& name) override
    {
        written[{mode, windowNumber}] = name;
    }
    // There is no frame window in these tests, so the rebuild has to do its work with a null
    // frame.
    ModelFrame* Frame() const override { return nullptr; }

    // ASSERT_TRUE needs a function that returns void, and it leaves only this function: after a
    // failed read the calling test goes on with a wall that was not rebuilt.
    void Receive(const char* data, SpliceReplyForm form)
    {
        const QByteArray frame = StateReply(QString::fromLatin1(data));
        const std::optional<SpliceStateFields> fields =
            ReadSpliceState(ByteReader(Bytes(frame)), form);
        ASSERT_TRUE(fields);
        RebuildSpliceWall(*fields, *this);
    }

    // The window list runs from the bottom of the stack to the top, so the numbers come out in
    // stacking order.
    std::vector<int> WindowNumbers() const
    {
        std::vector<int> numbers;
        for (const auto& window : *wall.m_pWindowList) {
            numbers.push_back(window->GetWindowNumber());
        }
        return numbers;
    }
    const WindowRecord& Window(int index) const
    {
        return wall.m_pWindowList->At(index)->GetRecord();
    }

    // The order of these members matters: events is built before the three objects that take a
    // reference to it, and document before wall, which the constructor builds from it.
    DeviceEvents events;
    SwitchEffects effects{events};
    UserModeFacts userModes{events};
    ScreenGaps gaps{events};
    SettableDevice device;
    ConnectionSettings connection;
    CMURALINEDoc document;
    WallState wall;
    SpliceDeviceValues values;
    std::array<bool, 2> optionFlags = {};
    std::array<int, 3> outputSync = {};
    SpliceSourceTree tree;
    std::set<int> refused;
    std::map<std::pair<int, int>, QString> written;
};

// Roots and children: root, child, child "net", child, root, child (items 1 to 6).
SpliceSourceTree SeparationTree()
{
    // The two lists run in step, one entry per item, with false marking a root. Root 1 has the
    // children 2, 3 and 4, and root 5 has the child 6; the "net" child shifts the position of item
    // 4.
    SpliceSourceTree tree;
    tree.subItems = {false, true, true, true, false, true};
    tree.inputTypeNames = {QStringLiteral("DVI"), QStringLiteral("HDMI"), QStringLiteral("net"),
                           QStringLiteral("DVI"), QStringLiteral("DVI"),  QStringLiteral("SDI")};
    return tree;
}

} // namespace

TEST(SpliceWallRebuildTest, TheVideoWallReplyRebuildsTheGridTheWindowsAndTheSettings)
{
    FakeReadBackHost host;
    host.device.kind = DeviceKind::VideoWall;
    // Starts on wall 2 to show that a video-wall reply, which has a single grid, brings the
    // current wall back to 1.
    host.wall.m_screenLayout.currentWall = 2;
    host.Receive(kSpliceData, SpliceReplyForm::Splice);

    const ScreenLayout& layout = host.wall.m_screenLayout;
    EXPECT_EQ(layout.rows, 1);
    EXPECT_EQ(layout.columns, 2);
    EXPECT_EQ(layout.currentWall, 1);
    EXPECT_EQ(layout.cellWidthTexts[0], QStringLiteral("1920"));
    EXPECT_EQ(layout.cellWidthTexts[1], QStringLiteral("1280"));
    // The texts go by cell and not by row: index 1 is the second cell of the only row, so it has
    // the height of that row.
    EXPECT_EQ(layout.cellHeightTexts[1], QStringLiteral("1080"));
    EXPECT_EQ(layout.totalWidthText, QStringLiteral("3200"));
    EXPECT_EQ(layout.totalHeightText, QStringLiteral("1080"));
    EXPECT_EQ(layout.resolutionIndex, 13); // 1920 x 1080 in the splicers' list
    EXPECT_TRUE(host.wall.m_screenGroups[0].enabled);
    EXPECT_EQ(host.wall.m_screenGroups[0].columnCountText, QStringLiteral("2"));
    EXPECT_EQ(host.userModes.CurrentUserMode(), 3);

    // Layer 1 below layer 3.
    ASSERT_EQ(host.WindowNumbers(), (std::vector<int>{5, 1}));
    const WindowRecord& framed = host.Window(1);
    EXPECT_EQ(framed.wallNumber, 1);
    EXPECT_EQ(framed.source, (SourceRef{0, 7, 0, 7, 0}));
    EXPECT_EQ(framed.wallRect, (IntRect{100, 50, 1060, 590}));
    EXPECT_EQ(framed.auxValue, 2);
    // The list runs from the bottom, but this index counts from the top: window 1, last in the
    // list, has 1, and window 5 beneath it has 2.
    EXPECT_EQ(framed.layerIndex, 1);
    EXPECT_EQ(framed.attributes.config3D, 2);
    EXPECT_EQ(framed.attributes.reserved, 3);
    EXPECT_EQ(framed.attributes.crop, (IntRect{16, 32, 656, 392}));
    // The crop and the part flag of the window are also copied into the tables kept per input; the
    // indexes 23 and 5 are samples from them.
    EXPECT_EQ(framed.attributes.inputCrops[23], (IntRect{16, 32, 656, 392}));
    EXPECT_EQ(framed.attributes.inputCropDefined[0], 1);
    EXPECT_EQ(framed.attributes.part, 1);
    EXPECT_EQ(framed.attributes.inputPart[5], 1);
    EXPECT_EQ(framed.attributes.freeze, 1);
    EXPECT_EQ(framed.attributes.name, QStringLiteral("M3W1"));
    const WindowRecord& whole = host.Window(0);
    // The source number joins both bytes, 1 x 256 + 44 = 300, and the bytes themselves are kept
    // beside it.
    EXPECT_EQ(whole.source, (SourceRef{0, 300, 1, 0x2C, 0}));
    EXPECT_EQ(whole.attributes.inputCropDefined[0], 0);
    EXPECT_EQ(whole.attributes.part, 0);
    EXPECT_EQ(whole.layerIndex, 2);
    // The names of the device's user mode become those of mode 0.
    EXPECT_EQ(host.written,
              (std::map<std::pair<int, int>, QString>{{{0, 1}, QStringLiteral("M3W1")},
                                                      {{0, 5}, QStringLiteral("M3W5")}}));

    EXPECT_EQ(host.connection.m_deviceCom1Baud, 5);
    EXPECT_EQ(host.connection.m_deviceCom2Baud, 3);
    EXPECT_TRUE(host.connection.m_deviceCom2Control);
    EXPECT_EQ(host.effects.Effect(), 5);
    // Effect 5 is a shaped one, so it also becomes the last shaped effect; the separation test
    // shows a plain effect leaving that value alone.
    EXPECT_EQ(host.effects.LastShapedEffect(), 5);
    EXPECT_EQ(host.effects.Time(), 48);
    EXPECT_EQ(host.values.colourSpace, 2);
    // The colour bytes become decimal texts: 80 is 128, and the blue byte 30 of the second cell is
    // 48.
    EXPECT_EQ(layout.cellRedTexts[0], QStringLiteral("128"));
    EXPECT_EQ(layout.cellBlueTexts[1], QStringLiteral("48"));
    EXPECT_EQ(host.values.cellContrast[1], (std::array<int, 3>{127, 126, 125}));
    EXPECT_EQ(host.optionFlags, (std::array<bool, 2>{true, false}));
    // This reply has no third sync value, so the host's third entry keeps its initial 0.
    EXPECT_EQ(host.outputSync, (std::array<int, 3>{5, 6, 0}));
    const auto& saved = host.userModes.SavedTable(UserModeTable::Other);
    // The reply carries three flags, 1, 0 and 1; the fourth entry lies past its count and reads 0.
    EXPECT_EQ(std::vector<int>(saved.begin(), saved.begin() + 4), (std::vector<int>{1, 0, 1, 0}));
}

TEST(SpliceWallRebuildTest, TheSeparationReplyRebuildsTheGroupsThePortMapAndTheWindows)
{
    FakeReadBackHost host;
    host.device.kind = DeviceKind::Separation;
    host.device.model = 101;
    host.tree = SeparationTree();
    // A current wall the reply does not have shows group 1.
    host.wall.m_screenLayout.currentWall = 3;
    // The last shaped effect 4, then a plain one in use.
    host.effects.SetEffect(4);
    // Both calls are needed, in this order: the first sets the last shaped effect, the second
    // makes a plain one current. The reply then brings another plain effect, 2, and the remembered
    // 4 has to survive it.
    host.effects.SetEffect(1);
    host.Receive(kSeparationData, SpliceReplyForm::Separation);

    EXPECT_EQ(host.wall.m_screenGroupCount, 2);
    const ScreenGroupInfo& first = host.wall.m_screenGroups[0];
    const ScreenGroupInfo& second = host.wall.m_screenGroups[1];
    EXPECT_TRUE(first.enabled);
    // The reply holds both groups, but only the one for the current wall is enabled.
    EXPECT_FALSE(second.enabled);
    EXPECT_EQ(first.text1, QStringLiteral("10"));
    EXPECT_EQ(first.text2, QStringLiteral("11"));
    EXPECT_EQ(first.totalWidthText, QStringLiteral("3200"));
    EXPECT_EQ(second.rowCountText, QStringLiteral("2"));
    EXPECT_EQ(second.cellHeightTexts[1], QStringLiteral("480"));
    // The total adds up the rows of the group: 720 + 480 = 1200.
    EXPECT_EQ(second.totalHeightText, QStringLiteral("1200"));
    EXPECT_EQ(second.width, 1280);
    EXPECT_EQ(second.resolutionIndex, 1); // 1280 x 720 in the splicers' list
    const ScreenLayout& layout = host.wall.m_screenLayout;
    EXPECT_EQ(layout.currentWall, 1);
    EXPECT_EQ(layout.rows, 1);
    EXPECT_EQ(layout.columns, 2);
    EXPECT_EQ(layout.cellWidthTexts[1], QStringLiteral("1280"));
    // The map runs on through both groups in the one layout, and the fifth entry, past the four
    // ports of the reply, is 0.
    EXPECT_EQ(std::vector<int>(layout.outputPorts.begin(), layout.outputPorts.begin() + 5),
              (std::vector<int>{1, 2, 4, 3, 0}));
    EXPECT_EQ(host.userModes.CurrentUserMode(), 2);

    // Layer 2 below layer 5; the NET input before source 4 takes two positions.
    ASSERT_EQ(host.WindowNumbers(), (std::vector<int>{1, 3}));
    EXPECT_EQ(host.Window(0).wallNumber, 1);
    // Source bytes 01 00 mean the second root and its first child. Roots are items 1 and 5, so
    // that child is item 6.
    EXPECT_EQ(host.Window(0).source, (SourceRef{0, 6, 1, 0, 0}));
    EXPECT_EQ(host.Window(0).attributes.config3D, 3);
    EXPECT_EQ(host.Window(0).attributes.crop, (IntRect{100, 50, 612, 306}));
    EXPECT_EQ(host.Window(1).wallNumber, 2);
    // Source bytes 00 03 mean root 1, child position 3 counted from 0. Item 2 is at position 0,
    // the "net" item 3 takes 1 and 2, and so item 4 is at 3.
    EXPECT_EQ(host.Window(1).source, (SourceRef{0, 4, 0, 3, 0}));
    EXPECT_EQ(host.Window(1).attributes.crop, IntRect{});
    // The entry is set although this window has an empty crop and no part flag; in the video-wall
    // test a window without the part flag has 0 here.
    EXPECT_EQ(host.Window(1).attributes.inputCropDefined[0], 1);
    EXPECT_EQ(host.Window(0).attributes.name, QStringLiteral("M2W1"));

    EXPECT_EQ(host.effects.Effect(), 2);
    EXPECT_EQ(host.effects.LastShapedEffect(), 4);
    EXPECT_FALSE(host.connection.m_deviceCom2Control);
    // Index 3 is the second cell of group 2, although the layout shows only the two cells of group
    // 1. Its green byte 32 is 50.
    EXPECT_EQ(layout.cellGreenTexts[3], QStringLiteral("50"));
}

TEST(SpliceWallRebuildTest, TheSeparation106ReplyTakesTheTimingTreePositionsAndSourceGroups)
{
    FakeReadBackHost host;
    host.device.kind = DeviceKind::Separation;
    host.device.model = 106;
    // Twenty items with one root at the front leave room for position 17, which the lookup below
    // returns.
    host.tree.subItems = std::vector<bool>(20, true);
    host.tree.subItems[0] = false;
    // Card 2's child 3 stands at position 17.
    host.tree.position = [](int card, int sub) {
        return card == 2 && sub == 3 ? 17 : 0;
    };
    host.Receive(kSeparation106Data, SpliceReplyForm::Separation106);

    const ScreenGroupInfo& group = host.wall.m_screenGroups[0];
    EXPECT_EQ(group.Timing(), (TimingBlock{1920, 88, 44, 148, 1080, 4, 5, 36, 1, 0, 148620}));
    EXPECT_EQ(group.value1, 1);
    EXPECT_EQ(group.value2, 1);
    EXPECT_EQ(group.totalWidthText, QStringLiteral("2880"));
    // Equal layers keep the reply's order.
    ASSERT_EQ(host.WindowNumbers(), (std::vector<int>{2, 3}));
    // A tree source is sent as card 2, sub 3 without a number, so the number 17 comes from the
    // position lookup of the tree.
    EXPECT_EQ(host.Window(0).source, (SourceRef{0, 17, 2, 3, 0}));
    // The leading 1 tells a source group from a tree source; its number 9 comes from the reply's
    // bytes and not from the lookup, which would give 0 for card 1, sub 0.
    EXPECT_EQ(host.Window(1).source, (SourceRef{1, 9, 1, 0, 0}));
    EXPECT_EQ(host.outputSync, (std::array<int, 3>{7, 8, 9}));
    EXPECT_EQ(host.userModes.CurrentUserMode(), 4);
}

namespace {

// A plain window that the rebuild accepts. The source is 1 because a window with source 0 is left
// off.
SpliceWindowFields Entry(int windowNumber, int layerValue)
{
    SpliceWindowFields window;
    window.windowNumber = windowNumber;
    window.layerValue = layerValue;
    window.sourceLow = 1;
    window.wallRect = {0, 0, 100, 100};
    return window;
}

// A one-cell reply with the given windows. A test that changes the row or column count has to
// change the matching list of sizes too.
SpliceStateFields VideoWallReply(std::vector<SpliceWindowFields> windows)
{
    SpliceStateFields fields;
    SpliceGroupFields grid;
    grid.rows = 1;
    grid.columns = 1;
    grid.outputWidth = 1920;
    grid.outputHeight = 1080;
    grid.columnWidths = {1920};
    grid.rowHeights = {1080};
    fields.groups.push_back(grid);
    fields.windows = std::move(windows);
    return fields;
}

struct LayerCase
{
    const char* name;
    std::vector<int> layers; // window n + 1 has layers[n]
    std::vector<int> order;  // window numbers from the bottom
};

void PrintTo(const LayerCase& row, std::ostream* out)
{
    *out << row.name;
}

class SpliceLayerOrderTest : public testing::TestWithParam<LayerCase>
{};

} // namespace

TEST_P(SpliceLayerOrderTest, TheWindowsStackByTheirLayerValues)
{
    std::vector<SpliceWindowFields> windows;
    for (std::size_t n = 0; n < GetParam().layers.size(); ++n) {
        // Windows are numbered from 1 in the order of the reply, so the expected order can be read
        // straight from the layer list of the case.
        windows.push_back(Entry(static_cast<int>(n) + 1, GetParam().layers[n]));
    }
    FakeReadBackHost host;
    host.device.kind = DeviceKind::VideoWall;
    RebuildSpliceWall(VideoWallReply(windows), host);
    EXPECT_EQ(host.WindowNumbers(), GetParam().order);
}

// In the mixed case the layers 4, 1, 3, 1 belong to windows 1 to 4. Windows 2 and 4 share layer 1
// and keep the reply's order at the bottom, then come window 3 and window 1, giving 2, 4, 3, 1.
// The row names become test names, so they must be letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Layers, SpliceLayerOrderTest,
                         testing::Values(LayerCase{"Ascending", {1, 3, 4}, {1, 2, 3}},
                                         LayerCase{"Descending", {3, 1}, {2, 1}},
                                         LayerCase{"MixedWithEqual", {4, 1, 3, 1}, {2, 4, 3, 1}}),
                         [](const auto& row) { return std::string(row.param.name); });

// Seven entries, each left off for its own reason except the first two with numbers 1 and 3. The
// layers rise in the order of the reply, so the earlier window 3 stays and the repeated one is
// dropped.
TEST(SpliceWallRebuildTest, WindowsTheConsoleCannotTakeAreLeftOffAndTheirNamesNotWritten)
{
    FakeReadBackHost host;
    host.device.kind = DeviceKind::VideoWall;
    host.refused = {2};
    // Window 3 a second time.
    std::vector<SpliceWindowFields> windows = {Entry(1, 1),    Entry(2, 2), Entry(3, 3),
                                               Entry(2049, 4), Entry(5, 5), Entry(6, 6),
                                               Entry(3, 7)};
    windows[3].windowNumber = 2049; // beyond the window numbers the console keeps
    windows[4].sourceLow = 0;       // source 0
    windows[5].sourceHigh = 0x01;   // source 449, beyond the 448 inputs
    // The two bytes give 1 x 256 + 193 = 449, one more than the last input.
    windows[5].sourceLow = 0xC1;
    RebuildSpliceWall(VideoWallReply(windows), host);
    EXPECT_EQ(host.WindowNumbers(), (std::vector<int>{1, 3}));
    EXPECT_EQ(host.written.size(), 2U);
    EXPECT_FALSE(host.written.contains({0, 2}));
    // The counter stands at 7 with only two windows on the wall, so the entries left off still
    // count towards it.
    EXPECT_EQ(host.wall.m_layerCounter, 7);
}

TEST(SpliceWallRebuildTest, CountsBeyondTheTablesAreClampedToThem)
{
    FakeReadBackHost host;
    host.device.kind = DeviceKind::Separation;
    host.device.model = 102;
    host.tree = SeparationTree();
    // Nine groups of 1 x 1, then 17 x 16 cells in a tenth: 273 cells in all.
    SpliceStateFields fields;
    fields.form = SpliceReplyForm::Separation;
    for (int g = 0; g < 9; ++g) {
        SpliceGroupFields group;
        group.rows = 1;
        group.columns = 1;
        group.columnWidths = {1920};
        group.rowHeights = {1080};
        group.outputWidth = 1920;
        group.outputHeight = 1080;
        fields.groups.push_back(group);
    }
    // Both lists have 273 entries against tables of 256. Index 255, checked below, is the last one
    // that can be filled; the other 17 must not be written.
    fields.portMap = std::vector<int>(273, 7);
    fields.tail.cells = std::vector<SpliceCellColour>(273, SpliceCellColour{{9, 9, 9}, {8, 8, 8}});
    SpliceWindowFields ninth = Entry(1, 1);
    // The nibble counts from 0, so 8 names a ninth group and the window is dropped, while 7 names
    // group 8, the last one kept, and its window goes to wall 8.
    ninth.groupNibble = 8;
    SpliceWindowFields eighth = Entry(2, 1);
    eighth.groupNibble = 7;
    fields.windows = {ninth, eighth};
    RebuildSpliceWall(fields, host);
    EXPECT_EQ(host.wall.m_screenGroupCount, 8);
    EXPECT_EQ(host.wall.m_screenLayout.outputPorts[255], 7);
    EXPECT_EQ(host.wall.m_screenLayout.cellRedTexts[255], QStringLiteral("9"));
    ASSERT_EQ(host.WindowNumbers(), (std::vector<int>{2}));
    EXPECT_EQ(host.Window(0).wallNumber, 8);

    // A grid of more than 256 cells fills the 256 cell texts.
    SpliceStateFields large = VideoWallReply({});
    // 17 x 16 makes 272 cells. Index 255 is row 16, column 16, and still gets its width of 100,
    // while the total width covers all columns: 16 x 100 = 1600.
    large.groups[0].rows = 17;
    large.groups[0].columns = 16;
    large.groups[0].columnWidths = std::vector<int>(16, 100);
    large.groups[0].rowHeights = std::vector<int>(17, 50);
    RebuildSpliceWall(large, host);
    EXPECT_EQ(host.wall.m_screenLayout.cellWidthTexts[255], QStringLiteral("100"));
    EXPECT_EQ(host.wall.m_screenLayout.totalWidthText, QStringLiteral("1600"));

    // A grid without columns has no cells.
    SpliceStateFields flat = VideoWallReply({});
    // Three rows with no column make 3 x 0 = 0 cells although row heights are given; the rebuild
    // has to finish and take the column count as 0.
    flat.groups[0].rows = 3;
    flat.groups[0].columns = 0;
    flat.groups[0].columnWidths.clear();
    flat.groups[0].rowHeights = {10, 20, 30};
    RebuildSpliceWall(flat, host);
    EXPECT_EQ(host.wall.m_screenLayout.columns, 0);
}

TEST(SpliceWallRebuildTest, ASeparationReplyWithoutGroupsChangesNothing)
{
    FakeReadBackHost host;
    host.device.kind = DeviceKind::VideoWall;
    // Puts a window on the wall first, so that there is something the empty reply could wrongly
    // remove.
    RebuildSpliceWall(VideoWallReply({Entry(1, 1)}), host);
    ASSERT_EQ(host.WindowNumbers(), (std::vector<int>{1}));
    host.device.kind = DeviceKind::Separation;
    SpliceStateFields empty;
    empty.form = SpliceReplyForm::Separation;
    RebuildSpliceWall(empty, host);
    EXPECT_EQ(host.WindowNumbers(), (std::vector<int>{1}));
}
