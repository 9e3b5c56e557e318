#include "ConnectedViewTest.h"
#include "wall/model/CRectangle.h"

namespace {

// The view in the video-wall or the separation kind, linked to the simulated device on loopback,
// with one window on source 7: the whole layout the view sends after the wall was laid out again
// carries the source number itself, whatever processor model the console started with.
class KindLayoutDeviceTest : public ConnectedViewTest
{
protected:
    // Wall 1, window 1 on input 7, at (256, 128) with 1280 x 720 on the wall; its canvas place,
    // inside the drawing but not computed for it, is computed again from the wall rectangle when
    // the wall is laid out.
    void SendLayoutOfOneWindow()
    {
        WindowRecord record;
        record.wallNumber = 1;
        record.windowNumber = 1;
        record.source = {0, 7, 1};
        record.wallRect = {256, 128, 256 + 1280, 128 + 720};
        record.canvasRect = {300, 200, 400, 300};
        WallState& wall = view->Session().Wall();
        wall.m_pWindowList->Append(std::make_unique<CRectangle>(record));
        wall.m_relayoutPending = true;
        device.ClearRecord();
        view->View().grab();
    }
};

// EA, one window, 66, 27 bytes; the 20-byte record: wall 1, source 07, window 1, not frozen, no
// crop (eight 00), left 0100, top 0080, width 0500, height 02D0; the byte sum CD, CR LF.
const QByteArray kLayoutOnSource7 = HexBytes(QStringLiteral(
    "EA 01 66 1B 01 07 01 00 00 00 00 00 00 00 00 00 01 00 00 80 05 00 02 D0 CD 0D 0A"));

} // namespace

TEST_F(KindLayoutDeviceTest, TheVideoWallKindSendsTheSourceNumberAfterTheSwitch)
{
    MakeView();
    view->OnCommand(WallSession::ID_SWITCH_VIDEO_WALL);
    ASSERT_EQ(view->Session().Profile().Kind(), DeviceKind::VideoWall);
    EXPECT_EQ(view->Session().Profile().DeviceType(), nullptr);
    // The device keeps quiet: an answer to the hello would name a processor and switch back.
    view->OnCommand(DeviceConnector::ID_CONNECT);
    ASSERT_TRUE(view->Session().Device().Sender().IsLinkOpen());

    SendLayoutOfOneWindow();
    ASSERT_TRUE(SpinEventLoop([&] { return !Layouts().empty(); }));
    EXPECT_EQ(Layouts()[0], kLayoutOnSource7);
}

TEST_F(KindLayoutDeviceTest, TheSeparationKindOfTheDevicesAnswerSendsTheSourceNumber)
{
    // The separation family (A0), variant 1: model 105.
    AnswerHello(HexBytes(QStringLiteral("E9 03 01 A0 01 00 0D 0A")));
    MakeView();
    ASSERT_NO_FATAL_FAILURE(Connect());
    ASSERT_EQ(view->Session().Profile().Kind(), DeviceKind::Separation);
    EXPECT_EQ(view->Session().Profile().Model(), 105);
    EXPECT_EQ(view->Session().Profile().DeviceType(), nullptr);

    SendLayoutOfOneWindow();
    ASSERT_TRUE(SpinEventLoop([&] { return !Layouts().empty(); }));
    EXPECT_EQ(Layouts()[0], kLayoutOnSource7);
}
