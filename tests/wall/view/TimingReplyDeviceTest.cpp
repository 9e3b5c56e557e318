#include "ConnectedViewTest.h"
#include "app/Console.h"
#include "app/ProgramDialogs.h"
#include "wall/commands/WallCommands.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

namespace {

// The timing of output 2: 1920 wide with porches 88, 44, 148, 1080 high with 4, 5, 36, a clock of
// 148500 kHz and the tenth value 7.
const QByteArray kTimingReply = HexBytes(QStringLiteral(
    "EA 01 EC 00 31 02 00 00 07 80 00 00 00 58 00 00 00 2C 00 00 00 94 00 00 04 38 00 00 00 04 "
    "00 00 00 05 00 00 00 24 00 02 44 14 00 00 00 07 73 0D 0A"));

// The view linked to a 729 that answers the timing read with kTimingReply, with the program's
// own timing dialog, which the test answers with OK or Cancel as soon as it shows.
class TimingReplyDeviceTest : public ConnectedViewTest, public testing::WithParamInterface<bool>
{
protected:
    void MakeTimingView()
    {
        AnswerHello(kHelloAnswer729);
        device.AddRule({FramePattern(QStringLiteral("E9 01 EC")), {DeviceReply(kTimingReply)}});
        ViewEnvironment environment = LoopbackViewEnvironment(folder, device.UdpPort());
        environment.timingDialog = [](int language, const std::vector<std::uint8_t>& reply) {
            return ProgramDialogs::TimingReply(language, reply, nullptr);
        };
        view = std::make_unique<Console>(environment, WallEnvironment{});
        ASSERT_NO_FATAL_FAILURE(Connect());
        ASSERT_NO_FATAL_FAILURE(ForgetStartFrames());
    }
};

// Reading the timing and answering its dialog: OK without edits sends the device's 49 bytes back
// unchanged, Cancel sends nothing.
TEST_P(TimingReplyDeviceTest, OkSendsTheTimingBackByteForByteAndCancelSendsNothing)
{
    const bool ok = GetParam();
    ASSERT_NO_FATAL_FAILURE(MakeTimingView());
    int answered = 0;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            ++answered;
            ok ? dialog->accept() : dialog->reject();
        }
    });
    answer.start(20);

    view->OnCommand(WallCommands::ID_OUTPUT_TIMING);
    ASSERT_TRUE(SpinEventLoop([&] { return answered > 0; }));
    ASSERT_TRUE(Delivered(300));

    EXPECT_EQ(FramesOf(0xEC, 0xE9),
              std::vector<QByteArray>{HexBytes(QStringLiteral("E9 01 EC 00 00 D6 0D 0A"))});
    const std::vector<QByteArray> sent = FramesOf(0xEC, 0xEA);
    if (ok) {
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(HexText(sent[0]), HexText(kTimingReply));
    } else {
        EXPECT_TRUE(sent.empty());
    }
    EXPECT_EQ(answered, 1);
}

INSTANTIATE_TEST_SUITE_P(Answers, TimingReplyDeviceTest, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& row) {
                             return row.param ? "Ok" : "Cancel";
                         });

} // namespace
