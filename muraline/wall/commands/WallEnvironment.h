#pragma once

#include "core/DialogSeams.h"
#include "device/ModelCode.h"
#include "models/ScreenLayout.h"
#include "screens/rules/GroupWriteBack.h"
#include "screens/rules/SyncSource.h"
#include "sources/edid/EdidDialogHost.h"
#include "wall/commands/DemoDeviceCommand.h"
#include "wall/commands/DisplayPaneHost.h"
#include "wall/commands/ShapeSpliceCommand.h"
#include "wall/commands/SourceGroupPrompt.h"
#include "wall/commands/SpliceDialogHost.h"
#include "wall/commands/TourDialogs.h"
#include "wall/commands/WindowDialogs.h"
#include "wall/paint/WindowAdmission.h"

#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

struct DeviceLinkRef;
struct GridScreenValues;

// Runs the dialog of the further screen modes (4, 5 and 6) modally in the language, with the
// current mode; the chosen mode on OK, none on Cancel.
using OtherModeDialog = std::function<std::optional<int>(int language, int currentMode)>;

// The screen-group dialog's answer: whether it changed anything, and the group count.
struct ScreenGroupAnswer
{
    bool changed = false;
    int groupCount = 1;
};

// Runs the screen-group dialog modally over the layout and the groups, which it writes only on
// OK; none on Cancel.
using ScreenGroupDialog = std::function<std::optional<ScreenGroupAnswer>(
    int language, ModelCode modelCode, int groupCount, ScreenLayout& layout, ScreenGroups& groups)>;

// Runs the count dialog of the screen groups modally, opening on the current count and
// accepting 1 to most; the count on OK, none on Cancel.
using ScreenGroupCountDialog =
    std::function<std::optional<int>(int language, int groupCount, int most)>;

// Runs the seam-gap dialog of the screen groups modally: it stores each accepted gap in groups
// at once and sends it on link; how it closes does not matter. Groups count from 1.
using ScreenGapDialog = std::function<void(int language, ScreenGroups& groups, int currentGroup,
                                           int groupCount, const DeviceLinkRef& link)>;

// Runs the screen layout grid dialog modally over values, which it sends its live gap and
// brightness frames with on link; values then hold what it ended with. True on OK.
using GridScreenDialog =
    std::function<bool(int language, GridScreenValues& values, const DeviceLinkRef& link)>;

// Runs the output sync source dialog modally over the cards, opening on the stored choice; the
// choice on OK, none on Cancel.
using SyncSourceDialog = std::function<std::optional<SyncSource::Choice>(
    int language, const SyncSource::Cards& cards, const SyncSource::Choice& stored)>;

// What the program hands the wall's commands and drawing besides the session; every member may
// be empty (tests, and the parts of the console still to come).
struct WallEnvironment
{
    OtherModeDialog otherModeDialog;
    ScreenGroupDialog screenGroupDialog;
    // Without it the screen-group dialog opens on the current count.
    ScreenGroupCountDialog screenGroupCountDialog;
    ScreenGapDialog screenGapDialog;
    GridScreenDialog gridScreenDialog;
    SyncSourceDialog syncSourceDialog;
    SpliceDialogHost spliceDialogs;
    ShapeSpliceDialog shapeSpliceDialog;
    DemoDeviceDialog demoDeviceDialog;
    EdidDialogHost edidDialogs;
    // The main frame's display preview pane, which the preview controller feeds.
    DisplayPaneHost* displayPane = nullptr;
    // The texts of the children of each top-level item of the frame's tree with that control id,
    // in tree order (an item without children gives an empty list).
    std::function<std::vector<QStringList>(int treeId)> treeChildren;
    // The OSD item selected in the OSD tree, from 1; 0 when none is.
    std::function<int()> selectedOsdIndex;
    // The window-opening rules; without them every window may stand.
    WindowAdmission admission;
    // The rights level of the logged-in user (0 admin, 1 advanced, 2 plain user); admin without.
    std::function<int()> rightsLevel;
    // The dialogs of the commands on the selected window.
    WindowDialogs windowDialogs;
    // The source-group prompt; without it the prompt is answered OK.
    SourceGroupPromptDialog sourceGroupPrompt;
    // The tour editors and the loop-mode combo box of the tour panes.
    TourDialogs tourDialogs;

    // The names of the seams left empty, in declaration order.
    std::vector<const char*> MissingSeams() const
    {
        return UnsetSeams({{"otherModeDialog", bool(otherModeDialog)},
                           {"screenGroupDialog", bool(screenGroupDialog)},
                           {"screenGroupCountDialog", bool(screenGroupCountDialog)},
                           {"screenGapDialog", bool(screenGapDialog)},
                           {"gridScreenDialog", bool(gridScreenDialog)},
                           {"syncSourceDialog", bool(syncSourceDialog)},
                           {"shapeSpliceDialog", bool(shapeSpliceDialog)},
                           {"demoDeviceDialog", bool(demoDeviceDialog)},
                           {"displayPane", displayPane != nullptr},
                           {"treeChildren", bool(treeChildren)},
                           {"selectedOsdIndex", bool(selectedOsdIndex)},
                           {"rightsLevel", bool(rightsLevel)},
                           {"sourceGroupPrompt", bool(sourceGroupPrompt)}});
    }
};
