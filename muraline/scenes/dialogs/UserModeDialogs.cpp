/*
 * Runs the user-mode dialogs modally and turns what they return into plain values, with
 * UserModeChoice converting in both directions. Two templates hold the shared sequence of building
 * a dialog, running it and reading it after OK: one for calling and saving a mode, one for the two
 * play options. Each dialog lives on the stack, so its result is read before the function returns.
 */
#include "scenes/dialogs/UserModeDialogs.h"

#include "scenes/dialogs/CModeEffectConfigDlg.h"
#include "scenes/dialogs/ModeNumberDlg.h"
#include "scenes/dialogs/PlayOptionDlg.h"

namespace UserModeDialogs {
namespace {

// Any Dialog used here must take these constructor arguments and offer Fields().
template <class Dialog>
std::optional<UserModeChoice::ChosenMode>
RunNumberDialog(int language, const UserModeChoice::NumberDialogSetup& setup, QWidget* parent)
{
    Dialog dialog(language, setup.maxNumber, setup.names, setup.fields, parent);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return UserModeChoice::Chosen(dialog.Fields());
}

// An empty result means Cancel and must be kept apart from false, which is a choice confirmed with
// OK.
template <class Dialog>
std::optional<bool> RunPlayOption(int language, bool flag, QWidget* parent)
{
    Dialog dialog(language, UserModeChoice::OptionsOf(flag), parent);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.Options().option1 != 0;
}

} // namespace

std::optional<UserModeChoice::ChosenMode>
CallMode(int language, const UserModeChoice::NumberDialogSetup& setup, QWidget* parent)
{
    return RunNumberDialog<CUseModeSettingDlg>(language, setup, parent);
}

std::optional<UserModeChoice::ChosenMode>
SaveMode(int language, const UserModeChoice::NumberDialogSetup& setup, QWidget* parent)
{
    return RunNumberDialog<CSaveModeSettingDlg>(language, setup, parent);
}

std::optional<UserModeChoice::ModeEffect> ModeEffect(const LanguageText& texts, int language,
                                                     int code, int sixtieths, QWidget* parent)
{
    // The dialog works with list indexes: the code and the time are converted on the way in, and
    // ModeEffectOf converts the choice back.
    CModeEffectConfigDlg dialog(texts, language, UserModeChoice::EffectIndex(code),
                                UserModeChoice::SwitchTimeIndex(sixtieths), parent);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return UserModeChoice::ModeEffectOf(dialog.Effect(), dialog.SwitchTime());
}

std::optional<bool> PlayType(int language, bool flag, QWidget* parent)
{
    return RunPlayOption<CPlayTypeConfigDlg>(language, flag, parent);
}

std::optional<bool> PlayMemory(int language, bool flag, QWidget* parent)
{
    return RunPlayOption<CPlayMemoryConfigDlg>(language, flag, parent);
}

} // namespace UserModeDialogs
