/*
 * Connects the pre-edit presets to the dialogs, the preset tree and the command registry.
 * PresetHostOf makes the callbacks by which the preset commands ask for a number or name and read
 * or relabel tree rows; ConnectPresetCommands makes menu commands and double-clicks run those
 * commands on the pane. The tree is looked up again at each callback, and a missing tree gives
 * empty answers instead of an error.
 */
#include "app/PreeditPresetWiring.h"

#include "commands/CommandRegistry.h"
#include "models/DeviceConfigInfo.h"
#include "models/PreeditUi.h"
#include "osd/dialogs/CBCGPRenameDlg.h"
#include "osd/dialogs/OsdWindows.h"
#include "scenes/dialogs/UserModeDialogs.h"
#include "shell/frame/CMainFrame.h"
#include "shell/frame/CPreeditOutlookPane.h"

#include <QTreeWidget>

namespace {

constexpr int ID_OPEN_PRESET = 32755;
constexpr int ID_SAVE_PRESET = 32756;

} // namespace

PresetHost PresetHostOf(CMainFrame& frame, CPreeditOutlookPane& pane)
{
    // Capturing the reference parameters by reference binds the callbacks to the frame and pane
    // themselves, so the host stays usable after this function returns.
    PresetHost host;
    host.load = [&frame](int language, const UserModeChoice::NumberDialogSetup& setup) {
        return UserModeDialogs::CallMode(language, setup, &frame);
    };
    host.save = [&frame](int language, const UserModeChoice::NumberDialogSetup& setup) {
        return UserModeDialogs::SaveMode(language, setup, &frame);
    };
    host.rename = [&frame](int language, const QStringList& names,
                           int selected) -> std::optional<std::pair<int, QString>> {
        const std::optional<CBCGPRenameDlg::Choice> choice =
            CBCGPRenameDlg::Run(language, names, selected, &frame);
        if (!choice) {
            return std::nullopt;
        }
        return std::pair(choice->index, choice->name);
    };
    host.renderLabel = RenderOsdLabelBitmap;
    host.selectedOsdItem = [&pane] {
        return pane.Pane().Config().GetSelectedOsdItem();
    };
    host.tree.labels = [&frame] {
        QStringList labels;
        if (const QTreeWidget* tree = frame.FindTree(PreeditUi::kPresetTree)) {
            // Labels are gathered in row order, so position i in the list is also the index that
            // setLabel takes.
            for (int i = 0; i < tree->topLevelItemCount(); ++i) {
                labels << tree->topLevelItem(i)->text(0);
            }
        }
        return labels;
    };
    host.tree.selected = [&frame] {
        const QTreeWidget* tree = frame.FindTree(PreeditUi::kPresetTree);
        QTreeWidgetItem* item = tree != nullptr ? tree->currentItem() : nullptr;
        if (item == nullptr) {
            return -1;
        }
        // A child item gives the number of top-level rows, one past the last valid index: with 10
        // rows the valid answers are 0 to 9, a child gives 10, and no current item gives -1.
        return item->parent() == nullptr ? tree->indexOfTopLevelItem(item)
                                         : tree->topLevelItemCount();
    };
    host.tree.setLabel = [&frame](int index, const QString& label) {
        if (const QTreeWidget* tree = frame.FindTree(PreeditUi::kPresetTree)) {
            // topLevelItem gives null for an index outside the rows, so -1 and the
            // one-past-the-end answer of selected change nothing.
            if (QTreeWidgetItem* item = tree->topLevelItem(index)) {
                item->setText(0, label);
            }
        }
    };
    return host;
}

void ConnectPresetCommands(CommandRegistry& registry, CMainFrame& frame, CPreeditOutlookPane& pane)
{
    // Live mode is read each time the state is asked for, so both commands follow it without being
    // registered again.
    const auto live = [&pane](int) {
        return CommandState{pane.Pane().m_liveMode, false, std::nullopt};
    };
    registry.Register(
        ID_OPEN_PRESET,
        [&pane](int) {
            PreeditPresetCommands::LoadPreset(pane.Pane(), pane.Presets());
            pane.update();
        },
        live);
    registry.Register(
        ID_SAVE_PRESET,
        [&pane](int) { PreeditPresetCommands::SavePreset(pane.Pane(), pane.Presets()); }, live);
    if (QTreeWidget* tree = frame.FindTree(PreeditUi::kPresetTree)) {
        // The pane is the context object of the connection, so Qt drops the connection when the
        // pane is destroyed.
        QObject::connect(tree, &QTreeWidget::itemDoubleClicked, &pane, [&pane] {
            PreeditPresetCommands::LoadSelectedPreset(pane.Pane(), pane.Presets());
            pane.update();
        });
    }
}
