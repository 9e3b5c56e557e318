/*
 * Checks how the DeviceConfigInfo classes treat inputs, cards and windows in the pre-edit display,
 * and how they switch the ribbon to it and back. The windows are a FakeWindows, which writes down
 * each SwitchInput as text; the main window is a RecordingFrame, whose trees and selections the
 * tests fill in beforehand and whose plans they read afterwards. SetFrame therefore comes before
 * the calls that read trees or hand over a plan. On the 7Y7 and its relatives a successful
 * ShowPreeditUI also stores input types, which change later answers about cards, so the order of
 * calls matters there.
 */
#include "ModelUiTestSupport.h"
#include "TestDataFolder.h"
#include "models/DeviceConfigInfos.h"
#include "models/WallWindowList.h"

#include <gtest/gtest.h>

#include <sstream>

using ModelTest::RecordingFrame;
using ModelUiTest::Buttons;
using ModelUiTest::Steps;

namespace {

// Windows by input and combination; a rebuild is recorded and changes the window's input.
class FakeWindows : public WallWindowList
{
public:
    // Braces fill the members in order: {3} shows input 3 outside a combination, {1, 2} shows
    // input 1 in combination 2.
    struct Window
    {
        int input;
        int combination = 0;
    };

    FakeWindows(std::initializer_list<Window> windows) : m_windows(windows) {}

    int Count() const override { return int(m_windows.size()); }
    int InputOf(int index) const override { return m_windows.at(std::size_t(index)).input; }
    int CombinationOf(int index) const override
    {
        return m_windows.at(std::size_t(index)).combination;
    }
    bool SwitchInput(int index, int input, int port) override
    {
        // The new input is stored as well as recorded, so a later call on the same windows meets
        // the changed state. Window 0 switched to input 3 with port 3 is recorded as "0:3/3".
        m_windows.at(std::size_t(index)).input = input;
        m_rebuilt << QStringLiteral("%1:%2/%3").arg(index).arg(input).arg(port);
        return true;
    }

    QStringList m_rebuilt;

private:
    std::vector<Window> m_windows;
};

QStringList Types(std::initializer_list<const char*> first)
{
    QStringList types;
    for (const char* type : first) {
        types << QLatin1String(type);
    }
    while (types.size() < 24) {
        types << QStringLiteral("DVI");
    }
    return types;
}

// Items are counted from 1 and go one past the six cards of the 729, so the last entry shows what
// an item without a card gives.
std::vector<int> Dropped(const DeviceConfigInfo& info, const WallWindowList& windows,
                         const QStringList& types)
{
    std::vector<int> inputs;
    for (int item = 1; item <= 7; ++item) {
        inputs.push_back(info.ResolveDroppedInput(windows, types, item));
    }
    return inputs;
}

// The result refers into the plan, which must outlive it. On a missing panel the failure is
// recorded but the function still has to return something, so it gives a static empty fill whose
// reference stays valid.
const ModelPanelFill& PanelOf(const ModelUiPlan& plan, int panel)
{
    for (const ModelPanelFill& fill : plan.panels) {
        if (fill.panel == ModelRibbonPanel{21, panel}) {
            return fill;
        }
    }
    static const ModelPanelFill kNone;
    ADD_FAILURE() << "no panel 21." << panel;
    return kNone;
}

} // namespace

