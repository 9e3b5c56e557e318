#pragma once

#include "core/CommandScope.h"
#include "link/protocol/TransferRun.h"
#include "maintenance/HardwareUpgradeChoice.h"
#include "maintenance/TransferFileReader.h"

#include <QObject>
#include <QString>

#include <functional>
#include <vector>

class CommandRegistry;
class CurrentDevice;
class FrameSender;
class LanguageText;
class LinkStatus;
struct ConnectionSettings;
struct ControllerContext;
struct DeviceTransfers;
struct TransferDialogs;

// What the FPGA upgrade reads and clears of the wall, which app/ provides; each must be set.
struct UpgradeWallParts
{
    // The input cards the source tree lists (its top-level items).
    std::function<int()> inputCardCount;
    // The windows open on the device, which the upgrade closes first (E9 01 69 n 00).
    std::function<int()> deviceWindowCount;
    // Empties the wall's window list.
    std::function<void()> clearWindows;

    // The names of the seams left empty.
    std::vector<const char*> MissingSeams() const;
};

// The three upgrades of the device's program code. UI thread only.
// - "ARM Upgrade" (service password, then the link open, before any question or file): with the
//   device in normal mode it asks, sends the switch
//   to the boot loader (E9 01 2C 00 00) and drops the link 200 ms later; the boot flag is set only
//   when the switch went out. With the device in its boot loader it sends a firmware file that
//   carries the model's identifier, one A5 data frame per acknowledgement.
// - "FPGA Upgrade" (service password, separation kind): the hardware upgrade dialog chooses the
//   card kind, its cards and its file; the device's windows are closed 200 ms apart, then the
//   kind's start frame and data frames go. A choice that names no card is refused with
//   "UpgradeCardNotChosenText".
// - "Upgrade STM32": the file goes by the block transfer after E9 01 A2 00 00.
// The chosen file is read off the UI thread, its size checked before any of it is read. A file
// that cannot be read, is empty, too large or does not fit its frames is refused with a message
// before anything is sent, and so is an upgrade while the link is down. The progress window then
// follows the transfer; the upgrade time-out (DeviceTransfers' guards) ends a transfer once the
// device has not answered for its limit, with "UpgradeSTM32FailedText".
class FirmwareUpgradeCommands
{
public:
    static constexpr int ID_ARM_UPGRADE = 32814;
    static constexpr int ID_FPGA_UPGRADE = 32816;
    static constexpr int ID_STM32_UPGRADE = 32705;

    // Everything given must outlive the commands. The link in use and the boot flag are read
    // from status and connection; setBootMode notes the switch to the boot loader once it went
    // out.
    FirmwareUpgradeCommands(const ControllerContext& context, const LinkStatus& status,
                            const ConnectionSettings& connection,
                            std::function<void(bool boot)> setBootMode, DeviceTransfers& transfers,
                            const TransferDialogs& dialogs, UpgradeWallParts wall);

    // True while a chosen file is being read.
    bool ReadingFile() const { return m_reader.Busy(); }

private:
    // Whether the FPGA upgrade is closing the device's windows before it starts.
    bool IsClosingWindows() const { return m_windowsToClose > 0; }
    void OnArmUpgrade();
    void SwitchToBootLoader();
    void OnFpgaUpgrade();
    void CloseWindowsThenUpgrade(int next);
    void StartFpgaUpgrade();
    void OnStm32Upgrade();

    using Chosen = std::function<void(const QString& path, const QByteArray& content)>;
    // Lets the operator choose the firmware file and hands it to use once it has been read off the
    // UI thread; nothing when none was chosen, its message when it cannot be sent.
    void ChooseFirmware(Chosen use);
    void SendArmFirmware(const QString& path, const QByteArray& content);
    void SendStm32Firmware(const QString& path, const QByteArray& content);
    // False, after the link-down text, when no frame would go out.
    bool LinkReady() const;
    void ShowRefusal(const QString& key, const QString& insert = QString()) const;
    // The upgrade time-out of the link in use.
    TransferRun::Guard Guard() const;
    int Language() const;

    CommandRegistry& m_registry;
    const FrameSender& m_sender;
    const CurrentDevice& m_device;
    const LanguageText& m_texts;
    const LinkStatus& m_status;
    const ConnectionSettings& m_connection;
    std::function<void(bool boot)> m_setBootMode;
    DeviceTransfers& m_transfers;
    const TransferDialogs& m_dialogs;
    UpgradeWallParts m_wall;
    // The hardware upgrade dialog opens with the last choices of the run.
    HardwareUpgradeChoice::Entries m_upgradeEntries;
    int m_windowsToClose = 0;
    // The pauses between the frames that close the windows and the file reads; destroyed before
    // the state they use.
    QObject m_pauses;
    TransferFileReader m_reader;
    CommandScope m_commands;
};
