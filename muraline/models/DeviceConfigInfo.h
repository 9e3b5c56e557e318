#pragma once

#include "device/ModelCode.h"

#include <QSize>
#include <QString>
#include <QStringList>

class ModelFrame;
class WallWindowList;

// What the scene pre-edit ("live") pane needs to know of the model, and the switch of the main
// frame between its normal ribbon and the pre-edit ribbon: one class per newer processor model.
// The pane owns one object and asks it instead of testing the model. Input type names come as the
// pane's list of 24 names, input 1 first; a name the list lacks counts as no type. UI thread only.
class DeviceConfigInfo
{
public:
    virtual ~DeviceConfigInfo() = default;
    DeviceConfigInfo(const DeviceConfigInfo&) = delete;
    DeviceConfigInfo& operator=(const DeviceConfigInfo&) = delete;

    // Entry index of the output-size list; index 19 is the custom size; an index the list lacks
    // gives its first entry.
    virtual QSize GetResolution(int index, int customWidth, int customHeight) const = 0;

    // Switches the main frame to the pre-edit ribbon and pages and fills the pre-edit trees: the
    // sources copied from the main source tree, the 32 presets named from the model's
    // "Config/PresetData.ini" below programFolder ([PreeditMode_n] "Name", else presetPrefix
    // followed by n). False, with nothing changed, when inputTypes lacks a name the source
    // buttons need or the frame lacks something the switch names.
    virtual bool ShowPreeditUI(const QStringList& inputTypes, const QString& presetPrefix,
                               const QString& programFolder) = 0;
    // Switches back to the normal ribbon and pages; false, with nothing changed, when the frame
    // lacks something the switch names.
    virtual bool RestoreMainUI() = 0;

    // The pane's rules, which let every input and window change.
    virtual bool IsInputItemEnabled(int item) const = 0;
    virtual bool CanChangeWindowSource(int input, const WallWindowList& windows,
                                       int window) const = 0;
    virtual bool CanReplaceWindow(const WallWindowList& windows, int window) const = 0;
    virtual bool CanMoveWindow(const WallWindowList& windows, int window) const = 0;
    virtual bool CanResizeWindow(const WallWindowList& windows, int window) const = 0;
    virtual bool IsCardCheckEnabled() const = 0;
    virtual bool IsResizeHandleEnabled() const = 0;

    virtual ModelCode GetModelCode() const = 0;

    // The pre-edit source tree, its number of root items, and the position (from 1) of its
    // selected root: the first while none is, the number of roots while an item below one is.
    virtual int GetSourceTreeId() const = 0;
    virtual int GetSourceCount() const = 0;
    virtual int GetSelectedSource(int unused) const = 0;

    virtual bool IsReservedInput(int input) const = 0;
    virtual int InputToCard(int input) const = 0;
    virtual int InputToPort(int input) const = 0;
    // Whether the input at index (from 0) is the one of its card that shares a port; false for an
    // index the list lacks.
    virtual bool IsSharedPortInput(int index, const QStringList& inputTypes) const = 0;
    // The input that a window dropped from source item `item` (one item per input card) takes:
    // the card's next input when a window already shows an input of that card whose type marks
    // the shared port.
    virtual int ResolveDroppedInput(const WallWindowList& windows, const QStringList& inputTypes,
                                    int item) const = 0;

    // The number of pre-edit presets.
    virtual int GetModeCount() const = 0;
    // The position (from 1) of the selected root of the pre-edit OSD tree; 0 while none is, the
    // number of roots while an item below one is.
    virtual int GetSelectedOsdItem() const = 0;

    // Every window of the combination (non-zero) that shows another input takes the input.
    virtual void ApplySourceToCombination(WallWindowList& windows, int combination,
                                          int input) const = 0;
    // The windows that show the other input of the input's card take the input.
    virtual void RebuildSourceWindows(WallWindowList& windows, int input) const = 0;

    // base followed by the model's folder ("/729").
    virtual QString AppendModelFolder(const QString& base) const = 0;
    // The text of root item `item` (from 1) of the pre-edit source tree; empty when there is none.
    virtual QString GetInputDisplayName(int item, const QStringList& inputTypes) const = 0;

    // The main frame whose ribbon and trees this object switches and reads; none until the pane's
    // owner hands it, and then the object changes nothing and reads empty trees.
    void SetFrame(ModelFrame* frame) { m_frame = frame; }
    ModelFrame* Frame() const { return m_frame; }

protected:
    DeviceConfigInfo() = default;

private:
    ModelFrame* m_frame = nullptr;
};