TEST(PreeditFamilyTest, DroppedSourcesOfThe729TakeTheNextInputOfACardShowingVga)
{
    const DeviceConfigInfo_729 info;
    const FakeWindows none{};
    // Items 3 and 4 stand for the input pairs 3/4 and 5/6 and give the first of each pair, so
    // items 5 and 6 are inputs 7 and 8. Item 7 has no card and falls back to input 1.
    EXPECT_EQ(Dropped(info, none, Types({})), (std::vector<int>{1, 2, 3, 5, 7, 8, 1}));

    const FakeWindows vga{{3}};
    // A window already shows the VGA of input 3, so the dropped card gives its other input, 4.
    EXPECT_EQ(info.ResolveDroppedInput(vga, Types({"", "", "VGA"}), 3), 4);
    EXPECT_EQ(info.ResolveDroppedInput(vga, Types({"", "", "cvbs"}), 3), 3);
    // A later window overrides an earlier one of the same card; a window whose input has no type
    // name counts as no type.
    const FakeWindows both{{3}, {4}, {30}};
    // Input 30 lies past the 24 types and changes nothing. Of the other two windows the later one
    // decides: input 4 is CVBS here, so the answer is 3 in spite of the VGA on input 3.
    EXPECT_EQ(info.ResolveDroppedInput(both, Types({"", "", "VGA", "CVBS"}), 3), 3);
    EXPECT_EQ(info.ResolveDroppedInput(both, Types({"", "", "CVBS", "VGA"}), 3), 4);
    const FakeWindows card4{{6}};
    EXPECT_EQ(info.ResolveDroppedInput(card4, Types({"", "", "", "", "", "VGA"}), 4), 6);
}

TEST(PreeditFamilyTest, DroppedSourcesOfThe7Y7FollowAQuadDisplayPortInput)
{
    // Before the first pre-edit switch its own texts are empty: input 6 is a card of its own.
    const DeviceConfigInfo_7Y7 info;
    const FakeWindows six{{6}};
    const QStringList types = Types({"", "", "", "", "", "HDDP4K"});
    // The object's own texts decide the card, and they are still empty although the list names
    // HDDP4K. The window on input 6 therefore bears on item 6, giving 6 + 1 = 7, and not on item
    // 5.
    EXPECT_EQ(info.ResolveDroppedInput(six, types, 6), 7);
    EXPECT_EQ(info.ResolveDroppedInput(six, types, 5), 5);
    EXPECT_EQ(info.InputToCard(6), 6);
}

TEST(PreeditFamilyTest, SharedPortInputsByBranch)
{
    const DeviceConfigInfo_729 info729;
    const DeviceConfigInfo_721 info721;
    const QStringList types = Types({"CVBS", "vga", "HDMI", "HDDP4K", "HDDP4K", "hddp4k"});
    EXPECT_FALSE(info729.IsSharedPortInput(0, types));
    EXPECT_TRUE(info729.IsSharedPortInput(1, types));
    EXPECT_FALSE(info729.IsSharedPortInput(2, types));
    EXPECT_TRUE(info721.IsSharedPortInput(3, types));
    // Index 4, which is input 5, holds the same HDDP4K as index 3 and is still not shared: it is
    // the exception in this branch.
    EXPECT_FALSE(info721.IsSharedPortInput(4, types));
    EXPECT_TRUE(info721.IsSharedPortInput(5, types));
    for (const int index : {-1, 24}) {
        EXPECT_FALSE(info729.IsSharedPortInput(index, types)) << index;
        EXPECT_FALSE(info721.IsSharedPortInput(index, types)) << index;
    }
}

TEST(PreeditFamilyTest, EachClassNamesItsModelFolderAndCode)
{
    const struct
    {
        ModelCode code;
        const char* folder;
    } cases[] = {{20, "/729"},  {21, "/723"}, {22, "/719"}, {24, "/715E"}, {25, "/713P"},
                 {26, "/717P"}, {33, "/7Y7"}, {34, "/721"}, {35, "/725"},  {36, "/731"}};
    for (const auto& c : cases) {
        const std::unique_ptr<DeviceConfigInfo> info = CreateDeviceConfigInfo(c.code);
        ASSERT_NE(info, nullptr) << c.code;
        EXPECT_EQ(info->GetModelCode(), c.code);
        EXPECT_EQ(info->AppendModelFolder(QStringLiteral("/data")),
                  QStringLiteral("/data") + QLatin1String(c.folder));
        EXPECT_EQ(info->GetModeCount(), 32);
        EXPECT_EQ(info->GetSourceTreeId(), 32851);
    }
    for (const ModelCode code : {0, 9, 23, 27, 30, 101}) {
        EXPECT_EQ(CreateDeviceConfigInfo(code), nullptr) << code;
    }
    // The 731 is a 7Y7 by class, so it shares the rules that depend on the stored types.
    EXPECT_NE(dynamic_cast<DeviceConfigInfo_7Y7*>(CreateDeviceConfigInfo(36).get()), nullptr);
}

