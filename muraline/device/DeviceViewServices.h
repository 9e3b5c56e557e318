#pragma once

#include "device/SourceReplyView.h"
#include "device/UserModeReplyView.h"

#include <QString>

// The scale factor of both axes of the wall drawing after a reply and after the device-state reset.
inline constexpr int kDefaultWallScale = 10;

// What the reception, the reply handlers and the device-state reset need of the main view: the
// parts of its state that belong to the wall drawing, the panes, the dialogs and the model
// object. Reply handlers take only the narrow part they need (SourceReplyView, UserModeReplyView).
// The view implements it; tests use a fake. UI thread only.
class DeviceViewServices : public SourceReplyView, public UserModeReplyView
{
public:
    virtual ~DeviceViewServices() = default;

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
};
