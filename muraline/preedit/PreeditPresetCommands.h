#pragma once

#include "scenes/UserModeChoice.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>

class PreeditPane;
struct OsdItem;
struct PresetScene;

// The preset tree of the live-mode pages as the presets see it: one root item per preset, in
// preset order, labelled "n.name".
struct PresetTree
{
    // The labels of the root items in order.
    std::function<QStringList()> labels;
    // The position (from 0) of the selected root item; the number of roots while an item below
    // one is selected; -1 while none is.
    std::function<int()> selected;
    std::function<void(int index, const QString& label)> setLabel;
};

// What the presets open and read of the program: the number dialogs of the user modes (call for
// Open, save for Save), the rename dialog (the entry and its new name on OK), the label picture
// writer of the OSD items and the OSD item selected in the pre-edit OSD tree (from 1, 0 for none).
// An empty member makes its command do nothing.
struct PresetHost
{
    using NumberDialog = std::function<std::optional<UserModeChoice::ChosenMode>(
        int language, const UserModeChoice::NumberDialogSetup& setup)>;
    NumberDialog load;
    NumberDialog save;
    std::function<std::optional<std::pair<int, QString>>(int language, const QStringList& names,
                                                         int selected)>
        rename;
    std::function<bool(int n, const QString& path, const OsdItem& item)> renderLabel;
    std::function<int()> selectedOsdItem;
    PresetTree tree;
};

// The pre-edit pane's presets: named copies of its wall in sections "PreeditMode_n" (n from 1 to
// the model's mode count) of the model folder's "Config/PresetData.ini", key "Name" beside the
// pre-edit scene keys. Nothing is sent. UI thread only.
namespace PreeditPresetCommands {

// The preset file of the pane's model below its program folder.
QString PresetDataPath(const PreeditPane& pane);

// The pane's wall as a preset: layout with its cells, the visible windows and the pictures.
PresetScene Capture(const PreeditPane& pane);
// Puts a preset into the pane: layout, windows (layers 1, 2, ... in file order) and pictures.
// False, with the pane unchanged, for a preset whose layout has no rows, columns or output size.
bool Apply(PreeditPane& pane, const PresetScene& preset);

// Loads preset n into the pane; without a valid scene in its section, or with an unusable layout,
// "UseModeNoneDataText" is shown and the pane keeps its contents.
bool LoadPresetNumber(PreeditPane& pane, int n);
// Writes the pane into preset n with its name (the section's other keys stay).
bool SavePresetNumber(PreeditPane& pane, int n, const QString& name);

// Open: the call dialog offers the numbers named "Preset Mode n" and opens on the preset number;
// on OK the chosen number becomes the preset number and is loaded.
void LoadPreset(PreeditPane& pane, const PresetHost& host);
// Save: the save dialog offers the tree's names and opens on the preset number; on OK the number
// becomes the preset number, its tree item is labelled "n.name", the preset is written and
// "UseModeSaveSText" tells the number.
void SavePreset(PreeditPane& pane, const PresetHost& host);
// The preset of the tree's selected root item (its position; an item below a root counts as the
// last preset) is loaded; the preset number stays. Nothing without a selection.
void LoadSelectedPreset(PreeditPane& pane, const PresetHost& host);
// Rename: the rename dialog over the tree's names opens on the selected root item (the first
// without one); on OK the entry's item is labelled and its "Name" written; the scene stays.
void RenamePreset(PreeditPane& pane, const PresetHost& host);

// Invoke OSD: with two pictures in the pane "OSDTotalText"; with no OSD item selected nothing;
// with the item off "InvokePictureFailText". Otherwise the item's picture joins the current
// panel under the lowest free number k of the panel, at output point (200 (k - 1), 200 (k - 1)),
// without scrolling at speed 1. A missing picture file is first written as the item's label
// picture; an existing one is never written over. True when a picture was added.
bool InvokeOsd(PreeditPane& pane, const PresetHost& host);

} // namespace PreeditPresetCommands