TEST(PreeditFamilyTest, ResolutionsOfTheOutputList)
{
    const DeviceConfigInfo_719 info;
    EXPECT_EQ(info.GetResolution(13, 0, 0), QSize(1920, 1080));
    EXPECT_EQ(info.GetResolution(18, 0, 0), QSize(3840, 660));
    // Index 19 hands back the size passed in; the others here have fixed sizes and ignore the
    // zeros.
    EXPECT_EQ(info.GetResolution(19, 1234, 567), QSize(1234, 567));
    EXPECT_EQ(info.GetResolution(25, 0, 0), QSize(1024, 768));
}

TEST(PreeditFamilyTest, SelectedItemsOfThePreeditTrees)
{
    RecordingFrame frame;
    frame.m_trees[32851] = {"A", "B", "C"};
    frame.m_trees[32853] = {"O1", "O2", "O3", "O4"};
    DeviceConfigInfo_729 info;
    info.SetFrame(&frame);
    EXPECT_EQ(info.GetSourceCount(), 3);
    // With no selection recorded the source falls back to 1, but the OSD item to 0.
    EXPECT_EQ(info.GetSelectedSource(0), 1);
    EXPECT_EQ(info.GetSelectedOsdItem(), 0);
    frame.m_selections[32851] = {1, true};
    frame.m_selections[32853] = {2, true};
    EXPECT_EQ(info.GetSelectedSource(0), 2);
    EXPECT_EQ(info.GetSelectedOsdItem(), 3);
    frame.m_selections[32851] = {0, false};
    frame.m_selections[32853] = {0, false};
    // A selection flagged false gives the last item here, 3 of 3 and 4 of 4, and not the first,
    // which its index 0 would mean.
    EXPECT_EQ(info.GetSelectedSource(0), 3);
    EXPECT_EQ(info.GetSelectedOsdItem(), 4);
    EXPECT_EQ(info.GetInputDisplayName(2, {}), QLatin1String("B"));
    EXPECT_EQ(info.GetInputDisplayName(4, {}), QString());
    EXPECT_EQ(info.GetInputDisplayName(0, {}), QString());
}

TEST(PreeditFamilyTest, CombinationWindowsTakeTheNewInputWithItsPort)
{
    const DeviceConfigInfo_729 info;
    FakeWindows windows{{1, 2}, {3, 2}, {3, 0}, {5, 2}, {3, 4}};
    // Window 1 already shows input 3, and windows 2 and 4 belong to combinations 0 and 4, which
    // leaves windows 0 and 3.
    info.ApplySourceToCombination(windows, 2, 3);
    EXPECT_EQ(windows.m_rebuilt, (QStringList{"0:3/3", "3:3/3"}));
    windows.m_rebuilt.clear();
    // 0 means no combination, so window 2, which has 0, must not be switched to input 7.
    info.ApplySourceToCombination(windows, 0, 7);
    EXPECT_TRUE(windows.m_rebuilt.isEmpty());
}

TEST(PreeditFamilyTest, The729RebuildsTheWindowsOfTheCardsOtherInput)
{
    const DeviceConfigInfo_729 info;
    FakeWindows windows{{4}, {3}, {6}, {4}, {8}};
    // Inputs 3 and 4 share a card: windows 0 and 3 show 4 and go over to 3, while window 1 shows 3
    // already.
    info.RebuildSourceWindows(windows, 3);
    EXPECT_EQ(windows.m_rebuilt, (QStringList{"0:3/3", "3:3/3"}));
    windows.m_rebuilt.clear();
    info.RebuildSourceWindows(windows, 5);
    EXPECT_EQ(windows.m_rebuilt, (QStringList{"2:5/5"}));
    windows.m_rebuilt.clear();
    info.RebuildSourceWindows(windows, 7);
    info.RebuildSourceWindows(windows, 8);
    EXPECT_TRUE(windows.m_rebuilt.isEmpty());
}

