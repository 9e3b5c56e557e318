#pragma once

// The commands that activating an item of a "Shortcuts" bar tree runs: a double click on an item,
// or a click on its check box. They go through the command registry like every other command, so
// an activation whose owner registered no handler does nothing and shows as disabled. The item
// they refer to is the frame's activated item (CMainFrame::ActivatedItem), set just before the
// command runs. The ids lie apart from the ribbon's, the menus' and the controls' ids.
namespace TreeCommandIds {

// Either user-mode tree: invoke the mode.
inline constexpr int ID_USER_MODE_TREE_DBLCLK = 40001;
// The separation source tree: the window under the mouse shows the source.
inline constexpr int ID_SEPARATION_SOURCE_DBLCLK = 40002;
// Either processor source tree: the selected window shows the source.
inline constexpr int ID_PROCESSOR_SOURCE_DBLCLK = 40003;
// The layout-loop tree: run the loop.
inline constexpr int ID_LAYOUT_LOOP_DBLCLK = 40004;
// The source-group tree: the window under the mouse shows the group.
inline constexpr int ID_SOURCE_GROUP_DBLCLK = 40005;
// The check box of an item of the card source tree.
inline constexpr int ID_CARD_SOURCE_CHECK = 40006;

} // namespace TreeCommandIds
