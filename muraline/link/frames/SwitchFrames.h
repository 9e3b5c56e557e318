#pragma once

#include "device/DeviceKind.h"
#include "device/ModelCode.h"

#include <QString>

// The short frames of the switching commands: the switching effect, the source of a window, the
// input of the input pane and the USB media file. Each returns the complete frame text for the
// caller to send; none checks the link. Values are written as one byte each, clamped to 0 to 255.

// Effect code (1 to 16, as the console counts) and effect time in sixtieths of a second: the
// device counts effects from 0.
QString BuildEffectFrame(DeviceKind kind, ModelCode model, int effect, int effectTime);

// How a model is told the source of the selected window.
enum class SourceFrameForm
{
    Model301,       // 01 02 (source code) 00
    WindowNumbered, // 01 09 (window number) (source code): 402, 703, 711A/B/C, 707, 709
    Plain,          // 01 03 (source code) 00, after the window layout
};
SourceFrameForm SourceFrameFormOf(ModelCode model);

// The source frame of the form; the window number counts only for the numbered form.
QString BuildSourceFrame(DeviceKind kind, ModelCode model, SourceFrameForm form, int windowNumber,
                         int sourceCode);

// The input selection by the input's source code. Models 713, 717, 717D and 3500A take the
// code's digits apart: the low digit first, then the high digit when the low one is 0 or 2;
// every other model takes the code itself.
QString BuildInputSelectFrame(DeviceKind kind, ModelCode model, int sourceCode);

// The USB media file by the code the device gave it.
QString BuildUsbFileFrame(DeviceKind kind, ModelCode model, int fileCode);

// The request of the device's program table (command AA).
QString BuildProgramTableRequest(DeviceKind kind, ModelCode model);
