#pragma once

#include "device/DeviceKind.h"
#include "device/ModelCode.h"
#include "link/protocol/BuiltFrame.h"
#include "wall/frames/LayoutFrameContext.h"

#include <QString>

class CRectangle;
class DeviceType_State;
class WindowList;

// The whole layout as the device of the current model takes it (the callers pass command "66").
struct LayoutFrames
{
    // Models 713 and 717 (codes 4 and 5) take the windows' effects in a frame of their own
    // (command 45) before the layout. It is built only when the link is usable and the window list
    // is not empty, and never beside a refused layout. When it is not empty the caller sends it,
    // lets 200 ms pass without blocking the UI thread (a single-shot timer), then sends the layout
    // through the same send path.
    QString effectsFrame;
    BuiltFrame layout;
};

// Chooses the layout form by the model code: the new-model layout for the new-generation codes,
// otherwise the older layout (20-byte records, one per visible window of every wall, in list
// order). Refused with kFrameOverflowText beyond the 12 windows that the one-byte length of the
// older layout describes, and with kFrameNegativeText when a window lies partly left of or above
// the wall or has a negative size (its fields are unsigned). stateToSync: the device answered the
// synchronisation probe, which one model's older records take their crop origin by.
LayoutFrames BuildLayoutFrame(const QString& command, ModelCode code, bool stateToSync,
                              const DeviceType_State* model, const WindowList& windows,
                              const LayoutFrameContext& context);

// The new-model layout: 25-byte records with the effects; refused as above beyond 9 windows.
BuiltFrame BuildLayoutFrameNew(const QString& command, const DeviceType_State* model,
                               const WindowList& windows);

// The effects of the visible windows (the layout builder passes command "45"): transparency,
// edge, allotype, allotype input and matting per window. No window gives one empty record.
// Refused with kFrameOverflowText beyond the 255 windows that its count byte holds.
BuiltFrame BuildWindowEffectsFrame(const QString& command, const WindowList& windows,
                                   const LayoutFrameContext& context);

// The frame of one window: command 66 while the window-modify flag is clear, otherwise 67; a null
// window gives an empty text. Refused like the layouts for negative placement, and with
// kFrameOverflowText when its list position does not fit its byte.
BuiltFrame BuildWindowFrame(const CRectangle* window, DeviceKind kind, ModelCode code,
                            const WindowList& windows, const LayoutFrameContext& context);
