#pragma once

#include "core/DialogSeams.h"
#include "settings/AudioSyncCommands.h"
#include "settings/ColourDialogs.h"
#include "settings/InputDelayCommands.h"
#include "settings/InputSourceDialogs.h"
#include "settings/OutputPlaybackCommands.h"
#include "settings/ProductCommands.h"
#include "settings/ScreenPowerCommands.h"
#include "settings/ShortcutCommand.h"
#include "settings/TreeDoubleClicks.h"
#include "settings/UserModeCallCommands.h"
#include "settings/UserModeCommands.h"

// What the program hands the processor settings commands; every member may be empty (tests, and
// the dialogs still to come).
struct SettingsEnvironment
{
    InputSourceDialogs inputDialogs;
    RenameModesDialog renameModes;
    PreeditPresets preedit;
    // The index from 0 of the user mode the frame shows as selected; empty takes the mode tree's
    // selection.
    std::function<int()> selectedModeIndex;
    // The tree item the running tree activation refers to.
    ActivatedTreeItem activatedTreeItem;
    // The input card's panel, shown modally in the language.
    std::function<void(int language)> inputCardPanel;
    // The user-mode call (358) and save (351) dialogs.
    UserModeNumberDialog callMode;
    UserModeNumberDialog saveMode;
    ScreenPowerDialogs screenPower;
    ShortcutDialog shortcut;
    PlaybackDialogs playback;
    ProductDialogs products;
    InputDelayDialogs delays;
    ColourDialogs colour;
    AudioSyncDialogs audioSync;

    // The names of the seams left empty, in declaration order.
    std::vector<const char*> MissingSeams() const
    {
        return UnsetSeams({{"renameModes", bool(renameModes)},
                           {"selectedModeIndex", bool(selectedModeIndex)},
                           {"activatedTreeItem", bool(activatedTreeItem)},
                           {"inputCardPanel", bool(inputCardPanel)},
                           {"callMode", bool(callMode)},
                           {"saveMode", bool(saveMode)},
                           {"shortcut", bool(shortcut)}});
    }
};
