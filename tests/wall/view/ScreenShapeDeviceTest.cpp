#include "ConnectedViewTest.h"
#include "link/replies/ReplyHandlerId.h"
#include "wall/commands/DemoDeviceCommand.h"
#include "wall/commands/ShapeSpliceCommand.h"

namespace {

// The example of three screens, 192 x 96, 96 x 96 and 96 x 96, over the source window
// (0, 0, 800, 600) of the first source.
ShapeSplice::Values ThreeScreens()
{
    ShapeSplice::Values values;
    values.input = ShapeSplice::InputSize(0);
    values.source = {0, 0, 800, 600};
    values.screens = {ShapeSplice::Screen{5, 192, 96}, ShapeSplice::Screen{10, 96, 96},
                      ShapeSplice::Screen{10, 96, 96}};
    return values;
}

} // namespace

// The shaped splice on a 729 connected on loopback, whose start wall is two by two outputs of
// 1920 x 1080: screen 2 starts at the first cell's right edge.
TEST_F(ConnectedViewTest, AShapedSpliceReplacesTheWindowsAndResendsTheLayout)
{
    std::optional<ShapeSplice::Values> answer = ThreeScreens();
    QStringList offered;
    WallEnvironment environment;
    environment.shapeSpliceDialog = [&](int, const QStringList& sources) {
        offered = sources;
        return answer;
    };
    ASSERT_NO_FATAL_FAILURE(ConnectToStartWall(kHelloAnswer729, 16, environment));
    ASSERT_NO_FATAL_FAILURE(ForgetStartFrames());
    const std::size_t boxesBefore = boxes.Requests().size();
    WallState& wall = view->Session().Wall();
    ASSERT_EQ(wall.m_screenLayout.cellWidthTexts[0], QStringLiteral("1920"));

    view->OnCommand(ShapeSpliceCommand::ID_SHAPE_SPLICE);
    ASSERT_EQ(wall.m_pWindowList->Count(), 3);
    struct Expected
    {
        IntRect wallRect;
        IntRect crop;
    };
    const Expected expected[] = {{{0, 0, 192, 96}, {200, 0, 600, 600}},
                                 {{1920, 0, 2016, 96}, {0, 0, 200, 600}},
                                 {{2016, 0, 2112, 96}, {600, 0, 800, 600}}};
    for (int i = 0; i < 3; ++i) {
        const WindowRecord& record = wall.m_pWindowList->At(i)->GetRecord();
        EXPECT_EQ(record.wallRect, expected[i].wallRect) << i;
        EXPECT_EQ(record.windowNumber, i + 1);
        EXPECT_EQ(record.source.sourceNumber, 1);
        // Each window keeps its own crop, in its per-input table too.
        EXPECT_EQ(record.attributes.crop, expected[i].crop) << i;
        EXPECT_EQ(record.attributes.inputCrops[0], expected[i].crop) << i;
        EXPECT_EQ(record.attributes.inputCrops[1], IntRect{}) << i;
        EXPECT_EQ(record.attributes.savedWallRect, expected[i].wallRect) << i;
        EXPECT_EQ(record.attributes.combination, 1);
        EXPECT_EQ(record.attributes.part, 1);
        EXPECT_EQ(record.attributes.inputPart[0], 1);
        EXPECT_EQ(record.attributes.inputPart[1], 0);
    }
    // EA, three windows, 66, 82 bytes; per window its wall 01, source code 00, number, not frozen,
    // no effects, the crop (left with the crop flag 0x1000, top, width, height) and the wall
    // rectangle (left, top, width, height); the sum, CR LF.
    const QByteArray layout = HexBytes(
        QStringLiteral("EA 03 66 52"
                       " 01 00 01 00 00 00 00 00 00 10 C8 00 00 01 90 02 58 00 00 00 00 00 C0 00 60"
                       " 01 00 02 00 00 00 00 00 00 10 00 00 00 00 C8 02 58 07 80 00 00 00 60 00 60"
                       " 01 00 03 00 00 00 00 00 00 12 58 00 00 00 C8 02 58 07 E0 00 00 00 60 00 60"
                       " 3D 0D 0A"));
    ASSERT_TRUE(SpinEventLoop([&] { return Layouts().size() == 1; }));
    EXPECT_EQ(Layouts()[0], layout);
    // The loopback view has no frame: no source tree, no names.
    EXPECT_TRUE(offered.isEmpty());

    // Cancel (or an OK that closes as cancelled) keeps the windows and sends the layout again.
    answer.reset();
    view->OnCommand(ShapeSpliceCommand::ID_SHAPE_SPLICE);
    ASSERT_TRUE(SpinEventLoop([&] { return Layouts().size() == 2; }));
    EXPECT_EQ(Layouts()[1], layout);
    EXPECT_EQ(wall.m_pWindowList->Count(), 3);
    // A source past the 24 per-input entries keeps them untouched; its windows show their crops.
    answer = ThreeScreens();
    answer->sourceChoice = 30;
    view->OnCommand(ShapeSpliceCommand::ID_SHAPE_SPLICE);
    ASSERT_EQ(wall.m_pWindowList->Count(), 3);
    for (int i = 0; i < 3; ++i) {
        const WindowRecord& record = wall.m_pWindowList->At(i)->GetRecord();
        EXPECT_EQ(record.source.sourceNumber, 31);
        EXPECT_EQ(record.attributes.crop, expected[i].crop) << i;
        EXPECT_EQ(record.attributes.inputCrops, WindowAttributes().inputCrops) << i;
        EXPECT_EQ(record.attributes.inputPart, WindowAttributes().inputPart) << i;
    }

    // Nothing was reported besides the connection's question.
    EXPECT_EQ(boxes.Requests().size(), boxesBefore);
}

