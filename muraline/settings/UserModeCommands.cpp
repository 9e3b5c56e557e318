/*
 * Ties the rename, invoke and double-click commands of the user-mode tree to the device's names
 * and its link. Each command first asks the pre-edit pane: while that is live, the command goes to
 * the pane and the device's modes stay untouched. Otherwise the device kind and model decide which
 * name list is edited, how long it is and where it is saved. Tree positions count from 0, while
 * captions, keys and frames count modes from 1.
 */
#include "settings/UserModeCommands.h"

#include "ProfileIni.h"
#include "commands/TreeCommandIds.h"
#include "core/ControllerContext.h"
#include "core/CurrentDevice.h"
#include "device/UserModeReplyView.h"
#include "link/protocol/HexText.h"
#include "link/protocol/ShortFrame.h"
#include "models/ModelCodes.h"
#include "scenes/api/UserModeFacts.h"
#include "settings/SessionTrees.h"
#include "settings/SettingsSends.h"
#include "shell/language/LanguageText.h"
#include "wall/model/ViewNames.h"
#include "wall/session/ViewFrameServices.h"
#include "wall/sources/SourceTreeIds.h"
#include "wall/sources/SourceTreeTexts.h"

#include <QDebug>

#include <algorithm>
#include <span>

namespace {

// How many user modes the device has, and where their names and saved flags are kept.
enum class ModeNames
{
    Separation,    // 200
    NewGeneration, // 32
    Twelve,
};

constexpr int kNewGenerationModeCount = 32;

// The model code matters only within the processor kind; a device of any kind other than these two
// falls to the twelve names.
ModeNames NamesOf(const CurrentDevice& device)
{
    if (device.Kind() == DeviceKind::Separation) {
        return ModeNames::Separation;
    }
    return device.Kind() == DeviceKind::Processor && IsNewGenerationModelCode(device.Model())
               ? ModeNames::NewGeneration
               : ModeNames::Twelve;
}

// Codes 104 to 109 inclusive; for these a rename in the separation kind also rewrites the loop
// tree, which is built from the same names.
bool HasLoopTree(ModelCode code)
{
    return code >= 104 && code <= 109;
}

} // namespace

UserModeCommands::UserModeCommands(const ControllerContext& context, const SettingsParts& parts,
                                   RenameModesDialog dialog, PreeditPresets preedit,
                                   std::function<int()> selectedIndex)
    : m_texts(context.texts), m_device(context.device), m_frame(parts.frame),
      m_modeNames(parts.modeNames), m_userModes(parts.userModes),
      m_send(SettingsSendOf(context, parts)), m_names(parts.names), m_records(parts.sourceRecords),
      m_dialog(std::move(dialog)), m_preedit(std::move(preedit)),
      m_selectedIndex(std::move(selectedIndex)), m_commands(context.commands)
{
    m_commands.Add(ID_RENAME_MODE, [this](int) { OnRenameUseMode(); });
    m_commands.Add(ID_INVOKE_MODE, [this](int) { OnInvokeMode(); });
    m_commands.Add(TreeCommandIds::ID_USER_MODE_TREE_DBLCLK,
                   [this](int) { OnUserModeTreeDblClk(); });
}

// An empty isLive counts as not live, so the commands then act on the device's own modes.
bool UserModeCommands::PreeditIsLive() const
{
    return m_preedit.isLive && m_preedit.isLive();
}

int UserModeCommands::ModeTreeId() const
{
    return m_device.Kind() == DeviceKind::Separation ? SourceTreeIds::ID_USER_MODE_TREE
                                                     : SourceTreeIds::ID_USER_MODE_TREE_32;
}

// The frame's own answer wins when one was given; otherwise the tree's top-level position is used,
// and with no selection the dialog opens on the first name.
int UserModeCommands::SelectedIndex() const
{
    if (m_selectedIndex) {
        return m_selectedIndex();
    }
    const std::optional<TreeSelection> selected = SelectedTreeItem(m_frame, ModeTreeId());
    return selected ? selected->item.root : 0;
}

