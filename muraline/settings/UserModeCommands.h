#pragma once

#include "core/CommandScope.h"
#include "core/DialogSeams.h"
#include "settings/GuardedSend.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

class CurrentDevice;
class LanguageText;
class UserModeFacts;
class UserModeReplyView;
class ViewFrameServices;
struct ControllerContext;
struct SettingsParts;
struct SourceTreeRecords;
struct ViewNames;

// Runs the rename dialog modally in the language over the numbered list of user-mode names with
// their saved flags, opening on entry `selected` (from 0); the list as edited on OK, none on
// Cancel.
using RenameModesDialog = std::function<std::optional<std::vector<QString>>(
    int language, int selected, const std::vector<QString>& names, const std::vector<bool>& saved)>;

// The pre-edit pane as the user-mode commands see it: while it is in live mode, renaming and
// invoking act on its selected preset instead. Members may be empty: the pane is then never live.
struct PreeditPresets
{
    std::function<bool()> isLive;
    std::function<void()> renamePreset;
    std::function<void()> loadSelectedPreset;

    // The names of the seams left empty, in declaration order.
    std::vector<const char*> MissingSeams() const
    {
        return UnsetSeams({{"isLive", bool(isLive)},
                           {"renamePreset", bool(renamePreset)},
                           {"loadSelectedPreset", bool(loadSelectedPreset)}});
    }
};

// The user-mode context commands "Rename" (32952) and "Invoke Mode" (32996), and the double click
// in a user-mode tree (TreeCommandIds::ID_USER_MODE_TREE_DBLCLK), which invokes too. The commands
// are registered in the session's command registry for their lifetime. UI thread only.
class UserModeCommands
{
public:
    static constexpr int ID_RENAME_MODE = 32952;
    static constexpr int ID_INVOKE_MODE = 32996;

    // What the context and the parts point to (the frame's trees, the names with their file, the
    // source-tree records, the sends) must outlive the commands. selectedIndex:
    // the index from 0 of the mode the frame shows as selected; empty takes the mode tree's
    // selection.
    UserModeCommands(const ControllerContext& context, const SettingsParts& parts,
                     RenameModesDialog dialog, PreeditPresets preedit,
                     std::function<int()> selectedIndex = {});

    UserModeCommands(const UserModeCommands&) = delete;
    UserModeCommands& operator=(const UserModeCommands&) = delete;

    // The names of the device's user modes: 200 in the separation kind, 32 on the new processor
    // models, 12 otherwise. On OK they are kept and saved; the first two cases caption the
    // selected tree item "n.name" (and on the separation models with tours rewrite the loop
    // tree), the last writes the twelve "UserMode<n>_Name" keys into the device-kind section.
    void OnRenameUseMode();
    // Calls user mode n, the selected item's place among the mode tree's top-level items, on the
    // device (E9 01 11 n 00) while the link is open; nothing without a selection.
    void OnInvokeMode();
    void OnUserModeTreeDblClk() { OnInvokeMode(); }

private:
    bool PreeditIsLive() const;
    // The mode tree of the current kind.
    int ModeTreeId() const;
    int SelectedIndex() const;
    // The selected mode tree item captioned "n.name" from the names.
    void CaptionSelectedMode() const;
    bool WriteTwelveNames() const;

    const LanguageText& m_texts;
    const CurrentDevice& m_device;
    const ViewFrameServices* m_frame;
    UserModeReplyView& m_modeNames;
    const UserModeFacts& m_userModes;
    SettingsSend m_send;
    ViewNames& m_names;
    const SourceTreeRecords& m_records;
    RenameModesDialog m_dialog;
    PreeditPresets m_preedit;
    std::function<int()> m_selectedIndex;
    // Last: the commands leave the registry before the members they use go.
    CommandScope m_commands;
};
