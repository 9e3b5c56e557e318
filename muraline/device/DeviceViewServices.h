#pragma once

#include <QString>

#include <optional>

class LanguageText;

// The scale factor of both axes of the wall drawing after a reply and after the device-state reset.
inline constexpr int kDefaultWallScale = 10;

// What the reception, the reply dispatch and the device-state reset need of the main view: the
// parts of its state that belong to the wall drawing, the panes, the dialogs and the model
// object. The view implements it; tests use a fake. UI thread only.
class DeviceViewServices
{
public:
    virtual ~DeviceViewServices() = default;

    // The view's language object: the texts and owner of the reply handlers' message boxes.
    virtual const LanguageText& ViewTexts() const = 0;

    // While the register dialog reads registers the view is not refreshed after replies.
    virtual bool IsRegisterDebugActive() const = 0;

    // The two scale factors of the wall drawing and its scroll extent.
    virtual void SetWallScale(int scaleX, int scaleY) = 0;
    virtual void SetScrollExtent(int width, int height) = 0;
    // Rebuilds the input pane when its stale flag is set; otherwise does nothing.
    virtual void RefreshInputPane() = 0;
    // The view's initial update: scroll sizes from the scroll extent and a full redraw.
    virtual void OnInitialUpdate() = 0;

    // The device-state reset's part of the view's own state, to these defaults: the pointer state
    // of the wall drawing (selected layer and layer counter 0; canvas zoom and grid pen width 1;
    // Ctrl held and Shift held 0, input selection and window modify 1; position lock 0; grid pen
    // colour 0), the two wall-selection values 1 and 1, every multi-selection mark 0, the
    // live-preview flag 0.
    virtual void ResetWallDrawing() = 0;

    // The program's folder followed by the current model's folder.
    virtual QString GetModelConfigFolder() const = 0;

    // The model object's 0-based input for a reply's source code; empty without a model object.
    virtual std::optional<int> SourceCodeToInput(int code) const = 0;
    // The source tree of the current kind: its number of items, and whether item n (from 1,
    // top-level items and children counted together) is a child item.
    virtual int GetSourceTreeItemCount() const = 0;
    virtual bool IsSourceSubItem(int item) const = 0;

    // The input size of the edge-blending kind, for the warp-grid library (input_w, input_h).
    virtual void SetWarpInputSize(int width, int height) = 0;
    // Closes the fusion progress dialog when it is open.
    virtual void CloseFusionProgress() = 0;
    // Writes the user modes' saved flags, names and ids into "Setting.ini".
    virtual void SaveUseModeNames(int flag) = 0;
};
