#include "preview/DisplayPreview.h"

#include "CommandsRig.h"
#include "HexBytes.h"
#include "SessionChannel.h"
#include "core/DeviceEvents.h"
#include "link/replies/ReplyHandlerId.h"
#include "preview/MonitorReceiver.h"
#include "preview/api/PicturePane.h"
#include "wall/commands/DisplayPaneHost.h"

#include <memory>

namespace {

class RecordingPane : public DisplayPaneHost, public PicturePane
{
public:
    void ShowDisplayBar(bool show) override { shown.push_back(show); }
    void SetPreview(const PreviewLayout& l, const std::vector<PreviewCell>& c) override
    {
        layout = l;
        cells = c;
    }
    void SetFrame(std::span<const std::uint8_t> frame) override
    {
        frames.emplace_back(frame.begin(), frame.end());
    }
    void RecalcRibbonLayout() override { ++recalcs; }
    void ResetPaging() override { ++pagingResets; }
    void ShowPicture(const PreviewPicture& picture) override { pictures.push_back(picture); }

    std::vector<bool> shown;
    PreviewLayout layout;
    std::vector<PreviewCell> cells;
    std::vector<std::vector<std::uint8_t>> frames;
    std::vector<PreviewPicture> pictures;
    int recalcs = 0;
    int pagingResets = 0;
};

// The session of the commands' rig with a display preview over it and its own receiver, as the
// preview controller holds them.
class PreviewRig : public CommandsRig
{
public:
    PreviewRig(const WallEnvironment& wall, const ModelHost& models,
               WallStreamStarter startWallStream)
        : CommandsRig(wall, nullptr, nullptr, models),
          preview(DisplayParts{.context = session.Device().Context(),
                               .linkStatus = session.Device().Status(),
                               .connection = session.Device().Connection(),
                               .setEchoOn = [this](bool on) { session.Device().SetEchoOn(on); },
                               .timers = session.Device().Timers(),
                               .trees = session,
                               .frameServices = session.FrameServices(),
                               .pane = wall.displayPane,
                               .treeChildren = wall.treeChildren},
                  receiver, std::move(startWallStream))
    {}

    MonitorReceiver receiver;
    DisplayPreview preview;
};

class DisplayPreviewTest : public CommandsTest
{
protected:
    DisplayPreviewTest() { environment.displayPane = &pane; }

    PreviewRig& Rig()
    {
        if (!previewRig) {
            previewRig = std::make_unique<PreviewRig>(environment, models, startWallStream);
        }
        return *previewRig;
    }

    RecordingPane pane;
    WallStreamStarter startWallStream;
    std::unique_ptr<PreviewRig> previewRig;
};

} // namespace

TEST_F(DisplayPreviewTest, ANewModelWithoutAnOpenSocketHidesThePaneAndStopsTheReceiver)
{
    PreviewRig& r = Rig();
    r.UseModel(20);
    r.preview.SetLivePreview(true);
    r.receiver.m_startCount = 3;
    r.preview.UpdateDisplayPane();
    EXPECT_EQ(pane.shown, std::vector<bool>{false});
    EXPECT_EQ(r.receiver.m_startCount, 0);
    EXPECT_EQ(pane.recalcs, 1);
    EXPECT_FALSE(r.session.Device().Timers().IsActive(ViewTimers::kDisplayPreview));
    EXPECT_TRUE(r.preview.Cells().empty());
}

TEST_F(DisplayPreviewTest, ANewModelWithItsSocketOpenFeedsThePaneAndStartsTheTimer)
{
    PreviewRig& r = Rig();
    r.UseModel(20);
    r.preview.SetLivePreview(true);
    ASSERT_TRUE(r.OpenLink(device));
    r.preview.UpdateDisplayPane();
    EXPECT_EQ(pane.shown, std::vector<bool>{true});
    EXPECT_EQ(pane.layout, (PreviewLayout{6, 6, 320, 1920, false}));
    ASSERT_EQ(pane.cells.size(), 6u);
    EXPECT_EQ(pane.cells[5].rect, (IntRect{0, 1200, 320, 1440}));
    // The layout comes without a copy of the frame: the pane keeps the picture it was given.
    EXPECT_TRUE(pane.frames.empty());
    EXPECT_TRUE(r.session.Device().Timers().IsActive(ViewTimers::kDisplayPreview));
    // No monitor address is asked of a processor.
    ASSERT_TRUE(Delivered(r.session, device, 50));
    EXPECT_TRUE(device.Frames().empty());
}

