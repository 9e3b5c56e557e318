#include "DeviceSimulator.h"
#include "HexBytes.h"
#include "LoopbackViewSetup.h"
#include "RecordingMessageBox.h"
#include "SpinEventLoop.h"
#include "TestDataFolder.h"
#include "link/session/DeviceConnector.h"
#include "wall/view/CMURALINEView.h"

#include <QApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Size code 3, model 17 (729), variant 2.
const QByteArray kHelloAnswer729 = HexBytes(QStringLiteral("E9 03 01 11 02 00 0D 0A"));

// The view connected to the simulated device on loopback as the operator connects it, drawing
// with the mouse.
class CanvasDeviceTest : public testing::Test
{
protected:
    void SetUp() override
    {
        PrepareLoopbackDataFolder(folder);
        ASSERT_TRUE(device.ListenUdp());
        device.AddRule({FramePattern(QStringLiteral("E9 01 01")), {DeviceReply(kHelloAnswer729)}});
        ViewEnvironment environment = LoopbackViewEnvironment(folder, device.UdpPort());
        view = std::make_unique<CMURALINEView>(environment);
        view->resize(1000, 600);
        view->OnCommand(DeviceConnector::ID_CONNECT);
        ASSERT_TRUE(
            SpinEventLoop([&] { return view->Session().Link().m_connection.m_connected == 1; }));
        // The start wall of two by two outputs of 1920 x 1080 in the 1000 x 600 view: an image of
        // 901 x 505 at (50, 48).
        WallState& wall = view->Session().Wall();
        view->Session().DeviceType()->GetDefaultLayout(wall.m_screenLayout);
        wall.m_screenLayout.maxWindows = 16;
        wall.ResetScreenGroups(0, 0);
        view->grab();
        ASSERT_TRUE(view->Canvas().Scale());
        ASSERT_EQ(view->Canvas().Scale()->originX, 50);
        ASSERT_EQ(view->Canvas().Scale()->drawWidth, 901);
        SpinEventLoopFor(600);
        device.ClearRecord();
    }

    void Mouse(QEvent::Type type, QPoint at, Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, QPointF(at), view->mapToGlobal(QPointF(at)), Qt::LeftButton,
                          buttons, Qt::NoModifier);
        QApplication::sendEvent(view.get(), &event);
        view->grab();
    }
    void Drag(QPoint from, QPoint to)
    {
        Mouse(QEvent::MouseButtonPress, from, Qt::LeftButton);
        Mouse(QEvent::MouseMove, (from + to) / 2, Qt::LeftButton);
        Mouse(QEvent::MouseMove, to, Qt::LeftButton);
        Mouse(QEvent::MouseButtonRelease, to, Qt::NoButton);
    }

    // The layout frames (command 66) the device received.
    std::vector<QByteArray> Layouts() const
    {
        std::vector<QByteArray> layouts;
        for (const QByteArray& frame : device.Frames()) {
            if (frame.size() > 3 && std::uint8_t(frame[0]) == 0xEA &&
                std::uint8_t(frame[2]) == 0x66) {
                layouts.push_back(frame);
            }
        }
        return layouts;
    }

    TestDataFolder folder;
    RecordingMessageBox boxes;
    DeviceSimulator device;
    std::unique_ptr<CMURALINEView> view;
};

} // namespace

TEST_F(CanvasDeviceTest, TheDeviceRecordsTheLayoutOfADrawnAndThenAMovedWindow)
{
    // The band (275, 160) to (500, 330), end exclusive 501, 331: wall left (225 x 2 / 900 x
    // 1920) = 960, top (112 x 2 / 504 x 1080) = 480, right (451 x 4.2667) = 1924.27, bottom
    // (283 x 2 / 504 x 1080) = 1212.86.
    Drag({275, 160}, {500, 330});
    ASSERT_TRUE(SpinEventLoop([&] { return Layouts().size() == 1; }));
    // EA 01 66, 32 bytes in all; one record of 25 bytes: wall 1, source code 00, window 1, not
    // frozen, 00, no effects (00 00 00 00), no crop (eight 00), left 03C0 (960), top 01E0 (480),
    // width 03C4 (964), height 02DC (732); the byte sum, CR LF.
    EXPECT_EQ(Layouts()[0], HexBytes(QStringLiteral("EA 01 66 20 01 00 01 00 00 00 00 00 00 00 00"
                                                    " 00 00 00 00 00 00 03 C0 01 E0 03 C4 02 DC"
                                                    " BC 0D 0A")));

    // Moved 10 canvas pixels right and 4 down from its inside: wall left (235 x 4.2667) =
    // 1002.67 (03EA), top (116 x 2 / 504 x 1080) = 497.14 (01F1), the size kept.
    Drag({350, 250}, {360, 254});
    ASSERT_TRUE(SpinEventLoop([&] { return Layouts().size() == 2; }));
    EXPECT_EQ(Layouts()[1], HexBytes(QStringLiteral("EA 01 66 20 01 00 01 00 00 00 00 00 00 00 00"
                                                    " 00 00 00 00 00 00 03 EA 01 F1 03 C4 02 DC"
                                                    " F7 0D 0A")));
}
