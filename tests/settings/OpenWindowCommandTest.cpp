/*
 * Sends the open-window command through a full view and checks where the window lands, which
 * numbers it gets and which frames reach the device. The device kind picks the path: the processor
 * takes free cells, the video wall steps on from the window of the selected layer, and edge
 * blending opens nothing. With the separation trees switched on, the new window also takes over
 * look and name from that window. Layer counter, selected layer and window list are shared state,
 * so tests that place their own window set them together.
 */
#include "settings/OpenWindowCommand.h"

#include "../wall/session/SessionRig.h"
#include "ViewRig.h"
#include "app/Console.h"

namespace {

class OpenWindowCommandTest : public ViewTest
{
protected:
    void OpenWindow() { view->OnCommand(OpenWindowCommand::ID_OPEN_WINDOW); }
    IntRect WallRectOf(int index) { return Windows().At(index)->GetWallRect(); }
};

} // namespace

TEST_F(OpenWindowCommandTest, TheProcessorFillsTheFreeCellsAndStopsAtTheWindowLimit)
{
    ASSERT_TRUE(OpenLink());
    // One more than the four cells, so the fifth window shows the return to the first cell before
    // the sixth meets the limit.
    Session().Wall().m_screenLayout.maxWindows = 5;
    const IntRect cells[] = {{0, 0, 1920, 1080},
                             {1920, 0, 3840, 1080},
                             {0, 1080, 1920, 2160},
                             {1920, 1080, 3840, 2160},
                             {0, 0, 1920, 1080}};
    for (int n = 0; n < 5; ++n) {
        OpenWindow();
        // Must stop the test on failure, because the lines below index the window just opened.
        ASSERT_EQ(Windows().Count(), n + 1);
        EXPECT_EQ(WallRectOf(n), cells[n]) << n;
        EXPECT_EQ(Windows().At(n)->GetWindowNumber(), n + 1);
        EXPECT_EQ(Windows().At(n)->GetLayerIndex(), n + 1);
    }
    // The wall maps onto 900 x 504 canvas units from (50, 48). The fourth cell starts at 50 + 1920
    // x 900 / 3840 = 500 and 48 + 1080 x 504 / 2160 = 300.
    EXPECT_EQ(Windows().At(0)->GetRect(), (IntRect{50, 48, 500, 300}));
    EXPECT_EQ(Windows().At(3)->GetRect(), (IntRect{500, 300, 950, 552}));
    // The newest window becomes the selected layer, which is where a cascade would start.
    EXPECT_EQ(Session().Wall().m_selectedLayer, 5);
    EXPECT_TRUE(boxes.TextKeys().empty());

    OpenWindow();
    EXPECT_EQ(Windows().Count(), 5);
    EXPECT_EQ(boxes.TextKeys(), (std::vector<QString>{QStringLiteral("WindowTotalText")}));
    // Each window sent the whole layout (command 66), its count byte one more each time.
    const std::vector<QByteArray> frames = FramesAfter(5);
    ASSERT_EQ(frames.size(), 5u);
    for (std::size_t n = 0; n < frames.size(); ++n) {
        EXPECT_EQ(HexText(frames[n].left(3)), QStringLiteral("EA 0%1 66").arg(n + 1));
    }
}

TEST_F(OpenWindowCommandTest, TheVideoWallCascadesAndSendsEachWindowAlone)
{
    ASSERT_TRUE(OpenLink());
    Session().Profile().SetDeviceKind(DeviceKind::VideoWall);
    OpenWindow();
    OpenWindow();
    ASSERT_EQ(Windows().Count(), 2);
    // With no window to follow, the first one lands at the origin. The second moves 65 right and
    // 65 down and keeps the size.
    EXPECT_EQ(WallRectOf(0), (IntRect{0, 0, 1920, 1080}));
    EXPECT_EQ(WallRectOf(1), (IntRect{65, 65, 1985, 1145}));
    // 50 + 65 x 900 / 3840, 48 + 65 x 504 / 2160, 50 + 1985 x 900 / 3840, 48 + 1145 x 504 / 2160.
    EXPECT_EQ(Windows().At(1)->GetRect(), (IntRect{65, 63, 515, 315}));
    ASSERT_EQ(Windows().At(1)->GetSource().sourceNumber, 1);

    const std::vector<QByteArray> frames = FramesAfter(2);
    // The byte before 0D 0A is the low byte of the sum of all bytes ahead of it: 0x23C gives 3C.
    // The second frame adds 1 + 1 + 41 + 41 in hex, making 0x2C0 and so C0.
    ASSERT_EQ(frames.size(), 2u);
    // Wall 1, source 1, window 1 at list position 0, no crop, (0, 0) 1920 x 1080, no effects.
    EXPECT_EQ(HexText(frames[0]),
              HexText(HexBytes("EA 01 66 00 27 00 00 01 00 00 00 00 00 00 00 00 00 00 00 "
                               "00 00 00 00 00 00 00 07 80 00 04 38 00 00 00 00 00 3C 0D 0A")));
    // Window 2 at position 1, from (65, 65).
    EXPECT_EQ(HexText(frames[1]),
              HexText(HexBytes("EA 01 66 00 27 00 00 01 00 01 01 00 00 00 00 00 00 00 00 "
                               "00 00 41 00 00 41 00 07 80 00 04 38 00 00 00 00 00 C0 0D 0A")));
}

