/*
 * Runs the program's dialogs modally and turns each outcome into a plain return value. Most
 * functions follow one path: build the dialog on the stack, run it, give nothing unless it was
 * accepted, and otherwise read the result before the dialog goes out of scope. Accounts,
 * ScreenGaps and WindowInfo return nothing, and CharOverlay goes by what was sent instead of by
 * OK.
 */
#include "app/ProgramDialogs.h"

#include "osd/dialogs/CBCGPRenameDlg.h"
#include "osd/dialogs/CBCGPSetProperty.h"
#include "osd/dialogs/CCharactarOverlayDlg.h"
#include "osd/dialogs/EffectValueDlg.h"
#include "screens/dialogs/CBCGPSpliceScreenGroupDlg.h"
#include "screens/dialogs/CBCGPSpliceScreenGroupGapDlg.h"
#include "screens/dialogs/CBCGPSpliceScreenGroupNumDlg.h"
#include "screens/dialogs/OutputDialogs.h"
#include "screens/rules/OutputTimingRecord.h"
#include "screens/rules/PortMap.h"
#include "setup/CBCGCommunicateDlg.h"
#include "shell/accounts/CAdminManagerDlg.h"
#include "shell/accounts/UserConfig.h"
#include "wall/dialogs/CRenameSourceDlg.h"
#include "wall/dialogs/CRenameWindowDlg.h"
#include "wall/dialogs/CShowWindowInfoDlg.h"
#include "wall/view/COtherApplyModeChoiceDlg.h"