// The demo device's frame reaches the input-card handler of its model through the dispatcher,
// as a device's reply would; a new model sets the separation wall up first.
TEST_F(ConnectedViewTest, TheDemoDeviceFrameIsHandledAsTheDevicesReply)
{
    std::optional<DemoDevice::DialogAnswer> answer;
    DemoDevice::DialogSetup given;
    WallEnvironment environment;
    environment.demoDeviceDialog = [&](const DemoDevice::DialogSetup& setup) {
        given = setup;
        return answer;
    };
    MakeView(environment);
    std::vector<std::pair<ReplyHandlerId, QByteArray>> handled;
    // In place of the model's handlers, which keep no route of their own to give back.
    const std::vector<ReplyRoute> routes =
        view->Session().Device().Routes().RouteAll([&](ReplyDispatcher& dispatcher) {
            for (const ReplyHandlerId id :
                 {ReplyHandlerId::InputCardsReply101, ReplyHandlerId::InputCardsReply106,
                  ReplyHandlerId::InputCardsReply}) {
                dispatcher.SetHandler(id, [&handled, id, &view = view](const ByteReader& frame) {
                    // The console is set up for the model before the frame is handled.
                    EXPECT_EQ(view->Session().Profile().Kind(), DeviceKind::Separation);
                    const auto bytes = frame.Bytes();
                    handled.emplace_back(id, QByteArray(reinterpret_cast<const char*>(bytes.data()),
                                                        qsizetype(bytes.size())));
                });
            }
        });
    const DeviceProfile& profile = view->Session().Profile();
    PictureList& pictures = *view->Session().Wall().m_pPictureList;

    // Cancel changes nothing.
    view->OnCommand(DemoDeviceCommand::ID_SEPARATION_DEMO);
    EXPECT_EQ(given.modelCode, view->Session().Profile().Model());
    EXPECT_TRUE(handled.empty());

    const QByteArray frame101 = HexBytes(QStringLiteral(
        "EA 65 15 00 26 01 04 00 04 02 07 80 04 38 02 07 80 04 38 02 07 80 04 38 02 07 80 04 38"
        " 01 04 01 01 01 01 B0 0D 0A"));
    answer = DemoDevice::DialogAnswer{101, 6, frame101};
    pictures.Append(std::make_unique<CBMPPicture>(0, 0, 10, 10, 1, 0, 0, 0, 0, 0, 0, false, 0, 0, 0,
                                                  0, QString()));
    view->OnCommand(DemoDeviceCommand::ID_SEPARATION_DEMO);
    ASSERT_EQ(handled.size(), 1u);
    EXPECT_EQ(handled[0].first, ReplyHandlerId::InputCardsReply101);
    EXPECT_EQ(handled[0].second, frame101);
    EXPECT_EQ(view->Session().Profile().Model(), 101);
    EXPECT_EQ(profile.OutputCardCount(), 6);
    EXPECT_EQ(profile.UpgradeOutputCardCount(), 6);
    EXPECT_TRUE(pictures.IsEmpty());

    // The same model again: the wall is not set up anew (its pictures stay).
    pictures.Append(std::make_unique<CBMPPicture>(0, 0, 10, 10, 1, 0, 0, 0, 0, 0, 0, false, 0, 0, 0,
                                                  0, QString()));
    answer->outputCards = 2;
    view->OnCommand(DemoDeviceCommand::ID_SEPARATION_DEMO);
    EXPECT_EQ(given.modelCode, 101);
    EXPECT_EQ(given.outputCards, 6);
    ASSERT_EQ(handled.size(), 2u);
    EXPECT_EQ(profile.OutputCardCount(), 2);
    EXPECT_FALSE(pictures.IsEmpty());
}
