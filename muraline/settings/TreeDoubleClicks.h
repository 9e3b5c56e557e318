#pragma once

#include "core/CommandScope.h"
#include "settings/GuardedSend.h"
#include "settings/SettingsParts.h"
#include "wall/commands/LayerSender.h"
#include "wall/commands/SourceSwitch.h"
#include "wall/sources/FrameTree.h"

#include <functional>

class CRectangle;
class CurrentDevice;
class LanguageText;
class QObject;
class SourceChoice;
class SourceGroupPrompt;
class TourListCommands;
class ViewFrameServices;
class WallRedraw;
class WallTrees;
struct ControllerContext;
struct WindowRecord;

// The tree item an activation refers to, and whether its check box was checked before the click.
struct TreeItemActivation
{
    TreeItemPath item;
    bool wasChecked = false;
};
using ActivatedTreeItem = std::function<TreeItemActivation()>;

// The double clicks in the source trees, the layout-loop tree and the source-group tree, and the
// check-box click in the card source tree. They give a wall window another source, or start a
// layout loop on the device; what they send goes out only while the link is open. Each is the
// handler of a tree activation (TreeCommandIds) in the session's command registry, for as long as
// this object lives. UI thread only.
class TreeDoubleClicks
{
public:
    // Everything given and what the context and the parts point to must outlive the handlers;
    // parent owns the send pauses' timers. activated
    // gives the item the running activation refers to; empty, the activations that need an item
    // are not registered, and so stay disabled.
    TreeDoubleClicks(const ControllerContext& context, const SettingsParts& parts, QObject* parent,
                     SourceGroupPrompt& prompt, TourListCommands& tours,
                     ActivatedTreeItem activated = {});

    TreeDoubleClicks(const TreeDoubleClicks&) = delete;
    TreeDoubleClicks& operator=(const TreeDoubleClicks&) = delete;

    // Separation source tree (32831): the window under the last mouse point shows the selected
    // source, or the selected composite sub-channel cropped to its part. The same source again
    // changes only a sub-channel's crop, or shows a composite input whole again. Another source
    // must pass the opening rules; it becomes the current source. A window that changed goes to
    // the device.
    void OnSourceTreeDblClk();
    // Processor source trees (32829, 32830): the selected window shows the selected source, after
    // the compatibility check and the source-group prompt (Cancel ends it); the window layout
    // then goes to the device.
    void OnSetWindowSourceFromTree();
    // A click on the check box of item in the card source tree (32830), which was checked before
    // the tree toggled it: a checked item stays checked; otherwise it becomes the one checked child
    // of its parent and the device is told its place among them (E9 01 FE i 00).
    void OnSourceTreeCheckClick(const TreeItemPath& item, bool wasChecked);
    // A double click on item of the layout-loop tree (32683): a loop that is not the shown one
    // becomes it (bold) and runs, and the loop table goes to the device; nothing while the loops
    // run, on a closed link (the operator is told), nor for a step.
    void OnLoopTreeDblClk(const TreeItemPath& item);
    // A double click on item of the source-group tree (32684): the window under the last mouse
    // point shows the group, when the opening rules allow it; nothing while the groups run.
    void OnSourceGroupTreeDblClk(const TreeItemPath& item);

private:
    // The window under the last mouse point, which becomes the selected one; null when none.
    CRectangle* WindowAtCursor();
    // Replaces the window with one of the record when the opening rules allow it; the new
    // window, or null when refused.
    CRectangle* ReplaceIfAllowed(CRectangle* window, const WindowRecord& record);
    bool IsComposite(int sourceNumber) const;

    const LanguageText& m_texts;
    const CurrentDevice& m_device;
    const WallTrees& m_trees;
    WallRedraw& m_redraw;
    const ViewFrameServices* m_frame;
    SettingsSend m_send;
    SourceSwitchParts m_switch;
    SourceChoice& m_chosenSource;
    WallState& m_wall;
    const InputTypeNames& m_inputTypes;
    SourceTreeRecords& m_records;
    LayerSender m_sender;
    SourceGroupPrompt& m_prompt;
    TourListCommands& m_tours;
    ActivatedTreeItem m_activated;
    // Last: the commands leave the registry before the members they use go.
    CommandScope m_commands;
};
