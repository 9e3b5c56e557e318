#pragma once

#include "device/IntRect.h"
#include "device/ModelCode.h"
#include "wall/commands/WindowPropertyValues.h"

#include <vector>

class WindowList;

// One window the shortcut dialog offers: its layer index, its number on the wall, its rectangle
// in wall pixels and its source number (from 1).
struct ShortcutWindow
{
    int layerIndex = 0;
    int windowNumber = 0;
    IntRect wallRect;
    int sourceNumber = 0;
};

// What the shortcut dialog shows: the current wall (from 1, as the layout counts it), its
// visible windows in list order
// (ShortcutWindows::Listed), the window to preselect by its layer index, and the inputs of the
// source list (as the property dialog's, PropertyList::EntryTexts).
struct ShortcutDialogInputs
{
    int language = 0;
    ModelCode modelCode = kStartModelCode;
    int wallWidth = 0;
    int wallHeight = 0;
    int currentWall = 0;
    std::vector<ShortcutWindow> windows;
    int chosenLayer = 0;
    std::vector<PropertySource> sources;
};

// Where the chosen window goes in the stacking order.
enum class ShortcutStacking
{
    Keep,
    Top,
    Bottom
};

// What the operator chose in the shortcut dialog on OK.
struct ShortcutDialogAnswer
{
    int layerIndex = 0;
    RectTexts windowTexts;
    int sourceIndex = 0;
    ShortcutStacking stacking = ShortcutStacking::Keep;
};

namespace ShortcutWindows {

// The windows of wall (from 1) that are not hidden, in list order.
std::vector<ShortcutWindow> Listed(const WindowList& windows, int wall);
// The row of the window with layerIndex; the first row (0) when none has it.
int RowOfLayer(const std::vector<ShortcutWindow>& windows, int layerIndex);
// A wall rectangle as the dialog's texts: left, top, width, height.
RectTexts TextsOf(const IntRect& rect);

} // namespace ShortcutWindows
