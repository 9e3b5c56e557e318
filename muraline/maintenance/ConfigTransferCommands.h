#pragma once

#include "core/CommandScope.h"
#include "maintenance/TransferFileReader.h"

#include <QString>

#include <functional>

class CurrentDevice;
class FrameSender;
class LanguageText;
struct ConnectionSettings;
struct ControllerContext;
struct DeviceTransfers;
struct TransferDialogs;

// "Import Config" (32796) and "Export Config" (32797): the device's whole data between the device
// and a backup data file ("*.bin", the raw bytes as the device sends them). UI thread only.
// - Import (service password, then a confirmation): the processor models 11, 13, 20 to 30 and
//   33 to 36 take the file by the block import, the separation models 105 to 109 in data frames
//   one per acknowledgement (A3); every other model has its user-mode files played into it.
// - Export (a confirmation): those models write the file once the device has sent all of it
//   (2 MiB, 8 KiB, or the capacity its hello answer gave), named ".bin" (a name the console
//   completes so is replaced only after a question); every other model's user modes are
//   stored into its user-mode files ("UseConfig1.ini" to "UseConfig12.ini"), after a further
//   question when some of those files exist.
// The chosen file is read off the UI thread, its size checked before any of it is read. An import
// file is chosen before the service password is asked, and one whose size cannot be the model's
// data (8 KiB, 2 MiB, or 2 MiB to 16 MiB in steps of 2 MiB for the separation models) is refused
// with "ImportFileNotDeviceDataText" there; a link that is down is refused with its message before
// anything is sent.
class ConfigTransferCommands
{
public:
    static constexpr int ID_IMPORT_CONFIG = 32796;
    static constexpr int ID_EXPORT_CONFIG = 32797;

    // Plays the model's user-mode files into the device, one every 5 s (the scenes' timer 50).
    using UserModeReplay = std::function<void()>;

    // Everything given must outlive the commands.
    ConfigTransferCommands(const ControllerContext& context, const ConnectionSettings& connection,
                           DeviceTransfers& transfers, const TransferDialogs& dialogs,
                           UserModeReplay replay);

    // True while a chosen file is being read.
    bool ReadingFile() const { return m_reader.Busy(); }

private:
    // Whether the model's data goes as a file: the processor models of the block import, or the
    // separation models of the acknowledged transfers.
    bool IsBlockImportModel() const;
    bool IsFrameTransferModel() const;
    void OnImportExportConfig(int command);
    void OnImportConfig();
    // The service password, then the confirmation.
    bool ImportAllowed() const;
    // Whether a file of size can hold the data of the device's model.
    bool IsDeviceDataSize(qsizetype size) const;
    void StartBlockImport(const QString& path, const QByteArray& content);
    void StartTransferImport(const QString& path, const QByteArray& content);
    void OnExportConfig();
    void ExportUserModes();
    using Chosen = std::function<void(const QString& path, const QByteArray& content)>;
    // Lets the operator choose the file and hands it to use once it has been read off the UI
    // thread; nothing when none was chosen, its message when it cannot be sent or cannot be the
    // device's data.
    void ChooseImportFile(Chosen use);
    bool LinkReady() const;
    bool Confirm(const QString& key) const;
    QString Folder() const;

    const FrameSender& m_sender;
    const CurrentDevice& m_device;
    const LanguageText& m_texts;
    const ConnectionSettings& m_connection;
    DeviceTransfers& m_transfers;
    const TransferDialogs& m_dialogs;
    UserModeReplay m_replay;
    TransferFileReader m_reader;
    CommandScope m_commands;
};
