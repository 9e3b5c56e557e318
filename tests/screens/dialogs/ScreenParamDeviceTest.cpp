#include "../../wall/view/ConnectedViewTest.h"
#include "ScreenDialogFixture.h"
#include "ScreenGridTyping.h"
#include "screens/dialogs/CScreenParamConfigDlg.h"
#include "screens/dialogs/ScreenDialogs.h"
#include "wall/commands/WallCommands.h"

namespace {

// The view of a 729 connected to the simulated device on loopback, with the real screen
// dialogs behind the models.
class ScreenParamDeviceTest : public ConnectedViewTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ConnectedViewTest::SetUp());
        AnswerHello(kHelloAnswer729);
        models.screenDialogs = &dialogs;
        MakeView();
        dialogs.SetLinkOpenQuery([this] { return view->Session().Device().Sender().IsLinkOpen(); });
        ASSERT_NO_FATAL_FAILURE(Connect());
        LayOutStartWall();
        ASSERT_NO_FATAL_FAILURE(ForgetStartFrames());
    }

    // The view goes first, before the dialogs it was handed, as when the fixture held both.
    void TearDown() override { view.reset(); }

    std::vector<QByteArray> ScreenParameterFrames() const { return FramesOf(0x55); }

    ScreenDialogs dialogs;
};

// The operator makes the second column 1000 wide in the screen parameter dialog and presses OK.
void NarrowTheSecondColumn(QWidget* modal)
{
    auto* dialog = qobject_cast<CScreenParamConfigDlg*>(modal);
    ASSERT_NE(dialog, nullptr);
    TypeIntoGrid(*dialog->Grid(), 0, 2, QStringLiteral("1000"));
    dialog->accept();
}

} // namespace

TEST_F(ScreenParamDeviceTest, ANarrowerColumnIsDrawnAndSentAsScreenParameters)
{
    const ScreenLayout& layout = view->Session().Wall().m_screenLayout;
    ASSERT_EQ(layout.rows, 2);
    ASSERT_EQ(layout.columns, 2);
    const int wideCell = layout.cellExtents[2].x();
    const std::size_t boxesBefore = boxes.Requests().size(); // the connection's own questions
    OnNextModal(NarrowTheSecondColumn);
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
    view->View().grab();
    EXPECT_LT(layout.cellExtents[2].x(), wideCell);
    EXPECT_LT(layout.cellExtents[2].x(), layout.cellExtents[1].x());
    EXPECT_EQ(boxes.Requests().size(), boxesBefore);
}

TEST_F(ScreenParamDeviceTest, WithTheLinkClosedNothingIsSentAndTheOperatorIsAsked)
{
    // What went out before the link closes has arrived before it is forgotten.
    ASSERT_TRUE(Delivered());
    view->OnCommand(DeviceConnector::ID_DISCONNECT);
    ASSERT_TRUE(SpinEventLoop([&] { return !view->Session().Device().Sender().IsLinkOpen(); }));
    device.ClearRecord();
    RecordingMessageBox keep(MessageBoxSeam::IDYES);
    OnNextModal(NarrowTheSecondColumn);
    view->OnCommand(WallCommands::ID_SCREEN_PARAMETERS);
    ASSERT_TRUE(RunPostedEvents());
    EXPECT_EQ(keep.TextKeys(), std::vector<QString>{QStringLiteral("ScreenParamNotSentText")});
    EXPECT_TRUE(device.Frames().empty());
    EXPECT_EQ(view->Session().Wall().m_screenLayout.cellWidthTexts[1], QStringLiteral("1000"));
}
