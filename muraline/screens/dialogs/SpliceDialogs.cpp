/*
 * Runs each splice dialog modally and copies its result into the caller's state only after OK; a
 * cancel leaves that state untouched.
 */
#include "screens/dialogs/SpliceDialogs.h"

#include "screens/dialogs/CBCGPMultiSpliceConfigDlg.h"
#include "screens/dialogs/CBCGPSpliceDlg.h"

#include <QTabWidget>

namespace SpliceDialogs {

bool EditSplice(int language, int currentGroup, ScreenGroups& groups, const SpliceWall& wall,
                QWidget* parent)
{
    // Groups count from 1 and tabs from 0, so group 3 opens on tab 2.
    CBCGPSpliceDlg dialog(language, currentGroup - 1, SpliceSettings::Blocks(groups), parent);
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    LanguageText texts;
    texts.SetLanguage(language, parent);
    SpliceSettings::Store(
        dialog.Blocks(), wall,
        [&texts](int group) { return SpliceSettings::AskDrop(texts, group); }, groups);
    // The blocks have been passed to Store() whichever tab is showing, so false here does not mean
    // that nothing changed, as it does after a cancel.
    return dialog.Tabs()->currentIndex() == currentGroup - 1;
}

bool EditMultiSplice(int language, ModelCode modelCode, MultiSpliceState& state,
                     const DeviceLinkRef& link, QWidget* parent)
{
    CBCGPMultiSpliceConfigDlg dialog(language, modelCode, state, link, parent);
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    state = dialog.State();
    return true;
}

} // namespace SpliceDialogs
