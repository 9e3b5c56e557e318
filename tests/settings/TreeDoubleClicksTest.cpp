/*
 * Tests what double clicks and check clicks in the settings' trees do to the windows, the source
 * records and the device. The fixture fills real tree widgets, opens a link to a simulated device
 * and calls the TreeDoubleClicks handlers directly, after setting the state a click would leave
 * behind: the current item, the last mouse point or the toggled check box. Most tests compare both
 * the model and the frames received, and the cases that must do nothing first wait for delivery
 * before they look for an empty record.
 */
#include "settings/TreeDoubleClicks.h"

#include "SettingsRig.h"
#include "wall/commands/SourceGroupPrompt.h"
#include "wall/commands/TourListCommands.h"
#include "wall/commands/WallParts.h"
#include "wall/model/CRectangle.h"

#include <vector>

namespace {

using namespace SourceTreeIds;

// Left, top, right and bottom on the canvas. The point below lies inside, while the {400, 400}
// used by one test lies outside.
constexpr IntRect kWindowCanvas = {100, 100, 300, 200};
constexpr QPoint kInsideWindow = {150, 150};

class TreeDoubleClicksTest : public testing::Test
{
protected:
    // Members are built in the order they are declared: the rig needs the frame, the prompt and
    // the tours need the rig, and the click handler needs them all.
    TreeDoubleClicksTest()
        : frame({ID_SOURCE_TREE_SEPARATION, ID_SOURCE_TREE_729, ID_SOURCE_TREE_CARDS,
                 ID_LAYOUT_LOOP_TREE, ID_SOURCE_GROUP_TREE}),
          rig(FrameEnvironment(frame)), prompt(rig.session.Device().Texts(), rig.session.Profile(),
                                               rig.session.Wall(), rig.session.Names(), {}),
          tours(WallPartsOf(rig.session), {}),
          clicks(rig.session.Device().Context(), SettingsPartsOf(rig.stack), &rig.window, prompt,
                 tours)
    {}

    void SetUp() override
    {
        ASSERT_TRUE(device.ListenUdp());
        ASSERT_TRUE(rig.OpenLink(device));
    }

    // One card: a composite input (source 2) with four sub-channels, and an HDMI input (3).
    void UseSeparationCard()
    {
        rig.session.Profile().SetDeviceKind(DeviceKind::Separation);
        rig.session.Profile().SetModelCode(104);
        WallState& wall = rig.session.Wall();
        wall.m_screenLayout.maxWindowsPerOutput = 4;
        wall.ResetScreenGroups(0, 0);
        frame.AddRoot(ID_SOURCE_TREE_SEPARATION, QStringLiteral("Card 1"),
                      {QStringLiteral("CV"), QStringLiteral("HDMI")});
        QTreeWidgetItem* composite =
            frame.Widget(ID_SOURCE_TREE_SEPARATION).topLevelItem(0)->child(0);
        for (int sub = 1; sub <= 4; ++sub) {
            new QTreeWidgetItem(composite, QStringList{QStringLiteral("CV%1").arg(sub)});
        }
        // The card's own row takes position 0 and so source 1, which makes the composite input
        // source 2 and HDMI source 3. The four sub-channels take no numbers of their own.
        InputTypeNames& types = rig.session.InputTypes();
        // Positions from 0: source n is position n - 1.
        types.Set(0, QStringLiteral("Card"));
        types.Set(1, QStringLiteral("cvbs"));
        types.Set(2, QStringLiteral("HDMI"));
        auto& records = rig.session.SourceRecords().m_sourceItems;
        for (int sub = 0; sub < 4; ++sub) {
            // Record 1 belongs to source 2. Each part is 90 wide at steps of 100, so sub-channel
            // index 2 gets {200, 0, 290, 50}.
            records[1].subSourceRects[std::size_t(sub)] = {sub * 100, 0, sub * 100 + 90, 50};
        }
        // The separation double click picks its window by this point, not by a selected window.
        wall.m_lastMousePoint = kInsideWindow;
    }

