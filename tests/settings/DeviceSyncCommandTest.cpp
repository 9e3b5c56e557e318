/*
 * Drives one command that has two meanings. Without the edge-blending kind it asks and then sends
 * a frame that reads the device's state; with that kind it asks, puts the fusion channels back to
 * their start and sends two warp records. The recorded message boxes hold the questions and supply
 * the answers, and the simulator collects what was sent. The fusion fixture first moves some
 * channels away from their starting values, so that a reset can be seen.
 */
#include "settings/DeviceSyncCommand.h"

#include "SessionChannel.h"
#include "ViewRig.h"
#include "fusion/FusionController.h"
#include "fusion/warp/WarpEngine.h"

namespace {

constexpr int kQuestion = MessageBoxSeam::MB_OKCANCEL | MessageBoxSeam::MB_ICONINFORMATION;

class DeviceSyncCommandTest : public ViewTest
{
protected:
    void Sync() { view->OnCommand(DeviceSyncCommand::ID_SYNC_DEVICE); }
    QString Caption() const
    {
        return *view->Session()
                    .Device()
                    .Commands()
                    .State(DeviceSyncCommand::ID_SYNC_DEVICE)
                    ->caption;
    }
    // This const overload would hide the Session() of ViewTest, so the using-declaration below
    // brings that one back for tests that change the session.
    const WallSession& Session() const { return view->Session(); }
    using ViewTest::Session;
};

// Two fusion channels in the library, as the edge-blending switch leaves them; channel 2 current.
class FusionResetTest : public DeviceSyncCommandTest
{
protected:
    void SetUp() override
    {
        DeviceSyncCommandTest::SetUp();
        Session().Profile().SetDeviceKind(DeviceKind::EdgeBlending);
        for (int channel = 0; channel < 2; ++channel) {
            warp.CreateGrid(channel);
            warp.RebuildRecord(channel);
        }
        FusionController& fusion = view->Fusion();
        // The current channel is numbered from 1, while the records carry an index from 0, so
        // channel 2 shows up as index 1 in the reset record.
        fusion.SetCurrentChannel(2);
        FusionChannel changed = fusion.Channel(5);
        changed.zoomWidth = 99;
        fusion.SetChannel(5, changed);
        changed = fusion.Channel(0);
        changed.controllerAddress = QStringLiteral("127.0.0.2");
        fusion.SetChannel(0, changed);
        FusionDeviceOptions options;
        options.flags[2] = true;
        fusion.SetDeviceOptions(options);
    }
    // The warp member is not handed to the view, yet the view sends the records of these channels.
    // The grids are thus shared beyond this object and have to be deleted before the next test.
    void TearDown() override
    {
        warp.DeleteGrid(0);
        warp.DeleteGrid(1);
    }
    WarpEngine warp;
};

} // namespace

TEST_F(DeviceSyncCommandTest, SyncAsksAndThenReadsTheWholeStateOnAnOpenLinkOnly)
{
    EXPECT_EQ(Caption(), QLatin1String("  Sync "));
    ASSERT_TRUE(OpenLink());
    boxes.SetAnswer(MessageBoxSeam::IDCANCEL);
    Sync();
    boxes.SetAnswer(MessageBoxSeam::IDOK);
    Sync();
    const std::vector<QByteArray> frames = FramesAfter(1);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(HexText(frames[0]), HexText(HexBytes("E9 01 05 00 00 EF 0D 0A")));
    ASSERT_EQ(boxes.Requests().size(), 2u);
    EXPECT_EQ(boxes.Requests()[0].textKey, QLatin1String("SyncDeviceText"));
    EXPECT_EQ(boxes.Requests()[0].type, unsigned(kQuestion));

    // A closed link: the question, then nothing sent and nothing more shown.
    Session().Device().Connector().OnDisconnect();
    // The answer is still OK from above, so the silence comes from the closed link; the third
    // request is the question itself.
    Sync();
    ASSERT_TRUE(Delivered(Session(), device, 200));
    EXPECT_EQ(device.Frames().size(), 1u);
    EXPECT_EQ(boxes.Requests().size(), 3u);
}

TEST_F(FusionResetTest, ResetGivesEveryChannelItsStartAndTellsTheController)
{
    EXPECT_EQ(Caption(), QLatin1String("   Reset  "));
    ASSERT_TRUE(OpenLink());
    const auto channels = [this] {
        std::vector<FusionChannel> all;
        for (int channel = 0; channel < kFusionChannelCount; ++channel) {
            all.push_back(view->Fusion().Channel(channel));
        }
        return all;
    };
    const std::vector<FusionChannel> before = channels();

    boxes.SetAnswer(MessageBoxSeam::IDCANCEL);
    Sync();
    EXPECT_EQ(channels(), before);
    boxes.SetAnswer(MessageBoxSeam::IDOK);
    Sync();
    EXPECT_EQ(boxes.TextKeys(), (std::vector<QString>{QStringLiteral("ResetDeviceText"),
                                                      QStringLiteral("ResetDeviceText")}));
    for (const FusionChannel& channel : channels()) {
        // The edited controller address goes as well: all channels get the address of the
        // connection.
        EXPECT_EQ(channel, StartingFusionChannel(ConnectionSettings().m_deviceIp));
    }

    // Channel 1's record with the optimised search option, then channel 2's with its reset flag,
    // each carrying its channel index.
    // The second record waits for the controller's pause on the event loop.
    SpinEventLoop([&] { return device.ReceivedBytes().size() >= 2 * WarpEngine::kRecordSize; });
    ASSERT_TRUE(Delivered(Session(), device, 100));
    const QByteArray bytes = device.ReceivedBytes();
    // An exact size after the further wait shows that no third record follows.
    ASSERT_EQ(bytes.size(), 2 * WarpEngine::kRecordSize);
    const QByteArray option = bytes.left(WarpEngine::kRecordSize);
    const QByteArray reset = bytes.mid(WarpEngine::kRecordSize);
    EXPECT_EQ(HexText(option.left(4)), QLatin1String("55 55 FF FF"));
    EXPECT_EQ(std::uint8_t(option[7]), 0);
    EXPECT_EQ(std::uint8_t(option[18]), 0x68);
    EXPECT_EQ(std::uint8_t(option[20]), 1);
    EXPECT_EQ(std::uint8_t(option[5]), 0);
    EXPECT_EQ(std::uint8_t(reset[7]), 1);
    EXPECT_EQ(std::uint8_t(reset[5]), 1);
    EXPECT_EQ(std::uint8_t(reset[18]), 0);
    // The published records keep neither the option nor the reset flag.
    EXPECT_EQ(warp.Record(0)->at(18), 0);
    EXPECT_EQ(warp.Record(0)->at(20), 0);
    // Byte 5 of the sent record was 1, the channel index, so the index is put on what goes out and
    // not on the published record.
    EXPECT_EQ(warp.Record(1)->at(5), 0);
}

TEST_F(FusionResetTest, ResetWithTheNetworkSendsOffSendsNothing)
{
    ASSERT_TRUE(OpenLink());
    // The link is open at this point, so the silence below is due to this switch; the channels are
    // reset all the same.
    SessionChannel(Session().Device()).SetNetLinked(false);
    Sync();
    EXPECT_EQ(view->Fusion().Channel(5).zoomWidth, StartingFusionChannel(QString()).zoomWidth);
    ASSERT_TRUE(Delivered(Session(), device, 200));
    EXPECT_TRUE(device.ReceivedBytes().isEmpty());
}
