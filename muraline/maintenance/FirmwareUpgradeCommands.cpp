/*
 * Runs the three firmware upgrades: ARM, FPGA and STM32. The ARM command has two stages chosen by
 * the boot-mode setting: the first switches the device to its boot loader and disconnects, the
 * second sends the file. The FPGA command lets the operator choose cards and files, closes the
 * device's windows one by one on a timer, and only then starts. The STM32 command sends its file
 * as a block list after a start frame. Files are read in the background, so sending goes on in
 * callbacks, and the link is checked again right before each transfer.
 */
#include "maintenance/FirmwareUpgradeCommands.h"

#include "MessageBoxSeam.h"
#include "commands/CommandRegistry.h"
#include "core/ControllerContext.h"
#include "core/CurrentDevice.h"
#include "core/DialogSeams.h"
#include "core/FrameSender.h"
#include "device/ConnectionSettings.h"
#include "link/channel/LinkStatus.h"
#include "link/frames/TransferFrames.h"
#include "link/protocol/FrameWriter.h"
#include "link/session/DeviceConnector.h"
#include "maintenance/ArmFirmwareCheck.h"
#include "maintenance/TransferDialogs.h"
#include "maintenance/replies/DeviceTransfers.h"
#include "shell/language/LanguageText.h"

#include <QFileInfo>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <utility>

namespace {

using namespace std::chrono_literals;

// The captions of the three commands.
constexpr int kArmCaption = 165;
constexpr int kFpgaCaption = 166;
constexpr int kStm32Caption = 62;

// The device takes 200 ms for the switch to its boot loader and for each window it closes.
constexpr auto kDevicePause = 200ms;

constexpr int kShortHead = 0xE9;
constexpr int kUnit = 0x01;
constexpr int kBootLoaderSwitch = 0x2C;
constexpr int kCloseWindow = 0x69;
constexpr int kStm32Start = 0xA2;

// Builds the frame shared by the boot-loader switch, the window close and the STM32 start. Only
// the window close uses first, as the window's index; the others pass 0.
FrameWriter ShortFrame(int command, int first)
{
    FrameWriter frame;
    frame.U8(kShortHead).U8(kUnit).U8(command).U8(first).U8(0).Seal();
    return frame;
}

} // namespace

std::vector<const char*> UpgradeWallParts::MissingSeams() const
{
    return UnsetSeams({{"upgradeWall.inputCardCount", bool(inputCardCount)},
                       {"upgradeWall.deviceWindowCount", bool(deviceWindowCount)},
                       {"upgradeWall.clearWindows", bool(clearWindows)}});
}

FirmwareUpgradeCommands::FirmwareUpgradeCommands(
    const ControllerContext& context, const LinkStatus& status,
    const ConnectionSettings& connection, std::function<void(bool boot)> setBootMode,
    DeviceTransfers& transfers, const TransferDialogs& dialogs, UpgradeWallParts wall)
    : m_registry(context.commands), m_sender(context.sender), m_device(context.device),
      m_texts(context.texts), m_status(status), m_connection(connection),
      m_setBootMode(std::move(setBootMode)), m_transfers(transfers), m_dialogs(dialogs),
      m_wall(std::move(wall)), m_commands(context.commands)
{
    // The inner lambdas copy the member pointer and the caption number, because they are called
    // long after this local helper is gone.
    const auto add = [this](int id, int caption, void (FirmwareUpgradeCommands::*run)()) {
        m_commands.Add(
            id, [this, run](int) { (this->*run)(); },
            [this, caption](int) {
                const QString text = m_texts.Caption(caption);
                return CommandState{true, false,
                                    text.isEmpty() ? std::nullopt : std::optional(text)};
            });
    };
    add(ID_ARM_UPGRADE, kArmCaption, &FirmwareUpgradeCommands::OnArmUpgrade);
    add(ID_FPGA_UPGRADE, kFpgaCaption, &FirmwareUpgradeCommands::OnFpgaUpgrade);
    add(ID_STM32_UPGRADE, kStm32Caption, &FirmwareUpgradeCommands::OnStm32Upgrade);
}

