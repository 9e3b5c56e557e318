/*
 * Runs the full register read against a simulator over a real UDP socket and checks the file it
 * writes. The simulator first gets one rule per register address, then the channel is opened to
 * its port, and dispatching the read-all command starts the run. The progress callback paces the
 * reads and processes events so that the replies get in. After it returns, the test waits until
 * the command is no longer active before it opens the file.
 */
#include "DeviceSimulator.h"
#include "HexBytes.h"
#include "RecordingMessageBox.h"
#include "SettableDevice.h"
#include "SpinEventLoop.h"
#include "TestDataFolder.h"
#include "commands/CommandRegistry.h"
#include "core/ControllerContext.h"
#include "core/CurrentDevice.h"
#include "core/DeviceEvents.h"
#include "core/FrameSender.h"
#include "link/channel/DeviceChannel.h"
#include "link/transport/MemoryLink.h"
#include "link/transport/UdpLink.h"
#include "maintenance/RegisterCommands.h"
#include "shell/language/LanguageText.h"

#include <QFile>
#include <QObject>

#include <gtest/gtest.h>

namespace {

// Pads to two digits, as the hexadecimal frame texts below need: 10 gives "0A".
QString Hex(int value)
{
    return QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0')).toUpper();
}

} // namespace

// The simulated device on loopback UDP answers every register read with 0: the dump read over the
// real network link is the file of an all-zero device.
TEST(RegisterDumpDeviceTest, TheDumpOfTheSimulatedAllZeroDevice)
{
    DeviceSimulator simulator;
    ASSERT_TRUE(simulator.ListenUdp());
    for (int step = 0; step < RegisterDumpRun::kRegisterCount; ++step) {
        const int address = RegisterDumpRun::AddressAt(step);
        const int high = address >> 8;
        const int low = address & 0xFF;
        const QString read = QStringLiteral("E9 01 F2 %1 %2").arg(Hex(high), Hex(low));
        // The fourth group is the low byte of the sum of the other five bytes, the value byte
        // being 0. For address 0x20FF that is E9 + F2 + 20 + FF = 0x2FA, so FA.
        const QString zero = QStringLiteral("E9 00 F2 %1 %2 %3 0D 0A")
                                 .arg(Hex(high), Hex(low), Hex((0xE9 + 0xF2 + high + low) & 0xFF));
        simulator.AddRule(DeviceRule(FramePattern(read), {DeviceReply(HexBytes(zero))}));
    }

    TestDataFolder folder;
    QObject window;
    LanguageText texts;
    MemoryLink serial{LinkPath::Serial};
    UdpLink network;
    DeviceChannel channel{texts, &serial, &network};
    UdpLinkSettings settings;
    settings.deviceAddress = QStringLiteral("127.0.0.1");
    settings.port = QString::number(simulator.UdpPort());
    settings.localAddress = QStringLiteral("127.0.0.1");
    settings.localPort = 0;
    ASSERT_TRUE(channel.OpenNetwork(settings, &window));
    CommandRegistry registry;
    SettableDevice device;
    device.model = 0;
    DeviceEvents events;
    const ControllerContext context{registry, channel.Routes(), channel.Sender(),
                                    device,   events,           texts};

    RegisterDialogs dialogs;
    dialogs.tool = [](RegisterTool&) {
    };
    dialogs.dumpFile = [&] {
        return folder.Path(QStringLiteral("RegAllValue.txt"));
    };
    // The reads go out in bursts of 32, each burst answered before the next, so that no socket
    // buffer overflows.
    dialogs.dumpProgress = [&](RegisterDumpRun& run, int) {
        while (!run.IsDone()) {
            for (int i = 0; i < 32 && !run.IsDone(); ++i) {
                run.Tick();
            }
            // Steps() counts from the start of the run, so the wait is for the total of frames so
            // far: 32, then 64, up to 1024.
            if (!simulator.WaitForFrames(std::size_t(run.Steps()), 5000) ||
                !simulator.WaitUntilSent(5000)) {
                // Returning false ends the read as a cancelled one, so a simulator that falls
                // silent leaves no file and fails the checks below.
                return false;
            }
            QCoreApplication::processEvents();
        }
        return true;
    };
    RegisterCommands commands(context, std::move(dialogs));
    RecordingMessageBox boxes;
    EXPECT_TRUE(registry.Dispatch(RegisterCommands::ID_READ_ALL));
    ASSERT_TRUE(SpinEventLoop([&] { return !commands.IsReadAllActive(); }, 15000));
    EXPECT_EQ(boxes.TextKeys(), std::vector<QString>{QStringLiteral("RegAllText")});
    EXPECT_EQ(simulator.Frames().size(), 1024u);

    QFile file(folder.Path(QStringLiteral("RegAllValue.txt")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // 1024 lines of 28 bytes: "0x0000=00, 0" is 12 characters, the line end adds 2, and each
    // character takes two bytes.
    EXPECT_EQ(bytes.size(), 28672);
    EXPECT_FALSE(bytes.startsWith("\xFF\xFE"));
    EXPECT_EQ(bytes.count(QByteArray("\r\0\n\0", 4)), 1024);
}