TEST(PreeditFamilyTest, The729SwitchesToThePreeditRibbonAndFillsItsTrees)
{
    TestDataFolder folder;
    folder.Write(QStringLiteral("729/Config/PresetData.ini"),
                 "[PreeditMode_2]\nName=Stage\n[PreeditMode_32]\nName=Last\n");
    RecordingFrame frame;
    frame.m_treeItems[32829] = {{"Cam", 4, 4, 11}, {"PC", 3, 5, 21}};
    DeviceConfigInfo_729 info;
    info.SetFrame(&frame);
    const QStringList types = Types({"HDMI", "DVI", "VGA", "CVBS", "SDI", "HDMI", "usb", "DP"});
    ASSERT_TRUE(info.ShowPreeditUI(types, QStringLiteral("Preset "), folder.Path(QString())));
    ASSERT_EQ(frame.m_plans.size(), 1u);
    const ModelUiPlan& plan = frame.m_plans.front();
    EXPECT_EQ(Steps(plan.pages), "1- 10- 12- 13+ 14+ 15+");
    EXPECT_EQ(plan.activePage, 14);
    EXPECT_TRUE(plan.arrangePageButtons);
    EXPECT_EQ(Steps(plan.categories), "1- 3- 6- 9- 21+");
    EXPECT_EQ(plan.activeCategory, 21);

    const ModelPanelFill& switching = PanelOf(plan, 2);
    // The captions have other blanks than the same commands in the main ribbon, and 33120 is
    // "Advance" here instead of " Effects ".
    EXPECT_EQ(Buttons(switching.elements),
              "33121:   Cut   33122:  Fade    33120:Advance | 33151:0.2s 33152:0.4s 33153:0.6s "
              "33154:0.8s 33155:1.0s 33156:1.5s 33157:2.0s 33158:3.0s");
    EXPECT_EQ(switching.elements[2].menu, 231);
    EXPECT_TRUE(switching.elements[2].menuDefaultCommand);
    EXPECT_TRUE(switching.elements[2].menuRightAligned);
    EXPECT_EQ(switching.elements[0].smallImage, 11);

    // Input 7 of type usb in lower case is not the USB input: input 8 keeps its button.
    const ModelPanelFill& sources = PanelOf(plan, 3);
    // Pre-edit has its own source commands, 33191 for input 1 up to 33198 for input 8.
    EXPECT_EQ(Buttons(sources.elements), "33191:HDMI | 33192:DVI | 33193:3_VGA 33194:3_CVBS | "
                                         "33195:4_SDI 33196:4_HDMI | 33197:usb | 33198:DP");
    EXPECT_EQ(sources.elements[0].smallImage, 3);
    EXPECT_EQ(sources.elements[0].largeImage, 3);

    ASSERT_EQ(plan.trees.size(), 2u);
    EXPECT_EQ(plan.trees[0].tree, 32851);
    EXPECT_EQ(plan.trees[0].items, frame.m_treeItems[32829]);
    EXPECT_EQ(plan.trees[0].selectRoot, 0);
    const ModelTreeChange& presets = plan.trees[1];
    EXPECT_EQ(presets.tree, 32852);
    ASSERT_EQ(presets.items.size(), 32u);
    // Without a name in the file the caption is the number, a dot, and the prefix with the number
    // again. A name takes the place of the prefix and second number, as in "2.Stage".
    EXPECT_EQ(presets.items[0], (ModelTreeItem{"1.Preset 1", 0, 0, 1}));
    EXPECT_EQ(presets.items[1].text, QLatin1String("2.Stage"));
    EXPECT_EQ(presets.items[31], (ModelTreeItem{"32.Last", 0, 0, 32}));

    frame.m_plans.clear();
    QStringList usb = types;
    usb[6] = QStringLiteral("USB");
    ASSERT_TRUE(info.ShowPreeditUI(usb, QStringLiteral("P"), folder.Path(QString())));
    const std::string single = Buttons(PanelOf(frame.m_plans.front(), 3).elements);
    // Comparing up to the end of the string shows that no 33198 follows.
    EXPECT_EQ(single.substr(single.find("| 33197")), "| 33197:USB");
}