    CRectangle* AddWindow(const SourceRef& source, const IntRect& crop = {})
    {
        WindowRecord record;
        record.wallNumber = 1;
        record.windowNumber = 1;
        record.canvasRect = kWindowCanvas;
        record.source = source;
        record.wallRect = {0, 0, 960, 540};
        record.attributes.crop = crop;
        // The list owns the window; the returned pointer is only borrowed.
        return rig.session.Wall().m_pWindowList->Append(std::make_unique<CRectangle>(record));
    }

    const WindowRecord& Window() const
    {
        // Looks the window up on each call. Call it again after a click instead of keeping the
        // reference, since a change may put another object into the list.
        return rig.session.Wall().m_pWindowList->At(0)->GetRecord();
    }

    void SelectSeparation(int child, int sub = -1)
    {
        QTreeWidgetItem* item =
            frame.Widget(ID_SOURCE_TREE_SEPARATION).topLevelItem(0)->child(child);
        // Without a sub-channel the input's own row becomes current. The handler takes its source
        // from the current item, so this must come before the click.
        frame.Widget(ID_SOURCE_TREE_SEPARATION).setCurrentItem(sub >= 0 ? item->child(sub) : item);
    }

    TestDataFolder folder;
    RecordingMessageBox boxes;
    DeviceSimulator device;
    SettingsFrame frame;
    SessionRig rig;
    SourceGroupPrompt prompt;
    TourListCommands tours;
    TreeDoubleClicks clicks;
};

TEST_F(TreeDoubleClicksTest, SeparationDoubleClickFollowsTheCompositeCropRules)
{
    UseSeparationCard();
    AddWindow({0, 2, 0, 0, 0});

    // A sub-channel of the source the window shows: the window keeps it, cropped to the part.
    SelectSeparation(0, 2);
    // The third sub-channel of source 2 gives the third rectangle set up by UseSeparationCard.
    clicks.OnSourceTreeDblClk();
    EXPECT_EQ(Window().source.sourceNumber, 2);
    EXPECT_EQ(Window().attributes.crop, (IntRect{200, 0, 290, 50}));
    EXPECT_EQ(Window().attributes.part, 1);

    // The composite input itself again: shown whole.
    SelectSeparation(0);
    clicks.OnSourceTreeDblClk();
    EXPECT_EQ(Window().attributes.crop, IntRect{});

    // From a cropped composite input to another kind of input: the crop goes.
    SelectSeparation(0, 0);
    // Crops the window to the first part, {0, 0, 90, 50}, so that the next click has a crop to
    // remove.
    clicks.OnSourceTreeDblClk();
    SelectSeparation(1);
    clicks.OnSourceTreeDblClk();
    EXPECT_EQ(Window().source.sourceNumber, 3);
    EXPECT_EQ(Window().attributes.crop, IntRect{});
    EXPECT_EQ(rig.session.ChosenSource().CurrentSource().sourceNumber, 3);

    // The same non-composite source again changes nothing and sends nothing.
    const CRectangle* before = rig.session.Wall().m_pWindowList->At(0);
    clicks.OnSourceTreeDblClk();
    // The same pointer shows that the window object was not replaced.
    EXPECT_EQ(rig.session.Wall().m_pWindowList->At(0), before);

    // Four changes, each the window's own frame.
    const QStringList frames = FramesAfter(device, 4);
    // The four are the crop, the whole picture, the second crop and the change to HDMI. The
    // repeated HDMI click adds none.
    ASSERT_EQ(frames.size(), 4);
    for (const QString& sent : frames) {
        EXPECT_TRUE(sent.startsWith(QLatin1String("EA 01 67 "))) << sent.toStdString();
    }
}

TEST_F(TreeDoubleClicksTest, SeparationDoubleClickBesideEveryWindowDoesNothing)
{
    UseSeparationCard();
    AddWindow({0, 2, 0, 0, 0});
    rig.session.Wall().m_lastMousePoint = {400, 400};
    SelectSeparation(1);
    clicks.OnSourceTreeDblClk();
    // HDMI is selected, so a click that hit the window would have changed its source to 3.
    EXPECT_EQ(Window().source.sourceNumber, 2);
    EXPECT_EQ(rig.session.Wall().m_pSelectedWindow, nullptr);
    ASSERT_TRUE(Delivered(rig.session, device, 50));
    EXPECT_TRUE(device.Frames().empty());
}

TEST_F(TreeDoubleClicksTest, ProcessorDoubleClickPutsTheSourceIntoTheSelectedWindow)
{
    rig.UseModel(20);
    for (int n = 1; n <= 4; ++n) {
        frame.AddRoot(ID_SOURCE_TREE_729, QStringLiteral("Signal %1").arg(n));
    }
    // The third root, index 2, stands for source 3.
    frame.Widget(ID_SOURCE_TREE_729)
        .setCurrentItem(frame.Widget(ID_SOURCE_TREE_729).topLevelItem(2));
    clicks.OnSetWindowSourceFromTree();
    ASSERT_TRUE(Delivered(rig.session, device, 50));
    EXPECT_TRUE(device.Frames().empty()) << "no window selected";

    // This handler works on the selected window and needs no mouse point, unlike the separation
    // tree's.
    rig.session.Wall().m_pSelectedWindow = AddWindow({0, 1, 0, 0, 0});
    clicks.OnSetWindowSourceFromTree();
    EXPECT_EQ(Window().source.sourceNumber, 3);
    EXPECT_EQ(rig.session.ChosenSource().CurrentSource().sourceNumber, 3);
    const QStringList frames = FramesAfter(device, 1);
    ASSERT_FALSE(frames.isEmpty());
    EXPECT_TRUE(frames.back().startsWith(QLatin1String("EA 01 66 ")))
        << frames.back().toStdString();
}

TEST_F(TreeDoubleClicksTest, CheckClickKeepsOneCheckedChildPerCard)
{
    frame.AddRoot(ID_SOURCE_TREE_CARDS, QStringLiteral("Card"),
                  {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    QTreeWidgetItem* card = frame.Widget(ID_SOURCE_TREE_CARDS).topLevelItem(0);
    // Reads the boxes from the tree at each call, in child order.
    const auto checks = [card] {
        std::vector<bool> states;
        for (int i = 0; i < card->childCount(); ++i) {
            states.push_back(card->child(i)->checkState(0) == Qt::Checked);
        }
        return states;
    };
    // A starts checked, so the click on C below has another box to clear.
    frame.Tree(ID_SOURCE_TREE_CARDS).SetChecked(TreeItemPath{0, 0}, true);

    // The tree has toggled C on; the others go off and the device hears of C's place.
    frame.Tree(ID_SOURCE_TREE_CARDS).SetChecked(TreeItemPath{0, 2}, true);
    // The second argument is the state before the click: false here, as C was off, and true for
    // the click on the checked box below.
    clicks.OnSourceTreeCheckClick(TreeItemPath{0, 2}, false);
    EXPECT_EQ(checks(), (std::vector<bool>{false, false, true}));
    // A click on the checked one: the tree toggled it off, it stays on, and nothing is sent.
    frame.Tree(ID_SOURCE_TREE_CARDS).SetChecked(TreeItemPath{0, 2}, false);
    clicks.OnSourceTreeCheckClick(TreeItemPath{0, 2}, true);
    EXPECT_EQ(checks(), (std::vector<bool>{false, false, true}));
    // A root has no check box that counts.
    clicks.OnSourceTreeCheckClick(TreeItemPath{0}, false);
    // Three clicks give one frame. Its fourth byte is C's index from 0, and the byte before 0D 0A
    // is the low byte of the sum: E9 + 01 + FE + 02 + 00 = 1EA, so EA.
    EXPECT_EQ(FramesAfter(device, 1), QStringList{QStringLiteral("E9 01 FE 02 00 EA 0D 0A")});
}

TEST_F(TreeDoubleClicksTest, LoopDoubleClickRunsAnotherLoop)
{
    rig.session.Profile().SetDeviceKind(DeviceKind::Separation);
    rig.session.Profile().SetModelCode(104);
    auto& loops = rig.session.SourceRecords().m_layoutLoops;
    for (std::size_t i = 0; i < 3; ++i) {
        loops[i].used = 1;
        loops[i].entries = {{int(i), 0, 0, 5, 0}};
        frame.AddRoot(ID_LAYOUT_LOOP_TREE, QStringLiteral("Loop %1").arg(i + 1),
                      {QStringLiteral("step")});
    }
    // Loop 1 is the one shown at the start, which makes the click on path {0} below a repeat.
    loops[0].current = 1;
    // The tree marks the shown loop in bold, so this tells whether the display follows the
    // records.
    const auto bold = [this] {
        std::vector<bool> states;
        for (int i = 0; i < 3; ++i) {
            states.push_back(frame.Widget(ID_LAYOUT_LOOP_TREE).topLevelItem(i)->font(0).bold());
        }
        return states;
    };

    // A step, the loop already shown, and any loop while the loops run: nothing.
    clicks.OnLoopTreeDblClk(TreeItemPath{1, 0});
    clicks.OnLoopTreeDblClk(TreeItemPath{0});
    rig.session.SourceRecords().m_layoutLoopRunning = true;
    clicks.OnLoopTreeDblClk(TreeItemPath{2});
    rig.session.SourceRecords().m_layoutLoopRunning = false;
    // Waits before looking, so that a frame still on its way from the three clicks would be seen.
    ASSERT_TRUE(Delivered(rig.session, device, 50));
    EXPECT_TRUE(device.Frames().empty());
    EXPECT_EQ(loops[0].current, 1);

    clicks.OnLoopTreeDblClk(TreeItemPath{2});
    EXPECT_EQ(bold(), (std::vector<bool>{false, false, true}));
    // The mark moves: the old loop is cleared as the new one is set, so one loop is current.
    EXPECT_EQ((std::vector<int>{loops[0].current, loops[1].current, loops[2].current}),
              (std::vector<int>{0, 0, 1}));
    const QStringList frames = FramesAfter(device, 1);
    ASSERT_EQ(frames.size(), 1);
    EXPECT_TRUE(frames[0].startsWith(QLatin1String("EA 01 AE "))) << frames[0].toStdString();

    // On a closed link the shown loop stays and the operator is told.
    rig.session.Device().Connector().OnDisconnect();
    clicks.OnLoopTreeDblClk(TreeItemPath{1});
    EXPECT_EQ(bold(), (std::vector<bool>{false, false, true}));
    // Neither the bold row nor the record moves when the link is closed, so the two still agree on
    // loop 3.
    EXPECT_EQ(loops[1].current, 0);
    ASSERT_FALSE(boxes.TextKeys().empty());
    EXPECT_EQ(boxes.TextKeys().back(), QLatin1String("NetConnectStateText"));
}

TEST_F(TreeDoubleClicksTest, SourceGroupDoubleClickPutsTheGroupIntoTheWindow)
{
    UseSeparationCard();
    auto& groups = rig.session.SourceRecords().m_sourceGroups;
    groups[1].used = 1;
    // One entry, so the group is not empty when it is put into the window.
    groups[1].entries = {SourceTimeInfo{0, 0, 1, 0, 0, 0, 10}};
    AddWindow({0, 2, 0, 0, 0});

    rig.session.SourceRecords().m_sourceGroupRunning = true;
    clicks.OnSourceGroupTreeDblClk(TreeItemPath{1});
    // While the groups run the click is ignored and the window keeps its plain input.
    EXPECT_EQ(Window().source.kind, 0);

    rig.session.SourceRecords().m_sourceGroupRunning = false;
    clicks.OnSourceGroupTreeDblClk(TreeItemPath{1});
    // The group at position 1 also gets number 2, the same as the input shown before, so the whole
    // reference is compared and not the number alone.
    EXPECT_EQ(Window().source, (SourceRef{1, 2, 0, 1, 0}));
    EXPECT_EQ(rig.session.ChosenSource().CurrentSource(), (SourceRef{1, 2, 0, 1, 0}));
    const QStringList frames = FramesAfter(device, 1);
    // One frame for two clicks: the one made while the groups ran sent nothing.
    ASSERT_EQ(frames.size(), 1);
    EXPECT_TRUE(frames[0].startsWith(QLatin1String("EA 01 67 "))) << frames[0].toStdString();
}

} // namespace
