/*
 * Builds the table of callables through which the settings code opens dialogs and asks the main
 * window for its current state, so that its caller needs no dialog class. Nothing opens while the
 * table is being filled: each lambda runs its dialog when it is called, hands the frame over as
 * the last argument, and passes a result straight back where there is one. The lambdas hold the
 * frame, or its pre-edit pane, as plain pointers, so both must outlive every use of the returned
 * table.
 */
#include "app/ConsoleWiring.h"
#include "app/ProgramDialogs.h"
#include "fusion/dialogs/CBCGPSpliceColorGroupDlg.h"
#include "fusion/dialogs/ColourAdjustDialog.h"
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
#include "setup/dialogs/CBCGPChannelSetDlg.h"
#include "shell/frame/CMainFrame.h"
#include "shell/frame/CPreeditOutlookPane.h"
#include "sources/dialogs/InputSettingDialogs.h"

SettingsEnvironment ConsoleWiring::SettingsDialogs(const ProgramParts& parts)
{
    // The lambdas copy this pointer instead of capturing parts, so they depend on the frame's
    // lifetime and not on that of the parts object, which may be gone when a dialog opens.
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
    // Returns nothing, so the caller gets no answer about what was done in the dialog.
    settings.screenPower.screenOperation = [frame](int language, const QString& iniPath) {
        CLargeScreenOperationDlg::Run(language, iniPath, frame);
    };
    // The walls' channel dialog opens the display-wall operation from its first wall.
    settings.screenPower.channelSetting = [frame](int language, const QString& iniPath) {
        CBCGPChannelSetDlg::Run(
            language,
            [iniPath](int advanceLanguage, QWidget* parent) {
                // The parent is the widget handed over at the call, not the frame, so the
                // operation dialog belongs to the dialog it was opened from. The path is captured
                // by value because the inner callable must not rely on the outer call's reference
                // parameter.
                CLargeScreenOperationDlg::Run(advanceLanguage, iniPath, parent);
            },
            frame);
    };
    // The stored choices come in as const, so a changed choice reaches the caller only through the
    // returned value.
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
        // Asked of the frame at each call, so the answer is the item of that moment and not the
        // one at wiring time.
        return frame->ContextItem();
    };
    settings.activatedTreeItem = [frame] {
        // Item and earlier check state are read in one call, so that both belong to the same
        // activation.
        return TreeItemActivation{frame->ActivatedItem(), frame->ActivatedWasChecked()};
    };
    // Runs before the two assignments to inputDialogs below, so those stand whatever this call put
    // into the same members.
    InputSettingDialogs::FillSourceDialogs(settings.inputDialogs, frame);
    settings.inputDialogs.renameSource = [frame](int language, int card, int port, int subIndex,
                                                 const QString& name) {
        return ProgramDialogs::SourceName(language, card, port, subIndex, name, frame);
    };
    settings.inputDialogs.charOverlay = [frame](const CharOverlayDialogInput& input) {
        return ProgramDialogs::CharOverlay(input, frame);
    };
    // The flags in the last parameter are part of the callable's type but stay unnamed, because
    // the rename dialog takes only the language, the selection and the names.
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
    // Looked up once, here: the frame must already have its pre-edit pane when the table is built,
    // and must keep that same pane while these entries are in use.
    CPreeditOutlookPane* preedit = parts.frame.PreeditPane();
    // While live mode is open, renaming and invoking user modes act on the pre-edit presets.
    settings.preedit.isLive = [preedit] {
        // Reads the flag at each call, so switching live mode on or off counts from the next
        // question without any rewiring.
        return preedit->Pane().m_liveMode;
    };
    settings.preedit.renamePreset = [preedit] {
        PreeditPresetCommands::RenamePreset(preedit->Pane(), preedit->Presets());
    };
    settings.preedit.loadSelectedPreset = [preedit] {
        PreeditPresetCommands::LoadSelectedPreset(preedit->Pane(), preedit->Presets());
        // Requested after the load, so that the repaint draws the pane with the preset already
        // applied.
        preedit->update();
    };
    return settings;
}
