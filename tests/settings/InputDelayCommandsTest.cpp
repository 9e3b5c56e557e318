/*
 * Runs the frame delay and OSD send delay commands against a simulated device and checks what
 * reaches the wire and what is stored. The fixture replaces both dialogs with lambdas that record
 * their arguments and return a preset answer, where an empty optional is a Cancel. A test sets the
 * answer, fires the command through the session's device, then compares the received frames or the
 * stored value. The serial run also measures the pauses between frames.
 */
#include "settings/InputDelayCommands.h"

#include "PtyPair.h"
#include "SessionChannel.h"
#include "SettingsRig.h"
#include "link/transport/SerialLink.h"
#include "osd/api/OsdSendDelay.h"
#include "wall/sources/SourceTreeIds.h"

#include <QObject>

#include <chrono>

namespace {

// The OSD's pause as the uploads keep it.
struct StoredDelay : OsdSendDelay
{
    int SendDelay() const override { return value; }
    void SetSendDelay(int milliseconds) override { value = milliseconds; }
    int value = kDefaultMs;
};

class InputDelayCommandsTest : public testing::Test
{
protected:
    // Members are built in declaration order, so the serial link and the frame exist before the
    // rig that is given them, and the rig before the commands.
    InputDelayCommandsTest()
        : frame({SourceTreeIds::ID_SOURCE_TREE}), rig(WithSerialLink(FrameEnvironment(frame))),
          commands(rig.session.Device().Context(), SettingsPartsOf(rig.stack), osdDelay, &context,
                   Dialogs())
    {
        rig.session.Profile().SetDeviceKind(DeviceKind::Processor);
    }

    // The session's serial link is the test's, so that it can open it on a pty.
    ViewEnvironment WithSerialLink(ViewEnvironment environment)
    {
        environment.serialLink = &serialLink;
        return environment;
    }

    // The lambdas capture this and read the answers at call time, so a test may change an answer
    // between two commands.
    InputDelayDialogs Dialogs()
    {
        InputDelayDialogs dialogs;
        dialogs.frameDelay = [this](int, const FrameDelayRows& rows, const QStringList& names) {
            shownRows = rows;
            shownNames = names;
            return delayAnswer;
        };
        dialogs.osdSendDelay = [this](int, const QString& delay) {
            shownDelay = delay;
            return osdAnswer;
        };
        return dialogs;
    }

    // Builds the expected frames from six hex bytes parted by spaces, one per row. The checksum is
    // the low byte of the sum of the bytes before it: row 0 with value 02 gives E9+01+22+00+02 =
    // 10E, so 0E.
    QStringList SixFrames(const QString& values)
    {
        QStringList frames;
        const QStringList bytes = values.split(u' ');
        for (int row = 0; row < kFrameDelayRows; ++row) {
            const unsigned value = bytes[row].toUInt(nullptr, 16);
            frames << QStringLiteral("E9 01 22 %1 %2 %3 0D 0A")
                          .arg(row, 2, 16, QLatin1Char('0'))
                          .arg(bytes[row])
                          .arg((0xE9 + 0x01 + 0x22 + row + value) & 0xFF, 2, 16, QLatin1Char('0'))
                          .toUpper();
        }
        return frames;
    }

