#include "RecordingMessageBox.h"
#include "SessionChannel.h"
#include "SpinEventLoop.h"
#include "TestDataFolder.h"
#include "ViewMouse.h"
#include "app/Console.h"
#include "commands/CommandRegistry.h"
#include "fusion/warp/WarpEngine.h"
#include "link/transport/MemoryLink.h"
#include "wall/view/CMURALINEView.h"

#include <QImage>
#include <QObject>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The console as the program builds it over in-memory links, switched to edge blending with its
// network link open: a drag on the preview reaches the fusion controller and the link.
class FusionPreviewTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ViewEnvironment environment;
        environment.commands = &registry;
        environment.serialLink = &serial;
        environment.networkLink = &network;
        console = std::make_unique<Console>(environment, WallEnvironment());
        console->OnCommand(WallSession::ID_SWITCH_EDGE_BLENDING);
        ASSERT_EQ(console->Session().Profile().Kind(), DeviceKind::EdgeBlending);
        ASSERT_TRUE(
            SessionChannel(console->Session().Device()).OpenNetwork(UdpLinkSettings{}, &context));
        console->View().resize(900, 600);
    }
    void TearDown() override
    {
        console.reset();
        WarpEngine().DeleteGrid(0);
        WarpEngine().DeleteGrid(1);
    }

    TestDataFolder folder;
    RecordingMessageBox boxes{MessageBoxSeam::IDOK};
    CommandRegistry registry;
    QObject context;
    MemoryLink serial{LinkPath::Serial};
    MemoryLink network{LinkPath::Network};
    std::unique_ptr<Console> console;
};

} // namespace

// A Ctrl drag of the grid's top-left corner moves the picture; the controller gets the record of
// the press and then the whole new map.
TEST_F(FusionPreviewTest, ACornerDragMovesThePreviewAndSendsTheRecordAndTheMap)
{
    CMURALINEView& view = console->View();
    const QImage before = view.grab().toImage();
    const QPoint corner(18, 38);
    SendMouse(view, QEvent::MouseButtonPress, corner, Qt::LeftButton, Qt::LeftButton,
              Qt::ControlModifier);
    SendMouse(view, QEvent::MouseMove, corner + QPoint(40, 30), Qt::LeftButton, Qt::LeftButton,
              Qt::ControlModifier);
    SendMouse(view, QEvent::MouseButtonRelease, corner + QPoint(40, 30), Qt::LeftButton,
              Qt::NoButton, Qt::ControlModifier);
    EXPECT_NE(view.grab().toImage(), before);

    const WarpMap map = WarpEngine().Map(0);
    ASSERT_GT(map.size, 0);
    const std::size_t pieces = std::size_t((map.size + 1023) / 1024);
    ASSERT_TRUE(SpinEventLoop([&] { return network.Writes().size() >= 1 + pieces; }));
    const std::vector<QByteArray> written = network.Writes();
    ASSERT_EQ(written.size(), 1 + pieces);
    EXPECT_EQ(written[0].size(), 180);
    for (std::size_t piece = 0; piece < pieces; ++piece) {
        EXPECT_EQ(written[1 + piece], QByteArray(map.buffer.data() + piece * 1024, 1024)) << piece;
    }
}

// A channel without a grid shows the background alone.
TEST_F(FusionPreviewTest, WithoutAGridThePreviewIsTheBackgroundAlone)
{
    WarpEngine().DeleteGrid(0);
    const QImage picture = console->View().grab().toImage();
    EXPECT_EQ(picture.pixelColor(10 + 100, 30 + 100), QColor(200, 200, 200));
    EXPECT_EQ(picture.pixelColor(picture.width() - 1, picture.height() - 1), QColor(200, 200, 200));
}