class WallStreamAddressTest : public DisplayPreviewTest,
                              public ::testing::WithParamInterface<const char*>
{};

// With no adapter chosen the receiver listens where the console's link to the device sends from.
TEST_P(WallStreamAddressTest, ThePreviewTimerStartsTheWallStreamReceiverOnceAndStops)
{
    std::vector<QStringList> starts;
    startWallStream = [&starts](const QString& local, const QString& deviceAddress) {
        starts.push_back({local, deviceAddress});
    };
    PreviewRig& r = Rig();
    r.UseModel(20);
    r.preview.SetLivePreview(true);
    DeviceChannel& link = SessionChannel(r.session.Device());
    link.SetAdapterAddress(QString::fromLatin1(GetParam()));
    link.SetDeviceIp(QStringLiteral("127.0.0.9"));
    ASSERT_TRUE(r.OpenLink(device));
    r.preview.UpdateDisplayPane();
    ASSERT_TRUE(r.session.Device().Timers().IsActive(ViewTimers::kDisplayPreview));
    // The timer's own expiry, as the view's timers deliver it.
    ASSERT_TRUE(SpinEventLoop([&] { return !starts.empty(); }));
    EXPECT_FALSE(r.session.Device().Timers().IsActive(ViewTimers::kDisplayPreview));
    ASSERT_TRUE(Delivered(r.session, device, 300));
    EXPECT_EQ(starts, (std::vector<QStringList>{
                          {QStringLiteral("127.0.0.1"), QStringLiteral("127.0.0.9")}}));
}

INSTANTIATE_TEST_SUITE_P(ChosenOrNone, WallStreamAddressTest, ::testing::Values("127.0.0.1", ""));

TEST_F(DisplayPreviewTest, ASeparationWallAsksForTheMonitorAddress)
{
    environment.treeChildren = [](int) {
        return std::vector<QStringList>{{"a1", "a2"}, {"b1"}};
    };
    PreviewRig& r = Rig();
    r.session.Profile().SetDeviceKind(DeviceKind::Separation);
    r.session.Profile().SetModelCode(106);
    r.preview.SetLivePreview(true);
    ASSERT_TRUE(r.OpenLink(device));
    r.preview.UpdateDisplayPane();
    EXPECT_EQ(pane.shown, std::vector<bool>{true});
    EXPECT_EQ(pane.layout, (PreviewLayout{3, 6, 1920, 1080, true}));
    ASSERT_EQ(pane.cells.size(), 3u);
    EXPECT_EQ(pane.cells[2].caption, QLatin1String("b1"));
    EXPECT_EQ(pane.cells[2].rect, (IntRect{0, 180, 320, 360}));
    EXPECT_FALSE(r.session.Device().Timers().IsActive(ViewTimers::kDisplayPreview));
    ASSERT_TRUE(device.WaitForFrames(1, 5000));
    EXPECT_EQ(device.Frames().front(),
              HexBytes(QStringLiteral("EA 01 32 00 0C 00 00 00 00 29 0D 0A")));
    // The card's answer is waited for: it starts the monitor stream.
    EXPECT_TRUE(r.session.Device().Routes().Pending().Take(ReplyHandlerId::EchoCardReply));
}

// A picture over bytes of the test's own, the pixels never copied.
PreviewPicture PictureOf(const std::shared_ptr<std::vector<std::uint8_t>>& bytes, int width,
                         int height)
{
    return PreviewPicture(bytes->data(), width, height, qsizetype(width) * 3, bytes);
}