namespace ProgramDialogs {

bool Communication(int language, CSerialPort& serialPort, CommunicationChoice& choice,
                   QWidget* parent)
{
    CBCGCommunicateDlg dialog(language, serialPort, choice, parent);
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    // The dialog's choice is copied back only after OK, so this function writes nothing to the
    // caller's choice on Cancel.
    choice = dialog.Choice();
    return true;
}

void Accounts(int language, int rightsLevel, QWidget* parent)
{
    CAdminManagerDlg dialog(UserConfig(UserConfig::DefaultPath()), language, rightsLevel, parent);
    dialog.exec();
}

std::optional<int> OtherScreenMode(int language, int currentMode, QWidget* parent)
{
    COtherApplyModeChoiceDlg dialog(language, currentMode, parent);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.Mode();
}

// The type needs its leading :: because this function has the same name and hides it inside the
// namespace.
std::optional<ScreenGroupAnswer> ScreenGroups(int language, ModelCode modelCode, int groupCount,
                                              ScreenLayout& layout, ::ScreenGroups& groups,
                                              QWidget* parent)
{
    CBCGPSpliceScreenGroupDlg::Setup setup;
    setup.language = language;
    setup.modelCode = modelCode;
    setup.groupCount = groupCount;
    // The layout counts walls from one and the dialog counts groups from zero: currentWall 1 gives
    // group 0, and 3 gives group 2.
    setup.firstGroup = layout.currentWall - 1;
    setup.cardCount = layout.cardCount;
    // The card reply's values are the present flags of the cards' ports, card after card.
    setup.presentFlags = layout.cardValues;
    // The card count is held to the range 0 to kEntries before it is multiplied, so a negative
    // count gives no ports and an oversized one cannot go past the map. With 4 cards inside the
    // limit and 2 ports per card, the result is 8. The cardCount handed over above is not clamped.
    setup.outputPortCount =
        std::clamp(layout.cardCount, 0, PortMap::kEntries) * PortMap::PortsPerCard(modelCode);
    CBCGPSpliceScreenGroupDlg dialog(setup, layout, groups, parent);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    // The count in the answer is the one passed in; only the changed flag comes from the dialog.
    return ScreenGroupAnswer{dialog.Changed(), groupCount};
}

std::optional<int> ScreenGroupCount(int language, int groupCount, int most, QWidget* parent)
{
    // The dialog takes the current count as text for its field but gives the new one back as a
    // number.
    CBCGPSpliceScreenGroupNumDlg dialog(language, QString::number(groupCount), most, parent);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.Count();
}

void ScreenGaps(int language, ::ScreenGroups& groups, int currentGroup, int groupCount,
                const DeviceLinkRef& link, QWidget* parent)
{
    CBCGPSpliceScreenGroupGapDlg dialog(language, groups, currentGroup, groupCount, link, parent);
    dialog.exec();
}

std::optional<QString> TimingReply(int language, const std::vector<std::uint8_t>& reply,
                                   QWidget* parent)
{
    // The view covers the reply's bytes without copying them, and the cast is needed because the
    // view reads char, not unsigned bytes.
    const std::optional<OutputTimingRecord> record = OutputTimingFrames::Parse(
        QByteArrayView(reinterpret_cast<const char*>(reply.data()), qsizetype(reply.size())));
    // Bytes that do not parse end here before a dialog is shown. The caller gets the same empty
    // answer as for Cancel and cannot tell the two apart.
    if (!record) {
        return std::nullopt;
    }
    const std::optional<OutputTimingRecord> edited =
        OutputDialogs::EditTimingReply(language, *record, parent);
    if (!edited) {
        return std::nullopt;
    }
    return OutputTimingFrames::Frame(*edited);
}

std::optional<QString> WindowName(int language, int windowNumber, const QString& name,
                                  QWidget* parent)
{
    CRenameWindowDlg dialog(language, windowNumber, name, parent);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.Name();
}

std::optional<CharOverlayInfo> CharOverlay(const CharOverlayDialogInput& input, QWidget* parent)
{
    CharOverlayOpening opening;
    // The names change here: the input's port becomes the opening's input, and its subIndex
    // becomes the group.
    opening.card = input.card;
    opening.input = input.port;
    opening.group = input.subIndex;
    opening.settings = input.stored;
    opening.modelFolder = input.modelConfigFolder;
    opening.language = input.language;
    opening.link = input.link;
    CCharactarOverlayDlg dialog(opening, parent);
    dialog.exec();
    // The result of exec is ignored on purpose of this test: settings that were sent are returned
    // however the dialog was closed, and OK without sending returns none.
    if (!dialog.Sent()) {
        return std::nullopt;
    }
    return dialog.Settings();
}

std::optional<std::vector<QString>> RenameModes(int language, int selected,
                                                const std::vector<QString>& names, QWidget* parent)
{
    const QStringList list(names.begin(), names.end());
    const std::optional<CBCGPRenameDlg::Choice> choice =
        CBCGPRenameDlg::Run(language, list, selected, parent);
    // The index is checked before it is used on the vector. With 3 names the valid ones are 0 to
    // 2, so -1 or 3 counts as no choice.
    if (!choice || choice->index < 0 || std::size_t(choice->index) >= names.size()) {
        return std::nullopt;
    }
    // The names are copied and one entry replaced, so the others keep their text and position and
    // the caller's list stays as it was.
    std::vector<QString> edited = names;
    edited[std::size_t(choice->index)] = choice->name;
    return edited;
}

std::optional<QString> SourceName(int language, int card, int port, int subIndex,
                                  const QString& name, QWidget* parent)
{
    CRenameSourceDlg dialog(language, CRenameSourceDlg::Source{card, port, subIndex}, name, parent);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.Name();
}

std::optional<EffectDialogValues> WindowEffect(int resourceId, int language,
                                               const EffectDialogValues& values, QWidget* parent)
{
    EffectValueDlg dialog(resourceId, language, values.text, values.radio, parent);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    // The value goes back as the text in the dialog, so turning it into a number is left to the
    // caller.
    return EffectDialogValues{dialog.ValueText(), dialog.Radio()};
}

std::optional<PropertyDialogAnswer> WindowProperty(const PropertyDialogInputs& inputs,
                                                   QWidget* parent)
{
    CBCGPSetProperty dialog(inputs, parent);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.Answer();
}

void WindowInfo(int language, const QStringList& lines, QWidget* parent)
{
    CShowWindowInfoDlg dialog(language, lines, parent);
    dialog.exec();
}

} // namespace ProgramDialogs
