/*
 * Runs exports and upgrades against a device that stays silent and checks that each ends by its
 * own time-out. SetUp starts the device, points the link at its port and shortens the guards
 * before a command can start a transfer. RunTrial then dispatches the command; the progress hook
 * blocks in the modal window and stores how it closed, and the checks compare that result, the
 * message shown and the first frame received.
 */
#include "DeviceSimulator.h"
#include "HexBytes.h"
#include "TransferCommandsRig.h"
#include "link/protocol/HexText.h"
#include "link/transport/UdpLink.h"
#include "maintenance/ConfigTransferCommands.h"
#include "maintenance/FirmwareUpgradeCommands.h"
#include "maintenance/dialogs/CRealProgressDlg.h"
#include "maintenance/replies/DeviceTransfers.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

namespace {

using namespace std::chrono_literals;

// The time-out the trials run with, and how long a window may stay before the trial gives up.
constexpr auto kBound = 300ms;
constexpr int kGiveUpMs = 20000;

// For an export the file is the target and starts empty; for an upgrade it is the source. The last
// field is the key of the final message box.
struct Trial
{
    const char* name;
    int command;
    DeviceKind kind;
    ModelCode model;
    const char* fileName;
    QByteArray fileContent;
    const char* firstFrame; // the first bytes of what the device received
    const char* failKey;
};

// The commands against a device on loopback that takes every datagram and never answers: the
// transfers start with a short time-out, and the progress window is the console's own, shown
// modally until the transfer's end closes it.
class SilentDeviceTrial : public testing::Test
{
protected:
    void SetUp() override
    {
        // The device has to listen first, because the link settings below take the port it was
        // given.
        ASSERT_TRUE(m_device.ListenUdp());
        m_rig = std::make_unique<TransferCommandsRig>(
            m_link, UdpLinkSettings{
                        QStringLiteral("127.0.0.1"), QString::number(m_device.UdpPort()), {}, 0});
        TransferGuards& guards = m_rig->m_controller->Transfers().m_guards;
        // Shortening all four guards bounds a trial whichever of them its command uses.
        for (TransferRun::Guard* guard :
             {&guards.import, &guards.exportData, &guards.upgradeNetwork, &guards.upgradeSerial}) {
            guard->period = 20ms;
            guard->limit = kBound;
        }
        // exec runs its own event loop, in which the transfer and its guard go on working. The
        // outcome goes into members because the dialog is gone when the hook returns.
        m_rig->m_showProgress = [this](TransferRun& run, const TransferWindow& window) {
            CRealProgressDlg dialog;
            FollowTransfer(dialog, run);
            dialog.m_modeText = window.modeText;
            // The result -1 differs from IDCANCEL, so a stuck window fails the trial instead of
            // hanging it. With the dialog as context, the timer cannot fire after the dialog is
            // destroyed.
            QTimer::singleShot(kGiveUpMs, &dialog, [&dialog] { dialog.done(-1); });
            QElapsedTimer shown;
            shown.start();
            m_result = dialog.exec();
            m_shownMs = shown.elapsed();
            m_percentShown = dialog.Control<QLabel>(CRealProgressDlg::IDC_PERCENT)->text();
        };
    }

    void RunTrial(const Trial& trial)
    {
        SCOPED_TRACE(trial.name);
        m_rig->SetModel(trial.kind, trial.model);
        m_rig->m_file = m_rig->WriteFile(QLatin1String(trial.fileName), trial.fileContent);
        // Answers the hardware choice in the operator's place: entry 2 is switched on with the
        // trial's file, and true confirms it.
        m_rig->m_hardwareChoice = [this](HardwareUpgradeChoice& choice) {
            choice.SetKind(2, true);
            choice.SetFile(2, m_rig->m_file);
            return true;
        };
        m_rig->Run(trial.command);
        // Zero means the window has not closed yet; both -1 and IDCANCEL end this wait, and the
        // next check tells them apart.
        ASSERT_TRUE(SpinEventLoop([&] { return m_result != 0; }, kGiveUpMs));
        EXPECT_EQ(m_result, IdDialog::IDCANCEL) << "the window was closed by the failure";
        EXPECT_LT(m_shownMs, kGiveUpMs);
        EXPECT_EQ(m_percentShown, QLatin1String("0%")) << "a failure never shows 100 %";
        // The message may come after the window has closed, so it is awaited; the assertion also
        // keeps back() off an empty list.
        ASSERT_TRUE(SpinEventLoop([&] { return !m_rig->m_boxes.TextKeys().empty(); }));
        EXPECT_EQ(m_rig->m_boxes.TextKeys().back(), QLatin1String(trial.failKey));
        ASSERT_TRUE(m_device.WaitForFrames(1, kGiveUpMs));
        // Only as many bytes as the trial gives are compared, so a trial may leave out the end of
        // a long frame.
        const QByteArray first = HexBytes(QLatin1String(trial.firstFrame));
        EXPECT_EQ(HexText(m_device.Frames().front().left(first.size())), HexText(first));
        EXPECT_EQ(m_rig->Transfer().Current(), TransferRun::Kind::None);
    }

    // The rig is built on the link and declared after it, so it is destroyed first.
    DeviceSimulator m_device;
    UdpLink m_link;
    std::unique_ptr<TransferCommandsRig> m_rig;
    int m_result = 0;
    qint64 m_shownMs = 0;
    QString m_percentShown;
};

TEST_F(SilentDeviceTrial, ExportConfigEndsWithItsMessageWithinTheBound)
{
    // The byte before 0D 0A is the low byte of the sum: E9 + 01 + 3 * 87 = 27F, hence 7F.
    RunTrial({"87 export",
              ConfigTransferCommands::ID_EXPORT_CONFIG,
              DeviceKind::Processor,
              20,
              "backup.bin",
              {},
              "E9 01 87 87 87 7F 0D 0A",
              "ExportAllDataFailText"});
}

TEST_F(SilentDeviceTrial, TheA4ExportEndsWithItsMessageWithinTheBound)
{
    // The bytes 00 0D give the whole frame's length, 13, and the sum 1F2 leaves F2 as the
    // checksum.
    RunTrial({"A4 export",
              ConfigTransferCommands::ID_EXPORT_CONFIG,
              DeviceKind::Separation,
              107,
              "backup.bin",
              {},
              "EA 01 A4 00 0D 55 00 00 00 01 F2 0D 0A",
              "ExportAllDataFailText"});
}

// The length 00 21 is 33: the 30 bytes listed here, then the checksum and 0D 0A, which the trial
// leaves out.
TEST_F(SilentDeviceTrial, TheFpgaUpgradeEndsWithItsMessageWithinTheBound)
{
    // The monitor cards' start frame: 2000 = 0x07D0 bytes, fifteen flags 01.
    RunTrial({"FPGA upgrade", FirmwareUpgradeCommands::ID_FPGA_UPGRADE, DeviceKind::Separation, 106,
              "monitor.bin", QByteArray(2000, 'm'),
              "EA 01 AC 00 21 EA 00 00 00 01 00 00 07 D0 0F 01 01 01 01 01 01 01 01 01 01 01 01 01 "
              "01 01",
              "UpgradeSTM32FailedText"});
}

TEST_F(SilentDeviceTrial, TheStm32UpgradeEndsWithItsMessageWithinTheBound)
{
    RunTrial({"STM32 upgrade", FirmwareUpgradeCommands::ID_STM32_UPGRADE, DeviceKind::Processor, 20,
              "fw.bin", QByteArray(5000, '\0'), "E9 01 A2 00 00 8C 0D 0A",
              "UpgradeSTM32FailedText"});
}

} // namespace