TEST_F(DisplayPreviewTest, PicturesGoToThePaneWhereTheyLieAndOneLargerThan1080pIsRefused)
{
    PreviewRig& r = Rig();
    r.UseModel(20);
    r.preview.SetLivePreview(true);
    ASSERT_TRUE(r.OpenLink(device));
    r.preview.UpdateDisplayPane();
    r.preview.SetPicturePane(&pane);
    auto bytes = std::make_shared<std::vector<std::uint8_t>>(320 * 1920 * 3, 7);
    (*bytes)[0] = 1;
    EXPECT_TRUE(r.preview.OnPicture(PictureOf(bytes, 320, 1920)));
    // The pane's picture and the preview's lie in the test's bytes.
    ASSERT_EQ(pane.pictures.size(), 2u);
    EXPECT_EQ(pane.pictures[1].Image().constBits(), bytes->data());
    EXPECT_EQ(r.preview.Picture().Image().constBits(), bytes->data());
    EXPECT_EQ(r.preview.Picture().Image().pixel(0, 0), qRgb(7, 7, 1));
    EXPECT_TRUE(pane.frames.empty());

    auto oversized = std::make_shared<std::vector<std::uint8_t>>(1921 * 1080 * 3, 9);
    EXPECT_FALSE(r.preview.OnPicture(PictureOf(oversized, 1921, 1080)));
    EXPECT_EQ(pane.pictures.size(), 2u);
    EXPECT_EQ(r.preview.Picture().Image().constBits(), bytes->data());

    // The next picture lets the last one go, once the pane took the next one too.
    std::weak_ptr<std::vector<std::uint8_t>> first = bytes;
    bytes.reset();
    pane.pictures.clear();
    EXPECT_TRUE(r.preview.OnPicture(PictureOf(oversized, 1920, 1080)));
    pane.pictures.clear();
    EXPECT_TRUE(first.expired());
}

// No picture before the first frame. Live preview is the connection's echo flag, and the device
// reset keeps it: the hello answer sets the flag before the model's reset.
TEST_F(DisplayPreviewTest, LivePreviewIsTheEchoFlagAndOutlivesTheDeviceReset)
{
    PreviewRig& r = Rig();
    EXPECT_TRUE(r.preview.Picture().IsNull());
    r.preview.SetLivePreview(true);
    EXPECT_TRUE(r.session.Device().Connection().m_echoOn);

    r.session.Profile().ResetDeviceState();

    EXPECT_TRUE(r.preview.LivePreview());
    SessionChannel(r.session.Device()).SetEchoOn(false);
    EXPECT_FALSE(r.preview.LivePreview());
}

// A hello answer has the pane follow the echo flag when it does not: the echo turned on by the
// 729's variant rule, or on while the link was down, shows and feeds the pane; the answers that
// follow leave the pane and its receiver alone; an answer that turns the echo off hides it.
TEST_F(DisplayPreviewTest, AHelloAnswerHasThePaneFollowTheEchoOnce)
{
    PreviewRig& r = Rig();
    r.UseModel(20);
    DeviceEvents& events = r.session.Device().Events();
    events.NotifyConnected();
    EXPECT_TRUE(pane.shown.empty()) << "an answer that leaves the echo off changes nothing";

    SessionChannel(r.session.Device()).SetEchoOn(true);
    r.preview.UpdateDisplayPane();
    EXPECT_EQ(pane.shown, std::vector<bool>{false}) << "no socket yet";
    ASSERT_TRUE(r.OpenLink(device));
    events.NotifyConnected();
    EXPECT_EQ(pane.shown, (std::vector<bool>{false, true}));
    EXPECT_TRUE(r.preview.PaneShown());
    EXPECT_TRUE(r.session.Device().Timers().IsActive(ViewTimers::kDisplayPreview));
    events.NotifyConnected();
    EXPECT_EQ(pane.shown, (std::vector<bool>{false, true}));

    SessionChannel(r.session.Device()).SetEchoOn(false);
    events.NotifyConnected();
    EXPECT_EQ(pane.shown, (std::vector<bool>{false, true, false}));
    EXPECT_FALSE(r.preview.PaneShown());
}
