/*
 * Sends a firmware file through the upgrade command to a real YMODEM receiver and compares what
 * arrives. The command runs on a serial link at one end of a pty pair while rz works at the other,
 * and the dialogs are replaced by hooks that name the file and record the outcome. The file must
 * be read before rz starts, and both sides must end before the received copy is compared.
 */
#include "ChannelMaintenanceLink.h"
#include "PtyPair.h"
#include "RecordingMessageBox.h"
#include "SettableDevice.h"
#include "SpinEventLoop.h"
#include "TestDataFolder.h"
#include "TransferTestSupport.h"
#include "commands/CommandRegistry.h"
#include "core/ControllerContext.h"
#include "core/CurrentDevice.h"
#include "core/DeviceEvents.h"
#include "core/FrameSender.h"
#include "link/channel/DeviceChannel.h"
#include "maintenance/FirmwareUpgradeCommands.h"
#include "maintenance/MaintenanceController.h"
#include "profile/ViewTimers.h"
#include "settings/api/MonitorMode.h"
#include "shell/language/LanguageText.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The upgrade and the exit of rz are each given this long, so the test can wait for twice this
// time.
constexpr int kTransferTimeoutMs = 60000;

QByteArray ReadFile(const QString& path)
{
    // A file that cannot be opened gives a text that differs from the content sent, so the
    // comparison fails visibly.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

} // namespace

// "Upgrade STM32" on the console's real serial link, one end of a pty pair, with rz receiving
// on the other end as a device's boot loader would: the file arrives byte for byte.
TEST(Stm32UpgradePeer, RzReceivesTheFileTheCommandSends)
{
    PtyPair pty;
    if (!pty.IsReady()) {
        GTEST_SKIP() << pty.Error().toStdString();
    }
    const QString rz = QStandardPaths::findExecutable(QStringLiteral("rz"));
    if (rz.isEmpty()) {
        GTEST_SKIP() << "lrzsz is not installed";
    }
    TestDataFolder folder;
    RecordingMessageBox boxes;
    QObject window;
    LanguageText texts;
    CSerialPort port;
    SerialLink serialLink(port);
    // The null pointer leaves the channel without a network link, so the upgrade can only go over
    // the pty.
    DeviceChannel channel(texts, &serialLink, nullptr);
    channel.SetConnectMode(1);
    // Open returns a value that tests false on success.
    ASSERT_FALSE(
        serialLink.Open(SerialLinkSettings{pty.ConsoleSide()}, channel.OwnerOf(&window, {})));
    CommandRegistry commands;
    SettableDevice device;
    device.model = 20;
    device.folder = QDir::tempPath();
    DeviceEvents events;
    MonitorMode monitorMode(events);
    ViewTimers timers;
    const ControllerContext context{commands, channel.Routes(), channel.Sender(),
                                    device,   events,           texts};

    QTemporaryDir source;
    QTemporaryDir target;
    const QString name = QStringLiteral("stm32.bin");
    // 5000 is no multiple of 128 or 1024 (4 * 1024 + 904), so the last block is padded and rz has
    // to cut the file to the size announced in the YMODEM header.
    const QByteArray content = FileContent(5000, 4);
    {
        // The inner scope closes the file, which flushes it to disk before the upgrade reads it.
        QFile file(source.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(content), content.size());
    }
    bool finished = false;
    QString failure;
    MaintenanceDialogs dialogs;
    dialogs.transfers.openFile = [&](const QString&) {
        return source.filePath(name);
    };
    // This hook only connects and returns, unlike a modal window; the flags are set later while
    // the test spins the event loop. They are declared before the controller and so outlive it.
    dialogs.transfers.progress = [&](TransferRun& run, const TransferWindow&) {
        QObject::connect(&run, &TransferRun::Finished, [&finished] { finished = true; });
        QObject::connect(&run, &TransferRun::Failed,
                         [&failure](const QString& key, const QString&) { failure = key; });
    };
    MaintenanceController controller(context, MaintenanceLinkOf(channel), timers, monitorMode,
                                     std::move(dialogs));

    commands.Dispatch(FirmwareUpgradeCommands::ID_STM32_UPGRADE);
    // The block list is ready once the file has been read, before the receiver's first 'C'.
    ASSERT_TRUE(SpinEventLoop([&controller] { return !controller.ReadingFile(); }));
    QProcess peer;
    // rz stores the file in its working directory under the name it is sent, so a separate folder
    // keeps the source from being mistaken for the copy.
    peer.setWorkingDirectory(target.path());
    // rz speaks the protocol on its standard input and output, so both go to the device side; its
    // messages on standard error are discarded.
    peer.setStandardInputFile(pty.DeviceSide());
    peer.setStandardOutputFile(pty.DeviceSide());
    peer.setStandardErrorFile(QProcess::nullDevice());
    peer.start(rz, {QStringLiteral("--ymodem")});
    ASSERT_TRUE(peer.waitForStarted(5000));
    const bool ended =
        SpinEventLoop([&] { return finished || !failure.isEmpty(); }, kTransferTimeoutMs);
    // The sender can finish before rz has exited, so the peer gets a wait of its own.
    const bool peerEnded =
        SpinEventLoop([&] { return peer.state() == QProcess::NotRunning; }, kTransferTimeoutMs);
    // A receiver that hangs is killed and reaped here, before QProcess is destroyed.
    if (!peerEnded) {
        peer.kill();
        peer.waitForFinished(5000);
    }
    // Closed before the assertions, since a failing ASSERT leaves the test at once.
    serialLink.Close();
    ASSERT_TRUE(ended) << "the upgrade did not end";
    EXPECT_TRUE(finished) << failure.toStdString();
    EXPECT_TRUE(peerEnded);
    EXPECT_EQ(peer.exitCode(), 0);
    EXPECT_EQ(ReadFile(target.filePath(name)), content);
}