    TestDataFolder folder;
    RecordingMessageBox boxes;
    DeviceSimulator device;
    CSerialPort serialPort;
    SerialLink serialLink{serialPort};
    SettingsFrame frame;
    SessionRig rig;
    QObject context;
    FrameDelayRows shownRows = {};
    QStringList shownNames;
    std::optional<FrameDelayRows> delayAnswer;
    QString shownDelay;
    std::optional<QString> osdAnswer;
    StoredDelay osdDelay;
    InputDelayCommands commands;
};

TEST_F(InputDelayCommandsTest, FrameDelaySendsAllSixRowsOnOkOnly)
{
    ASSERT_TRUE(device.ListenUdp());
    ASSERT_TRUE(rig.OpenLink(device));
    rig.session.Profile().SetModelCode(0);
    ASSERT_EQ(rig.session.GetSourceTreeId(), SourceTreeIds::ID_SOURCE_TREE);
    frame.AddRoot(SourceTreeIds::ID_SOURCE_TREE, QStringLiteral("DVI"));
    frame.AddRoot(SourceTreeIds::ID_SOURCE_TREE, QStringLiteral("HDMI"));
    rig.session.Running().SetFrameDelay(1, 3);

    rig.session.Device().OnCommand(InputDelayCommands::ID_DELAY_FRAME);
    ASSERT_TRUE(Delivered(rig.session, device, 50));
    EXPECT_TRUE(device.Frames().empty()) << "Cancel";
    // The dialog starts from the session's running delays: only row 1 was set, to 3, and rows
    // count from 0.
    EXPECT_EQ(shownRows, (FrameDelayRows{0, 3, 0, 0, 0, 0}));
    EXPECT_EQ(shownNames, (QStringList{QStringLiteral("DVI"), QStringLiteral("HDMI")}));

    // Unchanged rows go out too; a delay beyond the device's 3 frames goes (and stays) as 3,
    // one below 0 as 0.
    delayAnswer = FrameDelayRows{2, 3, 2, -1, 0, 0x12};
    rig.session.Device().OnCommand(InputDelayCommands::ID_DELAY_FRAME);
    const QStringList frames = FramesAfter(device, 6);
    EXPECT_EQ(frames, SixFrames(QStringLiteral("02 03 02 00 00 03")));
    ASSERT_FALSE(frames.isEmpty());
    EXPECT_EQ(frames[0], QStringLiteral("E9 01 22 00 02 0E 0D 0A"));
    EXPECT_EQ(rig.session.Running().Delays()[5], 3);
}

TEST_F(InputDelayCommandsTest, FrameDelayPausesBetweenFramesOnTheSerialLink)
{
    PtyPair pty;
    if (!pty.IsReady()) {
        GTEST_SKIP() << pty.Error().toStdString();
    }
    ASSERT_TRUE(device.OpenSerial(pty.DeviceSide()));
    // Connect mode 1 selects the serial link, which the test opens itself on the console end of
    // the pty.
    SessionChannel(rig.session.Device()).SetConnectMode(1);
    ASSERT_FALSE(serialLink.Open(SerialLinkSettings{pty.ConsoleSide(), 7}, {&context, {}, {}}));
    delayAnswer = FrameDelayRows{1, 1, 1, 1, 1, 1};
    const auto start = std::chrono::steady_clock::now();
    rig.session.Device().OnCommand(InputDelayCommands::ID_DELAY_FRAME);
    ASSERT_EQ(FramesAfter(device, 6), SixFrames(QStringLiteral("01 01 01 01 01 01")));
    // A frame is read no sooner than it was written, but a busy reader may take two at once; so
    // the five pauses show in the last frame's arrival, counted from the command.
    const auto times = device.FrameTimes();
    ASSERT_FALSE(times.empty());
    // Six frames have five gaps of at least 60 ms, so 300 ms is the lower bound; an upper bound
    // would fail on a slow machine.
    EXPECT_GE(times.back() - start, std::chrono::milliseconds(5 * 60));
}

TEST_F(InputDelayCommandsTest, OsdSendDelayStoresOnlyAWholeNumber)
{
    // An empty answer is Cancel. The number 99999999999 does not fit a 32-bit int and is refused
    // like abc, while 0 is accepted as a value.
    struct Case
    {
        std::optional<QString> answer;
        int stored;
    };
    // The stored value carries over from case to case.
    for (const Case& c : {Case{std::nullopt, 40}, Case{QStringLiteral("120"), 120},
                          Case{QStringLiteral("abc"), 120},
                          Case{QStringLiteral("99999999999"), 120}, Case{QStringLiteral("0"), 0}}) {
        osdAnswer = c.answer;
        rig.session.Device().OnCommand(InputDelayCommands::ID_OSD_SEND_DELAY);
        EXPECT_EQ(osdDelay.value, c.stored) << c.answer.value_or("Cancel").toStdString();
    }
    // The fifth dialog opened before 0 was stored, so it showed the 120 left by the earlier cases.
    EXPECT_EQ(shownDelay, QStringLiteral("120"));
}

} // namespace
