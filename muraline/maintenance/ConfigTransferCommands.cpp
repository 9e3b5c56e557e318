/*
 * Moves a device's whole configuration between the device and a local file, choosing the route by
 * device kind and model. Two model tests split the devices into block import, frame transfer and
 * the rest, which work with user-mode files instead. An import passes through the file dialog, the
 * background read, the size check, the password and the confirmation before a transfer starts; an
 * export confirms first and then picks its target. The transfers themselves run in the shared
 * DeviceTransfers, whose m_run the progress dialog follows. Refusals show their message where they
 * are found, so callers simply return.
 */
#include "maintenance/ConfigTransferCommands.h"

#include "MessageBoxSeam.h"
#include "core/ControllerContext.h"
#include "core/CurrentDevice.h"
#include "core/FrameSender.h"
#include "device/ConnectionSettings.h"
#include "link/frames/TransferFrames.h"
#include "link/frames/UpgradeFrames.h"
#include "link/protocol/HexText.h"
#include "maintenance/TransferDialogs.h"
#include "maintenance/replies/DeviceTransfers.h"
#include "maintenance/replies/ExportDataRoute.h"
#include "shell/language/LanguageText.h"

#include <QFileInfo>

#include <utility>

namespace {

constexpr int kImportCaption = 45;
constexpr int kExportCaption = 44;
constexpr int kUserModes = 12;
// The sizes of a device's data: 8 KiB for the small processor models, 2 MiB for the others, and
// 2 MiB to 16 MiB in steps of 2 MiB for the separation models.
constexpr qsizetype kSmallDeviceData = 8192;
constexpr qsizetype kDeviceDataUnit = 2 * 1024 * 1024;
constexpr qsizetype kMaxDeviceDataUnits = 8;

// Callers must check the device kind first, because the numbers alone do not say that the device
// is a processor.
bool IsBlockImportCode(ModelCode model)
{
    return model == 11 || model == 13 || (model >= 20 && model <= 30) ||
           (model >= 33 && model <= 36);
}

} // namespace

ConfigTransferCommands::ConfigTransferCommands(const ControllerContext& context,
                                               const ConnectionSettings& connection,
                                               DeviceTransfers& transfers,
                                               const TransferDialogs& dialogs,
                                               UserModeReplay replay)
    : m_sender(context.sender), m_device(context.device), m_texts(context.texts),
      m_connection(connection), m_transfers(transfers), m_dialogs(dialogs),
      m_replay(std::move(replay)), m_commands(context.commands)
{
    // Both commands share one handler, which tells them apart by id. The second lambda looks the
    // caption up each time the state is asked for, so it follows the current texts; an empty
    // caption is passed on as none.
    for (const auto& [id, caption] : {std::pair{ID_IMPORT_CONFIG, kImportCaption},
                                      std::pair{ID_EXPORT_CONFIG, kExportCaption}}) {
        m_commands.Add(
            id, [this](int command) { OnImportExportConfig(command); },
            [this, caption = caption](int) {
                const QString text = m_texts.Caption(caption);
                return CommandState{true, false,
                                    text.isEmpty() ? std::nullopt : std::optional(text)};
            });
    }
}

bool ConfigTransferCommands::IsBlockImportModel() const
{
    return m_device.Kind() == DeviceKind::Processor && IsBlockImportCode(m_device.Model());
}

bool ConfigTransferCommands::IsFrameTransferModel() const
{
    return m_device.Kind() == DeviceKind::Separation && m_device.Model() >= 105 &&
           m_device.Model() <= 109;
}

QString ConfigTransferCommands::Folder() const
{
    return m_device.ModelConfigFolder() + QLatin1Char('/');
}

bool ConfigTransferCommands::Confirm(const QString& key) const
{
    return m_texts.LangMessageBox(MessageBoxSeam::MB_OKCANCEL | MessageBoxSeam::MB_ICONINFORMATION,
                                  key) == MessageBoxSeam::IDOK;
}

// Shows the link-down message itself, so a caller that gets false has nothing left to report.
bool ConfigTransferCommands::LinkReady() const
{
    if (m_sender.IsLinkOpen()) {
        return true;
    }
    m_sender.ShowLinkDown();
    return false;
}

void ConfigTransferCommands::OnImportExportConfig(int command)
{
    if (command == ID_IMPORT_CONFIG) {
        OnImportConfig();
    } else {
        OnExportConfig();
    }
}

void ConfigTransferCommands::OnImportConfig()
{
    // These models need no file from the operator, so the password and the confirmation come at
    // once and the replay takes over.
    if (!IsBlockImportModel() && !IsFrameTransferModel()) {
        if (ImportAllowed()) {
            m_replay();
        }
        return;
    }
    // A file that cannot be this device's data is refused before the operator is asked for more.
    ChooseImportFile([this](const QString& path, const QByteArray& content) {
        // This runs after the read has finished, not during the command. The model tests are
        // therefore made again below, and if the device is by then of neither group nothing is
        // sent.
        if (!ImportAllowed()) {
            return;
        }
        if (IsBlockImportModel()) {
            StartBlockImport(path, content);
        } else if (IsFrameTransferModel()) {
            StartTransferImport(path, content);
        }
    });
}

bool ConfigTransferCommands::ImportAllowed() const
{
    // The order matters: the confirmation is asked only once the password dialog has returned
    // true.
    return m_dialogs.servicePassword(m_texts.Language()) &&
           Confirm(QStringLiteral("ImportConfigText"));
}