TEST(PreeditFamilyTest, AShortTypeListOrAMissingFrameChangesNothing)
{
    TestDataFolder folder;
    RecordingFrame frame;
    DeviceConfigInfo_729 info;
    info.SetFrame(&frame);
    EXPECT_FALSE(info.ShowPreeditUI(Types({}).mid(0, 6), QStringLiteral("P"), folder.Path({})));
    // Seven names do for a single input 7; an input 7 with a partner needs the eighth.
    EXPECT_TRUE(info.ShowPreeditUI(Types({"", "", "", "", "", "", "NET"}).mid(0, 7),
                                   QStringLiteral("P"), folder.Path({})));
    EXPECT_FALSE(info.ShowPreeditUI(Types({}).mid(0, 7), QStringLiteral("P"), folder.Path({})));
    EXPECT_EQ(frame.m_plans.size(), 1u);

    // The 7Y7 keeps the type of every source it copies: the list must name them all.
    frame.m_treeItems[32830] = std::vector<ModelTreeItem>(12, ModelTreeItem{"S", 1, 1, 1});
    DeviceConfigInfo_7Y7 quad;
    quad.SetFrame(&frame);
    // Twelve sources against eleven names: refused without a plan being handed over or a type
    // being stored.
    EXPECT_FALSE(quad.ShowPreeditUI(Types({}).mid(0, 11), QStringLiteral("P"), folder.Path({})));
    EXPECT_EQ(frame.m_plans.size(), 1u);
    EXPECT_EQ(quad.InputTypes()[0], QString());

    // A frame that refuses the plan leaves the texts as they were.
    frame.m_accepts = false;
    // The 24 names are enough this time, so the refusal comes from the frame. Types are kept only
    // when the frame accepts the plan.
    EXPECT_FALSE(quad.ShowPreeditUI(Types({"X"}), QStringLiteral("P"), folder.Path({})));
    EXPECT_EQ(quad.InputTypes()[0], QString());
    EXPECT_FALSE(quad.RestoreMainUI());
}

TEST(PreeditFamilyTest, The7Y7SwitchesWithItsOwnPagesButtonsAndSources)
{
    TestDataFolder folder;
    RecordingFrame frame;
    // Six sources, so six types are stored and the check below finds the seventh empty, although
    // 24 are passed.
    frame.m_treeItems[32830] = {{"A", 1, 1, 1}, {"B", 1, 1, 2},   {"C", 1, 1, 3},
                                {"D", 1, 1, 4}, {"E", 13, 13, 5}, {"F", 1, 1, 6}};
    DeviceConfigInfo_725 info;
    info.SetFrame(&frame);
    const QStringList types = Types({"HDMI", "DVI", "VGA", "CVBS", "HDDP4K", "SDI"});
    ASSERT_TRUE(info.ShowPreeditUI(types, QStringLiteral("P"), folder.Path({})));
    const ModelUiPlan& plan = frame.m_plans.front();
    EXPECT_EQ(Steps(plan.pages), "2- 10- 12- 13+ 14+ 15-");
    EXPECT_EQ(Steps(plan.categories), "1- 4- 6- 9- 21+");
    EXPECT_EQ(Buttons(PanelOf(plan, 2).elements),
              "33121:   Cut   33122:  Fade    | 33151:0.2s 33152:0.4s 33153:0.6s 33154:0.8s "
              "33155:1.0s 33156:1.5s 33157:2.0s 33158:3.0s");
    EXPECT_EQ(Buttons(PanelOf(plan, 3).elements),
              "33191:HDMI | 33192:DVI | 33193:VGA | 33194:CVBS | 33195:HDDP4K 33196:SDI");
    EXPECT_EQ(plan.trees[0].items, frame.m_treeItems[32830]);

    // The texts of the copied sources now drive the card rule of the shared input.
    EXPECT_EQ(info.InputTypes()[4], QLatin1String("HDDP4K"));
    EXPECT_EQ(info.InputTypes()[6], QString());
    // Card 5 now, where an object that was never switched gives 6: the HDDP4K stored for input 5
    // joins inputs 5 and 6 on one card.
    EXPECT_EQ(info.InputToCard(6), 5);
    EXPECT_EQ(info.InputToCard(5), 5);
    FakeWindows windows{{5}, {6}, {5}};
    info.RebuildSourceWindows(windows, 6);
    EXPECT_EQ(windows.m_rebuilt, (QStringList{"0:6/6", "2:6/6"}));

    frame.m_plans.clear();
    QStringList hdmi4k = types;
    hdmi4k[4] = QStringLiteral("hdmi4k");
    ASSERT_TRUE(info.ShowPreeditUI(hdmi4k, QStringLiteral("P"), folder.Path({})));
    EXPECT_EQ(Buttons(PanelOf(frame.m_plans.front(), 3).elements),
              "33191:HDMI | 33192:DVI | 33193:VGA | 33194:CVBS | 33195:hdmi4k");
    // Input 6's windows move to 5 only while 6 carries the quad signal.
    FakeWindows sixes{{6}};
    info.RebuildSourceWindows(sixes, 5);
    EXPECT_TRUE(sixes.m_rebuilt.isEmpty());
}