int FirmwareUpgradeCommands::Language() const
{
    return m_texts.Language();
}

void FirmwareUpgradeCommands::ShowRefusal(const QString& key, const QString& insert) const
{
    m_texts.LangMessageBox(MessageBoxSeam::MB_ICONINFORMATION, key, insert);
}

// Picked when a transfer starts, from the link in use at that moment; every path other than serial
// gets the network guard.
TransferRun::Guard FirmwareUpgradeCommands::Guard() const
{
    const TransferGuards& guards = m_transfers.m_guards;
    return m_status.PathInUse() == LinkPath::Serial ? guards.upgradeSerial : guards.upgradeNetwork;
}

bool FirmwareUpgradeCommands::LinkReady() const
{
    if (m_sender.IsLinkOpen()) {
        return true;
    }
    m_sender.ShowLinkDown();
    return false;
}

// Returns before the content is there; the work continues in use. Only an unreadable or refused
// file is handled here, and whether it suits the device is left to use.
void FirmwareUpgradeCommands::ChooseFirmware(Chosen use)
{
    const QString path = m_dialogs.openFile(m_device.ModelConfigFolder() + QLatin1Char('/'));
    if (path.isEmpty()) {
        return;
    }
    m_reader.Read(path, [this, path, use = std::move(use)](const TransferFile& file) {
        if (file.IsRefused()) {
            ShowRefusal(file.refusalKey, path);
            return;
        }
        use(path, file.content);
    });
}

void FirmwareUpgradeCommands::OnArmUpgrade()
{
    // Neither stage can do anything without the link: the operator hears so before any question.
    if (!m_dialogs.servicePassword(Language()) || !LinkReady()) {
        return;
    }
    // The setting decides the stage: without boot mode this run only switches the device over, and
    // the file is asked for in a later run, once the operator has connected again.
    if (!m_connection.m_bootMode) {
        SwitchToBootLoader();
        return;
    }
    ChooseFirmware(
        [this](const QString& path, const QByteArray& content) { SendArmFirmware(path, content); });
}

void FirmwareUpgradeCommands::SendArmFirmware(const QString& path, const QByteArray& content)
{
    // The file is matched to the device first, then cut into frames, and the link comes last. It
    // was open when the command began but may have dropped while the file was chosen and read.
    const QString mismatch = CheckArmFirmware(m_device.Kind(), m_device.Model(), content);
    if (!mismatch.isEmpty()) {
        ShowRefusal(mismatch);
        return;
    }
    BuiltFrameList frames = BuildUpgradeDataFrames(content, kDataBlockMarker, kArmFirmwareCommand);
    if (frames.IsRefused()) {
        ShowRefusal(frames.refusalKey, path);
        return;
    }
    if (!LinkReady()) {
        return;
    }
    m_transfers.m_replies.StartFrameTransfer(kArmFirmwareCommand, std::move(frames.frames),
                                             Guard());
    m_dialogs.progress(m_transfers.m_run, {Language(), m_device.Model(), QStringLiteral("Import")});
}

void FirmwareUpgradeCommands::SwitchToBootLoader()
{
    if (m_texts.LangMessageBox(MessageBoxSeam::MB_OKCANCEL | MessageBoxSeam::MB_ICONINFORMATION,
                               QStringLiteral("ARMRebootModeText")) != MessageBoxSeam::IDOK) {
        return;
    }
    // The device is in its boot loader only once the switch went out; a closed link shows its
    // text and the next use asks again.
    if (m_sender.Send(ShortFrame(kBootLoaderSwitch, 0)) > 0) {
        m_setBootMode(true);
    }
    // The operator connects again to the device in its boot loader.
    QTimer::singleShot(kDevicePause, &m_pauses,
                       [this] { m_registry.Dispatch(DeviceConnector::ID_DISCONNECT); });
}