void UserModeCommands::OnRenameUseMode()
{
    if (PreeditIsLive()) {
        // A live pane without a handler still ends the command here, so the device's names are
        // never edited in its place.
        if (m_preedit.renamePreset) {
            m_preedit.renamePreset();
        }
        return;
    }
    if (!m_dialog) {
        return;
    }
    ViewNames& names = m_names;
    const ModeNames kind = NamesOf(m_device);
    // A view into the stored names, not a copy: writing through it after OK changes them directly.
    // Its length sets how many names the dialog gets.
    const std::span<QString> list =
        kind == ModeNames::Twelve
            ? std::span<QString>(names.m_sceneNames)
            : std::span<QString>(names.m_userModeNames)
                  .first(kind == ModeNames::Separation ? ViewNames::kUserModeCount
                                                       : kNewGenerationModeCount);
    const UserModeFacts& userModes = m_userModes;
    // The saved flags must come from the table that matches the chosen name list, since both are
    // read with the same index below.
    const auto& savedTable =
        userModes.SavedTable(UserModeTableOf(m_device.Kind(), kind != ModeNames::Twelve));
    std::vector<bool> saved;
    for (std::size_t i = 0; i < list.size(); ++i) {
        saved.push_back(savedTable[i] != 0);
    }
    const std::optional<std::vector<QString>> renamed = m_dialog(
        m_texts.Language(), SelectedIndex(), std::vector<QString>(list.begin(), list.end()), saved);
    if (!renamed) {
        return;
    }
    // A shorter answer leaves the remaining names as they were, and surplus entries are dropped,
    // so the stored list is never overrun.
    std::copy_n(renamed->begin(), std::min(renamed->size(), list.size()), list.begin());
    switch (kind) {
    case ModeNames::Separation:
        m_modeNames.SaveUseModeNames(1);
        CaptionSelectedMode();
        if (const CurrentDevice& device = m_device; HasLoopTree(device.Model())) {
            SourceTreeTexts(device.Kind(), device.Model(), m_frame).WriteLoopTree(names, m_records);
        }
        break;
    case ModeNames::NewGeneration:
        m_modeNames.SaveUseModeNames(0);
        CaptionSelectedMode();
        break;
    case ModeNames::Twelve:
        if (!WriteTwelveNames()) {
            qWarning() << "The user-mode names could not be written into" << m_device.KindIniPath();
        }
        m_modeNames.SaveUseModeNames(0);
        break;
    }
}

// Captions the top-level item from the names, so they must be updated first. Position 4 becomes
// "5." followed by the name at index 4.
void UserModeCommands::CaptionSelectedMode() const
{
    const std::optional<TreeSelection> selected = SelectedTreeItem(m_frame, ModeTreeId());
    // The bound keeps a tree position beyond the name array from being used as an index.
    if (!selected || selected->item.root >= ViewNames::kUserModeCount) {
        return;
    }
    // The path is rebuilt from the root alone, so a selection below a mode still captions the
    // mode's own item.
    const TreeItemPath item{selected->item.root};
    selected->tree.SetText(
        item, QStringLiteral("%1.%2").arg(QString::number(item.root + 1),
                                          m_names.m_userModeNames[std::size_t(item.root)]));
}

// Returns true only if each key and the final commit succeeded; the keys run from UserMode1_Name,
// taken from index 0.
bool UserModeCommands::WriteTwelveNames() const
{
    const ViewNames& names = m_names;
    const QString file = m_device.KindIniPath();
    const QString section = m_device.KindIniSection();
    ProfileIni::Batch batch;
    bool written = true;
    for (int n = 1; n <= ViewNames::kSceneCount; ++n) {
        // The write stands left of &&, so the remaining names are still written after one has
        // failed.
        written = ProfileIni::WriteString(file, section, QStringLiteral("UserMode%1_Name").arg(n),
                                          names.m_sceneNames[std::size_t(n - 1)]) &&
                  written;
    }
    // Commit is called first for the same reason: an earlier failure must not skip it.
    return batch.Commit() && written;
}

void UserModeCommands::OnInvokeMode()
{
    if (PreeditIsLive()) {
        if (m_preedit.loadSelectedPreset) {
            m_preedit.loadSelectedPreset();
        }
        return;
    }
    const std::optional<TreeSelection> selected = SelectedTreeItem(m_frame, ModeTreeId());
    if (!selected || selected->item.root < 0) {
        return;
    }
    // The mode number goes out as one byte, counted from 1: the item at position 0 sends 1, the
    // one at position 199 sends 200 (hex C8).
    SendSettingsText(
        m_send, BuildShortFrame(m_device.Kind(), m_device.Model(), QStringLiteral("11"),
                                QStringLiteral("01"),
                                IntToHex(static_cast<unsigned>(selected->item.root + 1) & 0xFFU, 1),
                                QStringLiteral("00")));
}