TEST(PreeditFamilyTest, LeavingPreeditRestoresTheBranchsPagesAndCategories)
{
    RecordingFrame frame;
    DeviceConfigInfo_713P info713P;
    DeviceConfigInfo_731 info731;
    info713P.SetFrame(&frame);
    info731.SetFrame(&frame);
    ASSERT_TRUE(info713P.RestoreMainUI());
    ASSERT_TRUE(info731.RestoreMainUI());
    // Both objects report to one frame, so the plans stand in the order of the calls: 713P first,
    // then 731. Neither was switched to pre-edit before, which restoring does not require.
    ASSERT_EQ(frame.m_plans.size(), 2u);
    const ModelUiPlan& plan729 = frame.m_plans[0];
    EXPECT_EQ(Steps(plan729.pages), "1+ 10+ 12+ 13- 14- 15-");
    EXPECT_EQ(plan729.activePage, 10);
    EXPECT_TRUE(plan729.arrangePageButtons);
    EXPECT_EQ(Steps(plan729.categories), "1+ 3+ 6+ 9+ 21-");
    EXPECT_EQ(plan729.activeCategory, 3);
    const ModelUiPlan& plan7Y7 = frame.m_plans[1];
    EXPECT_EQ(Steps(plan7Y7.pages), "2+ 10+ 12- 13- 14- 15-");
    EXPECT_EQ(plan7Y7.activePage, 10);
    EXPECT_EQ(Steps(plan7Y7.categories), "1+ 4+ 6+ 9+ 21-");
    EXPECT_EQ(plan7Y7.activeCategory, 4);
}

TEST(PreeditFamilyTest, ThePanesRulesLetEverythingChange)
{
    const DeviceConfigInfo_717P info;
    const FakeWindows windows{{1}};
    EXPECT_TRUE(info.IsInputItemEnabled(3));
    EXPECT_TRUE(info.CanChangeWindowSource(2, windows, 0));
    EXPECT_TRUE(info.CanReplaceWindow(windows, 0));
    EXPECT_TRUE(info.CanMoveWindow(windows, 0));
    EXPECT_TRUE(info.CanResizeWindow(windows, 0));
    EXPECT_TRUE(info.IsCardCheckEnabled());
    EXPECT_TRUE(info.IsResizeHandleEnabled());
    EXPECT_FALSE(info.IsReservedInput(1));
    EXPECT_EQ(info.InputToPort(7), 7);
    // Inputs 3 and 4 are card 3, and 5 and 6 are card 4, so input 8 is card 6. For input 9, past
    // the eight real ones, the card is the input number itself.
    EXPECT_EQ(info.InputToCard(4), 3);
    EXPECT_EQ(info.InputToCard(8), 6);
    EXPECT_EQ(info.InputToCard(9), 9);
}
