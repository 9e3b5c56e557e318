#include "../../wall/view/LoopbackViewSetup.h"
#include "DeviceSimulator.h"
#include "HexBytes.h"
#include "RecordingMessageBox.h"
#include "ScreenDialogFixture.h"
#include "ScreenGridTyping.h"
#include "SpinEventLoop.h"
#include "TestDataFolder.h"
#include "link/session/DeviceConnector.h"
#include "models/ModelServices.h"
#include "screens/dialogs/CScreenParamConfigDlg.h"
#include "screens/dialogs/ScreenDialogs.h"
#include "wall/commands/WallCommands.h"
#include "wall/view/CMURALINEView.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Size code 3, model 17 (729), variant 2.
const QByteArray kHelloAnswer729 = HexBytes(QStringLiteral("E9 03 01 11 02 00 0D 0A"));

// The view of a 729 connected to the simulated device on loopback, with the real screen
// dialogs behind the models.
class ScreenParamDeviceTest : public testing::Test
{
protected:
    void SetUp() override
    {
        PrepareLoopbackDataFolder(folder);
        ASSERT_TRUE(device.ListenUdp());
        device.AddRule({FramePattern(QStringLiteral("E9 01 01")), {DeviceReply(kHelloAnswer729)}});
        view = std::make_unique<CMURALINEView>(LoopbackViewEnvironment(folder, device.UdpPort()));
        view->resize(1000, 600);
        dialogs.SetLinkOpenQuery([this] { return view->Session().Link().IsLinkOpen(); });
        previous = ModelServices::SetScreenDialogs(&dialogs);
        view->OnCommand(DeviceConnector::ID_CONNECT);
        ASSERT_TRUE(
            SpinEventLoop([&] { return view->Session().Link().m_connection.m_connected == 1; }));
        WallState& wall = view->Session().Wall();
        view->Session().DeviceType()->GetDefaultLayout(wall.m_screenLayout);
        wall.ResetScreenGroups(0, 0);
        view->grab();
        SpinEventLoopFor(600);
        device.ClearRecord();
    }

    void TearDown() override { ModelServices::SetScreenDialogs(previous); }

    std::vector<QByteArray> ScreenParameterFrames() const
    {
        std::vector<QByteArray> frames;
        for (const QByteArray& frame : device.Frames()) {
            if (frame.size() > 3 && std::uint8_t(frame[2]) == 0x55) {
                frames.push_back(frame);
            }
        }
        return frames;
    }

    TestDataFolder folder;
    RecordingMessageBox boxes;
    DeviceSimulator device;
    ScreenDialogs dialogs;
    ScreenDialogFactory* previous = nullptr;
    std::unique_ptr<CMURALINEView> view;
};

} // namespace

TEST_F(ScreenParamDeviceTest, ANarrowerColumnIsDrawnAndSentAsScreenParameters)
{
    const ScreenLayout& layout = view->Session().Wall().m_screenLayout;
    ASSERT_EQ(layout.rows, 2);
    ASSERT_EQ(layout.columns, 2);
    const int wideCell = layout.cellExtents[2].x();
    const std::size_t boxesBefore = boxes.Requests().size(); // the connection's own questions
    OnNextModal([](QWidget* modal) {
        auto* dialog = qobject_cast<CScreenParamConfigDlg*>(modal);
        ASSERT_NE(dialog, nullptr);
        TypeIntoGrid(*dialog->Grid(), 0, 2, QStringLiteral("1000"));
        dialog->accept();
    });
    view->OnCommand(WallCommands::ID_SCREEN_PARAMETERS);
    ASSERT_TRUE(SpinEventLoop([&] { return !ScreenParameterFrames().empty(); }));
    // EA, no visible window, command 55, 31 bytes in all; 2 rows, 2 columns, timing code 10
    // (1920 x 1080); the four screens 0780 x 0438, 03E8 (1000) x 0438, 0780 x 0438, 03E8 x 0438;
    // the output size 0780 x 0438; 3C (60 Hz); the byte sum 45, CR LF.
    EXPECT_EQ(ScreenParameterFrames().front(),
              HexBytes(QStringLiteral("EA 00 55 1F 02 02 10 07 80 04 38 03 E8 04 38 07 80 04 38"
                                      " 03 E8 04 38 07 80 04 38 3C 45 0D 0A")));
    EXPECT_EQ(layout.cellWidthTexts[1], QStringLiteral("1000"));
    EXPECT_EQ(layout.cellWidthTexts[3], QStringLiteral("1000"));
    EXPECT_EQ(layout.totalWidthText, QStringLiteral("2920"));
    // Drawn again: the second column is narrower on the canvas than the first.
    view->grab();
    EXPECT_LT(layout.cellExtents[2].x(), wideCell);
    EXPECT_LT(layout.cellExtents[2].x(), layout.cellExtents[1].x());
    EXPECT_EQ(boxes.Requests().size(), boxesBefore);
}

TEST_F(ScreenParamDeviceTest, WithTheLinkClosedNothingIsSentAndTheOperatorIsAsked)
{
    view->OnCommand(DeviceConnector::ID_DISCONNECT);
    ASSERT_TRUE(SpinEventLoop([&] { return !view->Session().Link().IsLinkOpen(); }));
    SpinEventLoopFor(200);
    device.ClearRecord();
    RecordingMessageBox keep(MessageBoxSeam::IDYES);
    OnNextModal([](QWidget* modal) {
        auto* dialog = qobject_cast<CScreenParamConfigDlg*>(modal);
        ASSERT_NE(dialog, nullptr);
        TypeIntoGrid(*dialog->Grid(), 0, 2, QStringLiteral("1000"));
        dialog->accept();
    });
    view->OnCommand(WallCommands::ID_SCREEN_PARAMETERS);
    SpinEventLoopFor(300);
    EXPECT_EQ(keep.TextKeys(), std::vector<QString>{QStringLiteral("ScreenParamNotSentText")});
    EXPECT_TRUE(device.Frames().empty());
    EXPECT_EQ(view->Session().Wall().m_screenLayout.cellWidthTexts[1], QStringLiteral("1000"));
}