// Processor model 11 needs exactly 8192 bytes and model 20 exactly 2097152. For a separation model
// 6 MiB passes as three whole units, while 3 MiB, an empty file and 18 MiB fail.
bool ConfigTransferCommands::IsDeviceDataSize(qsizetype size) const
{
    if (IsBlockImportModel()) {
        const ModelCode model = m_device.Model();
        const bool small = model == 11 || model == 13 || model == 28 || model == 29;
        return size == (small ? kSmallDeviceData : kDeviceDataUnit);
    }
    // The separation models hold 2 MiB to 16 MiB, as their hello answer announces.
    return size > 0 && size % kDeviceDataUnit == 0 && size <= kMaxDeviceDataUnits * kDeviceDataUnit;
}

void ConfigTransferCommands::ChooseImportFile(Chosen use)
{
    const QString path = m_dialogs.openFile(Folder());
    if (path.isEmpty()) {
        return;
    }
    // The path and the continuation are held by the lambda, because this function has returned by
    // the time a later result arrives. A refused read and a wrong size both end here, so use sees
    // only content that fits the model.
    m_reader.Read(path, [this, path, use = std::move(use)](const TransferFile& file) {
        if (file.IsRefused()) {
            m_texts.LangMessageBox(MessageBoxSeam::MB_ICONINFORMATION, file.refusalKey, path);
            return;
        }
        if (!IsDeviceDataSize(file.content.size())) {
            m_texts.LangMessageBox(MessageBoxSeam::MB_ICONINFORMATION,
                                   QStringLiteral("ImportFileNotDeviceDataText"), path);
            return;
        }
        use(path, file.content);
    });
}

void ConfigTransferCommands::StartBlockImport(const QString& path, const QByteArray& content)
{
    if (!LinkReady()) {
        return;
    }
    // Capturing through this local reference binds the lambda to the sender itself and not to this
    // object, so it stays usable after the function returns as long as the sender lives.
    const FrameSender& sender = m_sender;
    const bool started = m_transfers.m_import.Start(
        content,
        [&sender](QByteArrayView frame) {
            // A result above 0 means the frame went out; that is how the import learns whether a
            // send worked.
            return sender.SendFrameTextQuiet(BytesToFrameText(frame)) > 0;
        },
        m_sender.Reference().LinkDownKey());
    if (!started) {
        m_texts.LangMessageBox(MessageBoxSeam::MB_ICONINFORMATION, kTransferFileSizeText, path);
        return;
    }
    m_dialogs.progress(m_transfers.m_run,
                       {m_texts.Language(), m_device.Model(), QStringLiteral("Import")});
}

void ConfigTransferCommands::StartTransferImport(const QString& path, const QByteArray& content)
{
    // The frames are built before the link is checked, so an unsuitable file is reported even
    // while the link is down, and nothing has been sent by then.
    BuiltFrameList frames = BuildUpgradeDataFrames(content, kDataBlockMarker, kImportCommand);
    if (frames.IsRefused()) {
        m_texts.LangMessageBox(MessageBoxSeam::MB_ICONINFORMATION, frames.refusalKey, path);
        return;
    }
    if (!LinkReady()) {
        return;
    }
    m_transfers.m_replies.StartFrameTransfer(kImportCommand, std::move(frames.frames),
                                             m_transfers.m_guards.import);
    m_dialogs.progress(m_transfers.m_run,
                       {m_texts.Language(), m_device.Model(), QStringLiteral("Import")});
}

void ConfigTransferCommands::OnExportConfig()
{
    if (!Confirm(QStringLiteral("ExportConfigText"))) {
        return;
    }
    if (!IsBlockImportModel() && !IsFrameTransferModel()) {
        ExportUserModes();
        return;
    }
    QString path = m_dialogs.saveFile(Folder());
    if (path.isEmpty()) {
        return;
    }
    // The test is case-sensitive: "backup" becomes "backup.bin" and "backup.BIN" becomes
    // "backup.BIN.bin". A name that already ends in ".bin" skips the question below.
    if (!path.endsWith(QLatin1String(".bin"))) {
        path += QLatin1String(".bin");
        // The file dialog asked about the name as typed, not about this one.
        if (QFileInfo::exists(path) &&
            m_texts.LangMessageBox(MessageBoxSeam::MB_OKCANCEL | MessageBoxSeam::MB_ICONINFORMATION,
                                   QStringLiteral("ExportFileOverwriteText"),
                                   path) != MessageBoxSeam::IDOK) {
            return;
        }
    }
    if (!LinkReady()) {
        return;
    }
    // Models of neither group have left above, so whatever is not a frame-transfer model here is a
    // block-import processor and takes the stream export. Only the block export needs the transfer
    // size from the connection settings.
    const bool started =
        IsFrameTransferModel()
            ? m_transfers.m_replies.StartBlockExport(
                  path, static_cast<std::size_t>(m_connection.m_transferSize),
                  m_transfers.m_guards.exportData)
            : m_transfers.m_replies.StartStreamExport(path, m_transfers.m_guards.exportData);
    // The progress dialog opens only for an export that really started; otherwise there is no run
    // for it to follow.
    if (started) {
        m_dialogs.progress(m_transfers.m_run,
                           {m_texts.Language(), std::nullopt, QStringLiteral("Export")});
    }
}

void ConfigTransferCommands::ExportUserModes()
{
    if (!LinkReady()) {
        return;
    }
    // The device's user modes replace the local files; those that exist are not lost unasked.
    bool anyExists = false;
    // The search stops at the first file found, since a single question covers all twelve. With no
    // file present the export goes ahead without asking.
    for (int mode = 1; mode <= kUserModes && !anyExists; ++mode) {
        anyExists = QFileInfo::exists(m_device.ModelConfigFolder() + UserModeSceneFile(mode));
    }
    if (anyExists && !Confirm(QStringLiteral("ExportSceneOverwriteText"))) {
        return;
    }
    // This only makes the request; the reply side stores the modes, and no progress dialog is
    // opened for it.
    m_transfers.m_replies.RequestSceneExport();
}