void FirmwareUpgradeCommands::OnFpgaUpgrade()
{
    // A second run during the closing of windows is turned away, because the pending timer steps
    // still use m_upgradeEntries and m_windowsToClose.
    if (!m_dialogs.servicePassword(Language()) || m_device.Kind() != DeviceKind::Separation ||
        IsClosingWindows()) {
        return;
    }
    HardwareUpgradeChoice choice(Language(), m_wall.inputCardCount(),
                                 m_device.UpgradeOutputCardCount(), m_upgradeEntries);
    if (!m_dialogs.hardwareUpgrade(choice)) {
        return;
    }
    // Stored before the checks below, so that a refusal keeps the choice and the next dialog
    // starts from it. A cancelled dialog returns earlier and does not reach this line.
    m_upgradeEntries = choice.EntriesChosen();
    // The monitor and sync cards are named all or none.
    for (const int kind : {2, 3}) {
        UpgradeFileEntry& entry = m_upgradeEntries[std::size_t(kind)];
        // Every card flag takes the value of selected, so an unselected kind ends with all flags
        // 0. This has to precede the test below, which asks HasCards.
        entry.cardFlags.fill(entry.selected);
    }
    // A kind counts only when it is selected and also names a card; a selected kind without cards
    // is not enough to go on.
    const bool anyKind = std::any_of(
        m_upgradeEntries.cbegin(), m_upgradeEntries.cend(),
        [](const UpgradeFileEntry& entry) { return entry.selected != 0 && entry.HasCards(); });
    if (!anyKind) {
        ShowRefusal(kUpgradeCardNotChosenText);
        return;
    }
    if (!LinkReady()) {
        return;
    }
    // The count is read before clearWindows runs, so it is the number of windows there were before
    // clearing, and those are the ones to close on the device.
    m_windowsToClose = m_wall.deviceWindowCount();
    m_wall.clearWindows();
    CloseWindowsThenUpgrade(0);
}

// Each call closes one window and schedules the next, which keeps the UI thread free. With three
// windows, indexes 0, 1 and 2 go out at about 0, 200 and 400 ms and the upgrade starts at about
// 600 ms; with none it starts at once.
void FirmwareUpgradeCommands::CloseWindowsThenUpgrade(int next)
{
    if (next >= m_windowsToClose) {
        // Reset before the start, so the closing phase is over whether or not the upgrade is then
        // refused.
        m_windowsToClose = 0;
        StartFpgaUpgrade();
        return;
    }
    m_sender.SendQuiet(ShortFrame(kCloseWindow, next));
    QTimer::singleShot(kDevicePause, &m_pauses,
                       [this, next] { CloseWindowsThenUpgrade(next + 1); });
}

void FirmwareUpgradeCommands::StartFpgaUpgrade()
{
    // The guard is taken now, not when the command began, since closing the windows took time. The
    // upgrade kind for the dialog's title text is read only after this call has succeeded.
    const BuiltFrame start = m_transfers.m_replies.StartUpgrade(m_upgradeEntries, Guard());
    if (start.IsRefused()) {
        ShowRefusal(start.refusalKey, start.refusalInsert);
        return;
    }
    m_dialogs.progress(m_transfers.m_run,
                       {Language(), std::nullopt,
                        GetUpgradeKindText(m_texts, m_transfers.m_replies.CurrentUpgradeKind())});
}

void FirmwareUpgradeCommands::OnStm32Upgrade()
{
    ChooseFirmware([this](const QString& path, const QByteArray& content) {
        SendStm32Firmware(path, content);
    });
}

void FirmwareUpgradeCommands::SendStm32Firmware(const QString& path, const QByteArray& content)
{
    // Only the file's name goes into the list, without its folder: "fw/app.bin" gives "app.bin".
    BuiltFrameList blocks = BuildBlockList(QFileInfo(path).fileName(), content);
    if (blocks.IsRefused()) {
        ShowRefusal(blocks.refusalKey, blocks.refusalInsert);
        return;
    }
    if (!LinkReady()) {
        return;
    }
    // The list is ready before the start frame, whose answer is the receiver's first 'C'.
    m_transfers.m_blocks.StartSending(std::move(blocks.frames), Guard());
    m_sender.Send(ShortFrame(kStm32Start, 0));
    m_dialogs.progress(m_transfers.m_run,
                       {Language(), m_device.Model(), QStringLiteral("Upgrade")});
}
