#include "app/ConsoleWiring.h"
#include "app/ProgramDialogs.h"
#include "fusion/dialogs/CBCGPSpliceColorGroupDlg.h"
#include "fusion/dialogs/ColourAdjustDialog.h"
#include "maintenance/NetscoutStart.h"
#include "maintenance/UnavailableRslk.h"
#include "maintenance/dialogs/COnvifDeviceLoginDlg.h"
#include "maintenance/dialogs/CRSLKPropertyDlg.h"
#include "maintenance/onvif/OnvifDiscovery.h"
#include "osd/dialogs/CBCGPInputDlg.h"
#include "osd/dialogs/CBCGPShortcutDlg.h"
#include "osd/dialogs/COSDSendDelayDlg.h"
#include "preedit/PreeditPresetCommands.h"
#include "scenes/dialogs/UserModeDialogs.h"
#include "settings/dialogs/CBCGPAudioSettingDlg.h"
#include "settings/dialogs/CBCGPBackupDlg.h"
#include "settings/dialogs/CBCGPDelayFrameDlg.h"
#include "settings/dialogs/CBCGPMulitMachineSyncDlg.h"
#include "settings/dialogs/CLargeScreenOperationDlg.h"
#include "settings/dialogs/CProductTypeConfigDlg.h"
#include "setup/dialogs/CAddCardIpAddressDlg.h"
#include "setup/dialogs/CBCGPChannelSetDlg.h"
#include "shell/frame/CMainFrame.h"
#include "shell/frame/CPreeditOutlookPane.h"
#include "shell/language/AppConfig.h"
#include "sources/dialogs/InputSettingDialogs.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileDialog>
#include <QNetworkInterface>

namespace {

// The computer's IPv4 addresses to search for cameras from, those of the network before the
// loopback ones.
QStringList LocalIpv4Addresses()
{
    QStringList network;
    QStringList loopback;
    for (const QHostAddress& address : QNetworkInterface::allAddresses()) {
        if (address.protocol() == QAbstractSocket::IPv4Protocol) {
            (address.isLoopback() ? loopback : network).append(address.toString());
        }
    }
    return network + loopback;
}

// The monitor card's dialog over the backend of this build, which reaches no card; the dialogs
// it opens itself are modal over it.
QString RunMonitorCardDialog(int language, const QString& address, QWidget* parent)
{
    UnavailableRslk card;
    CRSLKPropertyDlg::Seams seams;
    seams.localAddresses = LocalIpv4Addresses();
    // One discovery per dialog, ending with it.
    seams.probe = [](const QString& bindAddress, QObject* receiver,
                     std::function<void(const QJsonObject&)> onDevice) {
        auto* discovery = receiver->findChild<OnvifDiscovery*>();
        if (discovery == nullptr) {
            discovery = new OnvifDiscovery(receiver);
        }
        discovery->Probe(bindAddress, receiver, std::move(onDevice));
    };
    seams.cameraLogin = [](int loginLanguage, const CameraLogin& login) {
        const std::optional<COnvifDeviceLoginDlg::Login> entered = COnvifDeviceLoginDlg::Run(
            loginLanguage, {login.user, login.password}, QApplication::activeModalWidget());
        return entered ? std::optional<CameraLogin>(CameraLogin{entered->user, entered->password})
                       : std::nullopt;
    };
    seams.cameraDefaults = CameraLoginDefaults(AppConfig::Path());
    seams.addCard = [](int cardLanguage) {
        return CAddCardIpAddressDlg::Run(cardLanguage, QString(),
                                         QApplication::activeModalWidget());
    };
    seams.chooseFirmware = [] {
        return QFileDialog::getOpenFileName(QApplication::activeModalWidget(), QString(), QString(),
                                            QStringLiteral("Text files (*.upk)"));
    };
    seams.startNetscout = [] {
        StartNetscout(QCoreApplication::applicationDirPath());
    };
    return CRSLKPropertyDlg::Run(language, address, card, std::move(seams), parent);
}

} // namespace

