#include "DeviceSimulator.h"
#include "FrameTestSupport.h"
#include "HexBytes.h"
#include "LoopbackViewSetup.h"
#include "RecordingMessageBox.h"
#include "SpinEventLoop.h"
#include "TestDataFolder.h"
#include "app/Console.h"
#include "app/MainFrameServices.h"
#include "link/protocol/HexText.h"
#include "link/session/DeviceConnector.h"
#include "scenes/ScenePersistence.h"
#include "shell/frame/CMainFrame.h"
#include "wall/frames/WindowLayoutFrame.h"
#include "wall/view/CMURALINEView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

// Size code 3, the separation family, variant 3: model 101.
const QByteArray kHelloAnswer101 = HexBytes(QStringLiteral("E9 03 01 A0 03 00 0D 0A"));

// The state reply (EA 05) of a 101 wall: one group of 1 x 2 outputs of 1920 x 1080 on ports 1 and
// 2, and two windows.
QByteArray SeparationWall()
{
    return SealedBytes(QStringLiteral(
        "EA 01 05 00 65"
        " 01 01 02 00 00 10 07 80 04 38 07 80 07 80 04 38" // G 1; 1 x 2, mode 1, 1920 x 1080
        " 00 01 00 02"                                     // ports 1, 2; N 2
        // Group 1, card 1's third source (00 02), window 1, layer 2, wall (100, 60) 1500 x 900.
        " 00 00 02 00 00 00 02 00 00 00 00 00 00 00 00 00 00 00 64 00 00 3C 00 05 DC 00 03 84"
        // Group 1, card 2's second source (01 01), window 2, layer 1, part, crop (256, 128)
        // 1280 x 720, wall (1920, 0) 1920 x 1080.
        " 00 01 01 00 01 00 01 01 01 00 00 80 05 00 02 D0 00 07 80 00 00 00 00 07 80 00 04 38"
        " 77 01 24 01 00 80 80 80 80 80 80 80 80 80 80 80 80"));
}

} // namespace

// The operator connects to a separation wall in the real frame and view and accepts the offer to
// read the device back: the device's wall replaces the console's, and each window's frame names
// the device's source again.
TEST(SeparationReadBackDeviceTest, TheReadBackRebuildsTheWallFromTheDevice)
{
    TestDataFolder folder;
    PrepareLoopbackDataFolder(folder);
    RecordingMessageBox boxes;
    DeviceSimulator device;
    ASSERT_TRUE(device.ListenUdp());
    device.AddRule({FramePattern(QStringLiteral("E9 01 01")), {DeviceReply(kHelloAnswer101)}});
    device.AddRule(
        {FramePattern(QStringLiteral("E9 01 05 00 00")), {DeviceReply(SeparationWall())}});
    ScenePersistence persistence;
    CMainFrame frame(0, nullptr);
    MainFrameServices services(frame);
    ViewEnvironment environment = LoopbackViewEnvironment(folder, device.UdpPort());
    environment.persistence = &persistence;
    environment.frameLabels = &frame;
    environment.frameServices = &services;
    // Goes before the frame and its services, which it reads to the end.
    const auto view = std::make_unique<Console>(environment);
    frame.AttachView(&view->View());
    view->View().resize(1000, 600);

    view->OnCommand(DeviceConnector::ID_CONNECT);
    WallSession& session = view->Session();
    const WindowList& windows = *session.Wall().m_pWindowList;
    ASSERT_TRUE(SpinEventLoop([&] { return windows.Count() == 2; }));
    EXPECT_EQ(session.Profile().Kind(), DeviceKind::Separation);
    EXPECT_EQ(session.Profile().Model(), 101);
    EXPECT_NE(std::find(boxes.TextKeys().begin(), boxes.TextKeys().end(),
                        QStringLiteral("SyncDeviceText")),
              boxes.TextKeys().end());

    // Layer 1 below layer 2. The card tree: C1 (item 1) with S1_1 to S1_6 (items 2 to 7), C2
    // (item 8) with S2_1 to S2_5 (items 9 to 13).
    const CRectangle& lower = *windows.At(0);
    const CRectangle& upper = *windows.At(1);
    EXPECT_EQ(lower.GetWindowNumber(), 2);
    EXPECT_EQ(lower.GetSource(), (SourceRef{0, 10, 1, 1, 0}));
    EXPECT_EQ(lower.GetWallRect(), (IntRect{1920, 0, 3840, 1080}));
    EXPECT_TRUE(lower.IsPart());
    EXPECT_EQ(lower.GetCropRect(), (IntRect{256, 128, 1536, 848}));
    EXPECT_EQ(upper.GetWindowNumber(), 1);
    EXPECT_EQ(upper.GetSource(), (SourceRef{0, 4, 0, 2, 0}));
    EXPECT_EQ(upper.GetWallRect(), (IntRect{100, 60, 1600, 960}));
    const ScreenLayout& layout = session.Wall().m_screenLayout;
    EXPECT_EQ(layout.columns, 2);
    EXPECT_EQ(layout.totalWidthText, QStringLiteral("3840"));
    EXPECT_EQ(layout.outputPorts[1], 2);

    // The wall is drawn with them: the paint scales their wall rectangles to the canvas (and
    // puts new figures in the list).
    view->View().grab();
    ASSERT_EQ(windows.Count(), 2);
    EXPECT_GT(windows.At(0)->GetRect().Width(), 0);
    EXPECT_GT(windows.At(1)->GetRect().Width(), 0);

    // Each window's frame carries the device's group, source, number and rectangles.
    const LayoutFrameContext context = session.FrameContext();
    const DeviceProfile& profile = session.Profile();
    EXPECT_EQ(FrameBytes(
                  BuildWindowFrame(windows.At(1), profile.Kind(), profile.Model(), windows, context)
                      .text),
              Sealed(QStringLiteral("EA 01 67 00 27 00 00 02 00 00 01 00 00 00 00 00 00 00 00"
                                    " 00 00 64 00 00 3C 00 05 DC 00 03 84 00 00 00 00 00")));
    EXPECT_EQ(FrameBytes(
                  BuildWindowFrame(windows.At(0), profile.Kind(), profile.Model(), windows, context)
                      .text),
              Sealed(QStringLiteral("EA 01 67 00 27 00 01 01 00 01 00 11 00 00 80 05 00 02 D0"
                                    " 00 07 80 00 00 00 00 07 80 00 04 38 00 00 00 00 00")));
}