TEST_F(OpenWindowCommandTest, TheCascadeKeepsAFullWidthAndStepsBackFromANarrowMargin)
{
    Session().Profile().SetDeviceKind(DeviceKind::VideoWall);
    const struct
    {
        IntRect anchor;
        IntRect opened;
    } cases[] = {
        // Across the whole wall: it stays across; a step down.
        {{0, 0, 3840, 1080}, {0, 65, 3840, 1145}},
        // 30 from the left edge, 20 from the right one: 30 to the left; 40 from the bottom and
        // 100 from the top: a step up.
        {{30, 100, 3820, 2120}, {0, 35, 3790, 2055}},
    };
    for (const auto& c : cases) {
        // Each case starts from an empty list, so the anchor is at index 0 and the opened window
        // at index 1.
        Session().Wall().ClearWindows();
        WindowRecord anchor;
        anchor.wallNumber = 1;
        anchor.windowNumber = 1;
        anchor.layerIndex = 3;
        anchor.wallRect = c.anchor;
        Windows().Append(std::make_unique<CRectangle>(anchor));
        // The cascade finds its anchor by layer and wall, so the selected layer must equal the
        // anchor's. The counter at 3 makes the new window layer 4.
        Session().Wall().m_layerCounter = 3;
        Session().Wall().m_selectedLayer = 3;
        OpenWindow();
        ASSERT_EQ(Windows().Count(), 2);
        EXPECT_EQ(WallRectOf(1), c.opened);
        EXPECT_EQ(Windows().At(1)->GetWindowNumber(), 2);
        EXPECT_EQ(Windows().At(1)->GetLayerIndex(), 4);
    }
    // A closed link: nothing went out.
    ASSERT_TRUE(Delivered(Session(), device, 100));
    EXPECT_TRUE(device.Frames().empty());
}

TEST_F(OpenWindowCommandTest, TheEdgeBlendingKindOpensNothing)
{
    Session().Profile().SetDeviceKind(DeviceKind::EdgeBlending);
    // The wall is empty, a state in which both kinds tested above do open a window.
    OpenWindow();
    EXPECT_TRUE(Windows().IsEmpty());
}

namespace {

// A separation source tree: one card with two inputs, the second selected (source position 3).
class CardTree : public RootsTree
{
public:
    CardTree() { texts = {QStringLiteral("Card 1")}; }
    int ChildCount(int root) const override { return root == 0 ? 2 : 0; }
    std::optional<TreeItemPath> Selection() const override { return TreeItemPath{0, 1}; }
};

class SeparationTrees : public FakeFrameTrees
{
public:
    // Answers for the separation tree alone; another id gets null.
    FrameTree* FindTree(int id) const override
    {
        return id == SourceTreeIds::ID_SOURCE_TREE_SEPARATION ? &cards : nullptr;
    }
    // Mutable because the const FindTree hands out a non-const pointer to it. The pointer is not
    // owning, so this object must outlive the view that uses it.
    mutable CardTree cards;
};

} // namespace

TEST_F(OpenWindowCommandTest, TheSeparationCascadeCopiesTheLookAndTheNameOfItsWindow)
{
    SeparationTrees trees;
    ViewEnvironment environment;
    environment.persistence = &persistence;
    environment.frameServices = &trees;
    // The tree services are passed in at construction, hence a new view in place of the fixture's.
    view = std::make_unique<Console>(environment);
    view->View().resize(1000, 600);
    ASSERT_TRUE(view->Session().Device().Commands().Dispatch(WallSession::ID_SWITCH_SEPARATION));
    view->View().grab();
    ASSERT_EQ(Session().SourceTrees().GetSelectedSource().sourceNumber, 3);

    WindowRecord anchor;
    anchor.wallNumber = 1;
    anchor.windowNumber = 1;
    anchor.layerIndex = 1;
    anchor.wallRect = {0, 0, 1920, 1080};
    // None of these numbers is 3, so a 3 on the opened window comes from the tree selection and
    // not from the anchor.
    anchor.source = {0, 2, 0, 0, 0};
    anchor.attributes.transparency = 40;
    anchor.attributes.name = QStringLiteral("Front");
    Windows().Append(std::make_unique<CRectangle>(anchor));
    Session().Wall().m_layerCounter = 1;
    Session().Wall().m_selectedLayer = 1;

    OpenWindow();
    ASSERT_EQ(Windows().Count(), 2) << boxes.TextKeys().size();
    const CRectangle& opened = *Windows().At(1);
    EXPECT_EQ(opened.GetWallRect(), (IntRect{65, 65, 1985, 1145}));
    EXPECT_EQ(opened.GetSource().sourceNumber, 3);
    EXPECT_EQ(opened.GetAttributes().transparency, 40);
    EXPECT_EQ(opened.GetAttributes().name, QLatin1String("Front"));
    // The copied name must reach the stored settings as well as the window in memory.
    EXPECT_EQ(persistence.GetWindowName(Session().FileContext(), 0, 2), QLatin1String("Front"));
    // The view saves the tree texts as it goes: before the trees do.
    view.reset();
}