SettingsEnvironment ConsoleWiring::SettingsDialogs(const ProgramParts& parts)
{
    CMainFrame* frame = &parts.frame;
    SettingsEnvironment settings;
    settings.playback.playType = [frame](int language, bool flag) {
        return UserModeDialogs::PlayType(language, flag, frame);
    };
    settings.playback.playMemory = [frame](int language, bool flag) {
        return UserModeDialogs::PlayMemory(language, flag, frame);
    };
    settings.products.modeEffect = [frame](const LanguageText& texts, int language, int code,
                                           int sixtieths) {
        return UserModeDialogs::ModeEffect(texts, language, code, sixtieths, frame);
    };
    settings.delays.osdSendDelay = [frame](int language, const QString& delay) {
        return COSDSendDelayDlg::Run(language, delay, frame);
    };
    settings.delays.frameDelay = [frame](int language, const FrameDelayRows& rows,
                                         const QStringList& names) {
        return CBCGPDelayFrameDlg::Run(language, rows, names, frame);
    };
    settings.products.hotBackup = [frame](const InputBackupOpening& opening) {
        return CBCGPBackupDlg::Run(opening, frame);
    };
    settings.products.productType = [frame](int language, const ProductTypeChoice& stored) {
        return CProductTypeConfigDlg::Run(language, stored, frame);
    };
    settings.screenPower.screenOperation = [frame](int language, const QString& iniPath) {
        CLargeScreenOperationDlg::Run(language, iniPath, frame);
    };
    // The walls' channel dialog opens the display-wall operation from its first wall.
    settings.screenPower.channelSetting = [frame](int language, const QString& iniPath) {
        CBCGPChannelSetDlg::Run(
            language,
            [iniPath](int advanceLanguage, QWidget* parent) {
                CLargeScreenOperationDlg::Run(advanceLanguage, iniPath, parent);
            },
            frame);
    };
    settings.audioSync.audio = [frame](int language, const AudioChoices& stored) {
        return CBCGPAudioSettingDlg::Run(language, stored, frame);
    };
    settings.audioSync.audio707 = [frame](int language, const AudioChoices707& stored) {
        return CBCGPAudioSetting707Dlg::Run(language, stored, frame);
    };
    settings.audioSync.multiMachineSync = [frame](int language, int stored) {
        return CBCGPMulitMachineSyncDlg::Run(language, stored, frame);
    };
    // The mode the user-mode menu was opened on.
    settings.selectedModeIndex = [frame] {
        return frame->ContextItem();
    };
    settings.activatedTreeItem = [frame] {
        return TreeItemActivation{frame->ActivatedItem(), frame->ActivatedWasChecked()};
    };
    InputSettingDialogs::FillSourceDialogs(settings.inputDialogs, frame);
    settings.inputDialogs.renameSource = [frame](int language, int card, int port, int subIndex,
                                                 const QString& name) {
        return ProgramDialogs::SourceName(language, card, port, subIndex, name, frame);
    };
    settings.inputDialogs.charOverlay = [frame](const CharOverlayDialogInput& input) {
        return ProgramDialogs::CharOverlay(input, frame);
    };
    settings.inputDialogs.rslkAddress = [frame](int language, const QString& address) {
        return std::optional<QString>(RunMonitorCardDialog(language, address, frame));
    };
    settings.renameModes = [frame](int language, int selected, const std::vector<QString>& names,
                                   const std::vector<bool>&) {
        return ProgramDialogs::RenameModes(language, selected, names, frame);
    };
    settings.inputCardPanel = [frame](int language) {
        CBCGPInputDlg::Run(language, frame);
    };
    settings.callMode = [frame](int language, const UserModeChoice::NumberDialogSetup& setup) {
        return UserModeDialogs::CallMode(language, setup, frame);
    };
    settings.saveMode = [frame](int language, const UserModeChoice::NumberDialogSetup& setup) {
        return UserModeDialogs::SaveMode(language, setup, frame);
    };
    settings.shortcut = [frame](const ShortcutDialogInputs& inputs) {
        return CBCGPShortcutDlg::Run(inputs, frame);
    };
    settings.colour.adjust = [frame](const ColourDialogInput& input) {
        return ColourAdjustDialog::Run(input, frame);
    };
    settings.colour.group = [frame](const ColourGroupDialogInput& input) {
        CBCGPSpliceColorGroupDlg::Run(input, frame);
    };
    CPreeditOutlookPane* preedit = parts.frame.PreeditPane();
    // While live mode is open, renaming and invoking user modes act on the pre-edit presets.
    settings.preedit.isLive = [preedit] {
        return preedit->Pane().m_liveMode;
    };
    settings.preedit.renamePreset = [preedit] {
        PreeditPresetCommands::RenamePreset(preedit->Pane(), preedit->Presets());
    };
    settings.preedit.loadSelectedPreset = [preedit] {
        PreeditPresetCommands::LoadSelectedPreset(preedit->Pane(), preedit->Presets());
        preedit->update();
    };
    return settings;
}
