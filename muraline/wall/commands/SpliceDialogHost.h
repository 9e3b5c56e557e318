#pragma once

#include "core/DialogSeams.h"
#include "link/session/DeviceLinkRef.h"
#include "models/ModelCodes.h"
#include "screens/rules/MultiSplice.h"
#include "screens/rules/SpliceSettings.h"

#include <functional>

// The splice dialogs the program hands the splice commands, so that the commands open them
// without depending on the widgets. Either may be empty (tests, and a console without dialogs):
// its command then does nothing.
struct SpliceDialogHost
{
    // Runs the splice settings dialog modally over groups 1 to 4 on the tab of currentGroup (from
    // 1); on OK it stores them, asking wall before the windows of a re-gridded group go. True when
    // the tab shown at OK is the current group's.
    std::function<bool(int language, int currentGroup, ScreenGroups& groups,
                       const SpliceWall& wall)>
        editSplice;
    // Runs the multi-splice dialog modally over state; on OK the device was told on link and
    // state holds the choice. True on OK.
    std::function<bool(int language, ModelCode modelCode, MultiSpliceState& state,
                       const DeviceLinkRef& link)>
        editMultiSplice;

    // The names of the seams left empty, in declaration order.
    std::vector<const char*> MissingSeams() const
    {
        return UnsetSeams(
            {{"editSplice", bool(editSplice)}, {"editMultiSplice", bool(editMultiSplice)}});
    }
};
