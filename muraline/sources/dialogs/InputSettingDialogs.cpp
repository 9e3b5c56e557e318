/*
 * Binds the static Run functions of the per-input dialogs to the callable slots that commands and
 * replies use, so those callers need no dialog class. The lambdas hold nothing but the parent
 * pointer, and no dialog opens until a slot is called. Most values pass straight through; SDR to
 * HDR is converted on the way in and out for the source dialogs, while the replies already carry
 * the dialog's own settings type.
 */
#include "sources/dialogs/InputSettingDialogs.h"

#include "settings/InputSourceDialogs.h"
#include "sources/InputOptionCommands.h"
#include "sources/dialogs/CFramerateConfigDlg.h"
#include "sources/dialogs/CIColorSpaceConfigDlg.h"
#include "sources/dialogs/CSignalSourceFrameSyncDlg.h"
#include "sources/dialogs/CSourceBrightnessContrastDlg.h"
#include "sources/dialogs/CSourceColorSpaceDlg.h"
#include "sources/dialogs/CSourceEQValueSettingDlg.h"
#include "sources/dialogs/CSourceGroupInfoPromptDlg.h"
#include "sources/dialogs/CSourceHotBackupDlg.h"
#include "sources/dialogs/CSourceSDRToHDRDlg.h"
#include "sources/replies/InputSettingReplies.h"

namespace {

// The SDR-to-HDR settings as the stored record keeps them and back: level and luma gain, area and
// effective area are the same values; both keep the area by its corners.
SdrToHdrSettings ToSettings(const SdrToHdrInfo& info)
{
    SdrToHdrSettings settings;
    settings.enable = info.enabled ? 1 : 0;
    settings.demo = info.demo ? 1 : 0;
    settings.level = info.lumaGain;
    settings.area = info.effectiveArea;
    settings.left = info.area.left;
    settings.top = info.area.top;
    settings.right = info.area.right;
    settings.bottom = info.area.bottom;
    return settings;
}

SdrToHdrInfo ToInfo(const SdrToHdrSettings& settings)
{
    SdrToHdrInfo info;
    // Any nonzero flag counts as on, so a 2 here comes back from ToSettings as 1.
    info.enabled = settings.enable != 0;
    info.demo = settings.demo != 0;
    info.lumaGain = settings.level;
    info.effectiveArea = settings.area;
    // These go in by position, not by name, so the order left, top, right, bottom must match the
    // area's.
    info.area = {settings.left, settings.top, settings.right, settings.bottom};
    return info;
}

} // namespace

namespace InputSettingDialogs {

// Sets five slots and leaves the rest of dialogs as it was.
void FillSourceDialogs(InputSourceDialogs& dialogs, QWidget* parent)
{
    dialogs.sourceColor = [parent](const SourceColorDialogInput& input) {
        // The optional takes its type from Run's result: a plain value is wrapped and counts as
        // present, while an optional stays as it is.
        return std::optional(CSourceBrightnessContrastDlg::Run(input, parent));
    };
    dialogs.colourSpace = [parent](int language, int subIndex, int card, int port, int stored) {
        return CSourceColorSpaceDlg::Run(language, subIndex, card, port, stored, parent);
    };
    // The return type is spelled out because nullopt and SdrToHdrInfo differ, and the lambda could
    // not deduce one type from both.
    dialogs.sdrToHdr = [parent](int language,
                                const SdrToHdrInfo& stored) -> std::optional<SdrToHdrInfo> {
        const std::optional<SdrToHdrSettings> edited =
            CSourceSDRToHDRDlg::Run(language, ToSettings(stored), parent);
        // An empty result is handed on as empty, so the caller can tell it from an edit that left
        // the stored values unchanged.
        if (!edited) {
            return std::nullopt;
        }
        return ToInfo(*edited);
    };
    // Offline the device's value is unknown: the dialog opens on 0 and its choice goes nowhere.
    dialogs.eqValue = [parent](int language) {
        CSourceEQValueSettingDlg::Run(language, 0, parent);
    };
    dialogs.hotBackup = [parent](const HotBackupDialogInput& input) {
        return CSourceHotBackupDlg::Run(input, parent);
    };
}

void FillReplyDialogs(InputReplyDialogs& dialogs, QWidget* parent)
{
    dialogs.sdrToHdr = [parent](int language, const SdrToHdrSettings& values) {
        return CSourceSDRToHDRDlg::Run(language, values, parent);
    };
    // Unlike the offline slot, this one opens on the value passed in and returns the dialog's
    // result.
    dialogs.eqValue = [parent](int language, int value) {
        return CSourceEQValueSettingDlg::Run(language, value, parent);
    };
}

InputOptionDialogs OptionDialogs(QWidget* parent)
{
    InputOptionDialogs dialogs;
    dialogs.frameSync = [parent](const FrameSyncOpening& opening) {
        return CSignalSourceFrameSyncDlg::Run(opening, parent);
    };
    dialogs.frameRate = [parent](int language, int entry) {
        return CFramerateConfigDlg::Run(language, entry, parent);
    };
    dialogs.inputColourSpace = [parent](int language, int option) {
        return CIColorSpaceConfigDlg::Run(language, option, parent);
    };
    return dialogs;
}

SourceGroupPromptDialog SourceGroupPromptDialogOver(QWidget* parent)
{
    // turnOff stays a reference all the way through, so what Run writes reaches the caller's
    // variable; a copy would lose it.
    return [parent](int language, int mode, bool& turnOff) {
        return CSourceGroupInfoPromptDlg::Run(language, mode, turnOff, parent);
    };
}

} // namespace InputSettingDialogs
