#include "../../link/FrameTestSupport.h"
#include "ConnectedViewTest.h"
#include "wall/commands/WindowPropertyCommands.h"

#include <chrono>
#include <functional>

namespace {

// How much later than its arrival the simulated device may stamp a frame.
constexpr int kStampJitterMs = 10;

// Size code 3 with the model byte of the 402 (model code 1) and of the 301 (model code 10); the
// last byte before 0D 0A is the byte sum.
const QByteArray kHelloAnswer402 = HexBytes(QStringLiteral("E9 03 01 05 00 F2 0D 0A"));
const QByteArray kHelloAnswer301 = HexBytes(QStringLiteral("E9 03 01 0A 00 F7 0D 0A"));

// The view connected to the simulated device on loopback as the operator connects it, with one
// window drawn with the mouse; the property dialog answers as the test says.
class WindowPropertyDeviceTest : public ConnectedViewTest
{
protected:
    void ConnectTo(const QByteArray& helloAnswer)
    {
        WallEnvironment environment;
        environment.windowDialogs.property = [this](const PropertyDialogInputs& inputs) {
            PropertyDialogAnswer chosen{inputs.sourceIndex, inputs.windowTexts, inputs.cropTexts,
                                        inputs.cropInUse};
            edit(chosen);
            return std::optional(chosen);
        };
        ASSERT_NO_FATAL_FAILURE(ConnectToStartWall(helloAnswer, 16, environment));
        ASSERT_NO_FATAL_FAILURE(ForgetStartFrames());
        Drag({275, 160}, {500, 330});
        ASSERT_TRUE(SpinEventLoop([&] { return Layouts().size() == 1; }));
        ASSERT_TRUE(Delivered(300));
        device.ClearRecord();
        // A click on the window selects it, and its source becomes the current one.
        Mouse(QEvent::MouseButtonPress, kInside, Qt::LeftButton, Qt::LeftButton);
        Mouse(QEvent::MouseButtonRelease, kInside, Qt::LeftButton, Qt::NoButton);
    }

    // The frames of the commands (the connection's own state probes, command F8, left out) with
    // the milliseconds since the first of them, once count arrived and a while passed.
    std::vector<std::pair<std::string, long>> FramesAfter(std::size_t count)
    {
        const auto commands = [this] {
            std::vector<std::pair<std::string, long>> frames;
            const std::vector<QByteArray> received = device.Frames();
            const auto times = device.FrameTimes();
            for (std::size_t n = 0; n < received.size() && n < times.size(); ++n) {
                if (received[n].size() >= 3 && std::uint8_t(received[n][2]) != 0xF8) {
                    const auto since = frames.empty() ? times[n] - times[n] : times[n] - first;
                    if (frames.empty()) {
                        first = times[n];
                    }
                    frames.emplace_back(
                        HexText(received[n]).toStdString(),
                        long(std::chrono::duration_cast<std::chrono::milliseconds>(since).count()));
                }
            }
            return frames;
        };
        EXPECT_TRUE(SpinEventLoop([&] { return commands().size() >= count; }));
        EXPECT_TRUE(Delivered(500));
        return commands();
    }

    static constexpr QPoint kInside{350, 250};
    std::function<void(PropertyDialogAnswer&)> edit = [](PropertyDialogAnswer&) {
    };
    std::chrono::steady_clock::time_point first;
};

} // namespace

TEST_F(WindowPropertyDeviceTest, AnotherSourceOnThe402GoesOutAsTheLayoutThenTheInputSelect)
{
    ASSERT_NO_FATAL_FAILURE(ConnectTo(kHelloAnswer402));
    // Source 3 (source code 02) at (100, 200), 1000 x 600.
    edit = [](PropertyDialogAnswer& chosen) {
        chosen.sourceIndex = 2;
        chosen.windowTexts = {"100", "200", "1000", "600"};
    };
    view->OnCommand(WindowPropertyCommands::ID_PROPERTY);
    const auto frames = FramesAfter(2);
    ASSERT_EQ(frames.size(), 2U);
    // The 402's record: wall 1, source code 02, window 1, no freeze, effects or crop, then left,
    // top, width and height.
    EXPECT_EQ(
        frames[0].first,
        Sealed("EA 01 66 1B 01 02 01 00 00 00000000 000000 0064 00C8 03E8 0258").toStdString());
    EXPECT_EQ(frames[1].first, Sealed("E9 01 03 02 00").toStdString());
    // The pause between the two as the device saw it: the device's thread stamps each frame when
    // it reads it, which on a loaded machine can be a few milliseconds after it arrived.
    EXPECT_GE(frames[1].second, WindowPropertyCommands::kInputSelectPauseMs - kStampJitterMs);
    EXPECT_LT(frames[1].second, 1000);
    EXPECT_EQ(view->Session().ChosenSource().CurrentSource().sourceNumber, 3);
}

TEST_F(WindowPropertyDeviceTest, The301TakesAnotherSourceWithTheLayoutAlone)
{
    ASSERT_NO_FATAL_FAILURE(ConnectTo(kHelloAnswer301));
    edit = [](PropertyDialogAnswer& chosen) {
        chosen.sourceIndex = 2;
    };
    view->OnCommand(WindowPropertyCommands::ID_PROPERTY);
    const auto frames = FramesAfter(1);
    ASSERT_EQ(frames.size(), 1U);
    EXPECT_EQ(frames[0].first.substr(0, 8), "EA 01 66");
}
